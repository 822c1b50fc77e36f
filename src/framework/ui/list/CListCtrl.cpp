/*
 * Holds a list control's columns, rows, selection and colours, and turns mouse, keyboard and list
 * messages into changes to them. A change goes into the stored data first; row changes are then
 * noted in m_changes, which passes them to the ListCtrlPeer, while column, colour and scroll
 * requests flush those notes before calling the peer themselves. The list can work without a peer,
 * and it may act for another window: Host() is the window whose peer, style, focus and parent are
 * used. Positions are not stored but computed by a ListLayout made for each question.
 */
#include "framework/ui/list/CListCtrl.h"

#include <algorithm>
#include <utility>

#include "framework/ui/list/CImageList.h"
#include "framework/ui/list/ListCtrlPeer.h"
#include "framework/ui/toolkit.h"

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateEx(0, kClassName, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CListCtrl::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    CWnd& host = Host();
    // When the list is its own host, the base class version is named outright, so the call cannot
    // come back here.
    return &host == this ? CWnd::ModifyStyle(dwRemove, dwAdd, nFlags)
                         : host.ModifyStyle(dwRemove, dwAdd, nFlags);
}

ListCtrlPeer* CListCtrl::Peer() const {
    // Asked for every row of a refresh: the cast is made again only when the peer changed.
    WindowPeer* pWindowPeer = Host().GetPeer();
    if (pWindowPeer != m_pCastWindowPeer) {
        m_pCastWindowPeer = pWindowPeer;
        // Null when there is no peer or it is not one for lists; callers test for that or hand the
        // null to m_changes.
        m_pListPeer = dynamic_cast<ListCtrlPeer*>(pWindowPeer);
    }
    return m_pListPeer;
}

// --- columns ------------------------------------------------------------------------------------

