/*
 * Drives New and Open for a single document and its frame. Both start in PrepareDocument, which
 * creates the pair or asks about unsaved changes; then the document is emptied or read, and
 * InitialUpdateFrame passes the result to the frame. The document has to exist before the frame,
 * because the creation context hands it to the views, and on closing the order is reversed.
 */
#include "framework/ui/docview/CSingleDocTemplate.h"

#include "framework/base/StringTable.h"
#include "framework/ui/docview/CDocument.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/CFrameWnd.h"

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, DocumentFactory createDocument)
    : CDocTemplate(nIDResource, std::move(createDocument)) {}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, DocumentFactory createDocument,
                                       FrameFactory createFrame, ViewFactory createView)
    : CDocTemplate(nIDResource, std::move(createDocument)),
      m_createFrame(std::move(createFrame)),
      m_createView(std::move(createView)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    CloseAllDocuments();
    m_pFrame.reset();
}

BOOL CSingleDocTemplate::CreateFrame(CDocument& doc) {
    // Without a frame factory the document stands alone, and that counts as success.
    if (!m_createFrame) {
        return TRUE;
    }
    std::unique_ptr<CFrameWnd> pFrame = m_createFrame();
    CCreateContext context;
    context.m_createView = m_createView;
    context.m_pCurrentDoc = &doc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pFrame.get();
    CWinApp* pApp = AfxGetApp();
    // The frame is the main window while it is being made, as its creation may look for it.
    if (pApp != nullptr && pApp->m_pMainWnd == nullptr) {
        pApp->m_pMainWnd = pFrame.get();
    }
    if (!pFrame->LoadFrame(GetResourceID(), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                           &context)) {
        // The frame is deleted when this function returns, so the application must not keep a
        // pointer to it.
        if (pApp != nullptr && pApp->m_pMainWnd == pFrame.get()) {
            pApp->m_pMainWnd = nullptr;
        }
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_CREATE_DOC));
        return FALSE;
    }
    // Ownership moves only once the window exists. The assignment also deletes a frame object left
    // over from an earlier CloseAllDocuments.
    m_pFrame = std::move(pFrame);
    return TRUE;
}

void CSingleDocTemplate::InitialUpdateFrame(CDocument& doc) {
    if (m_pFrame != nullptr && m_pFrame->IsWindowCreated()) {
        m_pFrame->InitialUpdateFrame(&doc, TRUE);
    }
}

void CSingleDocTemplate::ActivateFrame(CDocument& /*doc*/) {
    if (m_pFrame != nullptr && m_pFrame->IsWindowCreated()) {
        m_pFrame->ActivateFrame();
    }
}

CDocument* CSingleDocTemplate::PrepareDocument(BOOL& bCreated) {
    // Tells the caller how to handle a later failure: a first document is closed again, a reused
    // one stays.
    bCreated = m_pOnlyDoc == nullptr;
    if (bCreated) {
        m_pOnlyDoc = CreateNewDocument();
        if (!CreateFrame(*m_pOnlyDoc)) {
            m_pOnlyDoc.reset();
            return nullptr;
        }
    } else if (!m_pOnlyDoc->SaveModified()) {
        return nullptr;
    }
    return m_pOnlyDoc.get();
}

CDocument* CSingleDocTemplate::OpenNewDocument() {
    BOOL bCreated = FALSE;
    CDocument* pDoc = PrepareDocument(bCreated);
    if (pDoc == nullptr) {
        return nullptr;
    }
    // Set before OnNewDocument, so a title that a derived document chooses there is kept.
    SetDefaultTitle(*pDoc);
    if (!pDoc->OnNewDocument()) {
        if (bCreated) {
            CloseAllDocuments();
        }
        return nullptr;
    }
    InitialUpdateFrame(*pDoc);
    return pDoc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const CString& strPathName) {
    BOOL bCreated = FALSE;
    CDocument* pDoc = PrepareDocument(bCreated);
    if (pDoc == nullptr) {
        return nullptr;
    }
    const BOOL bWasModified = pDoc->IsModified();
    // Cleared so that the flag can act as a signal, since OnOpenDocument sets it once it has
    // dropped the old contents. After a failure, FALSE therefore means the file was not opened and
    // the former flag is restored, while TRUE means the contents are gone.
    pDoc->SetModifiedFlag(FALSE);
    if (!pDoc->OnOpenDocument(strPathName)) {
        if (bCreated) {
            CloseAllDocuments();
        } else if (!pDoc->IsModified()) {
            // The file could not even be opened: the document is as it was.
            pDoc->SetModifiedFlag(bWasModified);
        } else {
            // Reading had begun and the old contents are gone: start afresh.
            SetDefaultTitle(*pDoc);
            pDoc->OnNewDocument();
            InitialUpdateFrame(*pDoc);
        }
        return nullptr;
    }
    // Comes after the read, so a file that fails to open changes neither title nor path and is not
    // added to the recent files.
    pDoc->SetPathName(strPathName);
    InitialUpdateFrame(*pDoc);
    return pDoc;
}

void CSingleDocTemplate::CloseAllDocuments() {
    // The window goes first: its view must not outlive the document it shows. The frame
    // object stays until a new one replaces it, since this may run inside its own handler.
    if (m_pFrame != nullptr) {
        m_pFrame->DestroyWindow();
    }
    if (m_pOnlyDoc != nullptr) {
        m_pOnlyDoc->OnCloseDocument();
        m_pOnlyDoc.reset();
    }
}
