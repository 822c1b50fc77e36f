// The main window as a person sees it on the screen: a 720 by 480 frame titled after the
// document, the five menus with their texts, the toolbar's ten buttons with their tooltips,
// the status bar's seven panes, and menus and keys that reach the framework.
#include "gui/support/WxMainWindowTest.h"

#include "app/resource.h"
#include "framework/ui/CDocument.h"
#include "toolkit/wx/WxCommandIds.h"
#include "toolkit/wx/WxFonts.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/menu.h>

namespace {

wxString Utf8(const char* text) {
    return wxString::FromUTF8(text);
}

using WxMainWindow = WxMainWindowTest;

TEST_F(WxMainWindow, IsA720By480FrameCentredOnTheScreenTitledAfterTheDocument) {
    wxFrame& frame = ShownFrame();
    EXPECT_TRUE(frame.IsShown());
    EXPECT_EQ(frame.GetTitle(), Utf8("無題 - Zokel"));
    EXPECT_EQ(frame.GetSize(), wxSize(720, 480));
    CRect rect;
    Frame().GetWindowRect(&rect);
    EXPECT_EQ(frame.GetPosition(), wxPoint(rect.left, rect.top));
    const CRect work = m_toolkit.GetWorkArea();
    EXPECT_EQ(rect.left - work.left, work.right - rect.right) << "centred across";
    EXPECT_EQ(rect.top - work.top, work.bottom - rect.bottom) << "centred down";
    EXPECT_TRUE(frame.GetIcons().GetIconCount() >= 1) << "the program's icon";
}

TEST_F(WxMainWindow, ShowsTheFiveMenusInOrderWithTheirItems) {
    wxMenuBar* pBar = ShownFrame().GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    const char* titles[] = {"ﾌｧｲﾙ(&F)", "個人情報(&E)", "色々(&I)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"};
    ASSERT_EQ(pBar->GetMenuCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pBar->GetMenuLabel(i), Utf8(titles[i])) << "pop-up " << i;
    }

