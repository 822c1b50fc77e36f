#pragma once
#include <functional>
#include <memory>

#include "framework/base/CObject.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CDocument;

// Binds a kind of document to its resources and makes the documents of that kind. The
// document string (the string resource of the template's id) holds seven fields separated by
// "\n", read with GetDocString.
class CDocTemplate : public CObject {
  public:
    enum DocStringIndex {
        windowTitle = 0,
        docName = 1,
        fileNewName = 2,
        filterName = 3,
        filterExt = 4,
        regFileTypeId = 5,
        regFileTypeName = 6,
    };
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;

    CDocTemplate(UINT nIDResource, DocumentFactory createDocument);
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    UINT GetResourceID() const noexcept { return m_nIDResource; }
    // The field, or an empty string when the document string has fewer fields.
    CString GetDocString(DocStringIndex index) const;

    // The document renewed as untitled; nullptr when the user kept the current one.
    virtual CDocument* OpenNewDocument() = 0;
    // The document read from the full path; nullptr when the user kept the current one or
    // the file could not be read (which has been reported).
    virtual CDocument* OpenDocumentFile(const CString& strPathName) = 0;
    // The document that is open, if any.
    virtual CDocument* GetOpenDocument() const = 0;
    // Asks about unsaved changes; FALSE when the user wants to keep the program running.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments() = 0;

    // Titles a new document with the base name of new documents, "無題" when there is none.
    virtual void SetDefaultTitle(CDocument& doc);
    // After New or Open: shows the document's frame and lets its views fill themselves.
    // Documents have no frames and views yet, so there is nothing to show.
    virtual void InitialUpdateFrame(CDocument& doc);
    // Brings the document's frame to the front, for an Open of the file already open.
    virtual void ActivateFrame(CDocument& doc);

  protected:
    std::unique_ptr<CDocument> CreateNewDocument();

  private:
    UINT m_nIDResource;
    DocumentFactory m_createDocument;
};
