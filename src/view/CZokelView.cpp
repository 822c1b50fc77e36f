/*
 * Shows the document's person records as rows of a list control and carries out the commands that
 * add, change and delete them. Row n stands for record n, and every edit relies on it: a command
 * changes the record array first, then sends a CUpdateHint through UpdateAllViews, and OnUpdate
 * brings the rows into line. An update without a hint rebuilds the whole list and clears the
 * document's modified flag, while one with a hint sets it. Columns have to exist before rows are
 * filled, so OnInitialUpdate sets up the list ahead of the base call.
 */
#include "view/CZokelView.h"

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "data/PersonFieldTable.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "framework/ui/windows/CMenu.h"
#include "view/CPersonDlg.h"
#include "view/CUpdateHint.h"
#include "view/ViewResourceIds.h"

namespace {

// Of each field's column.
constexpr int kColumnWidths[kPersonFieldCount] = {120, 110, 110, 75, 140, 140};

// The View menu is the main menu's fourth pop-up; mode m is checked at position m + 2.
constexpr int kViewMenu = 3;
constexpr int kFirstModePosition = 3;
constexpr int kLastModePosition = 6;

// The context menu: "登録", "修正", "削除"; the edit item is at position 1.
constexpr int kEditItemPosition = 1;

}  // namespace

// The view mode entry covers a range, so the ids of all four modes must lie between ID_VIEW_REPORT
// and ID_VIEW_LIST. Both export commands share one update handler and are therefore enabled and
// disabled together.
BEGIN_MESSAGE_MAP(CZokelView, CListView)
ON_COMMAND_RANGE(ID_VIEW_REPORT, ID_VIEW_LIST, OnViewMode)
ON_COMMAND(ID_PERSON_NEW, OnPersonNew)
ON_COMMAND(ID_POPUP_NEW, OnPopupNew)
ON_COMMAND(ID_PERSON_MODIFY, OnPersonModify)
ON_UPDATE_COMMAND_UI(ID_PERSON_MODIFY, OnUpdatePersonModify)
ON_COMMAND(ID_POPUP_MODIFY, OnPopupModify)
ON_COMMAND(ID_POPUP_DELETE, OnPopupDelete)
ON_COMMAND(ID_TOOL_SEARCH, OnToolSearch)
ON_COMMAND(ID_TOOL_COLOR, OnToolColor)
ON_COMMAND(ID_TOOL_EXPORT, OnToolExport)
ON_UPDATE_COMMAND_UI(ID_TOOL_EXPORT, OnUpdateToolExport)
ON_COMMAND(ID_TOOL_VCARD_EXPORT, OnToolVCardExport)
ON_UPDATE_COMMAND_UI(ID_TOOL_VCARD_EXPORT, OnUpdateToolExport)
ON_COMMAND(ID_TOOL_IMPORT, OnToolImport)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblclk)
ON_NOTIFY_REFLECT(NM_RCLICK, OnRclick)
ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
ON_COMMAND(ID_FILE_POSTCARDS, OnFilePostcards)
ON_UPDATE_COMMAND_UI(ID_FILE_POSTCARDS, OnUpdateFilePostcards)
END_MESSAGE_MAP()

CZokelView::CZokelView() : m_nRowsPerPage(24) {}

CZokelView::~CZokelView() {
    m_pLargeImageList.reset();
    m_pSmallImageList.reset();
}

CString CZokelView::GetColumnTitle(int nColumn) {
    // The column doubles as the index into kPersonFields and must be from 0 to kPersonFieldCount -
    // 1; it is not checked here.
    return AfxResourceText(kPersonFields[static_cast<size_t>(nColumn)].pszListHeading);
}

CZokelDoc* CZokelView::GetDocument() const {
    // The cast is unchecked, so this view may only be attached to a CZokelDoc.
    return static_cast<CZokelDoc*>(CListView::GetDocument());
}

BOOL CZokelView::PreCreateWindow(CREATESTRUCT& cs) {
    // LVS_SHOWSELALWAYS keeps the selection visible while the focus is in another window.
    cs.style |= LVS_AUTOARRANGE | LVS_SHOWSELALWAYS;
    return CListView::PreCreateWindow(cs);
}

