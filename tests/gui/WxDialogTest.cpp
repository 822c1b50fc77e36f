// Dialogs realised from their templates on the real toolkit: the window and every control at
// the pixel places the dialog units give in the dialog's font, the keyboard handled by the
// framework's dialog rules (Tab, Enter, Escape), the focus shown where the framework has it,
// and what the user types reaching the framework as code page 932 text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/DialogUnits.h"
#include "framework/ui/resources/Resources.h"
#include "gui/support/Screenshot.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

namespace {

// Each test builds a StepDialog on a program template and calls DoModal, which blocks while the
// dialog's own event loop runs. A one-shot timer in that loop calls the test's steps, which read
// the framework's windows and the wx widgets behind them side by side. The steps must end by
// closing the dialog, or DoModal does not return. What has to be checked afterwards is copied into
// locals captured by reference. The WxDialog fixture puts the wx toolkit and the program's
// templates in place before any dialog is made.
wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

// A dialog on one of the program's templates that runs a test's steps while it is open,
// once the dialog is on the screen. Texts can be put into controls before it shows.
class StepDialog : public CDialog {
  public:
    // The steps are kept until the timer fires, so whatever they capture by reference has to
    // outlive DoModal; the tests keep it in locals declared before the dialog.
    StepDialog(UINT nIDTemplate, std::function<void(StepDialog&)> whileOpen)
        : CDialog(nIDTemplate), m_whileOpen(std::move(whileOpen)) {}

    // Read once, in OnInitDialog: fill it after construction but before DoModal, as later entries
    // have no effect.
    std::vector<std::pair<int, CString>> m_initialTexts;

    // Valid only while the dialog is open, since the peer's widget is dereferenced unchecked; call
    // it from the steps, not after DoModal.
    wxDialog& Shown() { return *dynamic_cast<wxDialog*>(WxWindowPeer::WidgetOf(this)); }
    wxWindow& ShownControl(int nID) { return *WxWindowPeer::WidgetOf(GetDlgItem(nID)); }

    // What the user does on the keyboard, as wx hands it to the dialog.
    void Press(int nKeyCode, bool bShift = false) {
        // wxEVT_CHAR_HOOK is the event wx sends ahead of a key's normal handling, so the dialog
        // can act on Tab, Enter or Escape before the focused control does. It is handed straight
        // to the dialog, which makes the test independent of the X server's keyboard focus.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = nKeyCode;
        key.SetShiftDown(bShift);
        key.SetEventObject(&Shown());
        Shown().ProcessWindowEvent(key);
    }

  protected:
    BOOL OnInitDialog() override {
        const BOOL bResult = CDialog::OnInitDialog();
        // The base class goes first, because GetDlgItem needs the controls to exist already.
        for (const auto& [nID, strText] : m_initialTexts) {
            GetDlgItem(nID)->SetWindowText(strText);
        }
        // The timer fires from the modal loop, after this method has returned and the dialog has
        // had 200 ms to appear. Calling the steps here directly would run them before the dialog
        // is shown. One shot is enough: a repeating timer could start the steps again while they
        // yield.
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_whileOpen(*this); });
        m_timer.StartOnce(200);
        return bResult;
    }

  private:
    std::function<void(StepDialog&)> m_whileOpen;
    wxTimer m_timer;
};

class WxDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
    }
    // The toolkit is a member of the fixture, so the global pointer is cleared before the object
    // it points to is destroyed.
    void TearDown() override { AfxSetToolkit(nullptr); }

    // The control's place in the dialog's client area, as the framework has it.
    static wxRect PlaceOf(CWnd& dialog, int nID) {
        // GetWindowRect answers in screen coordinates; taking them to the dialog's client area
        // makes them comparable with the template's places, wherever the window was put.
        CRect rect;
        dialog.GetDlgItem(nID)->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
    }

    WxToolkit m_toolkit;
};

