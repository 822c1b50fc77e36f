// The main window as a person sees it on the screen: a 720 by 480 frame titled after the
// document, the five menus with their texts, the toolbar's ten buttons with their tooltips,
// the status bar's seven panes, and menus and keys that reach the framework.
#include "gui/support/WxMainWindowTest.h"

#include "app/resource.h"
#include "framework/ui/docview/CDocument.h"
#include "gui/support/DialogScript.h"
#include "gui/support/Screenshot.h"
#include "toolkit/wx/WxCommandIds.h"
#include "toolkit/wx/WxGtkMenu.h"
#include "toolkit/wx/WxImages.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>

namespace {

// Runs the main window and compares the wx widgets on the screen with the framework objects behind
// them. ShownFrame, ShownPopup, ShownToolBar and ShownStatusBar reach the wx side, while Frame and
// View reach the framework side, so a test can act on one and look for the effect on the other.
// User actions are wx events built here and passed to ProcessWindowEvent, whose handlers finish
// before the call returns; only work left to idle time or a timer needs RunFor. Expected texts are
// UTF-8 literals and go through Utf8, so that the result does not depend on the locale.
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
    // Both sides are in screen coordinates: the widget must stand exactly where the framework
    // believes its window is.
    EXPECT_EQ(frame.GetPosition(), wxPoint(rect.left, rect.top));
    const CRect work = m_toolkit.GetWorkArea();
    // Equal margins mean centred: in a work area 1920 wide, 1920 - 720 leaves 1200, so 600 on each
    // side. The comparison is exact, so an odd remainder, which cannot be halved, would not pass.
    EXPECT_EQ(rect.left - work.left, work.right - rect.right) << "centred across";
    EXPECT_EQ(rect.top - work.top, work.bottom - rect.bottom) << "centred down";
    EXPECT_TRUE(frame.GetIcons().GetIconCount() >= 1) << "the program's icon";
}