// The list control draws itself.
void CZokelView::OnDraw(CDC* /*pDC*/) {}

void CZokelView::OnInitialUpdate() {
    // The flag keeps a repeated initial update from inserting the columns a second time.
    if (!GetDocument()->m_bListReady) {
        SetUpList();
    }
    CListView::OnInitialUpdate();
    ApplyPrintDefaults();
}

void CZokelView::SetUpList() {
    CListCtrl& list = GetListCtrl();
    const IconResource* pPerson = AfxFindIcon(IDI_PERSON);
    m_pLargeImageList = std::make_unique<CImageList>();
    m_pLargeImageList->Create(32, 32, ILC_MASK, 2, 1);
    m_pLargeImageList->Add(pPerson);
    // The control gets a bare pointer while the view keeps ownership, so the image list has to
    // live as long as the control uses it.
    list.SetImageList(m_pLargeImageList.get(), LVSIL_NORMAL);
    m_pSmallImageList = std::make_unique<CImageList>();
    m_pSmallImageList->Create(16, 16, ILC_MASK, 2, 1);
    m_pSmallImageList->Add(pPerson);
    list.SetImageList(m_pSmallImageList.get(), LVSIL_SMALL);

    for (int nColumn = 0; nColumn < kPersonFieldCount; ++nColumn) {
        list.InsertColumn(nColumn, GetColumnTitle(nColumn), LVCFMT_CENTER, kColumnWidths[nColumn]);
    }
    ModifyStyle(0, LVS_REPORT);
    CheckViewMode(1);
    GetDocument()->m_bListReady = TRUE;
}

void CZokelView::OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* pHint) {
    if (pHint == nullptr) {
        FullRefresh();
        return;
    }
    if (const auto* pUpdate = dynamic_cast<const CUpdateHint*>(pHint)) {
        ApplyHint(*pUpdate);
    }
    // Any hint marks the document as changed, even one of another class that alters no row.
    GetDocument()->SetModifiedFlag(TRUE);
}

void CZokelView::FullRefresh() {
    CListCtrl& list = GetListCtrl();
    const CPersonArray& records = GetDocument()->m_records;
    list.DeleteAllItems();
    for (int i = 0; i < records.GetSize(); ++i) {
        InsertRow(i, *records.GetRecord(i));
    }
    // Clears the modified mark, so an unsaved edit must be announced with a hint; an update
    // without one would make it look saved.
    GetDocument()->SetModifiedFlag(FALSE);
}

void CZokelView::InsertRow(int nRow, const CPersonRecord& record) {
    CListCtrl& list = GetListCtrl();
    const PersonTexts texts = TextsOf(record);
    // This creates the row and fills column 0; the other texts can only be set once the row
    // exists. The mask declares the text alone, so the zeros after it are mere placeholders.
    list.InsertItem(LVIF_TEXT, nRow, texts[0], 0, 0, 0, 0);
    for (int c = 1; c < kPersonFieldCount; ++c) {
        list.SetItemText(nRow, c, texts[static_cast<size_t>(c)]);
    }
}

void CZokelView::ApplyHint(const CUpdateHint& hint) {
    if (hint.m_pIndices == nullptr) {
        return;
    }
    CListCtrl& list = GetListCtrl();
    const CPersonArray& records = GetDocument()->m_records;
    const CDWordArray& indices = *hint.m_pIndices;
    // An index that names no row (or no record) is skipped: acting on a neighbour would show
    // the wrong person.
    auto isRecord = [&records](long long nIndex) {
        return nIndex >= 0 && nIndex < records.GetSize();
    };
    for (int k = 0; k < indices.GetSize(); ++k) {
        // Widened from the array's unsigned type so that nIndex - k can fall below zero and be
        // caught, where an unsigned result would wrap to a huge number.
        const long long nIndex = indices[k];
        switch (hint.m_nKind) {
            case HINT_MODIFY:
                if (isRecord(nIndex) && nIndex < list.GetItemCount()) {
                    const PersonTexts texts = TextsOf(*records.GetRecord(static_cast<int>(nIndex)));
                    for (int c = 0; c < kPersonFieldCount; ++c) {
                        list.SetItemText(static_cast<int>(nIndex), c,
                                         texts[static_cast<size_t>(c)]);
                    }
                }
                break;
            case HINT_DELETE:
                // Each deletion moved the later rows up by one.
                if (nIndex - k >= 0 && nIndex - k < list.GetItemCount()) {
                    list.DeleteItem(static_cast<int>(nIndex - k));
                }
                break;
            case HINT_INSERT:
                // The row just past the end is allowed, which appends: with 10 rows and 11
                // records, index 10 passes both tests.
                if (isRecord(nIndex) && nIndex <= list.GetItemCount()) {
                    InsertRow(static_cast<int>(nIndex),
                              *records.GetRecord(static_cast<int>(nIndex)));
                }
                break;
            default:
                return;
        }
    }
}

