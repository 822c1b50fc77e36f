// The search, list colour and CSV export dialogs on the real toolkit, opened over the real
// main window: every control realised as its wx widget with its text, the search starting on
// the name column with the focus in its text box, the colour samples painted in the working
// colours, a change button opening GTK's own colour chooser, and Cancel ending each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/windows/CDialog.h"
#include "gui/support/GtkWidgets.h"
#include "gui/support/Screenshot.h"
#include "gui/support/WhileOpen.h"
#include "gui/support/WxLoop.h"
#include "gui/support/ZokelWindowTest.h"
#include "listtools/CExportDlg.h"
#include "listtools/CListColorDlg.h"
#include "listtools/CSearchDlg.h"
#include "support/TestMainFrame.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"
#include "view/CZokelView.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

namespace {

// RGB() puts red in the lowest byte, while the HTML form used in the checks writes red first:
// kCream reads "#FFFADC", kNavy "#000080" and kRose "#FAC8D2".
constexpr COLORREF kCream = RGB(255, 250, 220);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kRose = RGB(250, 200, 210);

// GDK gives each channel as a fraction from 0 to 1. Adding 0.5 before the cast rounds to the
// nearest byte: 200 / 255.0 becomes 200.5 and then 200, or C8, even if the product lands slightly
// under 200.
std::string Html(const GdkRGBA& colour) {
    const auto byte = [](double part) { return static_cast<unsigned char>(part * 255 + 0.5); };
    return wxColour(byte(colour.red), byte(colour.green), byte(colour.blue))
        .GetAsString(wxC2S_HTML_SYNTAX)
        .utf8_string();
}

// The colour selection inside GTK's colour chooser dialog.
GObject* SelectionIn(GtkWidget* pChooser) {
    // The type name is compared exactly, so a derived widget type would not be found. Failing to
    // find one throws, so callers never get null.
    for (GtkWidget* pWidget : GtkWidgets::Descendants(pChooser)) {
        if (std::string(G_OBJECT_TYPE_NAME(pWidget)) == "GtkColorSelection") {
            return G_OBJECT(pWidget);
        }
    }
    throw std::logic_error("a colour chooser without its colour selection");
}

wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

wxWindow& Shown(const CWnd* pWnd) {
    return *WxWindowPeer::WidgetOf(pWnd);
}

// Hands the event straight to the button, without moving the pointer. The handlers run before this
// returns, so a click that opens a modal dialog comes back only when that dialog has ended.
void ClickShown(wxWindow& button) {
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
}

// GTK paints on a later turn of its loop, so one pass is not enough before reading the screen: 20
// passes with 10 ms pauses give it at least 200 ms. The true argument keeps wx from complaining if
// a yield is already under way.
void LetGtkDraw() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// The colour on the screen in the middle of the window, as the user sees it, as #RRGGBB.
std::string ColourOnScreenInside(wxWindow& window) {
    // Reads a single pixel in screen coordinates, at the centre to stay clear of any border: a
    // window at x 100 and 40 wide is read at x 120. Another window covering that point would be
    // read instead.
    const wxRect rect = window.GetScreenRect();
    const wxBitmap picture = GrabScreen(
        wxRect(rect.GetX() + rect.GetWidth() / 2, rect.GetY() + rect.GetHeight() / 2, 1, 1));
    const wxImage image = picture.ConvertToImage();
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0))
        .GetAsString(wxC2S_HTML_SYNTAX)
        .utf8_string();
}

// A control as the user sees it: the kind of widget and the text it shows.
std::string Described(const wxWindow& widget) {
    std::string strText = widget.GetLabel().utf8_string();
    // A text field's contents are its value, not its label, so they replace the label here. An
    // empty field is described as wxTextCtrl "".
    if (const auto* pField = dynamic_cast<const wxTextCtrl*>(&widget)) {
        strText = pField->GetValue().utf8_string();
    }
    return wxString(widget.GetClassInfo()->GetClassName()).utf8_string() + " \"" + strText + "\"";
}

