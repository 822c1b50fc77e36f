#pragma once
#include <functional>
#include <memory>

#include "framework/ui/docview/CCreateContext.h"
#include "framework/ui/docview/CDocTemplate.h"

class CFrameWnd;

// A template with one document for the whole run: the first New or Open creates it (and,
// when the template has a frame and a view, the main window showing it), every later New
// and Open reuses them, and closing the program closes them.
class CSingleDocTemplate : public CDocTemplate {
  public:
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    using ViewFactory = CCreateContext::ViewFactory;

    // Documents without windows.
    CSingleDocTemplate(UINT nIDResource, DocumentFactory createDocument);
    CSingleDocTemplate(UINT nIDResource, DocumentFactory createDocument, FrameFactory createFrame,
                       ViewFactory createView);
    // A document still open is closed, so that it deletes what it holds.
    ~CSingleDocTemplate() override;

    CDocument* OpenNewDocument() override;
    CDocument* OpenDocumentFile(const CString& strPathName) override;
    CDocument* GetOpenDocument() const override { return m_pOnlyDoc.get(); }
    // Destroys the main window, then closes the document.
    void CloseAllDocuments() override;

    // The frame's view fills itself and the frame is shown, titled after the document.
    void InitialUpdateFrame(CDocument& doc) override;
    void ActivateFrame(CDocument& doc) override;
    // The frame showing the document; nullptr before the first document or without one.
    CFrameWnd* GetFrame() const noexcept { return m_pFrame.get(); }

  private:
    // The document to renew: the open one once the user let it go, or a first one.
    // nullptr when the user kept the open one or the main window could not be made.
    CDocument* PrepareDocument(BOOL& bCreated);
    // The frame and view for the new document; reports a failure.
    BOOL CreateFrame(CDocument& doc);

    FrameFactory m_createFrame;
    ViewFactory m_createView;
    std::unique_ptr<CDocument> m_pOnlyDoc;
    std::unique_ptr<CFrameWnd> m_pFrame;
};
