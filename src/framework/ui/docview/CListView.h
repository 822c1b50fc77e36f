#pragma once
// A view whose window is a list control: the control's rows, columns and layout live in
// GetListCtrl(), and the view's own window (class "SysListView32") is the list the user sees,
// so its style carries the layout and its clicks change the list's selection and notify its
// parent (which reflects them to the view's map).
#include "framework/base/types.h"
#include "framework/ui/docview/CView.h"
#include "framework/ui/list/CListCtrl.h"

class CListView : public CView {
  public:
    CListView();

    CListCtrl& GetListCtrl() const noexcept { return m_list; }
    // The list control a list window shows: the control itself, or a list view's control;
    // nullptr for any other window. For a toolkit making the list's display.
    static CListCtrl* ListOf(CWnd& wnd);

  protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    mutable CListCtrl m_list;
};
