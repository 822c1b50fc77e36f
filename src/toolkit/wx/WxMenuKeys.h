#pragma once
// The keys that open the menu bar of a GTK window when the focused widget leaves them alone:
// Alt with a menu's letter, and F10.
class wxKeyEvent;
class wxWindow;

namespace WxMenuKeys {

bool OpensMenu(const wxKeyEvent& event);

// Hands the key being pressed to the mnemonics and the menu bar of the widget's top-level
// window, as GTK does with a key the focused widget did not take; the widget itself does
// nothing with it.
void OfferToMenuBar(wxWindow& widget);

}  // namespace WxMenuKeys
