// Postcards on the real toolkit over the program's main window: the postcard dialog on the
// screen, 印刷... and GTK's print dialog writing a PDF file, or ﾌﾟﾚﾋﾞｭｰ and the print preview.
// The file's pages are postcards with each postal-code digit in its box, measured from the
// card's own edges; the preview shows the cards one, then two at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/resource.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "gui/support/DialogScript.h"
#include "gui/support/GtkOutputFile.h"
#include "gui/support/GtkPrintDialogUser.h"
#include "gui/support/PdfTools.h"
#include "gui/support/PostcardZipBoxes.h"
#include "gui/support/PreviewScript.h"
#include "gui/support/PrintedBooks.h"
#include "gui/support/Screenshot.h"
#include "gui/support/WhileOpen.h"
#include "gui/support/ZokelWindowApp.h"
#include "print/postcard/CPostcardDlg.h"
#include "toolkit/wx/WxPreviewControlBar.h"
#include "toolkit/wx/WxPrintPreview.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

namespace fs = std::filesystem;

constexpr double kPointsPerMm = 72 / 25.4;

void ClickShown(wxWindow& button) {
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
}

class WxPostcardPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        char szTemplate[] = "/tmp/zokel-gui-postcards-XXXXXX";
        m_folder = ::mkdtemp(szTemplate);
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        m_pSession = std::make_unique<ZokelWindowSession>();
        ASSERT_TRUE(m_pSession->IsOpen());
        AddPrintedPeople(m_pSession->Doc().m_records, m_people);
        m_pSession->Doc().UpdateAllViews(nullptr, 0, nullptr);
    }
    void TearDown() override {
        m_pSession.reset();
        fs::remove_all(m_folder);
    }

    // The postcard command; once its dialog is on the screen, a click on the button.
    void ChooseInPostcardDialog(int nButton) {
        bool bShown = false;
        WhileOpen steps([&](CWnd& open) {
            bShown = open.GetDlgItem(nButton) != nullptr;
            ASSERT_TRUE(bShown) << "no postcard dialog";
            ClickShown(*WxWindowPeer::WidgetOf(open.GetDlgItem(nButton)));
        });
        m_pSession->Frame().SendMessage(WM_COMMAND, ID_FILE_POSTCARDS);
        EXPECT_TRUE(bShown);
    }

    const std::vector<PrintedPerson> m_people = RealisticPeople(3);
    fs::path m_folder;
    std::unique_ptr<ZokelWindowSession> m_pSession;
};

// With no row selected the dialog opens on everyone, 様 and the vertical layout, with empty
// sender boxes; Cancel prints nothing.
TEST_F(WxPostcardPrint, TheDialogOpensOnItsDefaultChoicesAndCancelEndsIt) {
    wxString strCaption;
    std::vector<std::string> checked;
    std::vector<std::string> buttons;
    WhileOpen steps([&](CWnd& open) {
        auto& shown = dynamic_cast<wxDialog&>(*WxWindowPeer::WidgetOf(&open));
        strCaption = shown.GetTitle();
        for (const wxWindow* pChild : shown.GetChildren()) {
            if (!pChild->IsShown()) {
                continue;
            }
            if (const auto* pRadio = dynamic_cast<const wxRadioButton*>(pChild)) {
                if (pRadio->GetValue()) {
                    checked.push_back(pRadio->GetLabel().utf8_string());
                }
            } else if (dynamic_cast<const wxButton*>(pChild) != nullptr) {
                buttons.push_back(pChild->GetLabel().utf8_string());
            } else if (const auto* pBox = dynamic_cast<const wxTextCtrl*>(pChild)) {
                EXPECT_TRUE(pBox->GetValue().empty()) << "no sender kept yet";
            }
        }
        EXPECT_TRUE(SaveScreenshot(shown, "postcard-dialog.png"));
        ClickShown(*WxWindowPeer::WidgetOf(open.GetDlgItem(IDCANCEL)));
    });
    m_pSession->Frame().SendMessage(WM_COMMAND, ID_FILE_POSTCARDS);
    EXPECT_EQ(strCaption.utf8_string(), "はがき宛名印刷");
    EXPECT_EQ(checked, (std::vector<std::string>{"全員", "様", "縦書き"}));
    EXPECT_EQ(buttons, (std::vector<std::string>{"印刷...", "ﾌﾟﾚﾋﾞｭｰ", "ｷｬﾝｾﾙ"}));
}

