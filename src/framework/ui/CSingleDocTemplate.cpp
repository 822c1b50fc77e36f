/*
 * Runs New and Open on a single document object that is created once and then reused. Both start
 * with PrepareDocument, which lets the user keep unsaved work, and both end by updating the frame.
 * On failure, a document created by the same call is closed again, while an older one stays.
 */
#include "framework/ui/CSingleDocTemplate.h"

#include "framework/ui/CDocument.h"

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, DocumentFactory createDocument)
    : CDocTemplate(nIDResource, std::move(createDocument)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    CloseAllDocuments();
}

CDocument* CSingleDocTemplate::PrepareDocument(BOOL& bCreated) {
    // Tells the caller whether a failure should also close the document.
    bCreated = m_pOnlyDoc == nullptr;
    if (bCreated) {
        m_pOnlyDoc = CreateNewDocument();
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
    // Cleared before reading so that, after a failure, a set flag means the contents were already
    // touched. The earlier value is put back when they were not.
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
    pDoc->SetPathName(strPathName);
    InitialUpdateFrame(*pDoc);
    return pDoc;
}

void CSingleDocTemplate::CloseAllDocuments() {
    if (m_pOnlyDoc != nullptr) {
        // The document handles its closing while the template still owns it; only then is it
        // deleted.
        m_pOnlyDoc->OnCloseDocument();
        m_pOnlyDoc.reset();
    }
}