TEST_F(WxMainWindow, ShowsTheFiveMenusInOrderWithTheirItems) {
    wxMenuBar* pBar = ShownFrame().GetMenuBar();
    ASSERT_NE(pBar, nullptr);
    const char* titles[] = {"ﾌｧｲﾙ(&F)", "個人情報(&E)", "色々(&I)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"};
    // An ASSERT, because the loop below reads five labels by index.
    ASSERT_EQ(pBar->GetMenuCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // GetMenuLabel keeps the & of the mnemonic, so the Alt letters are checked together with
        // the text.
        EXPECT_EQ(pBar->GetMenuLabel(i), Utf8(titles[i])) << "pop-up " << i;
    }

    // Each item: its position in its pop-up, its command and its text ("" for a separator).
    const struct {
        int nPopup;
        // Separators count as positions too. Positions left out of the table, such as 6 and 8 in
        // the first pop-up, are covered only by the totals in counts.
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
        {0, 7, ID_FILE_POSTCARDS, "はがき宛名印刷(&H)..."},
        {0, 9, 0, ""},
        {0, 10, ID_FILE_MRU_FILE1, "最近使ったﾌｧｲﾙ"},
        {0, 12, ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"},
        {1, 0, ID_PERSON_NEW, "登　録"},
        {1, 1, 0, ""},
        {1, 2, ID_PERSON_MODIFY, "修正・削除"},
        {2, 2, ID_TOOL_EXPORT, "エクスポート(CSV形式)"},
        {2, 3, 0, ""},
        {2, 4, ID_TOOL_VCARD_EXPORT, "vCard形式で出力(&V)..."},
        {2, 5, ID_TOOL_IMPORT, "取り込み(vCard/CSV)(&M)..."},
        {3, 0, ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"},
        {3, 3, ID_VIEW_REPORT, "レポート形式表示"},
        {3, 6, ID_VIEW_LIST, "リスト表示"},
        {4, 0, ID_APP_ABOUT, "Zokelのﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    };
    // Totals include separators: the first pop-up's last listed item is at position 12, which
    // makes 13.
    const int counts[] = {13, 3, 6, 7, 1};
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
        // The widget carries a wx id, not the framework's command number, so it is mapped back
        // before comparing.
        EXPECT_EQ(WxCommandIds::ToCommand(pItem->GetId()), item.nID) << item.pszText;
        // GetItemLabel returns the whole label, with the & and the accelerator after the tab, so a
        // wrong shortcut text fails here as well.
        EXPECT_EQ(pItem->GetItemLabel(), Utf8(item.pszText));
    }
    EXPECT_FALSE(ShownPopup(0).FindItemByPosition(10)->IsEnabled())
        << "the recent-file placeholder starts grayed";
}

// Whether the item shows a check mark.
bool ShowsCheck(const wxMenuItem& item) {
    // IsCheckable has to come first: wx asserts when IsChecked is asked of an item that cannot be
    // checked.
    return item.IsCheckable() && item.IsChecked();
}

// What a pop-up of the menu bar says when the user opens it, before GTK lays it out.
void OpenPopup(wxFrame& frame, wxMenu& popup) {
    // The event names the pop-up both as its menu and as its event object, and goes to the frame.
    // The item states can be checked as soon as OpenPopup returns.
    wxMenuEvent opened(EVT_MENU_ABOUT_TO_SHOW, 0, &popup);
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

    // Nothing runs the event loop between this call and the check of the toolbar widget below, so
    // hiding has to take effect at once. The menu item learns of it only when the pop-up is opened
    // again.
    Frame().ShowControlBar(&Frame().GetToolBar(), FALSE, FALSE);
    OpenPopup(ShownFrame(), ShownPopup(3));
    // The item is looked up again instead of reusing pToolBarItem, since a pop-up whose states
    // changed may have been given new items.
    EXPECT_FALSE(ShowsCheck(*ShownPopup(3).FindItemByPosition(0))) << "the toolbar is hidden";
    EXPECT_FALSE(ShownToolBar().IsShown());

    // A pop-up whose items did not change keeps them: GTK does not rebuild an open menu.
    OpenPopup(ShownFrame(), ShownPopup(0));
    // Taken after a first opening, which may still change states. The second opening then has
    // nothing to change, and the same address afterwards proves the item was not replaced.
    const wxMenuItem* pNewItem = ShownPopup(0).FindItemByPosition(0);
    OpenPopup(ShownFrame(), ShownPopup(0));
    EXPECT_EQ(ShownPopup(0).FindItemByPosition(0), pNewItem);

    wxMenu& person = ShownPopup(1);
    OpenPopup(ShownFrame(), person);
    EXPECT_FALSE(person.FindItemByPosition(2)->IsEnabled()) << "修正・削除 with no handler";
}

TEST_F(WxMainWindow, ChoosingAMenuItemCarriesOutItsCommand) {
    // The event has to carry the wx id, as a real menu choice would, so the command is mapped with
    // ToWx. One choice must hide the bar both in the framework and on the screen.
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

    // Closing is not tied to an item, hence the id 0. The pane must go back to the idle text
    // instead of keeping the last prompt.
    wxMenuEvent closed(wxEVT_MENU_CLOSE, 0, &file);
    ShownFrame().ProcessWindowEvent(closed);
    EXPECT_EQ(ShownStatusBar().GetStatusText(0), Utf8("ﾚﾃﾞｨ"));
}

// What the bar shows on the screen, pixel by pixel.
wxImage Snapshot(wxWindow& window) {
    const wxSize size = window.GetClientSize();
    wxBitmap picture(size);
    {
        // The inner block ends the memory DC before the bitmap is converted: while a bitmap is
        // selected into a DC it must not be used elsewhere, and its drawing may not be complete.
        wxClientDC client(&window);
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, size.GetWidth(), size.GetHeight(), &client, 0, 0);
    }
    return picture.ConvertToImage();
}

// Whether the 16 by 16 picture is drawn in the middle of the button's place.
bool ShowsPicture(const wxImage& shown, const CRect& button, const wxImage& picture) {
    // Integer division puts the odd pixel on the far side: in a 23 pixel button (23 - 16) / 2 is
    // 3, leaving 3 pixels before the picture and 4 after it. The same holds downwards.
    const int x0 = button.left + (button.Width() - 16) / 2;
    const int y0 = button.top + (button.Height() - 16) / 2;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The match is exact in all three colours, and one differing pixel is enough to fail.
            // The button's rectangle must be in the coordinates of the snapshot, that is, the
            // bar's client area.
            if (shown.GetRed(x0 + x, y0 + y) != picture.GetRed(x, y) ||
                shown.GetGreen(x0 + x, y0 + y) != picture.GetGreen(x, y) ||
                shown.GetBlue(x0 + x, y0 + y) != picture.GetBlue(x, y)) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(WxMainWindow, TheToolbarDrawsTenButtonsOf23PixelsWithTheirImagesAndStates) {
    CToolBar& model = Frame().GetToolBar();
    EXPECT_EQ(ShownToolBar().GetSize().GetHeight(), 23);
    const BitmapResource& strip = *model.GetBitmap();
    // Run once for each state of the book. The model is captured by reference, so each run judges
    // the buttons by their state at that moment.
    auto check = [&](const char* pszWhen) {
        const wxImage shown = Snapshot(ShownToolBar());
        int nButtons = 0;
        for (int i = 0; i < model.GetCount(); ++i) {
            UINT nID = 0;
            UINT nStyle = 0;
            int iImage = 0;
            model.GetButtonInfo(i, nID, nStyle, iImage);
            // Separators take an index in the bar but have no picture, so nButtons, not i, is the
            // number of the button in the messages.
            if (nStyle & TBBS_SEPARATOR) {
                continue;
            }
            ++nButtons;
            CRect rect;
            model.GetItemRect(i, &rect);
            EXPECT_EQ(rect.Size(), CSize(23, 23));
            // The picture is chosen by iImage, the button's place in the strip, which need not
            // equal its index in the bar.
            const wxBitmap picture = WxImages::StripPicture(strip, iImage, 16, 16);
            // The expected look follows the model's own enabled state. This comparison therefore
            // cannot notice a wrong state, only a wrong drawing, which is why the Save button's
            // state is tested separately before each run.
            const wxImage expected =
                (model.IsButtonEnabled(i) ? picture : picture.ConvertToDisabled()).ConvertToImage();
            EXPECT_TRUE(ShowsPicture(shown, rect, expected))
                << pszWhen << ": button " << nButtons
                << (model.IsButtonEnabled(i) ? "" : " (greyed)");
        }
        EXPECT_EQ(nButtons, 10);
    };
    EXPECT_FALSE(model.IsButtonEnabled(model.CommandToIndex(ID_FILE_SAVE)));
    check("an unchanged book");

    // Save is offered only while the book has unsaved changes; idle time brings the button
    // up to date and it is drawn again.
    Frame().GetActiveDocument()->SetModifiedFlag(TRUE);
    // Setting the flag does not touch the button by itself; the loop has to run for the idle
    // update and the redraw to happen.
    RunFor(200);
    EXPECT_TRUE(model.IsButtonEnabled(model.CommandToIndex(ID_FILE_SAVE)));
    check("a changed book");
}

// The pointer moves over the bar, as wx reports it.
void MoveOver(wxWindow& window, CPoint point) {
    wxMouseEvent moved(wxEVT_MOTION);
    // The point is in the window's client coordinates, the same as the rectangles GetItemRect
    // gives.
    moved.SetPosition(wxPoint(point.x, point.y));
    moved.SetEventObject(&window);
    window.ProcessWindowEvent(moved);
}

TEST_F(WxMainWindow, RestingOnAButtonShowsItsTooltipAndItsPromptInTheFirstPane) {
    CToolBar& model = Frame().GetToolBar();
    const struct {
        UINT nID;
        const char* pszTip;
        const char* pszPrompt;
    } buttons[] = {
        {ID_FILE_NEW, "新規ﾌｧｲﾙ", "新規にﾌｧｲﾙを作成"},
        {ID_FILE_OPEN, "開く", "既存のﾌｧｲﾙを開く"},
        {ID_FILE_SAVE, "保存", "作業中のﾌｧｲﾙを上書きして保存"},
        {ID_PERSON_NEW, "登録", "個人情報の登録"},
        {ID_PERSON_MODIFY, "修正・削除", "個人情報の修正・削除"},
        {ID_TOOL_SEARCH, "検索", "検索"},
        {ID_TOOL_COLOR, "色の設定", "色の設定"},
        {ID_TOOL_EXPORT, "インポート(CSV形式)", "インポート(CSV形式)"},
        {ID_FILE_PRINT, "印刷", "作業中のﾌｧｲﾙを印刷"},
        {ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示"},
    };
    for (const auto& button : buttons) {
        CRect rect;
        model.GetItemRect(model.CommandToIndex(button.nID), &rect);
        // The tooltip and the prompt are checked directly after the move, without running the
        // loop, so both must be set while the motion event is handled.
        MoveOver(ShownToolBar(), rect.CenterPoint());
        // The tooltip belongs to the bar as a whole, so its text has to change with the button
        // under the pointer.
        EXPECT_EQ(ShownToolBar().GetToolTipText(), Utf8(button.pszTip)) << button.nID;
        EXPECT_EQ(ShownStatusBar().GetStatusText(0), Utf8(button.pszPrompt)) << button.nID;
    }

    // Leaving the bar must clear both: no tooltip stays behind and the pane shows the idle text
    // again.
    wxMouseEvent left(wxEVT_LEAVE_WINDOW);
    left.SetEventObject(&ShownToolBar());
    ShownToolBar().ProcessWindowEvent(left);
    EXPECT_EQ(ShownToolBar().GetToolTipText(), wxString());
    EXPECT_EQ(ShownStatusBar().GetStatusText(0), Utf8("ﾚﾃﾞｨ"));
}

TEST_F(WxMainWindow, AClickOnAnEnabledButtonCarriesOutItsCommand) {
    CToolBar& model = Frame().GetToolBar();
    CRect save;
    model.GetItemRect(model.CommandToIndex(ID_FILE_SAVE), &save);
    auto click = [&] {
        // A click is a press and then a release, both at the centre of the Save button.
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent mouse(type);
            mouse.SetPosition(wxPoint(save.CenterPoint().x, save.CenterPoint().y));
            mouse.SetEventObject(&ShownToolBar());
            ShownToolBar().ProcessWindowEvent(mouse);
        }
    };
    click();  // disabled: nothing happens, no dialog comes

    Frame().GetActiveDocument()->SetModifiedFlag(TRUE);
    RunFor(200);
    // The script must exist before the click, because the dialog is modal and has to be answered
    // while click() is still running. It is created only now, since the first click must not open
    // a dialog.
    DialogScript script;
    script.ExpectFileDialog([](wxFileDialog& dialog) {
        // wx keeps a file dialog's title as its message.
        EXPECT_EQ(dialog.GetMessage(), Utf8("名前を付けて保存"))
            << "a new book is saved under a name";
        return wxID_CANCEL;
    });
    click();
}

TEST_F(WxMainWindow, TheStatusBarHasTheSevenPanesWithTheirWidths) {
    wxStatusBar& bar = ShownStatusBar();
    ASSERT_EQ(bar.GetFieldsCount(), 7);
    // In wx a negative width is a share of the space left over and a positive one is a fixed
    // number of pixels. Pane 0 is the only stretching pane, so it takes all that the other six
    // leave.
    EXPECT_EQ(bar.GetStatusWidth(0), -1) << "the message line stretches";
    EXPECT_EQ(bar.GetStatusStyle(0), wxSB_FLAT) << "and has no borders";
    for (int i = 1; i < 7; ++i) {
        CRect pane;
        Frame().GetStatusBar().GetItemRect(i, &pane);
        EXPECT_EQ(bar.GetStatusWidth(i), pane.Width()) << "pane " << i;
        EXPECT_EQ(bar.GetStatusStyle(i), wxSB_SUNKEN) << "pane " << i;
    }
    CRect date;
    Frame().GetStatusBar().GetItemRect(1, &date);
    // The pane is 80 pixels for the text plus the margin on both sides.
    EXPECT_EQ(date.Width(), 80 + 2 * CStatusBar::kTextMargin);
    EXPECT_EQ(bar.GetStatusText(3), wxString()) << "there is no kana lock";
}

TEST_F(WxMainWindow, TheBarsAndTheViewAreWhereTheFrameLaidThemOut) {
    for (CWnd* pChild :
         {static_cast<CWnd*>(&Frame().GetToolBar()), static_cast<CWnd*>(&Frame().GetStatusBar()),
          static_cast<CWnd*>(&View())}) {
        CRect rect;
        pChild->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while a wx child's GetRect is relative to
        // its parent, so the rectangle is moved into the frame's client area first.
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
    // A key that is no accelerator goes on to the window with the focus, so the view must have it
    // for its record to mean anything.
    View().SetFocus();
    const struct {
        const char* pszKeys;
        int nKeyCode;
        int nModifiers;
        // Modifiers decide: Delete alone reaches the view, while Shift+Delete is taken by the
        // frame.
        bool bReachesView;
    } keys[] = {
        {"A", 'A', wxMOD_NONE, true},
        {"Ctrl+C", 'C', wxMOD_CONTROL, false},
        {"Ctrl+V", 'V', wxMOD_CONTROL, false},
        {"Ctrl+Insert", WXK_INSERT, wxMOD_CONTROL, false},
        {"Shift+Delete", WXK_DELETE, wxMOD_SHIFT, false},
        {"Alt+Backspace", WXK_BACK, wxMOD_ALT, false},
        {"F6", WXK_F6, wxMOD_NONE, false},
        {"Shift+F6", WXK_F6, wxMOD_SHIFT, false},
        {"Delete", WXK_DELETE, wxMOD_NONE, true},
    };
    for (const auto& key : keys) {
        // Emptied before each press, so the size below is 1 or 0 for this key alone.
        View().m_keysDown.clear();
        // wx offers a key as wxEVT_CHAR_HOOK before the focused window gets it, which is the point
        // where the frame can take its accelerators.
        wxKeyEvent press(wxEVT_CHAR_HOOK);
        press.m_keyCode = key.nKeyCode;
        press.SetControlDown((key.nModifiers & wxMOD_CONTROL) != 0);
        press.SetShiftDown((key.nModifiers & wxMOD_SHIFT) != 0);
        press.SetAltDown((key.nModifiers & wxMOD_ALT) != 0);
        press.SetEventObject(&ShownFrame());
        ShownFrame().ProcessWindowEvent(press);
        EXPECT_EQ(View().m_keysDown.size(), key.bReachesView ? 1u : 0u) << key.pszKeys;
    }
}

TEST_F(WxMainWindow, TheClockTimerTicksTwiceASecond) {
    // The clock may have ticked already, so only the difference counts.
    const int nBefore = Frame().m_nTicks;
    RunFor(1100);
    // With a tick every 500 ms, a wait of 1100 ms holds two or three, depending on where it
    // starts: first tick after 200 ms gives 200 and 700; after 50 ms gives 50, 550 and 1050.
    EXPECT_GE(Frame().m_nTicks - nBefore, 2);
    EXPECT_LE(Frame().m_nTicks - nBefore, 3);
}

// A picture of the window for a person to look at: the Japanese texts must be readable.
TEST_F(WxMainWindow, LeavesAScreenshotOfTheWindow) {
    RunFor(600);  // the first clock tick
    // Framework texts are code page 932 bytes, so this one is written as such and not passed
    // through Utf8.
    Frame().GetStatusBar().SetPaneText(0, "\x83\x66\x81\x5b\x83\x5e\x8c\x8f\x90\x94 = 0 \x8c\x8f");
    // Raised and given time to redraw, so that no other window covers it in the picture.
    ShownFrame().Raise();
    RunFor(500);
    // Only the saving is checked here; whether the texts are readable is left to the person
    // looking.
    EXPECT_TRUE(SaveScreenshot(ShownFrame(), "main-window.png"));
}

}  // namespace
