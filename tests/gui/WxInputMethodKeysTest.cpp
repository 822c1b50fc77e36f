// The keys of an edit box while an input method composes, on the real toolkit with real key
// presses from the X server (xdotool) and GTK's own input method (Ctrl+Shift+U and hex digits,
// which needs no daemon): in each dialog with an edit box, with and without a composition
// open, Enter, Shift+Enter, Escape, Tab, Space and an accelerator. While a composition is
// open the keys are the input method's: Enter and Space commit the character into the box,
// Escape drops the composition, and none of them reaches the dialog's rules. Without one
// the dialog's rules stand as they are.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/ui/commands/Messages.h"
#include "gui/support/ProgramSession.h"
#include "gui/support/WhileOpen.h"
#include "gui/support/WxLoop.h"
#include "listtools/CExportDlg.h"
#include "listtools/CSearchDlg.h"
#include "toolkit/wx/WxEntryInputMethod.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"
#include "view/CPersonDlg.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

constexpr int kStillOpen = -2;

wxWindow& Shown(const CWnd* pWnd) {
    return *WxWindowPeer::WidgetOf(pWnd);
}

// Lets the program handle every event the X server has sent it so far.
void Settle() {
    gdk_display_sync(gdk_display_get_default());
    for (int i = 0; i < 5; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    return condition();
}

void PressKeys(std::vector<std::string> keys) {
    keys.insert(keys.begin(), {"key", "--delay", "30"});
    Desktop::Xdotool(keys);
    Settle();
}

// A dialog that notes each key press the framework hands it and how it was closed.
template <class Dialog>
class Watched : public Dialog {
  public:
    std::vector<UINT> m_keysSeen;
    int m_nClosedBy = kStillOpen;

  protected:
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) {
            m_keysSeen.push_back(static_cast<UINT>(pMsg->wParam));
        }
        return Dialog::PreTranslateMessage(pMsg);
    }
    void OnOK() override {
        m_nClosedBy = IDOK;
        Dialog::OnOK();
    }
    void OnCancel() override {
        m_nClosedBy = IDCANCEL;
        Dialog::OnCancel();
    }
};

// What the user sees after the key: the edit box's text, where the focus is, whether the
// composition is still open, and what closed the dialog (kStillOpen: nothing).
struct Outcome {
    std::string strText;
    int nFocusID = 0;
    bool bComposing = false;
    int nClosedBy = kStillOpen;
    bool bKeyReachedDialog = false;

    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "{text \"" << outcome.strText << "\", focus " << outcome.nFocusID
               << (outcome.bComposing ? ", composing" : "") << ", closed by " << outcome.nClosedBy
               << (outcome.bKeyReachedDialog ? ", key reached dialog" : "") << "}";
}

// A dialog's edit box, the control after it in Tab order, and where Enter and Shift+Enter
// lead without a composition: the forms move on as Tab and Shift+Tab do (focus on a control,
// the dialog open), others press the default button (no focus, closed by IDOK).
struct DialogUnderTest {
    const char* pszName;
    int nField;
    int nNextID;
    int nEnterFocusID;
    int nShiftEnterFocusID;
    int nEnterClosedBy;
};

// Opens the dialog, types "ab" into its edit box, opens a composition of 山 (U+5C71) when
// asked, presses the key and reports what came of it.
template <class Dialog>
Outcome Press(const DialogUnderTest& under, bool bComposing, const std::string& strKey,
              const std::function<void(Dialog&)>& prepare = {}) {
    Watched<Dialog> dialog;
    if (prepare) {
        prepare(dialog);
    }
    Outcome outcome;
    WhileOpen steps(
        [&](CWnd& open) {
            wxWindow& window = Shown(&open);
            // The X server refuses the keyboard to a window it has not mapped yet.
            ASSERT_TRUE(WaitFor([&] { return gtk_widget_get_mapped(window.GetHandle()) != FALSE; }))
                << "the dialog did not come up";
            gdk_display_sync(gdk_display_get_default());
            const unsigned long nXid =
                gdk_x11_window_get_xid(gtk_widget_get_window(window.GetHandle()));
            Desktop::Xdotool({"windowfocus", "--sync", std::to_string(nXid)});
            CWnd* pField = open.GetDlgItem(under.nField);
            pField->SetFocus();
            auto& field = dynamic_cast<wxTextCtrl&>(Shown(pField));
            ASSERT_TRUE(WaitFor([&] {
                return wxWindow::FindFocus() == &field &&
                       gtk_window_is_active(GTK_WINDOW(window.GetHandle()));
            })) << "the edit box did not get the keyboard";
            PressKeys({"a", "b"});
            if (bComposing) {
                PressKeys({"ctrl+shift+u", "5", "c", "7", "1"});
                ASSERT_TRUE(WaitFor([&] { return WxEntryInputMethod::IsComposing(&field); }))
                    << "no composition opened";
            }
            dialog.m_keysSeen.clear();
            PressKeys({strKey});
            outcome.strText = field.GetValue().utf8_string();
            outcome.bComposing = WxEntryInputMethod::IsComposing(&field);
            CWnd* pFocus = CWnd::GetFocus();
            if (dialog.m_nClosedBy == kStillOpen && pFocus != nullptr &&
                pFocus->GetParent() == &open) {
                outcome.nFocusID = pFocus->GetDlgCtrlID();
            }
            outcome.bKeyReachedDialog = !dialog.m_keysSeen.empty();
            if (outcome.bComposing) {
                PressKeys({"Escape"});  // the next dialog starts without it
            }
            if (dialog.m_nClosedBy == kStillOpen) {
                dialog.EndDialog(kStillOpen);
            }
        },
        50);  // the steps wait for the keyboard themselves
    const int nResult = dialog.DoModal();
    outcome.nClosedBy = dialog.m_nClosedBy;
    if (dialog.m_nClosedBy == kStillOpen) {
        EXPECT_EQ(nResult, kStillOpen) << "the dialog closed of itself";
    }
    return outcome;
}

