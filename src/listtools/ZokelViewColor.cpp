// The list colour command of the record list.
#include "data/CZokelDoc.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "listtools/CListColorDlg.h"
#include "view/CZokelView.h"

void CZokelView::OnToolColor() {
    CListColorDlg dlg;
    dlg.m_pView = this;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // The view's window is its list.
    SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(dlg.m_crBack));
    SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(dlg.m_crText));
    // The full refresh clears the modified flag; recolouring must not hide unsaved records.
    CZokelDoc* pDoc = GetDocument();
    const BOOL bModified = pDoc->IsModified();
    pDoc->UpdateAllViews(nullptr, 0, nullptr);
    pDoc->SetModifiedFlag(bModified);
}