// The program's main window is up with its empty record list, as when a tool is chosen.
class WxToolDialogs : public ZokelWindowTest<> {
  protected:
    void SetUp() override {
        ZokelWindowTest::SetUp();
        StartMainWindow();
    }

    // The record list, coloured for the list colour dialog to start from.
    CListCtrl& ListOfNavyOnCream() {
        CListCtrl& list = m_pView->GetListCtrl();
        // The two colours differ from each other and from the white and black that the default
        // button sets, so a swapped, unset or reset sample shows up in the checks.
        list.SetBkColor(kCream);
        list.SetTextColor(kNavy);
        return list;
    }
};

// One row of the table below: how to make a dialog and what it must show. The controls may be
// listed in any order, but one that appears twice must be listed twice.
struct ToolDialog {
    const char* pszName;
    const char* pszScreenshot;
    // A function rather than a finished dialog, since the table is built before any main window
    // exists; the test calls it once the view is there.
    std::function<std::unique_ptr<CDialog>(CZokelView& view)> make;
    const char* pszCaption;
    std::vector<std::string> controls;
};

class WxToolDialogShown : public WxToolDialogs, public testing::WithParamInterface<ToolDialog> {};

TEST_P(WxToolDialogShown, ShowsEveryControlAsItsWidgetWithItsTextAndCancelEndsIt) {
    const ToolDialog& tool = GetParam();
    std::unique_ptr<CDialog> dialog = tool.make(*m_pView);
    wxString strCaption;
    bool bModal = false;
    std::vector<std::string> shownControls;
    // Prepared before DoModal, which blocks until the dialog ends. The steps run while it is open,
    // note what they see in the locals outside, and must finish with a click that closes it; the
    // checks follow afterwards.
    WhileOpen steps([&](CWnd& open) {
        auto& shown = dynamic_cast<wxDialog&>(Shown(&open));
        bModal = shown.IsModal();
        strCaption = shown.GetTitle();
        // Takes the direct children that are visible, so a hidden control is missing from the
        // result and one that should be hidden but is not makes the comparison fail.
        for (const wxWindow* pChild : shown.GetChildren()) {
            if (pChild->IsShown()) {
                shownControls.push_back(Described(*pChild));
            }
        }
        // Both lists are sorted, so the order in which the controls were created does not matter.
        // Duplicates stay: the export dialog's two empty text fields have to be matched by two.
        std::sort(shownControls.begin(), shownControls.end());
        LetGtkDraw();
        EXPECT_TRUE(SaveScreenshot(shown, tool.pszScreenshot));
        ClickShown(Shown(open.GetDlgItem(IDCANCEL)));
    });

    EXPECT_EQ(dialog->DoModal(), IDCANCEL);

    EXPECT_TRUE(bModal);
    EXPECT_EQ(strCaption, Utf8(tool.pszCaption));
    std::vector<std::string> expected = tool.controls;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shownControls, expected);
}

std::unique_ptr<CDialog> MakeSearch(CZokelView&) {
    return std::make_unique<CSearchDlg>();
}

std::unique_ptr<CDialog> MakeListColor(CZokelView& view) {
    auto dialog = std::make_unique<CListColorDlg>();
    // The view has to be set before DoModal, because the dialog takes its starting colours from
    // that view's list.
    dialog->m_pView = &view;
    return dialog;
}

std::unique_ptr<CDialog> MakeExport(CZokelView&) {
    return std::make_unique<CExportDlg>();
}

