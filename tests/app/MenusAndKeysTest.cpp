// What the user sees of the commands in the main window: menu items and toolbar buttons
// enabled by the update handlers, prompts in the status bar, tooltips, the accelerators, the
// bar toggles of the View menu and closing the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/resource.h"
#include "framework/ui/docview/CDocTemplate.h"
#include "support/FileBytes.h"
#include "support/MainWindowTest.h"

namespace {

using MenusAndKeysTest = MainWindowTest;

TEST_F(MenusAndKeysTest, SaveIsOfferedInTheMenuOnTheToolbarAndByCtrlSOnlyWhenModified) {
    // Opening the popup is what runs the update handlers for its items. MenuState reads what they
    // left, so the menu is opened again before each look at it.
    m_toolkit.HighlightMenuItem(ID_FILE_SAVE);
    m_toolkit.CloseMenu();
    m_toolkit.Play();
    EXPECT_EQ(MenuState(ID_FILE_SAVE), MF_GRAYED);
    EXPECT_FALSE(ButtonEnabled(ID_FILE_SAVE));
    // No answer for a file dialog is queued here, since neither the key nor the menu command may
    // get as far as showing one.
    m_toolkit.PressKey('S', FCONTROL);
    m_toolkit.ChooseMenu(ID_FILE_SAVE);
    m_toolkit.Play();  // neither may ask for a file name: the book has nothing to save
    EXPECT_TRUE(m_toolkit.GetFileDialogs().empty());

    ModifyBook();
    // Toolbar buttons are updated in idle time and not by opening a menu, so the change to the
    // book shows on the button only after this.
    m_app->RunIdle();
    EXPECT_TRUE(ButtonEnabled(ID_FILE_SAVE));
    m_toolkit.PressKey('S', FCONTROL);
    // The untitled book has no path, so saving asks for a name. The cancelled dialog leaves the
    // book modified, which is why Save is still offered at the end.
    m_toolkit.CancelFileDialog();
    m_toolkit.Play();
    ASSERT_EQ(m_toolkit.GetFileDialogs().size(), 1u) << "Ctrl+S saves the untitled book";
    m_toolkit.HighlightMenuItem(ID_FILE_SAVE);
    m_toolkit.CloseMenu();
    m_toolkit.Play();
    EXPECT_EQ(MenuState(ID_FILE_SAVE), 0u);
}

TEST_F(MenusAndKeysTest, ItemsWithoutAnyHandlerAreGrayedWhenTheirPopupOpens) {
    // A state of 0 is an enabled item without a check mark. The handlers are spread over the
    // application, the document and the frame, so the table also shows that the search for a
    // handler reaches each of them.
    const struct {
        UINT nID;
        UINT nState;
    } cases[] = {
        {ID_FILE_NEW, 0},               // the application's
        {ID_FILE_SAVE_AS, 0},           // the document's
        {ID_VIEW_TOOLBAR, MF_CHECKED},  // the frame's, checked while the bar shows
        {ID_APP_EXIT, 0},
        {ID_PERSON_NEW, MF_GRAYED},  // no handler in this test's view
        {ID_TOOL_EXPORT, MF_GRAYED},
    };
    for (const auto& c : cases) {
        m_toolkit.HighlightMenuItem(c.nID);
        m_toolkit.CloseMenu();
        m_toolkit.Play();
        EXPECT_EQ(MenuState(c.nID), c.nState) << "command " << c.nID;
    }
    // The toolbar follows the same rule as the menu: a command without a handler has a disabled
    // button.
    EXPECT_FALSE(ButtonEnabled(ID_PERSON_NEW));
    EXPECT_TRUE(ButtonEnabled(ID_FILE_NEW));
}

TEST_F(MenusAndKeysTest, TheEditingKeysAndF6AreTakenBeforeAnyControlSeesThem) {
    // Besides the Ctrl shortcuts for copy, cut, paste and undo, the table has their older forms:
    // Alt+Backspace for undo, Shift+Delete for cut, Ctrl+Insert for copy and Shift+Insert for
    // paste.
    const struct {
        UINT nKey;
        BYTE fModifiers;
    } swallowed[] = {
        {'C', FCONTROL}, {'X', FCONTROL},     {'V', FCONTROL},       {'Z', FCONTROL},
        {VK_BACK, FALT}, {VK_DELETE, FSHIFT}, {VK_INSERT, FCONTROL}, {VK_INSERT, FSHIFT},
        {VK_F6, 0},      {VK_F6, FSHIFT},
    };
    // The view records the keys it gets. If it did not have the focus, its empty lists below would
    // prove nothing.
    ASSERT_EQ(CWnd::GetFocus(), &View());
    for (const auto& key : swallowed) {
        m_toolkit.PressKey(key.nKey, key.fModifiers);
    }
    m_toolkit.Play();
    EXPECT_TRUE(View().m_keysDown.empty());
    EXPECT_TRUE(View().m_typed.empty());
    EXPECT_FALSE(Doc().IsModified());

    // The counter-check: the same letters without Ctrl do arrive. The key code is 'C' or 'S'
    // whatever Shift does, while the typed character is 'c' without Shift and 'S' with it.
    m_toolkit.PressKey('C');
    m_toolkit.PressKey('S', FSHIFT);
    m_toolkit.Play();
    EXPECT_EQ(View().m_keysDown, (std::vector<UINT>{'C', 'S'}));
    EXPECT_EQ(View().m_typed, "cS") << "keys without a shortcut reach the focused window";
}

TEST_F(MenusAndKeysTest, AHighlightedItemPromptsInPaneZeroUntilTheMenuCloses) {
    EXPECT_EQ(Pane(0), "ﾚﾃﾞｨ") << "the message line starts idle";
    const struct {
        UINT nID;
        const char* pszPrompt;
    } cases[] = {
        {ID_FILE_NEW, "新規にﾌｧｲﾙを作成"},
        {ID_FILE_MRU_FILE1, "指定のﾌｧｲﾙを開く"},
        {ID_TOOL_EXPORT, "インポート(CSV形式)"},
        {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示"},
    };
    // ID_TOOL_EXPORT has no handler in this view and is grayed, yet it must show its prompt like
    // the others.
    for (const auto& c : cases) {
        m_toolkit.HighlightMenuItem(c.nID);
        m_toolkit.Play();
        EXPECT_EQ(Pane(0), c.pszPrompt);
        // Pane zero is checked after each closing, so that a prompt cannot be left over from the
        // item before.
        m_toolkit.CloseMenu();
        m_toolkit.Play();
        EXPECT_EQ(Pane(0), "ﾚﾃﾞｨ");
    }
}

TEST_F(MenusAndKeysTest, RestingOnAButtonShowsItsTooltipAndItsPrompt) {
    const struct {
        UINT nID;
        const char* pszTip;
        const char* pszPrompt;
    } cases[] = {
        {ID_TOOL_EXPORT, "インポート(CSV形式)", "インポート(CSV形式)"},
        {ID_FILE_NEW, "新規ﾌｧｲﾙ", "新規にﾌｧｲﾙを作成"},
    };
    // The tooltip and the prompt are separate texts, as the ID_FILE_NEW case shows; for
    // ID_TOOL_EXPORT they happen to be the same.
    for (const auto& c : cases) {
        m_toolkit.HoverToolBarButton(c.nID);
        m_toolkit.Play();
        EXPECT_EQ(Utf8(ToolBar().GetToolTipText()), c.pszTip);
        EXPECT_EQ(Pane(0), c.pszPrompt);
    }
    m_toolkit.MoveMouse(ToolBar(), CPoint(1, 1) /* the left edge of the first button */);
    // Three button widths plus 2 pixels lies just past the third button, on the separator. Coming
    // from the first button, the mouse must also clear the hot item, the tooltip and the prompt.
    m_toolkit.MoveMouse(ToolBar(), CPoint(ToolBar().GetButtonSize().cx * 3 + 2, 5));
    m_toolkit.Play();
    EXPECT_EQ(ToolBar().GetHotItem(), -1) << "a separator is no button";
    EXPECT_TRUE(ToolBar().GetToolTipText().IsEmpty());
    EXPECT_EQ(Pane(0), "ﾚﾃﾞｨ");
}

TEST_F(MenusAndKeysTest, TheViewMenuHidesAndShowsTheBarsWithTheirCheckMarks) {
    for (UINT nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        // The two bars are of different classes, so both are cast to their common base for the
        // conditional expression to have one type.
        CControlBar& bar = nID == ID_VIEW_TOOLBAR ? static_cast<CControlBar&>(ToolBar())
                                                  : static_cast<CControlBar&>(StatusBar());
        CRect before;
        View().GetWindowRect(&before);
        m_toolkit.ChooseMenu(nID);
        // The choice above toggles the bar; opening the menu again refreshes the check mark that
        // MenuState reads.
        m_toolkit.HighlightMenuItem(nID);
        m_toolkit.CloseMenu();
        m_toolkit.Play();
        EXPECT_FALSE(bar.IsWindowVisible());
        EXPECT_EQ(MenuState(nID), 0u) << "no check mark while hidden";
        CRect hidden;
        View().GetWindowRect(&hidden);
        EXPECT_GT(hidden.Height(), before.Height()) << "the view takes the bar's place";

        // Choosing the same command again brings the bar back, so the next pass measures the view
        // with both bars showing.
        m_toolkit.ChooseMenu(nID);
        m_toolkit.HighlightMenuItem(nID);
        m_toolkit.CloseMenu();
        m_toolkit.Play();
        EXPECT_TRUE(bar.IsWindowVisible());
        EXPECT_EQ(MenuState(nID), MF_CHECKED);
    }
}

TEST_F(MenusAndKeysTest, ClosingAsksAboutChangesAndCancelKeepsTheProgramRunning) {
    ModifyBook();
    m_toolkit.Close();
    // The answer is queued after the close that raises the question. Cancel has to stop the
    // closing before the window or the book is touched.
    m_toolkit.AnswerMessageBox(IDCANCEL);
    m_toolkit.Play();
    ASSERT_NE(m_app->m_pMainWnd, nullptr);
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_FALSE(m_toolkit.IsLoopQuit());

    // The second attempt goes through the Exit command instead of the close box and must ask the
    // same question, as the book is still modified.
    m_toolkit.ChooseMenu(ID_APP_EXIT);
    m_toolkit.AnswerMessageBox(IDNO);
    m_toolkit.Play();
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(m_app->GetFirstDocTemplate()->GetOpenDocument(), nullptr);
    EXPECT_TRUE(m_toolkit.IsLoopQuit());
    // One question for each attempt; more would mean that a single close asked twice.
    EXPECT_EQ(m_toolkit.GetMessageBoxes().size(), 2u);
}

TEST_F(MenusAndKeysTest, FilesDroppedOnTheWindowOpenInTurnAndTheLastStaysOpen) {
    const CString strFirst = m_folder.PathOf("first.sc1");
    const CString strSecond = m_folder.PathOf("second.sc1");
    WriteFileBytes(strFirst, Bytes{});
    WriteFileBytes(strSecond, Bytes{});
    // One book is open at a time, so the second file takes the place of the first. Neither is
    // modified, so no question comes between them.
    m_toolkit.DropFiles({strFirst, strSecond});
    m_toolkit.Play();
    EXPECT_EQ(Doc().GetPathName(), strSecond);
    EXPECT_EQ(Title(), "second.sc1 - Zokel");
    EXPECT_GE(Frame().GetActivationCount(), 1) << "the window comes to the front";
}

TEST_F(MenusAndKeysTest, APopupMenuSendsTheChosenCommandOnlyWhenItIsAvailable) {
    const CString strPath = m_folder.PathOf("book.sc1");
    WriteFileBytes(strPath, Bytes{});
    // The book gets a name first, so that the title shows whether the New command has run.
    ASSERT_NE(m_app->OpenDocumentFile(strPath), nullptr);
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_PERSON_NEW, "nobody handles this");
    popup.AppendMenu(MF_STRING, ID_FILE_NEW, "new");

    // The choice is queued before TrackPopupMenu, which does not return until the menu has closed.
    m_toolkit.ChoosePopupItem(ID_PERSON_NEW);
    // Choosing a grayed item counts as choosing nothing, hence the result 0.
    EXPECT_EQ(popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 400, 300, &Frame()), 0u);
    EXPECT_EQ(popup.GetMenuState(ID_PERSON_NEW, MF_BYCOMMAND), MF_GRAYED)
        << "the owner's update-UI ran before the menu showed";
    EXPECT_EQ(m_toolkit.GetLastPopupPoint(), CPoint(400, 300));

    m_toolkit.ChoosePopupItem(ID_FILE_NEW);
    EXPECT_TRUE(popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 400, 300, &Frame()));
    EXPECT_EQ(Title(), "book.sc1 - Zokel") << "the command waits for the menu to finish";
    // The chosen command is still waiting when TrackPopupMenu returns. WM_NULL asks for nothing
    // itself; handling it gives the waiting command its turn.
    HeadlessToolkit::Input(MSG{&Frame(), WM_NULL, 0, 0});
    EXPECT_EQ(Title(), "無題 - Zokel");
}

}  // namespace
