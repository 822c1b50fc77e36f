#include "toolkit/wx/WxJapaneseLanguage.h"

#include <clocale>
#include <cstdlib>
#include <memory>

#include <wx/intl.h>
#include <wx/translation.h>

namespace WxJapaneseLanguage {

void SelectBeforeGtk() {
    // gettext takes the language from LANGUAGE, but ignores it while the messages locale is
    // exactly "C". "C.UTF-8" is built into the C library: it needs no generated locale and
    // changes nothing but the messages' category here.
    ::setenv("LANGUAGE", "ja", 1);
    std::setlocale(LC_MESSAGES, "C.UTF-8");
}

void LoadWxCatalogue() {
    auto pTranslations = std::make_unique<wxTranslations>();
    pTranslations->SetLanguage(wxLANGUAGE_JAPANESE);
    pTranslations->AddStdCatalog();
    wxTranslations::Set(pTranslations.release());
}

}  // namespace WxJapaneseLanguage
