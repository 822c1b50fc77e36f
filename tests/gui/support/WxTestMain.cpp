// Starts wx once for a GUI test program, in Japanese whatever the locale, as the program
// starts. There is no window manager under Xvfb, so tests never rely on a window getting
// focus by itself; errors go to stderr, never to a dialog.
#include <gtest/gtest.h>

#include "toolkit/wx/WxJapaneseLanguage.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    WxJapaneseLanguage::SelectBeforeGtk();
    wxApp::SetInstance(new wxApp);
    wxInitializer wx(argc, argv);
    if (!wx.IsOk()) {
        fprintf(stderr, "cannot start wx: is there a display?\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailOnAssert);
    WxJapaneseLanguage::LoadWxCatalogue();
    return RUN_ALL_TESTS();
}