// One key: what comes of it with a composition of 山 open after "ab", and without one.
struct KeyRow {
    const char* pszKey;
    Outcome composing;
    Outcome plain;
};

class WxInputMethodKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
        // GTK's own input method, whatever the machine's settings say.
        ::setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    }
    void TearDown() override {
        RunLoopFor(m_toolkit, 50);
        AfxSetToolkit(nullptr);
    }

    template <class Dialog>
    void CheckTable(const DialogUnderTest& under, const std::function<void(Dialog&)>& prepare) {
        const int nField = under.nField;
        // While composing, Enter and Space commit where the caret is, Escape drops the
        // composition, Backspace takes back a digit, Tab and the arrows leave it open, and the
        // dialog hears none of them. Ctrl and Alt combinations go on to the edit box (GTK's own
        // method has no use for them) but not to the dialog; letting go of Ctrl ends GTK's hex
        // entry with the character typed so far. Without a composition the dialog's rules
        // stand as they are; a space is typed through the input method, which commits it at
        // once, so the dialog does not hear it.
        const std::vector<KeyRow> rows = {
            {"Return",
             {"ab山", nField, false, kStillOpen, false},
             {"ab", under.nEnterFocusID, false, under.nEnterClosedBy, true}},
            {"shift+Return",
             {"ab山", nField, false, kStillOpen, false},
             {"ab", under.nShiftEnterFocusID, false, under.nEnterClosedBy, true}},
            {"Escape", {"ab", nField, false, kStillOpen, false}, {"ab", 0, false, IDCANCEL, true}},
            {"Tab",
             {"ab", nField, true, kStillOpen, false},
             {"ab", under.nNextID, false, kStillOpen, true}},
            {"space",
             {"ab山", nField, false, kStillOpen, false},
             {"ab ", nField, false, kStillOpen, false}},
            {"ctrl+s",
             {"ab山", nField, false, kStillOpen, false},
             {"ab", nField, false, kStillOpen, true}},
            {"alt+s",
             {"ab", nField, true, kStillOpen, false},
             {"ab", nField, false, kStillOpen, true}},
            {"BackSpace",
             {"ab", nField, true, kStillOpen, false},
             {"a", nField, false, kStillOpen, true}},
            {"Left",
             {"ab", nField, true, kStillOpen, false},
             {"ab", nField, false, kStillOpen, true}},
        };
        for (const KeyRow& row : rows) {
            EXPECT_EQ(Press<Dialog>(under, true, row.pszKey, prepare), row.composing)
                << under.pszName << ", composing, " << row.pszKey;
            EXPECT_EQ(Press<Dialog>(under, false, row.pszKey, prepare), row.plain)
                << under.pszName << ", no composition, " << row.pszKey;
        }
    }

    WxToolkit m_toolkit;
};

TEST_F(WxInputMethodKeys, InTheNameBoxOfTheEntryDialog) {
    CheckTable<CPersonDlg>(
        {"entry dialog", IDC_NAME, IDC_TEL, IDC_TEL, IDC_PERSON_CANCEL, kStillOpen},
        [](CPersonDlg& dialog) { dialog.m_nMode = 1; });  // 削除 is off: Shift+Tab wraps to ｷｬﾝｾﾙ
}

TEST_F(WxInputMethodKeys, InTheTextBoxOfTheSearchDialog) {
    CheckTable<CSearchDlg>({"search dialog", IDC_SEARCH_TEXT, IDOK, 0, 0, IDOK}, {});
}

TEST_F(WxInputMethodKeys, InTheFileNameBoxOfTheExportDialog) {
    CheckTable<CExportDlg>({"export dialog", IDC_EXPORT_FILENAME, IDC_EXPORT_FOLDER,
                            IDC_EXPORT_FOLDER, IDCANCEL, kStillOpen},
                           [](CExportDlg& dialog) { dialog.m_strFolder = "/tmp"; });
}

}  // namespace
