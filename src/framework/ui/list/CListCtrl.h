#pragma once
// A list control: columns, rows of texts with state bits, images and a parameter, four layouts
// (the LVS_TYPEMASK part of the window style), colours and two image lists. The control is the
// model: it owns every text and the selection and focus bits; a toolkit's display reads them
// from here and is told which rows changed (ListCtrlPeer). Every single-row operation costs
// O(log n) or less at a million rows.
//
// Its window is normally its own ("SysListView32"). A view whose window is the list (CListView)
// hosts the control instead: the style, client area, peer and notifications are then the
// host's, and this object's own CWnd part is never created.
#include <span>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/list/ListChangeQueue.h"
#include "framework/ui/list/ListControlTypes.h"
#include "framework/ui/list/ListLayout.h"
#include "framework/ui/list/ListRowStore.h"
#include "framework/ui/windows/CWnd.h"
#include "framework/ui/windows/ColorRef.h"

class CImageList;
class ListCtrlPeer;

// List control messages answered by the control's window (the colour ones and the count).
enum : UINT {
    LVM_FIRST = 0x1000,
    LVM_GETBKCOLOR = LVM_FIRST + 0,
    LVM_SETBKCOLOR = LVM_FIRST + 1,
    LVM_GETITEMCOUNT = LVM_FIRST + 4,
    LVM_GETTEXTCOLOR = LVM_FIRST + 35,
    LVM_SETTEXTCOLOR = LVM_FIRST + 36,
    LVM_GETTEXTBKCOLOR = LVM_FIRST + 37,
    LVM_SETTEXTBKCOLOR = LVM_FIRST + 38,
};

// Keys held during a click, as NMITEMACTIVATE::uKeyFlags reports them.
enum : UINT { LVKF_ALT = 0x0001, LVKF_CONTROL = 0x0002, LVKF_SHIFT = 0x0004 };

class CListCtrl : public CWnd {
  public:
    static constexpr const char* kClassName = "SysListView32";

    CListCtrl() = default;

    using CWnd::Create;  // the generic creation stays available beside this one
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Makes the control answer for the host's window (see above). The host outlives it.
    void AttachHost(CWnd* pHost) noexcept { m_pHost = pHost; }

    // --- the window the list is: its own, or its host's ---------------------------------------
    DWORD GetStyle() const noexcept { return Host().GetStyle(); }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void GetClientRect(LPRECT lpRect) const { Host().GetClientRect(lpRect); }
    void ClientToScreen(LPPOINT lpPoint) const { Host().ClientToScreen(lpPoint); }

    // --- columns --------------------------------------------------------------------------------
    // nSubItem -1: the column shows the text of its own index (column 0 the item text). A
    // negative width is no width given: 0. Returns the new column's index, -1 for a negative
    // nCol; an nCol past the end appends.
    int InsertColumn(int nCol, const CString& strHeading, int nFormat = LVCFMT_LEFT,
                     int nWidth = -1, int nSubItem = -1);
    int GetColumnCount() const noexcept { return static_cast<int>(m_columns.size()); }
    // Fills the fields that pColumn->mask names.
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    int GetColumnWidth(int nCol) const;
    // Also what a toolkit reports when the user drags a column's edge.
    BOOL SetColumnWidth(int nCol, int cx);

    // --- items ----------------------------------------------------------------------------------
    // nMask (LVIF_*) says which of text, state (the bits of nStateMask), image and parameter
    // are given; the others start empty, 0 and image 0. An nItem past the end appends. Returns
    // the new row's index, -1 for a negative nItem.
    int InsertItem(UINT nMask, int nItem, const CString& strItem, UINT nState, UINT nStateMask,
                   int nImage, LPARAM lParam);
    int InsertItem(int nItem, const CString& strItem);
    int InsertItem(int nItem, const CString& strItem, int nImage);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const noexcept { return m_rows.GetCount(); }

