#pragma once
#include "framework/base/CObject.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CWnd.h"

class CCmdUI;
class CDC;
class CDocument;
class CPrintInfo;

// A child window of a frame that shows a document. The frame makes it (from its
// CCreateContext) with the document attached; the document tells its views about changes
// through UpdateAllViews -> OnUpdate. Commands reach the view first, then its document.
class CView : public CWnd {
  public:
    CView() = default;
    // Detaches from the document.
    ~CView() override;

    CDocument* GetDocument() const noexcept { return m_pDocument; }
    // Once the document has its contents after New or Open; the default calls
    // OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The document changed; lHint and pHint say how (the sender is the view that changed it).
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view's own map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                  AFX_CMDHANDLERINFO* pHandlerInfo = nullptr) override;

    // --- printing (CViewPrinting.cpp) ---------------------------------------------------------
    // Draws the view's contents; the default draws nothing.
    virtual void OnDraw(CDC* pDC);
    // Once at the start of each job and preview: sets the page range and calls
    // DoPreparePrinting, whose FALSE ends the command. The default only calls it.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // The print command shows the print dialog on the application's printer (all pages or a
    // range of the pages there are); preview and direct print take the printer without asking,
    // a direct print of the "pt" command line its printer, driver and port. FALSE when the user
    // cancels or there is no printer (which the user is told).
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Before each page: the default ends the job after the maximum page, when it is known.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Each page; the default calls OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    // At the end of a job or preview, also a cancelled one; pDC is nullptr.
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

    // ID_FILE_PRINT (with the print dialog) and ID_FILE_PRINT_DIRECT (without), for a view's
    // ON_COMMAND_RANGE: prints the pages while the progress dialog shows, the main window
    // disabled meanwhile. A direct print that printed nothing sets the program's exit code.
    void OnFilePrint(UINT nID);
    // ID_FILE_PRINT_PREVIEW: the toolkit's preview, showing as many pages side by side as last
    // time; its print button starts a new print command.
    void OnFilePrintPreview();

  protected:
    // A child of the frame, visible, with the client-edge border the frame asked for.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Attaches the view to the document named by the creation context.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Detaches the view from its document.
    void OnDestroy();
    void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    // The print command's job; TRUE when every page printed.
    BOOL PrintJob(BOOL bDirect);

    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
