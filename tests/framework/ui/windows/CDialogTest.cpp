/*
 * Drives modal dialogs through a script of keys, clicks, inspections and message box answers. A
 * test queues its steps first, and DoModal then plays them in order until something ends the
 * dialog. The test dialog calls back into the test through hooks such as m_onInit and m_onButton
 * and counts what it was asked to do. Focus and position can only be seen while the window exists,
 * so inspection steps copy them into variables that are checked after DoModal. A script that runs
 * out while a dialog still waits is an error.
 */
#include "framework/ui/windows/CDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/DialogTest.h"
#include "framework/ui/windows/DialogUnits.h"
#include "support/Cp932.h"

namespace {

// The form as most tests open it: field 105 hidden, so the Tab order is 101, 102, OK,
// Cancel, 106 (103 is disabled and 104 has no tab stop).
BOOL HideField105(TestDialog& dialog) {
    dialog.GetDlgItem(105)->ShowWindow(SW_HIDE);
    // TRUE leaves it to the dialog to focus the first tab stop; FALSE would mean that the focus
    // has been set here.
    return TRUE;
}

// A key press with its modifier flags; 0 means no modifier.
struct Key {
    UINT nVirtKey;
    BYTE fModifiers;
};
constexpr Key kTab{VK_TAB, 0};
constexpr Key kShiftTab{VK_TAB, FSHIFT};
constexpr Key kEnter{VK_RETURN, 0};
constexpr Key kShiftEnter{VK_RETURN, FSHIFT};
constexpr Key kSpace{VK_SPACE, 0};

// The helpers below queue steps and return at once. They must be called before DoModal, and their
// effect shows only while it runs.
class CDialogTest : public DialogTest {
  protected:
    // Presses the keys in turn and notes which control has the focus after each.
    void FocusAfterEach(const std::vector<Key>& keys) {
        for (const Key& key : keys) {
            m_toolkit.PressKey(key.nVirtKey, key.fModifiers);
            // An inspection follows each key, so m_focusSeen gets one entry per key in the same
            // order. A key that closes the dialog must not be passed here, as its inspection would
            // find no dialog.
            m_toolkit.Inspect([this](CDialog&) { m_focusSeen.push_back(FocusedID()); });
        }
    }

    void PressTab(int nTimes) {
        for (int i = 0; i < nTimes; ++i) {
            m_toolkit.PressKey(VK_TAB);
        }
    }

