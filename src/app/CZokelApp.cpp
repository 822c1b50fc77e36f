#include "app/CZokelApp.h"

#include <memory>

#include "app/ZokelStringTable.h"
#include "app/resource.h"
#include "data/CZokelDoc.h"
#include "framework/ui/CSingleDocTemplate.h"

CZokelApp::CZokelApp() {
    AddZokelStringTable();
}

BOOL CZokelApp::InitInstance() {
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CZokelDoc>(); }));
    if (m_arguments.size() == 1) {
        return OpenDocumentFile(m_arguments.front()) != nullptr;
    }
    OnFileNew();
    return TRUE;
}
