// The record list's postcard command.
#include <vector>

#include "data/CPersonArray.h"
#include "data/CZokelDoc.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "print/postcard/CPostcardDlg.h"
#include "print/postcard/PostcardPages.h"
#include "print/postcard/PostcardPrinting.h"
#include "print/postcard/PostcardResourceIds.h"
#include "print/postcard/PostcardSender.h"
#include "view/CZokelView.h"

// The selection is read once, before the dialog opens, and the same list is used after it closes,
// so the number of rows the dialog checked is the number of cards made.
void CZokelView::OnFilePostcards() {
    CDWordArray rows;
    const int nSelected = GetSelectedRows(rows);
    CPostcardDlg dialog(nSelected, GetListCtrl().GetItemCount());
    // Must come before DoModal, because the dialog fills its controls from m_options as it opens.
    PostcardSender::Load(dialog.m_options);
    const int nChoice = dialog.DoModal();
    // Cancelling returns before Save, so edits to the sender are dropped.
    if (nChoice != IDOK && nChoice != IDC_POSTCARD_PREVIEW) {
        return;
    }
    PostcardSender::Save(dialog.m_options);
    // Row i shows record i.
    const CPersonArray& records = GetDocument()->m_records;
    std::vector<const CPersonRecord*> people;
    // True only with at least one selected row: TakeChoices refuses this choice when the count is
    // 0.
    if (dialog.m_bSelectedOnly) {
        people.reserve(static_cast<size_t>(nSelected));
        for (int i = 0; i < nSelected; ++i) {
            people.push_back(records.GetRecord(static_cast<int>(rows[i])));
        }
    } else {
        people.reserve(static_cast<size_t>(records.GetSize()));
        for (int i = 0; i < records.GetSize(); ++i) {
            people.push_back(records.GetRecord(i));
        }
    }
    PostcardPages pages(std::move(people), dialog.m_options);
    const CString strTitle = GetDocument()->GetTitle();
    if (nChoice == IDOK) {
        PostcardPrinting::Print(pages, strTitle);
    } else {
        PostcardPrinting::Preview(pages, strTitle);
    }
}

// An empty list is stopped here; the dialog's own zero check covers only the choice of selected
// rows.
void CZokelView::OnUpdateFilePostcards(CCmdUI* pCmdUI) {
    pCmdUI->Enable(GetListCtrl().GetItemCount() != 0);
}