int CListCtrl::InsertColumn(int nCol, const CString& strHeading, int nFormat, int nWidth,
                            int nSubItem) {
    if (nCol < 0) {
        return -1;
    }
    nCol = std::min(nCol, GetColumnCount());
    // A negative nSubItem takes the position after clamping: with two columns, inserting at 9
    // gives column 2 showing text 2. Columns already there keep their text index when they move
    // right, so position and text index can differ.
    const Column column{strHeading, nFormat, std::max(nWidth, 0), nSubItem >= 0 ? nSubItem : nCol};
    m_columns.insert(m_columns.begin() + nCol, column);
    // Follows the highest text index, not the number of columns, and never shrinks here.
    // SetItemText accepts indexes below this value only, so a column has to exist before its texts
    // are set.
    m_nTextsPerRow = std::max(m_nTextsPerRow, column.nSubItem + 1);
    m_rows.SetTextsPerRow(m_nTextsPerRow);
    ColumnsChanged();
    return nCol;
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const {
    if (nCol < 0 || nCol >= GetColumnCount() || pColumn == nullptr) {
        return FALSE;
    }
    const Column& column = m_columns[static_cast<size_t>(nCol)];
    // The caller's mask picks what is filled in; the other fields keep what they held.
    if (pColumn->mask & LVCF_FMT) {
        pColumn->fmt = column.nFormat;
    }
    if (pColumn->mask & LVCF_WIDTH) {
        pColumn->cx = column.nWidth;
    }
    if (pColumn->mask & LVCF_TEXT) {
        pColumn->strText = column.strText;
    }
    if (pColumn->mask & LVCF_SUBITEM) {
        pColumn->iSubItem = column.nSubItem;
    }
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const {
    return nCol >= 0 && nCol < GetColumnCount() ? m_columns[static_cast<size_t>(nCol)].nWidth : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    if (nCol < 0 || nCol >= GetColumnCount()) {
        return FALSE;
    }
    m_columns[static_cast<size_t>(nCol)].nWidth = std::max(cx, 0);
    ColumnsChanged();
    return TRUE;
}

void CListCtrl::ColumnsChanged() {
    ListCtrlPeer* pPeer = Peer();
    // Row changes noted under the old columns go out before the peer hears of the new ones.
    m_changes.Flush(pPeer);
    if (pPeer != nullptr) {
        pPeer->OnColumnsChanged();
    }
}

// --- items --------------------------------------------------------------------------------------

int CListCtrl::InsertItem(UINT nMask, int nItem, const CString& strItem, UINT nState,
                          UINT nStateMask, int nImage, LPARAM lParam) {
    if (nItem < 0) {
        return -1;
    }
    nItem = std::min(nItem, GetItemCount());
    // The row must exist before the setters below can address it. The insertion is reported last,
    // when the row already has its text, image, data and state.
    m_rows.Insert(nItem);
    if (nMask & LVIF_TEXT) {
        m_rows.SetText(nItem, 0, strItem);
    }
    if (nMask & LVIF_IMAGE) {
        m_rows.SetImage(nItem, nImage);
    }
    if (nMask & LVIF_PARAM) {
        m_rows.SetParam(nItem, lParam);
    }
    if (nMask & LVIF_STATE) {
        SetState(nItem, nState, nStateMask);
    }
    m_changes.Inserted(Peer(), nItem);
    return nItem;
}

int CListCtrl::InsertItem(int nItem, const CString& strItem) {
    return InsertItem(LVIF_TEXT, nItem, strItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int nItem, const CString& strItem, int nImage) {
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, strItem, 0, 0, nImage, 0);
}

BOOL CListCtrl::DeleteItem(int nItem) {
    if (!IsItem(nItem)) {
        return FALSE;
    }
    m_rows.Erase(nItem);
    m_changes.Deleted(Peer(), nItem);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    m_rows.Clear();
    // Without this, a Shift+click after the list is refilled would extend from a row of the old
    // contents. With -1 it acts as a plain click.
    m_nSelectionAnchor = -1;
    m_changes.AllDeleted(Peer());
    return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const CString& strText) {
    if (!IsItem(nItem) || nSubItem < 0 || nSubItem >= m_nTextsPerRow) {
        return FALSE;
    }
    m_rows.SetText(nItem, nSubItem, strText);
    m_changes.Changed(nItem);
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    return IsItem(nItem) ? m_rows.GetText(nItem, nSubItem) : CString();
}

std::span<const CString> CListCtrl::GetItemTexts(int nItem) const {
    return IsItem(nItem) ? m_rows.GetTexts(nItem) : std::span<const CString>();
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return IsItem(nItem) ? m_rows.GetState(nItem) & nMask : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    if (nItem == -1) {
        // Clearing touches only the rows that have the bits; setting touches every row.
        if ((nState & nMask) == 0 && (nMask & ~ListRowStore::kCountedStates) == 0) {
            ClearStateEverywhere(nMask);
        } else {
            for (int i = 0; i < GetItemCount(); ++i) {
                // Setting the focus on all rows leaves it on the last one, because each call takes
                // it from the row before.
                SetState(i, nState, nMask);
            }
        }
        return TRUE;
    }
    if (!IsItem(nItem)) {
        return FALSE;
    }
    SetState(nItem, nState, nMask);
    return TRUE;
}

void CListCtrl::SetState(int nItem, UINT nState, UINT nMask) {
    // Keeps the focus on one row at most: the previous holder loses it, and is noted as changed,
    // before nItem gets it. Code that sets the focus should therefore come through here and not
    // write to m_rows directly.
    if ((nMask & nState & LVIS_FOCUSED) != 0) {
        const int nFocused = m_rows.FindNext(-1, LVIS_FOCUSED);
        if (nFocused >= 0 && nFocused != nItem) {
            m_rows.SetState(nFocused, 0, LVIS_FOCUSED);
            m_changes.Changed(nFocused);
        }
    }
    // A zero result means the row's state stayed as it was, so the peer is not bothered with it.
    if (m_rows.SetState(nItem, nState, nMask) != 0) {
        m_changes.Changed(nItem);
    }
}

void CListCtrl::ClearStateEverywhere(UINT nStates) {
    // One pass for each bit, so a row with only one of them is not missed. The search continues
    // after row i, which makes it harmless that the row just lost the bit being looked for.
    for (UINT nBit : {UINT{LVIS_FOCUSED}, UINT{LVIS_SELECTED}}) {
        if ((nStates & nBit) == 0) {
            continue;
        }
        for (int i = m_rows.FindNext(-1, nBit); i >= 0; i = m_rows.FindNext(i, nBit)) {
            m_rows.SetState(i, 0, nBit);
            m_changes.Changed(i);
        }
    }
}

int CListCtrl::GetItemImage(int nItem) const {
    return IsItem(nItem) ? m_rows.GetImage(nItem) : -1;
}

BOOL CListCtrl::SetItemImage(int nItem, int nImage) {
    if (!IsItem(nItem)) {
        return FALSE;
    }
    m_rows.SetImage(nItem, nImage);
    m_changes.Changed(nItem);
    return TRUE;
}

LPARAM CListCtrl::GetItemData(int nItem) const {
    return IsItem(nItem) ? m_rows.GetParam(nItem) : 0;
}

BOOL CListCtrl::SetItemData(int nItem, LPARAM lParam) {
    if (!IsItem(nItem)) {
        return FALSE;
    }
    // Not noted in m_changes, unlike text and image: the peer hears nothing of a new data value.
    m_rows.SetParam(nItem, lParam);
    return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    // Flags other than the counted states are dropped. If none is left, the answer is simply the
    // following row: in a list of three, -1 gives 0 and 2 gives -1.
    const UINT nStates = static_cast<UINT>(nFlags) & ListRowStore::kCountedStates;
    if (nStates == 0) {
        return nItem + 1 < GetItemCount() ? std::max(nItem + 1, 0) : -1;
    }
    return m_rows.FindNext(std::max(nItem, -1), nStates);
}

UINT CListCtrl::GetSelectedCount() const noexcept {
    return static_cast<UINT>(m_rows.CountWithState(LVIS_SELECTED));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL /*bPartialOK*/) {
    if (!IsItem(nItem)) {
        return FALSE;
    }
    m_nEnsureVisible = nItem;
    ListCtrlPeer* pPeer = Peer();
    // The peer must know of pending row changes before it is asked to scroll, as nItem may be a
    // row it has not been told about. The row is remembered above even when there is no peer.
    m_changes.Flush(pPeer);
    if (pPeer != nullptr) {
        pPeer->OnEnsureVisible(nItem);
    }
    return TRUE;
}

// --- appearance ---------------------------------------------------------------------------------

BOOL CListCtrl::SetBkColor(COLORREF cr) {
    m_crBack = cr;
    AppearanceChanged();
    return TRUE;
}

BOOL CListCtrl::SetTextColor(COLORREF cr) {
    m_crText = cr;
    AppearanceChanged();
    return TRUE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
    m_crTextBack = cr;
    AppearanceChanged();
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageList) {
    CImageList** ppSlot = nImageList == LVSIL_NORMAL  ? &m_pNormalImages
                          : nImageList == LVSIL_SMALL ? &m_pSmallImages
                                                      : nullptr;
    if (ppSlot == nullptr) {
        return nullptr;
    }
    // Only the pointer is stored and nothing is deleted here, so the image list must outlive its
    // use by this control. The previous one goes back to the caller; null can mean either that
    // there was none or that the kind is unknown.
    CImageList* pOld = std::exchange(*ppSlot, pImageList);
    AppearanceChanged();
    return pOld;
}

CImageList* CListCtrl::GetImageList(int nImageList) const {
    return nImageList == LVSIL_NORMAL  ? m_pNormalImages
           : nImageList == LVSIL_SMALL ? m_pSmallImages
                                       : nullptr;
}

void CListCtrl::AppearanceChanged() {
    ListCtrlPeer* pPeer = Peer();
    // Pending row changes go first here as well, so the peer applies the new look to rows it
    // already knows.
    m_changes.Flush(pPeer);
    if (pPeer != nullptr) {
        pPeer->OnAppearanceChanged();
    }
}

// --- geometry -----------------------------------------------------------------------------------

ListLayout CListCtrl::GetLayout() const {
    // Built anew from the current style, metrics, client size, column widths and scroll position,
    // so it cannot be out of date. Each call walks the columns; code that asks about many rows
    // should keep one layout for them.
    CRect client;
    GetClientRect(&client);
    int nReportWidth = 0;
    for (const Column& column : m_columns) {
        nReportWidth += column.nWidth;
    }
    return ListLayout(GetStyle() & LVS_TYPEMASK, m_metrics, client.Size(), nReportWidth,
                      GetColumnWidth(0), m_ptScroll);
}

BOOL CListCtrl::GetItemPosition(int nItem, LPPOINT lpPoint) const {
    if (!IsItem(nItem) || lpPoint == nullptr) {
        return FALSE;
    }
    *lpPoint = GetLayout().GetItemPosition(nItem);
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    // nCode is unsigned, so a negative code arrives as a huge value and is refused by the same
    // test.
    if (!IsItem(nItem) || lpRect == nullptr || nCode > LVIR_LABEL) {
        return FALSE;
    }
    *lpRect = GetLayout().GetItemRect(nItem, static_cast<int>(nCode));
    return TRUE;
}

int CListCtrl::HitTest(CPoint point) const {
    return GetLayout().HitTest(point, GetItemCount());
}

void CListCtrl::SetMetrics(const ListMetrics& metrics) {
    // The peer is not told. The next GetLayout picks the metrics up, which moves hit tests and
    // item rectangles at once.
    m_metrics = metrics;
}

void CListCtrl::FlushChanges() {
    m_changes.Flush(Peer());
}

// --- input --------------------------------------------------------------------------------------

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (HandleListMessage(message, wParam, lParam, lResult)) {
        return lResult;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

BOOL CListCtrl::HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {
    // Means a colour only for the three messages that set one; the mouse cases read the same
    // parameter as a point.
    const auto colour = static_cast<COLORREF>(lParam);
    lResult = 0;
    switch (message) {
        case WM_LBUTTONDOWN:
            OnClick(static_cast<UINT>(wParam), CPoint::FromLParam(lParam));
            return TRUE;
        case WM_LBUTTONDBLCLK:
            // Only notifies: the selection is left as it is.
            SendItemNotify(NM_DBLCLK, HitTest(CPoint::FromLParam(lParam)),
                           CPoint::FromLParam(lParam), static_cast<UINT>(wParam));
            return TRUE;
        case WM_RBUTTONDOWN:
            OnRightClick(static_cast<UINT>(wParam), CPoint::FromLParam(lParam));
            return TRUE;
        case WM_KEYDOWN:
            // Keys that do not move the focus return FALSE and so go on to the base class.
            return OnArrowKey(static_cast<UINT>(wParam));
        case LVM_GETBKCOLOR:
            lResult = static_cast<LRESULT>(GetBkColor());
            return TRUE;
        case LVM_SETBKCOLOR:
            lResult = SetBkColor(colour);
            return TRUE;
        case LVM_GETTEXTCOLOR:
            lResult = static_cast<LRESULT>(GetTextColor());
            return TRUE;
        case LVM_SETTEXTCOLOR:
            lResult = SetTextColor(colour);
            return TRUE;
        case LVM_GETTEXTBKCOLOR:
            lResult = static_cast<LRESULT>(GetTextBkColor());
            return TRUE;
        case LVM_SETTEXTBKCOLOR:
            lResult = SetTextBkColor(colour);
            return TRUE;
        case LVM_GETITEMCOUNT:
            lResult = GetItemCount();
            return TRUE;
        default:
            return FALSE;
    }
}

void CListCtrl::SelectOnly(int nItem) {
    // Clearing comes first, since SetState adds to what is selected. nItem is not checked here;
    // callers pass a row that exists. The row also becomes the anchor for a later Shift+click.
    ClearStateEverywhere(LVIS_SELECTED);
    SetState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_nSelectionAnchor = nItem;
}

void CListCtrl::OnClick(UINT nKeys, CPoint point) {
    Host().SetFocus();
    const int nItem = HitTest(point);
    if (nItem < 0) {
        // A click beside the rows drops the selection but leaves the focus and the anchor. With
        // Ctrl or Shift held nothing changes, so a near miss does not lose a selection being built
        // up.
        if ((nKeys & (MK_CONTROL | MK_SHIFT)) == 0) {
            ClearStateEverywhere(LVIS_SELECTED);
        }
    } else if (nKeys & MK_CONTROL) {
        // The exclusive or toggles the row: selected becomes 0, unselected becomes LVIS_SELECTED.
        // The focus and the anchor move to it even when it was just deselected. Ctrl is tested
        // before Shift, so with both held the click toggles.
        SetState(nItem, GetItemState(nItem, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
        SetState(nItem, LVIS_FOCUSED, LVIS_FOCUSED);
        m_nSelectionAnchor = nItem;
    } else if ((nKeys & MK_SHIFT) && IsItem(m_nSelectionAnchor)) {
        ClearStateEverywhere(LVIS_SELECTED);
        // The anchor stays where it is, so further Shift+clicks turn around it: with anchor 3, a
        // click on 6 selects 3 to 6, and one on 1 then selects 1 to 3.
        for (int i = std::min(nItem, m_nSelectionAnchor); i <= std::max(nItem, m_nSelectionAnchor);
             ++i) {
            SetState(i, LVIS_SELECTED, LVIS_SELECTED);
        }
        SetState(nItem, LVIS_FOCUSED, LVIS_FOCUSED);
    } else {
        SelectOnly(nItem);
    }
    // Sent last, so the parent's handler finds the new selection in place. It is sent for a click
    // beside the rows too, with the negative index from HitTest.
    SendItemNotify(NM_CLICK, nItem, point, nKeys);
}

void CListCtrl::OnRightClick(UINT nKeys, CPoint point) {
    Host().SetFocus();
    // A row outside the selection becomes the selection; a selected row keeps the others.
    const int nItem = HitTest(point);
    if (nItem >= 0 && GetItemState(nItem, LVIS_SELECTED) == 0) {
        SelectOnly(nItem);
    }
    SendItemNotify(NM_RCLICK, nItem, point, nKeys);
}

BOOL CListCtrl::OnArrowKey(UINT nKey) {
    const int nCount = GetItemCount();
    const int nFocused = GetNextItem(-1, LVNI_FOCUSED);
    int nTarget = -1;
    switch (nKey) {
        case VK_UP:
            nTarget = nFocused < 0 ? 0 : std::max(nFocused - 1, 0);
            break;
        case VK_DOWN:
            // Stops at the end instead of wrapping: from row 4 of 5, Down gives min(5, 4), which
            // is 4. With no focused row, Up and Down both begin at row 0.
            nTarget = nFocused < 0 ? 0 : std::min(nFocused + 1, nCount - 1);
            break;
        case VK_HOME:
            nTarget = 0;
            break;
        case VK_END:
            nTarget = nCount - 1;
            break;
        default:
            return FALSE;
    }
    // In an empty list End gives -1, which SelectOnly must not receive. The key still counts as
    // handled.
    if (nCount > 0) {
        SelectOnly(nTarget);
        EnsureVisible(nTarget, FALSE);
    }
    return TRUE;
}

void CListCtrl::SendItemNotify(UINT nCode, int nItem, CPoint point, UINT nKeys) {
    CWnd& host = Host();
    CWnd* pParent = host.GetParent();
    if (pParent == nullptr) {
        return;
    }
    NMITEMACTIVATE notify;
    // The parent knows the host window and its ID, not this object, which may be a different one.
    notify.hdr.hwndFrom = &host;
    notify.hdr.idFrom = static_cast<UINT_PTR>(host.GetDlgCtrlID());
    notify.hdr.code = nCode;
    notify.iItem = nItem;
    notify.ptAction = point;
    notify.uKeyFlags = ((nKeys & MK_CONTROL) ? UINT{LVKF_CONTROL} : 0u) |
                       ((nKeys & MK_SHIFT) ? UINT{LVKF_SHIFT} : 0u);
    // The structure lives on this stack frame and is valid only during the call, so a handler that
    // needs it later must copy it.
    pParent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}