    std::vector<int> m_focusSeen;
};

TEST_F(CDialogTest, TabAndShiftTabWalkTheTemplateOrderOverWhatCanTakeTheFocusAndWrap) {
    TestDialog dialog;
    dialog.m_onInit = HideField105;
    m_toolkit.Inspect([](CDialog&) { EXPECT_EQ(FocusedID(), 101) << "the first tab stop"; });
    // From 101 five Tabs go to 102, OK, Cancel, 106 and round to 101. Four Shift+Tabs then go back
    // over the start to 106, Cancel, OK and 102.
    FocusAfterEach({kTab, kTab, kTab, kTab, kTab, kShiftTab, kShiftTab, kShiftTab, kShiftTab});
    m_toolkit.CloseDialog();

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    EXPECT_EQ(m_focusSeen, (std::vector<int>{102, IDOK, IDCANCEL, IDC_TEST_DELETE, 101,
                                             IDC_TEST_DELETE, IDCANCEL, IDOK, 102}));
}

TEST_F(CDialogTest, TheFocusOnOpeningIsTheFirstTabStopUnlessTheDialogSetItItself) {
    struct Case {
        const char* pszStory;
        std::function<BOOL(TestDialog&)> onInit;
        int nFocused;
    };
    const Case cases[] = {
        {"the first control with a tab stop", HideField105, 101},
        {"a disabled control never gets the focus",
         [](TestDialog& dialog) {
             // With 101 disabled the search for the first tab stop moves on to 102.
             dialog.GetDlgItem(101)->EnableWindow(FALSE);
             return TRUE;
         },
         102},
        {"OnInitDialog set the focus and returned FALSE",
         [](TestDialog& dialog) {
             // The focus set here survives because the hook returns FALSE. With TRUE the dialog
             // would choose the first tab stop itself.
             dialog.GetDlgItem(IDCANCEL)->SetFocus();
             return FALSE;
         },
         IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        TestDialog dialog;
        dialog.m_onInit = c.onInit;
        // 0 is none of the expected ids, so the case also fails if the inspection never runs.
        int nFocused = 0;
        m_toolkit.Inspect([&nFocused](CDialog&) { nFocused = FocusedID(); });
        m_toolkit.CloseDialog();

        dialog.DoModal();

        EXPECT_EQ(nFocused, c.nFocused);
    }
}

TEST_F(CDialogTest, EnterPressesTheFocusedButtonOrElseTheDefaultOneAndOtherwiseNothing) {
    struct Case {
        const char* pszStory;
        UINT nTemplate;
        int nTabs;  // from the first field
        Key key;
        std::function<BOOL(TestDialog&)> onInit;
        bool bStaysOpen;  // then the close box ends it
        int nResult;
        int nOnOK;
    };
    // Builds an opening hook that hides field 105 and disables one control. The id is captured by
    // value because the hook runs long after this call has returned.
    auto disable = [](int nID) {
        return [nID](TestDialog& dialog) {
            HideField105(dialog);
            dialog.GetDlgItem(nID)->EnableWindow(FALSE);
            return TRUE;
        };
    };
    // The number of Tabs picks the focused control. With 105 hidden, three Tabs from 101 pass 102
    // and OK and reach Cancel, and a fourth reaches the delete button. nOnOK tells an Enter that
    // went through OnOK from one that pressed another button.
    const Case cases[] = {
        {"Enter in a field presses the default button", IDD_TEST_FORM, 0, kEnter, HideField105,
         false, IDOK, 1},
        {"Enter on a focused button presses it", IDD_TEST_FORM, 4, kEnter, HideField105, false,
         IDC_TEST_DELETE, 0},
        {"Enter on the focused Cancel button cancels", IDD_TEST_FORM, 3, kEnter, HideField105,
         false, IDCANCEL, 0},
        {"Space on a focused button presses it", IDD_TEST_FORM, 4, kSpace, HideField105, false,
         IDC_TEST_DELETE, 0},
        {"Enter in a field presses a plain IDOK button", IDD_TEST_PLAIN_OK, 0, kEnter, nullptr,
         false, IDOK, 1},
        {"Enter with neither a default button nor IDOK does nothing", IDD_TEST_OWN_BUTTONS, 0,
         kEnter, nullptr, true, IDCANCEL, 0},
        {"Enter does nothing while the default button is disabled", IDD_TEST_FORM, 0, kEnter,
         disable(IDOK), true, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        TestDialog dialog(c.nTemplate);
        dialog.m_onInit = c.onInit;
        PressTab(c.nTabs);
        m_toolkit.PressKey(c.key.nVirtKey, c.key.fModifiers);
        if (c.bStaysOpen) {
            m_toolkit.Inspect([](CDialog&) { EXPECT_EQ(FocusedID(), 101) << "nothing moved"; });
            // The key had no effect, so the dialog still needs a step that ends it. The close box
            // does so, which is why these cases expect IDCANCEL.
            m_toolkit.CloseDialog();
        }

        EXPECT_EQ(dialog.DoModal(), c.nResult);

        EXPECT_EQ(dialog.m_nOnOK, c.nOnOK);
        // Unplayed steps would mean that the dialog closed sooner than the case says.
        EXPECT_TRUE(m_toolkit.ScriptFinished());
    }
}

TEST_F(CDialogTest, EscapeAndTheCloseBoxSendIdCancelToOnCancel) {
    struct Case {
        const char* pszStory;
        UINT nTemplate;
        std::function<void(HeadlessToolkit&)> script;
        int nCancelResult;  // what OnCancel ends with; 0: the base class's IDCANCEL
        int nResult;
        int nOnCancel;
    };
    const Case cases[] = {
        {"Escape", IDD_TEST_FORM, [](HeadlessToolkit& t) { t.PressKey(VK_ESCAPE); }, 0, IDCANCEL,
         1},
        {"the close box", IDD_TEST_FORM, [](HeadlessToolkit& t) { t.CloseDialog(); }, 0, IDCANCEL,
         1},
        {"Escape where OnCancel ends with its own result", IDD_TEST_OWN_BUTTONS,
         [](HeadlessToolkit& t) { t.PressKey(VK_ESCAPE); }, 1008, 1008, 1},
        {"the close box where OnCancel ends with its own result", IDD_TEST_OWN_BUTTONS,
         [](HeadlessToolkit& t) { t.CloseDialog(); }, 1008, 1008, 1},
        {"Escape and the close box do nothing while Cancel is disabled", IDD_TEST_FORM,
         [](HeadlessToolkit& t) {
             // The button can only be disabled once the window exists, so this is a step as well.
             // Escape and the close box then have no effect, and the click on OK has to end the
             // dialog.
             t.Inspect([](CDialog& dialog) { dialog.GetDlgItem(IDCANCEL)->EnableWindow(FALSE); });
             t.PressKey(VK_ESCAPE);
             t.CloseDialog();
             t.ClickButton(IDOK);
         },
         0, IDOK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        TestDialog dialog(c.nTemplate);
        // With 1008 OnCancel ends the dialog with that value, which DoModal must return in place
        // of IDCANCEL.
        dialog.m_nCancelResult = c.nCancelResult;
        c.script(m_toolkit);

        EXPECT_EQ(dialog.DoModal(), c.nResult);

        EXPECT_EQ(dialog.m_nOnCancel, c.nOnCancel);
    }
}

TEST_F(CDialogTest, DoModalReturnsWhatEndDialogWasGivenAndMinusOneWithoutATemplate) {
    TestDialog buttons(IDD_TEST_OWN_BUTTONS);
    m_toolkit.ClickButton(3);
    EXPECT_EQ(buttons.DoModal(), 3);
    // The button's id reaches the dialog's handler once, and the same id comes back as the result
    // of DoModal.
    EXPECT_EQ(buttons.m_pressed, std::vector<UINT>{3});
    EXPECT_FALSE(buttons.IsWindowCreated()) << "the window goes when DoModal returns";

    TestDialog endsAtOnce;
    endsAtOnce.m_onInit = [](TestDialog& dialog) {
        // EndDialog may be called before the message loop starts. No step is queued for this
        // dialog, so entering the loop would fail with the script run out.
        dialog.EndDialog(7);
        return TRUE;
    };
    EXPECT_EQ(endsAtOnce.DoModal(), 7) << "ended before the loop: no step is played";

    // No template has this id. DoModal reports that with -1 and plays no step, so the script can
    // stay empty.
    TestDialog missing(4711);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(CDialogTest, ADialogThatTurnsEnterIntoTabMovesOnEnterAndPressesAFocusedButton) {
    TestDialog dialog(IDD_TEST_OWN_BUTTONS);
    // On these buttons Enter keeps its usual meaning and presses them; elsewhere the dialog turns
    // it into a Tab.
    dialog.m_enterLeavesAlone = {1007, 1008, 3};
    // From 101, Enter goes to 102, Shift+Enter back to 101, and two more Enters to 102 and 1007.
    // Shift+Tab and Tab then leave 1007 and return to it, so that the last Enter finds a button in
    // focus.
    FocusAfterEach({kEnter, kShiftEnter, kEnter, kEnter, kShiftTab, kTab});
    // This Enter is queued on its own because it presses 1007 and closes the dialog, leaving
    // nothing to inspect.
    m_toolkit.PressKey(VK_RETURN);

    EXPECT_EQ(dialog.DoModal(), 1007);

    EXPECT_EQ(m_focusSeen, (std::vector<int>{102, 101, 102, 1007, 102, 1007}));
    EXPECT_EQ(dialog.m_pressed, std::vector<UINT>{1007});
}

TEST_F(CDialogTest, AMessageBoxFromADialogIsAnsweredInTheOrderOfTheScript) {
    TestDialog dialog(IDD_TEST_OWN_BUTTONS);
    dialog.m_onButton = [](TestDialog& open, UINT nID) {
        // The box opens in the middle of handling the click, so its answer must be the step right
        // after that click. Cancel leaves the dialog open; OK ends it with the button's id.
        if (AfxMessageBox(Cp932("削除してよろしいですか？"), MB_OKCANCEL) == IDOK) {
            open.EndDialog(static_cast<int>(nID));
        }
    };
    m_toolkit.ClickButton(3);
    m_toolkit.AnswerMessageBox(IDCANCEL);
    m_toolkit.Inspect([](CDialog&) { EXPECT_EQ(FocusedID(), 3) << "still open, on the button"; });
    m_toolkit.ClickButton(3);
    m_toolkit.AnswerMessageBox(IDOK);

    EXPECT_EQ(dialog.DoModal(), 3);

    EXPECT_EQ(m_toolkit.GetMessageBoxes().size(), 2u);
    EXPECT_EQ(dialog.m_pressed, (std::vector<UINT>{3, 3}));
}

TEST_F(CDialogTest, TheDialogIsLaidOutInPixelsFromItsTemplateAndCentred) {
    TestDialog dialog;
    CRect window;
    CRect field;
    CString strCaption;
    m_toolkit.Inspect([&](CDialog& open) {
        open.GetWindowRect(&window);
        open.GetDlgItem(101)->GetWindowRect(&field);
        // GetWindowRect gives screen coordinates, while the template places its controls relative
        // to the client area.
        open.ScreenToClient(&field);
        strCaption = open.GetWindowText();
    });
    m_toolkit.CloseDialog();

    dialog.DoModal();

    // 9 points: 6 by 12 base units. The client area of 200 by 120 units is 300 by 180
    // pixels, inside 4-pixel borders and a 23-pixel caption, centred in 1280 by 984.
    EXPECT_EQ(window, CRect(486, 386, 486 + 308, 386 + 211));
    EXPECT_EQ(field, DialogUnitsToPixels(CRect(31, 10, 31 + 77, 10 + 14), CSize(6, 12)));
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height. The left edge is 31 * 6 / 4 = 46.5, rounded up to 47, and the right edge 108 * 6 / 4
    // = 162. The top is 10 * 12 / 8 = 15 and the bottom 24 * 12 / 8 = 36.
    EXPECT_EQ(field, CRect(47, 15, 162, 36));
    EXPECT_EQ(Utf8(strCaption), "テスト");
}

TEST_F(CDialogTest, ADialogOpensCentredOverItsOwnerAndGivesTheFocusBackWhenItCloses) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(100, 50, 900, 650), nullptr, 0));
    CWnd list;
    ASSERT_TRUE(list.Create("", "", WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 300, 200), &owner, 1));
    // The list has the focus before the dialog opens, so there is something to give it back to
    // afterwards.
    list.SetFocus();
    TestDialog dialog(IDD_TEST_FORM, &list);  // as a view asks for one
    CRect window;
    m_toolkit.Inspect([&](CDialog& open) {
        open.GetWindowRect(&window);
        EXPECT_EQ(open.GetParent(), &owner) << "owned by the top-level window";
        EXPECT_EQ(FocusedID(), 101);
    });
    m_toolkit.PressKey(VK_ESCAPE);

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // 308 by 211 pixels over the owner's 800 by 600.
    EXPECT_EQ(window, CRect(346, 244, 346 + 308, 244 + 211));
    EXPECT_EQ(CWnd::GetFocus(), &list);
    // The child window is destroyed before the owner it stands in.
    list.DestroyWindow();
    owner.DestroyWindow();
}

TEST_F(CDialogTest, AStepTheDialogCannotTakeFailsLoudlyAndTheDialogGoes) {
    struct Case {
        const char* pszStory;
        std::function<void(HeadlessToolkit&)> script;
        const char* pszNamed;
    };
    const Case cases[] = {
        {"nothing queued", [](HeadlessToolkit&) {}, "the script ran out"},
        {"a message box answer while the dialog waits",
         [](HeadlessToolkit& t) { t.AnswerMessageBox(IDOK); }, "next step is not input"},
        {"typing into a disabled field", [](HeadlessToolkit& t) { t.TypeTextInto(103, "x"); },
         "disabled"},
        {"clicking a hidden button", [](HeadlessToolkit& t) { t.ClickButton(105); }, "hidden"},
        {"clicking a control the dialog lacks", [](HeadlessToolkit& t) { t.ClickButton(999); },
         "no such control"},
        {"typing while a button has the focus",
         [](HeadlessToolkit& t) {
             // Shift+Tab from 101 wraps to the last tab stop, the delete button, so the text that
             // follows has no edit control to go to.
             t.PressKey(VK_TAB, FSHIFT);
             t.TypeText("x");
         },
         "not an edit control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        // Each case runs on a toolkit of its own, so steps left unplayed by the failure do not
        // reach the next case or the fixture's script.
        HeadlessToolkit toolkit;
        AfxSetToolkit(&toolkit);
        TestDialog dialog;
        dialog.m_onInit = HideField105;
        c.script(toolkit);

        // The error comes out of DoModal itself. Its text must name both the step that failed and
        // the dialog's caption, so that a broken script can be traced.
        const std::string strFailure = LogicErrorOf([&] { dialog.DoModal(); });

        EXPECT_NE(strFailure.find(c.pszNamed), std::string::npos) << strFailure;
        EXPECT_NE(strFailure.find("テスト"), std::string::npos) << "names the dialog";
        // The exception must not leave the window or the focus behind, or the next dialog would
        // open on top of stale state.
        EXPECT_FALSE(dialog.IsWindowCreated());
        EXPECT_EQ(CWnd::GetFocus(), nullptr);
        // The fixture's toolkit is put back before the local one goes out of scope. The checks
        // above are EXPECTs, which do not return early, so a failed one still gets here.
        AfxSetToolkit(&m_toolkit);
    }
}

}  // namespace