// Texts are compared exactly. The two colour change buttons differ by one dot in their captions,
// so both spellings are needed. The empty boxes and texts of the colour dialog are listed as well.
const ToolDialog kToolDialogs[] = {
    ToolDialog{"Search",
               "search-dialog.png",
               MakeSearch,
               "検索処理",
               {
                   "wxButton \"OK\"",
                   "wxButton \"ｷｬﾝｾﾙ\"",
                   "wxStaticBox \"検索項目の選択\"",
                   "wxRadioButton \"氏名\"",
                   "wxRadioButton \"電話番号\"",
                   "wxRadioButton \"携帯№\"",
                   "wxStaticText \"検索内容\"",
                   "wxTextCtrl \"\"",
               }},
    ToolDialog{"ListColor",
               "list-color-dialog.png",
               MakeListColor,
               "色の設定",
               {
                   "wxButton \"OK\"",
                   "wxButton \"ｷｬﾝｾﾙ\"",
                   "wxStaticText \"リストの背景色\"",
                   "wxStaticText \"リストの文字色\"",
                   "wxButton \"色の変更...\"",
                   "wxButton \"色の変更..\"",
                   "wxStaticBox \"\"",
                   "wxStaticBox \"\"",
                   "wxStaticText \"\"",
                   "wxStaticText \"\"",
                   "wxButton \"デフォルト\"",
               }},
    ToolDialog{"Export",
               "export-dialog.png",
               MakeExport,
               "エクスポート(CSV形式)",
               {
                   "wxTextCtrl \"\"",
                   "wxTextCtrl \"\"",
                   "wxButton \"参照...\"",
                   "wxButton \"OK\"",
                   "wxButton \"ｷｬﾝｾﾙ\"",
                   "wxStaticText \"ファイル名\"",
                   "wxStaticText \"出力先\"",
                   "wxStaticText \"現在の住所録をCSV形式でエクスポートします。\"",
               }}};

INSTANTIATE_TEST_SUITE_P(Tools, WxToolDialogShown, testing::ValuesIn(kToolDialogs),
                         [](const testing::TestParamInfo<ToolDialog>& info) {
                             // The name becomes the end of the test's name, as in
                             // Tools/WxToolDialogShown.(test)/Search, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.pszName);
                         });

TEST_F(WxToolDialogs, TheSearchStartsOnTheNameColumnWithTheFocusInItsTextBox) {
    CSearchDlg dialog;
    std::vector<bool> marks;
    bool bFocusInText = false;
    WhileOpen steps([&](CWnd& open) {
        for (int nID : {IDC_RADIO_NAME, IDC_RADIO_TEL, IDC_RADIO_MOBILE}) {
            auto* pRadio = dynamic_cast<wxRadioButton*>(&Shown(open.GetDlgItem(nID)));
            ASSERT_NE(pRadio, nullptr) << nID;
            marks.push_back(pRadio->GetValue());
        }
        // The focus is read while the dialog is still open, before the click on Cancel closes it.
        bFocusInText = wxWindow::FindFocus() == &Shown(open.GetDlgItem(IDC_SEARCH_TEXT));
        ClickShown(Shown(open.GetDlgItem(IDCANCEL)));
    });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(marks, (std::vector<bool>{true, false, false})) << "name, telephone, mobile";
    EXPECT_TRUE(bFocusInText);
}

TEST_F(WxToolDialogs, TheColourSamplesArePaintedInTheWorkingColoursAndCancelKeepsTheList) {
    CListCtrl& list = ListOfNavyOnCream();
    CListColorDlg dialog;
    dialog.m_pView = m_pView;
    // Background sample, then text sample: on the screen as the list has them, then the
    // widgets' colours after "デフォルト" and what the screen shows of them once GTK drew.
    std::vector<std::string> painted;
    std::vector<std::string> afterDefault;
    std::vector<std::string> paintedAfterDefault;
    WhileOpen steps([&](CWnd& open) {
        wxWindow& back = Shown(open.GetDlgItem(IDC_BKCOLOR_SAMPLE));
        wxWindow& text = Shown(open.GetDlgItem(IDC_TEXTCOLOR_SAMPLE));
        LetGtkDraw();
        painted = {ColourOnScreenInside(back), ColourOnScreenInside(text)};
        ClickShown(Shown(open.GetDlgItem(IDC_COLOR_DEFAULT)));
        // Read from the widgets before GTK has had time to draw. Together with the later reading
        // from the screen, this tells a colour that was never set from one that was set but not
        // repainted.
        afterDefault = {back.GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string(),
                        text.GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string()};
        LetGtkDraw();
        paintedAfterDefault = {ColourOnScreenInside(back), ColourOnScreenInside(text)};
        ClickShown(Shown(open.GetDlgItem(IDCANCEL)));
    });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(painted, (std::vector<std::string>{"#FFFADC", "#000080"}));
    EXPECT_EQ(afterDefault, (std::vector<std::string>{"#FFFFFF", "#000000"}));
    EXPECT_EQ(paintedAfterDefault, afterDefault) << "the samples are repainted at once";
    EXPECT_EQ(list.GetBkColor(), kCream) << "nothing reaches the list before OK";
    EXPECT_EQ(list.GetTextColor(), kNavy);
}