    // The texts are kept exactly as given, every byte. nSubItem must be 0 or a sub-item some
    // column shows.
    BOOL SetItemText(int nItem, int nSubItem, const CString& strText);
    // Empty for a row or sub-item that does not exist.
    CString GetItemText(int nItem, int nSubItem) const;
    // The row's texts, item text first, each sub-item at its index, found once for the whole
    // row: what GetItemText gives for every sub-item the span holds, the ones past it being
    // empty. An empty span for a row that does not exist. Valid until the list changes.
    std::span<const CString> GetItemTexts(int nItem) const;
    // The state bits of nMask.
    UINT GetItemState(int nItem, UINT nMask) const;
    // Sets the bits of nMask to those of nState; nItem -1 does it to every row. At most one
    // row has the focus: focusing one takes it from the other.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    int GetItemImage(int nItem) const;
    BOOL SetItemImage(int nItem, int nImage);
    LPARAM GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, LPARAM lParam);
    // The next row after nItem (-1: the first row) with every state nFlags names (LVNI_*);
    // -1 when there is none.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const noexcept;

    // Asks the display to scroll the row into view; the last request is kept.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetEnsureVisibleRequest() const noexcept { return m_nEnsureVisible; }

    // --- appearance -----------------------------------------------------------------------------
    COLORREF GetBkColor() const noexcept { return m_crBack; }
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const noexcept { return m_crText; }
    BOOL SetTextColor(COLORREF cr);
    // CLR_DEFAULT (the start): texts have no background of their own.
    COLORREF GetTextBkColor() const noexcept { return m_crTextBack; }
    BOOL SetTextBkColor(COLORREF cr);
    // nImageList is LVSIL_NORMAL (32 by 32, the icon layout) or LVSIL_SMALL (16 by 16, the
    // others). Not owned. Returns the list given before.
    CImageList* SetImageList(CImageList* pImageList, int nImageList);
    CImageList* GetImageList(int nImageList) const;

    // --- geometry, in the list's client coordinates ---------------------------------------------
    BOOL GetItemPosition(int nItem, LPPOINT lpPoint) const;
    // nCode is LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL.
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    // The row at the point, or -1.
    int HitTest(CPoint point) const;
    // The layout as it stands: the one a display draws with.
    ListLayout GetLayout() const;

    // --- what a toolkit tells the list ----------------------------------------------------------
    // Its display's measures (line height, header height, ...).
    void SetMetrics(const ListMetrics& metrics);
    const ListMetrics& GetMetrics() const noexcept { return m_metrics; }
    // How far the user scrolled the content.
    void SetScrollOrigin(CPoint ptScroll) noexcept { m_ptScroll = ptScroll; }
    CPoint GetScrollOrigin() const noexcept { return m_ptScroll; }
    // Sends the display the changes held back (ListCtrlPeer); called before it draws.
    void FlushChanges();

    // The list window's default behaviour, for the window that is the list (this control, or
    // its host): clicks and arrow keys change the selection and tell the parent (NM_CLICK,
    // NM_DBLCLK, NM_RCLICK with the row hit, -1 for none); LVM_* messages. FALSE when the
    // message is none of these.
    BOOL HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

  protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct Column {
        CString strText;
        int nFormat;
        int nWidth;
        int nSubItem;
    };

    CWnd& Host() const noexcept {
        return m_pHost != nullptr ? *m_pHost : const_cast<CListCtrl&>(*this);
    }
    ListCtrlPeer* Peer() const;
    BOOL IsItem(int nItem) const noexcept { return nItem >= 0 && nItem < GetItemCount(); }
    void SetState(int nItem, UINT nState, UINT nMask);
    void ClearStateEverywhere(UINT nStates);
    void AppearanceChanged();
    void ColumnsChanged();
    // Selects the row alone and gives it the focus.
    void SelectOnly(int nItem);
    void OnClick(UINT nKeys, CPoint point);
    void OnRightClick(UINT nKeys, CPoint point);
    // Up, Down, Home and End move the selection; FALSE for other keys.
    BOOL OnArrowKey(UINT nKey);
    void SendItemNotify(UINT nCode, int nItem, CPoint point, UINT nKeys);

    CWnd* m_pHost = nullptr;
    mutable WindowPeer* m_pCastWindowPeer = nullptr;  // the window peer m_pListPeer came from
    mutable ListCtrlPeer* m_pListPeer = nullptr;
    std::vector<Column> m_columns;
    ListRowStore m_rows;
    ListChangeQueue m_changes;
    COLORREF m_crBack = RGB(255, 255, 255);
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crTextBack = CLR_DEFAULT;
    CImageList* m_pNormalImages = nullptr;
    CImageList* m_pSmallImages = nullptr;
    int m_nTextsPerRow = 1;  // the item text and every sub-item a column shows
    ListMetrics m_metrics;
    CPoint m_ptScroll;
    int m_nEnsureVisible = -1;
    int m_nSelectionAnchor = -1;  // where a Shift-click range starts
};
