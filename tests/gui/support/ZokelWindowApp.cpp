/*
 * Opens the main window with the real record view in the tests' frame and keeps it for the life of
 * a session object. The constructor installs the toolkit and the resources before it creates the
 * application, and the destructor destroys the application before it removes the toolkit.
 */
#include "gui/support/ZokelWindowApp.h"

#include <memory>

#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/ui/docview/CSingleDocTemplate.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "gui/support/WxLoop.h"
#include "support/TestMainFrame.h"
#include "view/CZokelView.h"

BOOL ZokelWindowApp::InitInstance() {
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CZokelDoc>(); },
        [] { return std::make_unique<TestMainFrame>(); },
        [] { return std::make_unique<CZokelView>(); }));
    OnFileNew();
    return m_pMainWnd != nullptr;
}

ZokelWindowSession::ZokelWindowSession() {
    AfxSetToolkit(&m_toolkit);
    AddZokelResources();
    m_pApp = std::make_unique<ZokelWindowApp>();
    // After a failure m_pFrame and m_pDoc stay null and IsOpen returns false; callers check it
    // before Frame or Doc, which dereference these pointers.
    if (!m_pApp->InitInstance()) {
        return;
    }
    m_pFrame = dynamic_cast<CFrameWnd*>(m_pApp->m_pMainWnd);
    if (m_pFrame != nullptr && m_pFrame->GetActiveView() != nullptr) {
        m_pDoc = dynamic_cast<CZokelDoc*>(m_pFrame->GetActiveView()->GetDocument());
    }
}

ZokelWindowSession::~ZokelWindowSession() {
    m_pApp.reset();
    RunLoopFor(m_toolkit, 50);  // wx deletes the closed windows when it goes idle
    AfxSetToolkit(nullptr);
}
