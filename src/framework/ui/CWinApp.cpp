/*
 * Ties the application together: it owns the document templates, handles the New, Open and Exit
 * commands and drives message and idle processing. The first template serves New and any file that
 * is not open yet, while the calls to save or close cover all templates. The toolkit runs the
 * actual loop and the file dialog.
 */
#include "framework/ui/CWinApp.h"

#include "framework/base/StringTable.h"
#include "framework/ui/CDocTemplate.h"
#include "framework/ui/CDocument.h"
#include "framework/ui/CWnd.h"
#include "framework/ui/CommandIds.h"
#include "framework/ui/MessagePump.h"
#include "framework/ui/PathName.h"
#include "framework/ui/toolkit.h"

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp* AfxGetApp() {
    return g_pApp;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp() {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    // The documents go before the application they belong to.
    m_templates.clear();
    // Cleared last, so that AfxGetApp still finds the application while the templates are
    // destroyed.
    g_pApp = nullptr;
}

CString CWinApp::GetAppTitle() const {
    return AfxLoadString(AFX_IDS_APP_TITLE);
}

// Without a main window the loop is skipped, and ExitInstance still supplies the exit code.
int CWinApp::Run() {
    if (m_pMainWnd != nullptr) {
        AfxGetToolkit().RunMessageLoop();
    }
    return ExitInstance();
}

BOOL CWinApp::PumpMessage(MSG& msg) {
    const BOOL bTaken = MessagePump::Dispatch(msg);
    // Posted messages are delivered even when the input message was taken.
    MessagePump::DeliverPosted();
    return bTaken;
}

// Only the first call of a round does work, and FALSE ends the loop in RunIdle. An override that
// returns TRUE is called again with the next count.
BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount == 0 && m_pMainWnd != nullptr) {
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    }
    return FALSE;
}

void CWinApp::RunIdle() {
    for (LONG lCount = 0; OnIdle(lCount); ++lCount) {
    }
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        // Sent as a message, so that leaving by the command takes the same path as closing the
        // window.
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> pTemplate) {
    m_templates.push_back(std::move(pTemplate));
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const {
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) {
        m_templates.front()->OpenNewDocument();
    }
}

void CWinApp::OnFileOpen() {
    CString strFileName;
    if (DoPromptFileName(strFileName, AFX_IDS_OPENFILE,
                         OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, TRUE, nullptr)) {
        OpenDocumentFile(strFileName);
    }
}

CDocument* CWinApp::OpenDocumentFile(const CString& strFileName) {
    if (m_templates.empty()) {
        return nullptr;
    }
    // Made uniform before the comparison, so that different spellings of one path can match an
    // open document.
    const CString strPath = PathName::Normalize(strFileName);
    for (const auto& pTemplate : m_templates) {
        CDocument* pOpen = pTemplate->GetOpenDocument();
        // A document not saved yet has an empty path and cannot be the file asked for.
        if (pOpen != nullptr && !pOpen->GetPathName().IsEmpty() &&
            PathName::IsSameFile(pOpen->GetPathName(), strPath)) {
            pTemplate->ActivateFrame(*pOpen);
            return pOpen;
        }
    }
    return m_templates.front()->OpenDocumentFile(strPath);
}

BOOL CWinApp::SaveAllModified() {
    for (const auto& pTemplate : m_templates) {
        // Stops at the first refusal; the remaining templates are not asked.
        if (!pTemplate->SaveAllModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments() {
    for (const auto& pTemplate : m_templates) {
        pTemplate->CloseAllDocuments();
    }
}

void CWinApp::AddToRecentFileList(const CString& /*strPathName*/) {}

BOOL CWinApp::DoPromptFileName(CString& strFileName, UINT nIDSTitle, DWORD dwFlags,
                               BOOL bOpenFileDialog, CDocTemplate* pTemplate) {
    FileDialogRequest request;
    request.bOpen = bOpenFileDialog;
    request.strTitle = AfxLoadString(nIDSTitle);
    request.strFileName = strFileName;
    request.dwFlags = dwFlags;
    // Adds one template's file type, or nothing when it lacks an extension or a name. With the
    // extension ".txt" the filter is "*.txt" and the default extension "txt"; the first template
    // that has both supplies that default.
    auto addFileType = [&request](const CDocTemplate& docTemplate) {
        const CString strExt = docTemplate.GetDocString(CDocTemplate::filterExt);
        const CString strName = docTemplate.GetDocString(CDocTemplate::filterName);
        if (strExt.IsEmpty() || strName.IsEmpty()) {
            return;
        }
        request.filters.push_back({strName, "*" + strExt});
        if (request.strDefaultExt.IsEmpty()) {
            request.strDefaultExt = strExt[0] == '.' ? strExt.Mid(1) : strExt;
        }
    };
    if (pTemplate != nullptr) {
        addFileType(*pTemplate);
    } else {
        for (const auto& pEach : m_templates) {
            addFileType(*pEach);
        }
    }
    // Added last, so that the templates' own types come before it in the list.
    request.filters.push_back({AfxLoadString(AFX_IDS_ALLFILTER), "*.*"});
    request.nFilterIndex = 0;
    return AfxGetToolkit().RunFileDialog(request, strFileName);
}