TEST_F(WxDialog, ThePersonDialogHasItsTemplatesSizeAndEveryControlAtItsPixelPlace) {
    const DialogTemplate& person = *AfxFindDialog(IDD_PERSON);
    // The base units come from the font as this machine has it, so the expected pixels are worked
    // out from the template instead of being written down as numbers.
    const CSize baseUnits = m_toolkit.GetDialogBaseUnits(
        "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", person.nPointSize);
    const CRect client = DialogUnitsToPixels(CRect(0, 0, person.cx, person.cy), baseUnits);
    StepDialog dialog(IDD_PERSON, [&](StepDialog& open) {
        wxDialog& shown = open.Shown();
        EXPECT_TRUE(shown.IsModal());
        EXPECT_EQ(shown.GetTitle(), Utf8("個人情報"));
        EXPECT_EQ(shown.GetClientSize(), wxSize(client.Width(), client.Height()));
        for (const DialogItemTemplate& item : person.items) {
            if (item.nID == IDC_STATIC) {
                continue;  // the labels have no ids of their own; checked by text below
            }
            // Both corners are converted and the size is their difference, which can differ by a
            // pixel from converting the size itself. With a base width of 7, where a unit is 7/4
            // pixel, x = 1 and cx = 2 give edges at 1.75 and 5.25: cut to whole pixels the width
            // is 5 - 1 = 4, while 3.5 alone would become 3.
            const CRect pixels = DialogUnitsToPixels(
                CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), baseUnits);
            const wxRect expected(pixels.left, pixels.top, pixels.Width(), pixels.Height());
            // Checked twice: the place the framework reports, then the widget's own rectangle,
            // which wx gives relative to its parent. Either could be right without the other.
            EXPECT_EQ(PlaceOf(open, static_cast<int>(item.nID)), expected) << item.nID;
            EXPECT_EQ(open.ShownControl(static_cast<int>(item.nID)).GetRect(), expected)
                << item.nID;
        }
        EXPECT_NE(dynamic_cast<wxTextCtrl*>(&open.ShownControl(IDC_NAME)), nullptr);
        EXPECT_EQ(open.ShownControl(IDC_NAME).GetFont().GetFaceName(), "IPAPGothic")
            << "ＭＳ Ｐゴシック stands in as the proportional IPA Gothic";
        EXPECT_EQ(open.ShownControl(IDC_NAME).GetFont().GetPointSize(), person.nPointSize);
        auto* pCancel = dynamic_cast<wxButton*>(&open.ShownControl(IDC_PERSON_CANCEL));
        ASSERT_NE(pCancel, nullptr);
        EXPECT_EQ(pCancel->GetLabel(), Utf8("ｷｬﾝｾﾙ"));
        auto* pMessage = dynamic_cast<wxStaticText*>(&open.ShownControl(IDC_PERSON_MESSAGE));
        ASSERT_NE(pMessage, nullptr);
        EXPECT_TRUE(pMessage->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
        EXPECT_TRUE(pMessage->HasFlag(wxBORDER_SIMPLE));
        // A label can't be looked up by id, so it is found by its text among the children; a count
        // of exactly one also catches a label made twice.
        int nLabels = 0;
        for (const wxWindow* pChild : shown.GetChildren()) {
            if (auto* pLabel = dynamic_cast<const wxStaticText*>(pChild);
                pLabel != nullptr && pLabel->GetLabel() == Utf8("携帯№")) {
                ++nLabels;
            }
        }
        EXPECT_EQ(nLabels, 1);
        open.GetDlgItem(IDC_PERSON_MESSAGE)->SetWindowText("\x93\x6f\x98\x5e");  // 登録
        open.GetDlgItem(IDC_NAME)->SetWindowText("\x8e\x52\x93\x63\x91\xbe\x98\x59");
        // The steps run inside a timer handler, so nothing is painted until they yield. Twenty
        // rounds with 10 ms pauses give GTK at least 200 ms before the screenshot.
        for (int i = 0; i < 20; ++i) {  // GTK draws the new texts
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        EXPECT_EQ(open.ShownControl(IDC_PERSON_MESSAGE).GetLabel(), Utf8("登録"));
        EXPECT_TRUE(SaveScreenshot(shown, "person-dialog.png"));
        open.Press(WXK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    std::printf("person dialog: base units %ld x %ld, client %d x %d pixels\n",
                static_cast<long>(baseUnits.cx), static_cast<long>(baseUnits.cy), client.Width(),
                client.Height());
}

TEST_F(WxDialog, TabMovesTheFocusThroughTheFrameworkAndAClickMovesItBack) {
    std::vector<int> focusOrder;
    std::vector<bool> widgetFollowed;
    StepDialog dialog(IDD_PERSON, [&](StepDialog& open) {
        // Records 0 when nothing has the focus, so a lost focus shows up as a wrong entry in the
        // list and does not crash the test.
        auto record = [&] {
            CWnd* pFocus = CWnd::GetFocus();
            focusOrder.push_back(pFocus == nullptr ? 0 : pFocus->GetDlgCtrlID());
            widgetFollowed.push_back(pFocus != nullptr &&
                                     wxWindow::FindFocus() == WxWindowPeer::WidgetOf(pFocus));
        };
        record();
        // The first record is the focus the dialog opens with; six Tabs then lead from IDC_NAME to
        // IDC_PERSON_OK, and Shift+Tab goes one back to IDC_ADDRESS2.
        for (int i = 0; i < 6; ++i) {
            open.Press(WXK_TAB);
            record();
        }
        open.Press(WXK_TAB, true);
        record();
        // The user clicks into the postal code: wx moves the focus, the framework follows.
        wxFocusEvent clicked(wxEVT_SET_FOCUS, open.ShownControl(IDC_ZIP).GetId());
        // The event only reports a focus change and does not itself move the native focus, so just
        // the framework's side is recorded here.
        clicked.SetEventObject(&open.ShownControl(IDC_ZIP));
        open.ShownControl(IDC_ZIP).ProcessWindowEvent(clicked);
        focusOrder.push_back(CWnd::GetFocus()->GetDlgCtrlID());
        open.Press(WXK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(focusOrder, (std::vector<int>{IDC_NAME, IDC_TEL, IDC_MOBILE, IDC_ZIP, IDC_ADDRESS1,
                                            IDC_ADDRESS2, IDC_PERSON_OK, IDC_ADDRESS2, IDC_ZIP}));
    // One entry fewer than focusOrder: nine focus places were noted, but the widget was compared
    // for the first eight only, not after the click.
    EXPECT_EQ(widgetFollowed, std::vector<bool>(focusOrder.size() - 1, true));
}

TEST_F(WxDialog, TypingReachesTheFrameworkAndUntouchedTextKeepsItsBytes) {
    // ED40 shows as 纊 and would come back as FA5C if the widget's text were read back.
    const CString strNecExtension = "\xED\x40";
    CString strName;
    CString strTel;
    StepDialog dialog(IDD_PERSON, [&](StepDialog& open) {
        auto& name = dynamic_cast<wxTextCtrl&>(open.ShownControl(IDC_NAME));
        auto& tel = dynamic_cast<wxTextCtrl&>(open.ShownControl(IDC_TEL));
        EXPECT_EQ(name.GetValue(), wxString(wxUniChar(0x7E8A)));
        EXPECT_EQ(tel.GetValue(), "03-");
        // AppendText raises wxEVT_TEXT as typing does, which is how the framework can learn of the
        // change. The name field gets no such edit.
        tel.AppendText(Utf8("１２"));  // the user types two full-width digits
        // Both texts are fetched through the framework while the controls still exist, and
        // compared after the dialog has closed.
        strName = open.GetDlgItem(IDC_NAME)->GetWindowText();
        strTel = open.GetDlgItem(IDC_TEL)->GetWindowText();
        open.Press(WXK_ESCAPE);
    });
    dialog.m_initialTexts = {{IDC_NAME, strNecExtension}, {IDC_TEL, "03-"}};
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(strName, strNecExtension);
    // The three bytes set at the start stay, and each full-width digit adds two, seven bytes in
    // all.
    EXPECT_EQ(strTel, "03-\x82\x50\x82\x51");
}

// The ways a person closes the About box, and what the dialog ends with.
struct Ending {
    const char* pszHow;
    // Has to end the dialog by itself, as the test does nothing after calling it.
    std::function<void(StepDialog&)> act;
    int nResult;
};

// Adds the parameter to the WxDialog fixture, so each Ending runs with a toolkit and a dialog of
// its own.
class WxAboutBoxEnding : public WxDialog, public testing::WithParamInterface<Ending> {};

TEST_P(WxAboutBoxEnding, EndsTheDialogTheFrameworksWay) {
    bool bIconShown = false;
    std::string strCaption;
    std::string strVersion;
    StepDialog dialog(IDD_ABOUTBOX, [&](StepDialog& open) {
        strCaption = open.Shown().GetTitle().utf8_string();
        // The children are told apart by widget type, not by id. If there were several static
        // texts, the last one would be kept as the version.
        for (const wxWindow* pChild : open.Shown().GetChildren()) {
            if (auto* pIcon = dynamic_cast<const wxStaticBitmap*>(pChild)) {
                // The bitmap and the control are measured separately: a full-size bitmap in a
                // smaller control would be cut off.
                bIconShown = pIcon->GetBitmap().GetSize() == wxSize(32, 32) &&
                             pIcon->GetSize() == wxSize(32, 32);
            } else if (auto* pText = dynamic_cast<const wxStaticText*>(pChild)) {
                strVersion = pText->GetLabel().utf8_string();
            }
        }
        // Comes last, because the widgets read above may be gone once the dialog ends.
        GetParam().act(open);
    });
    EXPECT_EQ(dialog.DoModal(), GetParam().nResult) << GetParam().pszHow;
    EXPECT_TRUE(bIconShown) << "the program's icon at its full 32 by 32 pixels";
    EXPECT_EQ(strCaption, "個人情報のﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(strVersion, "Zokel Version 1.0");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WxAboutBoxEnding,
    testing::Values(Ending{"Enter presses the default button",
                           [](StepDialog& open) { open.Press(WXK_RETURN); }, IDOK},
                    Ending{"Escape cancels", [](StepDialog& open) { open.Press(WXK_ESCAPE); },
                           IDCANCEL},
                    Ending{"a click on OK",
                           [](StepDialog& open) {
                               // A button press is a command event, which travels up from the
                               // button to its parents, so it is sent to the button and not to the
                               // dialog.
                               wxCommandEvent click(wxEVT_BUTTON, open.ShownControl(IDOK).GetId());
                               click.SetEventObject(&open.ShownControl(IDOK));
                               open.ShownControl(IDOK).ProcessWindowEvent(click);
                           },
                           IDOK},
                    Ending{"the close box",
                           [](StepDialog& open) {
                               wxCloseEvent close(wxEVT_CLOSE_WINDOW, open.Shown().GetId());
                               close.SetEventObject(&open.Shown());
                               // A close asked for by the user can be vetoed, so the handler is
                               // free to refuse wx's own closing and end the dialog through the
                               // framework, with the same result as Escape.
                               close.SetCanVeto(true);
                               open.Shown().ProcessWindowEvent(close);
                           },
                           IDCANCEL}));

}  // namespace
