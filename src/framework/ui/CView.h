#pragma once
#include "framework/base/CObject.h"
#include "framework/base/types.h"
#include "framework/ui/CWnd.h"

class CCmdUI;
class CDocument;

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
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
