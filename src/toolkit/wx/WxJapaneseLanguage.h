#pragma once
// Zokel speaks Japanese whatever the user's locale: GTK's own dialogs (the file chooser and
// its overwrite question, the print dialog) and wx's texts (the page setup and colour
// dialogs' titles) come from their Japanese catalogues. Only the language of messages
// changes: the program keeps the "C" locale for numbers, dates and characters, as before.

namespace WxJapaneseLanguage {

// Before GTK starts, since GTK translates some texts once, while it initialises.
void SelectBeforeGtk();

// Once wx runs: wx's own catalogue, in Japanese.
void LoadWxCatalogue();

}  // namespace WxJapaneseLanguage
