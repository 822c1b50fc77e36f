#pragma once
#include <memory>

#include "framework/ui/CDocTemplate.h"

// A template with one document for the whole run: the first New or Open creates it, every
// later New and Open reuses it, and closing the program closes it.
class CSingleDocTemplate : public CDocTemplate {
  public:
    CSingleDocTemplate(UINT nIDResource, DocumentFactory createDocument);
    // A document still open is closed, so that it deletes what it holds.
    ~CSingleDocTemplate() override;

    CDocument* OpenNewDocument() override;
    CDocument* OpenDocumentFile(const CString& strPathName) override;
    CDocument* GetOpenDocument() const override { return m_pOnlyDoc.get(); }
    void CloseAllDocuments() override;

  private:
    // The document to renew: the open one once the user let it go, or a first one.
    // nullptr when the user kept the open one.
    CDocument* PrepareDocument(BOOL& bCreated);

    std::unique_ptr<CDocument> m_pOnlyDoc;
};