void CZokelView::OnViewMode(UINT nID) {
    switch (nID) {
        case ID_VIEW_REPORT:
            // The type is a two-bit number and not a set of flags, so the old one is cleared
            // first: adding LVS_REPORT (1) to LVS_SMALLICON (2) would give 3, which is LVS_LIST.
            ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
            CheckViewMode(1);
            break;
        case ID_VIEW_LARGEICON:
            ModifyStyle(LVS_TYPEMASK, LVS_ICON);
            CheckViewMode(2);
            break;
        case ID_VIEW_SMALLICON:
            ModifyStyle(LVS_TYPEMASK, LVS_SMALLICON);
            CheckViewMode(3);
            break;
        default:
            ModifyStyle(LVS_TYPEMASK, LVS_LIST);
            CheckViewMode(4);
            break;
    }
}

void CZokelView::CheckViewMode(int nMode) {
    CFrameWnd* pFrame = GetParentFrame();
    CMenu* pMenu = pFrame != nullptr ? pFrame->GetMenu() : nullptr;
    CMenu* pViewMenu = pMenu != nullptr ? pMenu->GetSubMenu(kViewMenu) : nullptr;
    if (pViewMenu != nullptr) {
        // The four items act as a radio group: all are cleared, then one is checked, so the
        // previous mode need not be known. Mode 1 lands on position 3 and mode 4 on position 6.
        for (int nPos = kFirstModePosition; nPos <= kLastModePosition; ++nPos) {
            pViewMenu->CheckMenuItem(static_cast<UINT>(nPos), MF_BYPOSITION | MF_UNCHECKED);
        }
        pViewMenu->CheckMenuItem(static_cast<UINT>(nMode + 2), MF_BYPOSITION | MF_CHECKED);
    }
    // Recorded even when there is no menu to mark, since OnRclick aligns its pop-up by it.
    m_nViewMode = nMode;
}

int CZokelView::GetSelectedRows(CDWordArray& rows) const {
    // Emptied first, so an array used before carries no old rows over; with nothing selected the
    // result is 0.
    rows.SetSize(0, -1);
    // The selected rows in ascending order, skipping the rows that are not selected.
    const CListCtrl& list = GetListCtrl();
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = list.GetNextItem(i, LVNI_SELECTED)) {
        rows.Add(static_cast<DWORD>(i));
    }
    return rows.GetSize();
}

void CZokelView::SendHint(int nKind, CDWordArray& indices) {
    // The hint lives only for the one notification.
    std::unique_ptr<CUpdateHint> pHint(new CUpdateHint(nKind, &indices));
    // The null sender leaves no view out, so this one is updated too. The records must already be
    // changed at this point, because ApplyHint reads the new texts from them.
    GetDocument()->UpdateAllViews(nullptr, 0, pHint.get());
    pHint.reset();
}

void CZokelView::OnPersonNew() {
    CPersonDlg dialog;
    dialog.m_nMode = 1;
    if (dialog.DoModal() != IDC_PERSON_OK) {
        return;
    }
    CPersonArray& records = GetDocument()->m_records;
    // release() hands the record over to the array, which stores the bare pointer.
    records.Add(RecordOf(dialog.GetTexts()).release());
    CDWordArray indices;
    // A sixth record gets index 5, equal to the row count before the insert, so its row goes in at
    // the end.
    indices.Add(static_cast<DWORD>(records.GetSize() - 1));
    SendHint(HINT_INSERT, indices);
}

