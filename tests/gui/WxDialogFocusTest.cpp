// The keyboard focus after a dialog, on the program itself, with clicks and keys sent
// through the X server: whichever way the dialog was opened (a toolbar button, the menu, an
// accelerator, a double click on a person) and however it was closed, the list has the
// focus again and its arrow keys move it.
#include <gtk/gtk.h>

#include <functional>

#include "app/CMainFrame.h"
#include "app/resource.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/windows/CToolBar.h"
#include "gui/support/ZokelProgramTest.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

namespace {

constexpr int kPeople = 120;

class WxDialogFocus : public ZokelProgramTest {
  protected:
    void SetUp() override {
        ZokelProgramTest::SetUp();
        Start(WriteBook("住所録.sc1", kPeople));
    }

    void ClickToolBarButton(UINT nCommand) {
        CToolBar& bar = dynamic_cast<CMainFrame&>(Frame()).GetToolBar();
        CRect rect;
        bar.GetItemRect(bar.CommandToIndex(nCommand), &rect);
        const CPoint middle = rect.CenterPoint();
        m_input.Click(*WxWindowPeer::WidgetOf(&bar), wxPoint(middle.x, middle.y));
    }

    void ClickLater(CWnd& dialog, int nID) {
        m_input.DoLater({XInput::ClickInMiddle(ShownItem(dialog, nID))});
    }

    static wxWindow& ShownItem(CWnd& dialog, int nID) {
        return *WxWindowPeer::WidgetOf(dialog.GetDlgItem(nID));
    }

    // The window manager gives the main window the keyboard back; the list has the focus
    // again and Down (Up from the last person) moves it.
    void ExpectTheArrowKeysMoveTheList() {
        m_input.Focus(ShownFrame());
        EXPECT_EQ(CWnd::GetFocus(), static_cast<CWnd*>(Frame().GetActiveView()))
            << "the framework's focus";
        EXPECT_TRUE(IsListFocused()) << "wx's focus";
        const int nBefore = List().GetNextItem(-1, LVNI_FOCUSED);
        const bool bDown = nBefore < List().GetItemCount() - 1;
        m_input.Keys({bDown ? "Down" : "Up"});
        EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), nBefore + (bDown ? 1 : -1));
    }
};

// Runs the steps once the next modal dialog, the program's own or one GTK shows itself (a
// file dialog), is on the screen.
class WhenDialogUp : public wxModalDialogHook {
  public:
    explicit WhenDialogUp(std::function<void(wxWindow& dialog)> steps) {
        Register();
        m_timer.Bind(wxEVT_TIMER, [this, steps](wxTimerEvent&) {
            if (m_pDialog != nullptr && gtk_widget_get_mapped(m_pDialog->GetHandle())) {
                m_timer.Stop();
                m_bCame = true;
                steps(*m_pDialog);
            }
        });
        m_timer.Start(100);
    }
    ~WhenDialogUp() override { Unregister(); }

    bool Came() const noexcept { return m_bCame; }

  protected:
    int Enter(wxDialog* pDialog) override {
        m_pDialog = pDialog;
        return wxID_NONE;  // shown as ever
    }
    void Exit(wxDialog* /*pDialog*/) override { m_pDialog = nullptr; }

  private:
    wxTimer m_timer;
    wxDialog* m_pDialog = nullptr;
    bool m_bCame = false;
};

// The dialog of the program's own that has the framework's focus.
CWnd& OwnDialog() {
    return *CWnd::GetFocus()->GetTopLevelParent();
}

TEST_F(WxDialogFocus, TheListHasTheFocusBackAfterADialogWhicheverWayItWasOpened) {
    const struct {
        const char* pszRoute;
        std::function<void()> open;
        std::function<void(CWnd& dialog)> close;
    } routes[] = {
        {"toolbar 登録, ｷｬﾝｾﾙ", [this] { ClickToolBarButton(ID_PERSON_NEW); },
         [this](CWnd& dialog) { ClickLater(dialog, IDC_PERSON_CANCEL); }},
        {"toolbar 登録, a name, O K", [this] { ClickToolBarButton(ID_PERSON_NEW); },
         [this](CWnd& dialog) {
             m_input.DoLater({XInput::FocusOn(ShownItem(dialog, IDC_NAME)),
                              XInput::TypeText("Tanaka"),
                              XInput::ClickInMiddle(ShownItem(dialog, IDC_PERSON_OK))});
         }},
        {"toolbar 修正・削除, ｷｬﾝｾﾙ", [this] { ClickToolBarButton(ID_PERSON_MODIFY); },
         [this](CWnd& dialog) { ClickLater(dialog, IDC_PERSON_CANCEL); }},
        {"menu 個人情報 登録, ｷｬﾝｾﾙ",
         [this] {
             m_input.Keys({"alt+e", "Return"});
         },
         [this](CWnd& dialog) { ClickLater(dialog, IDC_PERSON_CANCEL); }},
        {"double click, ｷｬﾝｾﾙ", [this] { m_input.Click(ShownList(), PointOfItem(3), 2); },
         [this](CWnd& dialog) { ClickLater(dialog, IDC_PERSON_CANCEL); }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.pszRoute);
        m_input.Focus(ShownFrame());
        m_input.Click(ShownList(), PointOfItem(3));
        ASSERT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 3);
        WhenDialogUp whenUp([&](wxWindow&) { route.close(OwnDialog()); });
        route.open();
        ASSERT_TRUE(whenUp.Came()) << "the dialog did not open";
        ExpectTheArrowKeysMoveTheList();
    }
    EXPECT_EQ(List().GetItemCount(), kPeople + 1) << "O K registered the person typed in";
}

TEST_F(WxDialogFocus, TheListHasTheFocusBackAfterTheOpenDialogOfTheToolbarOrOfCtrlO) {
    const struct {
        const char* pszRoute;
        std::function<void()> open;
    } routes[] = {
        {"toolbar 開く", [this] { ClickToolBarButton(ID_FILE_OPEN); }},
        {"Ctrl+O", [this] { m_input.Keys({"ctrl+o"}); }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.pszRoute);
        m_input.Focus(ShownFrame());
        m_input.Click(ShownList(), PointOfItem(3));
        WhenDialogUp whenUp([&](wxWindow& dialog) {
            m_input.DoLater({XInput::FocusOn(dialog), XInput::Press({"Escape"})});
        });
        route.open();
        ASSERT_TRUE(whenUp.Came()) << "the dialog did not open";
        ExpectTheArrowKeysMoveTheList();
    }
}

}  // namespace
