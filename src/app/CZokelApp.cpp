#include "app/CZokelApp.h"

#include <memory>

#include "app/CMainFrame.h"
#include "app/resource.h"
#include "app/resources/AppResources.h"
#include "data/CZokelDoc.h"
#include "framework/ui/CSingleDocTemplate.h"
#include "view/CZokelView.h"

CZokelApp::CZokelApp() {
    AddZokelResources();
}

BOOL CZokelApp::InitInstance() {
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CZokelDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CZokelView>(); }));
    if (m_arguments.size() == 1) {
        if (OpenDocumentFile(m_arguments.front()) == nullptr) {
            return FALSE;
        }
    } else {
        OnFileNew();
    }
    if (m_pMainWnd == nullptr) {
        return FALSE;
    }
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}