    // Each item: its position in its pop-up, its command and its text ("" for a separator).
    const struct {
        int nPopup;
        int nPos;
        UINT nID;
        const char* pszText;
    } items[] = {
        {0, 0, ID_FILE_NEW, "新規作成(&N)\tCtrl+N"},
        {0, 1, ID_FILE_OPEN, "開く(&O)...\tCtrl+O"},
        {0, 2, ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"},
        {0, 3, ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."},
        {0, 4, 0, ""},
        {0, 5, ID_FILE_PRINT, "印刷(&P)...\tCtrl+P"},
        {0, 8, 0, ""},
        {0, 9, ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ"},
        {0, 11, ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
        {1, 0, ID_PERSON_NEW, "登　録"},
        {1, 1, 0, ""},
        {1, 2, ID_PERSON_MODIFY, "修正・削除"},
        {2, 2, ID_TOOL_EXPORT, "エクスポート(CSV形式)"},
        {3, 0, ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"},
        {3, 3, ID_VIEW_REPORT, "レポート形式表示"},
        {3, 6, ID_VIEW_LIST, "リスト表示"},
        {4, 0, ID_APP_ABOUT, "Zokelのﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    };
    const int counts[] = {12, 3, 3, 7, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<int>(ShownPopup(i).GetMenuItemCount()), counts[i]) << "pop-up " << i;
    }
    for (const auto& item : items) {
        const wxMenuItem* pItem =
            ShownPopup(item.nPopup).FindItemByPosition(static_cast<size_t>(item.nPos));
        ASSERT_NE(pItem, nullptr);
        if (item.nID == 0) {
            EXPECT_TRUE(pItem->IsSeparator()) << item.nPopup << "/" << item.nPos;
            continue;
        }
        EXPECT_EQ(WxCommandIds::ToCommand(pItem->GetId()), item.nID) << item.pszText;
        EXPECT_EQ(pItem->GetItemLabel(), Utf8(item.pszText));
    }
    EXPECT_FALSE(ShownPopup(0).FindItemByPosition(9)->IsEnabled())
        << "the recent-file placeholder starts grayed";
}

// Whether the item shows a check mark.
bool ShowsCheck(const wxMenuItem& item) {
    return item.IsCheckable() && item.IsChecked();
}

// What wx does when the user opens a pop-up of the menu bar.
void OpenPopup(wxFrame& frame, wxMenu& popup) {
    wxMenuEvent opened(wxEVT_MENU_OPEN, 0, &popup);
    opened.SetEventObject(&popup);
    frame.ProcessWindowEvent(opened);
}

TEST_F(WxMainWindow, OpeningAPopupShowsTheStatesItsUpdateHandlersGiveIt) {
    wxMenu& view = ShownPopup(3);
    OpenPopup(ShownFrame(), view);
    const wxMenuItem* pToolBarItem = view.FindItemByPosition(0);
    EXPECT_TRUE(pToolBarItem->IsEnabled());
    EXPECT_TRUE(ShowsCheck(*pToolBarItem)) << "the toolbar is visible";
    EXPECT_FALSE(view.FindItemByPosition(3)->IsEnabled())
        << "no handler for the layout commands in this view: grayed";

    Frame().ShowControlBar(&Frame().GetToolBar(), FALSE, FALSE);
    OpenPopup(ShownFrame(), ShownPopup(3));
    EXPECT_FALSE(ShowsCheck(*ShownPopup(3).FindItemByPosition(0))) << "the toolbar is hidden";
    EXPECT_FALSE(ShownToolBar().IsShown());

    wxMenu& person = ShownPopup(1);
    OpenPopup(ShownFrame(), person);
    EXPECT_FALSE(person.FindItemByPosition(2)->IsEnabled()) << "修正・削除 with no handler";
}

TEST_F(WxMainWindow, ChoosingAMenuItemCarriesOutItsCommand) {
    wxCommandEvent chosen(wxEVT_MENU, WxCommandIds::ToWx(ID_VIEW_STATUS_BAR));
    ShownFrame().ProcessWindowEvent(chosen);
    EXPECT_FALSE(Frame().GetStatusBar().IsWindowVisible());
    EXPECT_FALSE(ShownStatusBar().IsShown());
}

TEST_F(WxMainWindow, AHighlightedItemPutsItsPromptInTheFirstPaneUntilTheMenuCloses) {
    wxMenu& file = ShownPopup(0);
    wxMenuEvent highlighted(wxEVT_MENU_HIGHLIGHT, WxCommandIds::ToWx(ID_FILE_NEW), &file);
    ShownFrame().ProcessWindowEvent(highlighted);
    EXPECT_EQ(ShownStatusBar().GetStatusText(0), Utf8("新規にﾌｧｲﾙを作成"));

    wxMenuEvent closed(wxEVT_MENU_CLOSE, 0, &file);
    ShownFrame().ProcessWindowEvent(closed);
    EXPECT_EQ(ShownStatusBar().GetStatusText(0), Utf8("ﾚﾃﾞｨ"));
}

TEST_F(WxMainWindow, TheToolbarShowsTenButtonsWithTheirTooltipsAndStates) {
    wxToolBar& bar = ShownToolBar();
    const struct {
        UINT nID;  // 0: a separator
        const char* pszTip;
    } tools[] = {
        {ID_FILE_NEW, "新規ﾌｧｲﾙ"},
        {ID_FILE_OPEN, "開く"},
        {ID_FILE_SAVE, "保存"},
        {0, ""},
        {ID_PERSON_NEW, "登録"},
        {ID_PERSON_MODIFY, "修正・削除"},
        {0, ""},
        {ID_TOOL_SEARCH, "検索"},
        {ID_TOOL_COLOR, "色の設定"},
        {ID_TOOL_EXPORT, "インポート(CSV形式)"},
        {0, ""},
        {ID_FILE_PRINT, "印刷"},
        {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報"},
    };
    ASSERT_EQ(bar.GetToolsCount(), std::size(tools));
    int nButtons = 0;
    for (size_t i = 0; i < std::size(tools); ++i) {
        const wxToolBarToolBase* pTool = bar.GetToolByPos(static_cast<int>(i));
        if (tools[i].nID == 0) {
            EXPECT_TRUE(pTool->IsSeparator()) << "position " << i;
            continue;
        }
        ++nButtons;
        EXPECT_EQ(WxCommandIds::ToCommand(pTool->GetId()), tools[i].nID) << "position " << i;
        EXPECT_EQ(pTool->GetShortHelp(), Utf8(tools[i].pszTip)) << "position " << i;
        EXPECT_EQ(pTool->GetNormalBitmap().GetSize(), wxSize(16, 16)) << "position " << i;
    }
    EXPECT_EQ(nButtons, 10);

    // Save is offered only while the book has unsaved changes; idle time brings the button
    // up to date.
    EXPECT_FALSE(bar.GetToolEnabled(WxCommandIds::ToWx(ID_FILE_SAVE)));
    Frame().GetActiveDocument()->SetModifiedFlag(TRUE);
    RunFor(100);
    EXPECT_TRUE(bar.GetToolEnabled(WxCommandIds::ToWx(ID_FILE_SAVE)));
}

TEST_F(WxMainWindow, RestingOnTheExportButtonShowsItsPromptInTheFirstPane) {
    wxCommandEvent entered(wxEVT_TOOL_ENTER, ShownToolBar().GetId());
    entered.SetEventObject(&ShownToolBar());
    entered.SetInt(WxCommandIds::ToWx(ID_TOOL_EXPORT));
    ShownToolBar().ProcessWindowEvent(entered);
    EXPECT_EQ(ShownStatusBar().GetStatusText(0), Utf8("インポート(CSV形式)"));

    entered.SetInt(-1);  // the pointer left the buttons
    ShownToolBar().ProcessWindowEvent(entered);
    EXPECT_EQ(ShownStatusBar().GetStatusText(0), Utf8("ﾚﾃﾞｨ"));
}

TEST_F(WxMainWindow, TheStatusBarHasTheSevenPanesWithTheirWidths) {
    wxStatusBar& bar = ShownStatusBar();
    ASSERT_EQ(bar.GetFieldsCount(), 7);
    EXPECT_EQ(bar.GetStatusWidth(0), -1) << "the message line stretches";
    EXPECT_EQ(bar.GetStatusStyle(0), wxSB_FLAT) << "and has no borders";
    for (int i = 1; i < 7; ++i) {
        CRect pane;
        Frame().GetStatusBar().GetItemRect(i, &pane);
        EXPECT_EQ(bar.GetStatusWidth(i), pane.Width()) << "pane " << i;
        EXPECT_EQ(bar.GetStatusStyle(i), wxSB_NORMAL) << "pane " << i;
    }
    CRect date;
    Frame().GetStatusBar().GetItemRect(1, &date);
    EXPECT_EQ(date.Width(), 80 + 2 * CStatusBar::kTextMargin);
    EXPECT_EQ(bar.GetStatusText(3), wxString()) << "there is no kana lock";
}

TEST_F(WxMainWindow, TheBarsAndTheViewAreWhereTheFrameLaidThemOut) {
    for (CWnd* pChild :
         {static_cast<CWnd*>(&Frame().GetToolBar()), static_cast<CWnd*>(&Frame().GetStatusBar()),
          static_cast<CWnd*>(&View())}) {
        CRect rect;
        pChild->GetWindowRect(&rect);
        Frame().ScreenToClient(&rect);
        const wxWindow* pWidget = WxWindowPeer::WidgetOf(pChild);
        ASSERT_NE(pWidget, nullptr);
        EXPECT_EQ(pWidget->GetRect(), wxRect(rect.left, rect.top, rect.Width(), rect.Height()));
    }
    CRect client;
    Frame().GetClientRect(&client);
    EXPECT_EQ(ShownFrame().GetClientSize(), wxSize(client.Width(), client.Height()))
        << "the framework's client area is the frame's";
}

TEST_F(WxMainWindow, TheFrameTranslatesItsAcceleratorsBeforeTheViewSeesAKey) {
    View().SetFocus();
    auto press = [this](int nKeyCode, bool bControl) {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = nKeyCode;
        key.SetControlDown(bControl);
        key.SetEventObject(&ShownFrame());
        ShownFrame().ProcessWindowEvent(key);
    };
    press('A', false);
    press('C', true);  // Ctrl+C: the frame's accelerator for Copy, which does nothing here
    press(WXK_F6, false);
    EXPECT_EQ(View().m_keysDown, std::vector<UINT>{'A'});
}

TEST_F(WxMainWindow, TheClockTimerTicksTwiceASecond) {
    const int nBefore = Frame().m_nTicks;
    RunFor(1100);
    EXPECT_GE(Frame().m_nTicks - nBefore, 2);
    EXPECT_LE(Frame().m_nTicks - nBefore, 3);
}

// A picture of the window for a person to look at: the Japanese texts must be readable.
TEST_F(WxMainWindow, LeavesAScreenshotOfTheWindow) {
    Frame().GetStatusBar().SetPaneText(0, "\x83\x66\x81\x5b\x83\x5e\x8c\x8f\x90\x94 = 0 \x8c\x8f");
    ShownFrame().Raise();
    RunFor(500);
    const wxRect rect = ShownFrame().GetScreenRect();
    wxBitmap picture(rect.GetWidth(), rect.GetHeight());
    {
        wxScreenDC screen;
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    }
    const wxString folder = wxString::FromUTF8(ZOKEL_GUI_ARTIFACTS);
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    EXPECT_TRUE(picture.SaveFile(folder + "/main-window.png", wxBITMAP_TYPE_PNG));
}

}  // namespace
namespace {
TEST_F(WxMainWindow, ZzMeasure) {
    printf("toolbar best %d x %d, rect %d x %d; statusbar best h %d rect h %d; insets top %ld\n",
           ShownToolBar().GetBestSize().x, ShownToolBar().GetBestSize().y,
           ShownToolBar().GetSize().x, ShownToolBar().GetSize().y, ShownStatusBar().GetBestSize().y,
           ShownStatusBar().GetSize().y,
           (long)m_toolkit.GetClientInsets(WS_OVERLAPPEDWINDOW, 0, TRUE).top);
    CSize bu = m_toolkit.GetDialogBaseUnits(
        "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 9);
    printf("base units %ld %ld face %s\n", (long)bu.cx, (long)bu.cy,
           WxFonts::Make("\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 9)
               .GetFaceName()
               .utf8_str()
               .data());
}
}  // namespace