void CZokelView::OnPopupNew() {
    OnPersonNew();
}

void CZokelView::OnPersonModify() {
    CDWordArray rows;
    // Checked here as well as in the update handler, since OnPopupModify comes this way too.
    if (GetSelectedRows(rows) == 1) {
        EditRecord(static_cast<int>(rows[0]));
    }
}

void CZokelView::OnPopupModify() {
    OnPersonModify();
}

void CZokelView::EditRecord(int nIndex) {
    CPersonArray& records = GetDocument()->m_records;
    const CPersonRecord& record = *records.GetRecord(nIndex);
    // m_nMode keeps its initial 0, which leaves the Delete button enabled.
    CPersonDlg dialog;
    dialog.SetTexts(TextsOf(record));
    CDWordArray indices;
    switch (dialog.DoModal()) {
        case IDC_PERSON_OK: {
            // Built before the old record is deleted, so a failure while building leaves the array
            // intact. `record` refers to the old one and must not be used after the delete.
            std::unique_ptr<CPersonRecord> pChanged = RecordOf(dialog.GetTexts());
            delete records.GetRecord(nIndex);
            records.SetAt(nIndex, pChanged.release());
            indices.Add(static_cast<DWORD>(nIndex));
            SendHint(HINT_MODIFY, indices);
            break;
        }
        case IDC_PERSON_DELETE:
            // The dialog has asked the user already.
            indices.Add(static_cast<DWORD>(nIndex));
            records.RemoveAt(nIndex, 1);
            SendHint(HINT_DELETE, indices);
            break;
        default:
            break;
    }
}

void CZokelView::OnPopupDelete() {
    CPersonArray& records = GetDocument()->m_records;
    const CListCtrl& list = GetListCtrl();
    // The hint names the rows as numbered before the deletion, as the view expects.
    CDWordArray indices;
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = list.GetNextItem(i, LVNI_SELECTED)) {
        indices.Add(static_cast<DWORD>(i));
    }
    // GetNextItem walks upward from -1, so the indices ascend as the HINT_DELETE case requires.
    records.RemoveEachAt(indices);
    SendHint(HINT_DELETE, indices);
}

void CZokelView::OnUpdatePersonModify(CCmdUI* pCmdUI) {
    CDWordArray rows;
    pCmdUI->Enable(GetSelectedRows(rows) == 1);
}

void CZokelView::OnDblclk(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* pActivate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    // -1 means the double-click hit no item.
    if (pActivate->iItem != -1) {
        EditRecord(pActivate->iItem);
    }
    *pResult = 0;
}

void CZokelView::OnRclick(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const int nItem = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem;
    if (nItem == -1) {
        return;
    }
    const CListCtrl& list = GetListCtrl();
    CPoint anchor;
    // The menu opens beside the item and not at the pointer: an item at x = 100 with an icon
    // rectangle 32 wide puts the anchor at x = 132. The point is then turned into screen
    // coordinates, which TrackPopupMenu takes.
    list.GetItemPosition(nItem, &anchor);
    CRect icon;
    list.GetItemRect(nItem, &icon, LVIR_ICON);
    anchor.x += icon.right - icon.left;
    ClientToScreen(&anchor);

    CMenu menu;
    if (!menu.LoadMenu(IDR_POPUP)) {
        return;
    }
    CMenu* pPopup = menu.GetSubMenu(0);
    CDWordArray rows;
    // ID_POPUP_MODIFY has no update handler in the message map, so the edit item's state is set by
    // hand on the newly loaded menu.
    const UINT nEditState = GetSelectedRows(rows) == 1 ? MF_ENABLED : MF_GRAYED;
    pPopup->EnableMenuItem(kEditItemPosition, MF_BYPOSITION | nEditState);
    // Only the large icon view, mode 2, centres the menu on the anchor.
    const UINT nAlign = m_nViewMode == 2 ? TPM_CENTERALIGN : TPM_LEFTALIGN;
    // Passing this view as the owner brings the chosen ID_POPUP command back to its own message
    // map.
    pPopup->TrackPopupMenu(nAlign | TPM_RIGHTBUTTON, anchor.x, anchor.y, this);
    menu.DestroyMenu();
}
