// The list's context menu on the real toolkit: shown at the pointer, its items highlighted
// and chosen with the keyboard, the chosen command returned to the framework.
#include <gtest/gtest.h>

#include <vector>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/ui/windows/CMenu.h"
#include "framework/ui/windows/CWnd.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

// A window that keeps the items highlighted in its menus.
class MenuOwner : public CWnd {
  public:
    std::vector<UINT> m_highlighted;

  protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_MENUSELECT && HIWORD(wParam) == MF_HILITE) {
            m_highlighted.push_back(LOWORD(wParam));
        }
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
};

class WxPopupMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        AfxSetToolkit(&m_toolkit);
        AddZokelResources();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                     CRect(100, 100, 500, 400), nullptr, 0));
        ASSERT_TRUE(m_menus.LoadMenu(IDR_POPUP));
    }
    void TearDown() override {
        m_owner.DestroyWindow();
        AfxSetToolkit(nullptr);
    }

    // The user presses the keys once the menu is up.
    void PressOnceShown(std::vector<int> keys) {
        m_keys.Bind(wxEVT_TIMER, [keys](wxTimerEvent&) {
            wxUIActionSimulator user;
            for (int nKey : keys) {
                user.Char(nKey);
                wxMilliSleep(50);
            }
        });
        m_keys.StartOnce(300);
    }

    WxToolkit m_toolkit;
    MenuOwner m_owner;
    CMenu m_menus;
    wxTimer m_keys;
};

TEST_F(WxPopupMenu, TheChosenItemIsTheCommandReturned) {
    PressOnceShown({WXK_DOWN, WXK_DOWN, WXK_RETURN});
    CMenu& popup = *m_menus.GetSubMenu(0);
    const UINT nCommand =
        m_toolkit.TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, 200, 200, m_owner);
    EXPECT_EQ(nCommand, static_cast<UINT>(ID_POPUP_MODIFY));
    EXPECT_FALSE(m_owner.m_highlighted.empty());
}

TEST_F(WxPopupMenu, ADismissedMenuChoosesNothing) {
    PressOnceShown({WXK_ESCAPE});
    CMenu& popup = *m_menus.GetSubMenu(0);
    EXPECT_EQ(m_toolkit.TrackPopupMenu(popup, TPM_LEFTALIGN, 200, 200, m_owner), 0u);
}

}  // namespace
