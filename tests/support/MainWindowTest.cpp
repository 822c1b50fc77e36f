/*
 * Opens a main window on a headless toolkit before each test and takes it down afterwards. SetUp
 * sets the toolkit and adds the resources before it creates the application, whose InitInstance
 * registers the document, frame and view and opens a new file. TearDown goes the other way: the
 * application is destroyed while the toolkit is still set. Frame, view and document are looked up
 * through the application at each call.
 */
#include "support/MainWindowTest.h"

#include <stdexcept>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "framework/ui/docview/CSingleDocTemplate.h"

BEGIN_MESSAGE_MAP(PlainView, CView)
ON_WM_KEYDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

void PlainView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_keysDown.push_back(nChar);
}

void PlainView::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_typed += static_cast<char>(nChar);
}

BOOL MainWindowApp::InitInstance() {
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CZokelDoc>(); },
        [] { return std::make_unique<TestMainFrame>(); },
        [] { return std::make_unique<PlainView>(); }));
    // The template has to be registered by now, as a new file is made from it. If no main window
    // results, InitInstance returns false and SetUp stops there.
    OnFileNew();
    return m_pMainWnd != nullptr;
}

void MainWindowTest::SetUp() {
    AfxSetToolkit(&m_toolkit);
    AddZokelResources();
    m_app = std::make_unique<MainWindowApp>();
    ASSERT_TRUE(m_app->InitInstance());
    // The first messages of the new window, as the toolkit's loop would deliver them.
    m_toolkit.Input(MSG{&Frame(), WM_NULL, 0, 0});
}

void MainWindowTest::TearDown() {
    EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that never ran";
    m_app.reset();
    AfxSetToolkit(nullptr);
}

TestMainFrame& MainWindowTest::Frame() {
    auto* pFrame = dynamic_cast<TestMainFrame*>(m_app->m_pMainWnd);
    // Null for a missing window as well as for one of another type; the exception fails the one
    // test.
    if (pFrame == nullptr) {
        throw std::logic_error("the main window is not open");
    }
    return *pFrame;
}

PlainView& MainWindowTest::View() {
    return *dynamic_cast<PlainView*>(Frame().GetActiveView());
}

CZokelDoc& MainWindowTest::Doc() {
    auto* pDoc = dynamic_cast<CZokelDoc*>(Frame().GetActiveDocument());
    if (pDoc == nullptr) {
        throw std::logic_error("no address book is open");
    }
    return *pDoc;
}

BOOL MainWindowTest::ButtonEnabled(UINT nID) {
    const int nIndex = ToolBar().CommandToIndex(nID);
    // An unknown command fails the test but does not end it, so the check is repeated below to
    // keep a negative index from the toolbar.
    EXPECT_GE(nIndex, 0) << "no toolbar button " << nID;
    return nIndex >= 0 && ToolBar().IsButtonEnabled(nIndex);
}
