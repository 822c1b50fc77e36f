/*
 * Reads the fixed strings of a document kind from its string resource and makes documents through
 * the factory given at construction. A new document gets its owning template set here, while a
 * derived template decides when documents are created, shown and closed.
 */
#include "framework/ui/docview/CDocTemplate.h"

#include "framework/base/StringTable.h"
#include "framework/ui/docview/CDocument.h"

CDocTemplate::CDocTemplate(UINT nIDResource, DocumentFactory createDocument)
    : m_nIDResource(nIDResource), m_createDocument(std::move(createDocument)) {}

CString CDocTemplate::GetDocString(DocStringIndex index) const {
    return AfxExtractSubString(AfxLoadString(m_nIDResource), index);
}

BOOL CDocTemplate::SaveAllModified() {
    CDocument* pDoc = GetOpenDocument();
    return pDoc == nullptr || pDoc->SaveModified();
}

void CDocTemplate::SetDefaultTitle(CDocument& doc) {
    const CString strName = GetDocString(docName);
    doc.SetTitle(strName.IsEmpty() ? AfxLoadString(AFX_IDS_UNTITLED) : strName);
}

void CDocTemplate::InitialUpdateFrame(CDocument& /*doc*/) {}

void CDocTemplate::ActivateFrame(CDocument& /*doc*/) {}

std::unique_ptr<CDocument> CDocTemplate::CreateNewDocument() {
    std::unique_ptr<CDocument> pDoc = m_createDocument();
    // Set after construction, so the document's constructor still sees a null template.
    pDoc->m_pDocTemplate = this;
    return pDoc;
}