// A change button opens GTK's own colour chooser over the dialog, on the working colour; what
// the user chooses there is the sample's at once and the dialog's result, not yet the list's.
TEST_F(WxToolDialogs, TheChangeButtonOpensGtksChooserOnTheWorkingColourAndTakesItsChoice) {
    CListCtrl& list = ListOfNavyOnCream();
    CListColorDlg dialog;
    dialog.m_pView = m_pView;
    std::string strOpenedOn;
    bool bOverTheDialog = false;
    std::string strSample;
    WhileOpen steps([&](CWnd& open) {
        wxWindow& shown = Shown(&open);
        // Must be set up before the click below, which does not return while the chooser is open.
        // The function is tried again as long as it returns false, that is until the chooser is
        // visible, and answers it once.
        UntilDone choose([&] {
            GtkWidget* pChooser = GtkWidgets::VisibleWindow("GtkColorSelectionDialog");
            if (pChooser == nullptr) {
                return false;
            }
            bOverTheDialog =
                gtk_window_get_transient_for(GTK_WINDOW(pChooser)) == GTK_WINDOW(shown.GetHandle());
            // The selection's own property: its functions are marked deprecated.
            GObject* pSelection = SelectionIn(pChooser);
            // g_object_get hands over a copy of the colour that the caller owns, so it is freed
            // here, after Html has read it.
            GdkRGBA* pColour = nullptr;
            g_object_get(pSelection, "current-rgba", &pColour, nullptr);
            strOpenedOn = Html(*pColour);
            gdk_rgba_free(pColour);
            const GdkRGBA rose = {250 / 255.0, 200 / 255.0, 210 / 255.0, 1.0};
            // The colour has to be set before the response, since OK ends the chooser with
            // whatever is selected at that moment.
            g_object_set(pSelection, "current-rgba", &rose, nullptr);
            gtk_dialog_response(GTK_DIALOG(pChooser), GTK_RESPONSE_OK);
            return true;
        });
        ClickShown(Shown(open.GetDlgItem(IDC_BKCOLOR_CHANGE)));
        // The chooser has been answered by now, so the sample must already show the new colour
        // while the dialog itself is still open.
        strSample = Shown(open.GetDlgItem(IDC_BKCOLOR_SAMPLE))
                        .GetBackgroundColour()
                        .GetAsString(wxC2S_HTML_SYNTAX)
                        .utf8_string();
        ClickShown(Shown(open.GetDlgItem(IDOK)));
    });

    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(strOpenedOn, "#FFFADC");
    EXPECT_TRUE(bOverTheDialog);
    EXPECT_EQ(strSample, "#FAC8D2");
    // Just the background was changed, so the text colour must still be the one the dialog took
    // from the list.
    EXPECT_EQ(dialog.m_crBack, kRose);
    EXPECT_EQ(dialog.m_crText, kNavy);
    EXPECT_EQ(list.GetBkColor(), kCream) << "the view applies the choice after OK";
}

}  // namespace
