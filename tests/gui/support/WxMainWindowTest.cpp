/*
 * Opens a main window for each test through a single document template and closes it afterwards.
 * SetUp installs the toolkit before the application is created, and TearDown destroys the
 * application and runs the loop once more before the toolkit is taken away. The accessors look the
 * window up afresh on each call, starting from the application's m_pMainWnd, so they need a SetUp
 * that succeeded.
 */
#include "gui/support/WxMainWindowTest.h"

#include <stdexcept>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/ui/docview/CSingleDocTemplate.h"
#include "gui/support/WxLoop.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/menu.h>

BEGIN_MESSAGE_MAP(KeyRecordingView, CView)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void KeyRecordingView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    // The key is only recorded; the handler does not pass it on to CView.
    m_keysDown.push_back(nChar);
}

BOOL WxMainWindowApp::InitInstance() {
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CZokelDoc>(); },
        [] { return std::make_unique<TestMainFrame>(); },
        [] { return std::make_unique<KeyRecordingView>(); }));
    OnFileNew();
    return m_pMainWnd != nullptr;
}

void WxMainWindowTest::SetUp() {
    AfxSetToolkit(&m_toolkit);
    AddZokelResources();
    m_app = std::make_unique<WxMainWindowApp>();
    ASSERT_TRUE(m_app->InitInstance());
    // Gives the new window time in the message loop to be shown and drawn before the test body
    // uses it.
    RunFor(300);
}

void WxMainWindowTest::TearDown() {
    m_app.reset();
    RunFor(50);  // wx deletes the closed windows when it goes idle
    AfxSetToolkit(nullptr);
}

TestMainFrame& WxMainWindowTest::Frame() {
    auto* pFrame = dynamic_cast<TestMainFrame*>(m_app->m_pMainWnd);
    // dynamic_cast gives null for a missing window as well as for one of another class, so both
    // cases end in the exception.
    if (pFrame == nullptr) {
        throw std::logic_error("the main window is not open");
    }
    return *pFrame;
}

KeyRecordingView& WxMainWindowTest::View() {
    return *dynamic_cast<KeyRecordingView*>(Frame().GetActiveView());
}

namespace {

template <class Widget>
Widget& WidgetOf(const CWnd& wnd) {
    auto* pWidget = dynamic_cast<Widget*>(WxWindowPeer::WidgetOf(&wnd));
    if (pWidget == nullptr) {
        throw std::logic_error("the window has no widget of the expected kind");
    }
    return *pWidget;
}

}  // namespace

wxFrame& WxMainWindowTest::ShownFrame() {
    return WidgetOf<wxFrame>(Frame());
}

wxWindow& WxMainWindowTest::ShownToolBar() {
    return WidgetOf<wxWindow>(Frame().GetToolBar());
}

wxStatusBar& WxMainWindowTest::ShownStatusBar() {
    return WidgetOf<wxStatusBar>(Frame().GetStatusBar());
}

wxMenu& WxMainWindowTest::ShownPopup(int nPos) {
    wxMenuBar* pBar = ShownFrame().GetMenuBar();
    // Positions count from 0: with five menus, 4 is the last valid one and 5 throws.
    if (pBar == nullptr || nPos >= static_cast<int>(pBar->GetMenuCount())) {
        throw std::logic_error("the frame shows no such pop-up");
    }
    return *pBar->GetMenu(static_cast<size_t>(nPos));
}

void WxMainWindowTest::RunFor(int nMilliseconds) {
    RunLoopFor(m_toolkit, nMilliseconds);
}