// More cards than a print dialog can count: the message, and the dialog stays for a smaller
// choice.
TEST_F(WxPostcardPrint, MoreCardsThanOneJobCanCountAreRefusedWithAMessage) {
    AddPrintedPeople(
        m_pSession->Doc().m_records,
        RealisticPeople(CPostcardDlg::kMaxCards + 1 - static_cast<int>(m_people.size())));
    m_pSession->Doc().UpdateAllViews(nullptr, 0, nullptr);
    wxString message;
    bool bStayed = false;
    WhileOpen steps([&](CWnd& open) {
        // The message box is answered unseen; the postcard dialog is on the screen already.
        DialogScript script;
        script.ExpectMessageBox([&](wxMessageDialog& box) {
            message = box.GetMessage();
            return wxID_OK;
        });
        ClickShown(*WxWindowPeer::WidgetOf(open.GetDlgItem(IDOK)));
        bStayed = WxWindowPeer::WidgetOf(&open)->IsShown();
        ClickShown(*WxWindowPeer::WidgetOf(open.GetDlgItem(IDCANCEL)));
    });
    m_pSession->Frame().SendMessage(WM_COMMAND, ID_FILE_POSTCARDS);
    EXPECT_EQ(message.utf8_string(), "一度に印刷できるはがきは、６５５３５枚までです。");
    EXPECT_TRUE(bStayed);
}

TEST_F(WxPostcardPrint, PrintedToAFileEachCardIsAPostcardWithItsDigitsInTheBoxes) {
    const fs::path file = m_folder / "はがき.pdf";
    // GTK's file printer, and the file, as an earlier print left them.
    PRINTDLG program;
    ASSERT_TRUE(m_pSession->App().GetPrinterDeviceDefaults(&program));
    program.hDevNames->strDevice = CodePage::FromUtf8(g_dgettext("gtk30", "Print to File"));
    ASSERT_NO_FATAL_FAILURE(ChooseOutputFile(program, file));
    {
        GtkPrintDialogUser user(GTK_RESPONSE_OK);
        ChooseInPostcardDialog(IDOK);
        ASSERT_TRUE(user.Pressed());
    }
    ASSERT_EQ(PdfPageCount(file.string()), 3);
    const PdfPageSize card = PdfFirstPageSize(file.string());
    EXPECT_NEAR(card.dWidth, 100 * kPointsPerMm, 1);
    EXPECT_NEAR(card.dHeight, 148 * kPointsPerMm, 1);
    for (int nPage = 1; nPage <= 3; ++nPage) {
        ExpectZipDigitsInTheirBoxes(file.string(), nPage,
                                    m_people[static_cast<size_t>(nPage - 1)][3]);
        EXPECT_EQ(DigitsInTheLowerHalf(file.string(), nPage), "") << "no sender was given";
    }
    PRINTDLG pd;
    ASSERT_TRUE(m_pSession->App().GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(pd.hDevMode->dmPaperSize, DMPAPER_A4) << "the list's paper stays";
    EXPECT_EQ(pd.hDevMode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(pd.hDevNames->strOutput, CString("")) << "the list still prints on its printer";
}

TEST_F(WxPostcardPrint, ThePreviewShowsTheCardsOneThenTwoAtATime) {
    auto preview = [](wxPreviewFrame& frame) -> WxPrintPreview& {
        return *dynamic_cast<WxPrintPreview*>(frame.GetControlBar()->GetPrintPreview());
    };
    PreviewScript script({
        [&](wxPreviewFrame& frame) {
            EXPECT_EQ(preview(frame).GetMaxPage(), 3);
            EXPECT_EQ(preview(frame).GetPagesShown(), 1u);
            const wxSize page = preview(frame).OnePagePixels(*preview(frame).GetCanvas());
            EXPECT_NEAR(static_cast<double>(page.x) / page.y, 100.0 / 148.0, 0.02)
                << "a postcard upright";
            PressPreviewButton(frame, WxPreviewControlBar::kPagesButtonId);
        },
        [&](wxPreviewFrame& frame) {
            EXPECT_EQ(preview(frame).GetPagesShown(), 2u);
            PressPreviewButton(frame, wxID_PREVIEW_CLOSE);
        },
    });
    ChooseInPostcardDialog(IDC_POSTCARD_PREVIEW);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(m_pSession->App().m_nNumPreviewPages, 2u);
}

}  // namespace
