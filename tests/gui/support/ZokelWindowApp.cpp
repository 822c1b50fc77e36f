#include "gui/support/ZokelWindowApp.h"

#include <memory>

#include "app/resource.h"
#include "data/CZokelDoc.h"
#include "framework/ui/CSingleDocTemplate.h"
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
