#include "toolkit/wx/WxListReportDisplay.h"

#include <algorithm>

#include "toolkit/wx/WxListColours.h"
#include "toolkit/wx/WxListImages.h"
#include "toolkit/wx/WxMenuKeys.h"
#include "toolkit/wx/WxNoInputMethod.h"
#include "toolkit/wx/WxText.h"

#include <wx/imaglist.h>
#include <wx/settings.h>

namespace {

wxListColumnFormat Align(int nFormat) {
    switch (nFormat & (LVCFMT_RIGHT | LVCFMT_CENTER)) {
        case LVCFMT_CENTER:
            return wxLIST_FORMAT_CENTRE;
        case LVCFMT_RIGHT:
            return wxLIST_FORMAT_RIGHT;
        default:
            return wxLIST_FORMAT_LEFT;
    }
}

}  // namespace

WxListReportDisplay::WxListReportDisplay(wxWindow* pParent, long nBorder, CListCtrl& list,
                                         WxListInput& input)
    : wxListCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | nBorder),
      m_list(list),
      m_input(input) {
    // The generic control draws its rows in a child window of its own, below the header; that
    // child gets the mouse and the keys.
    m_pRows = this;
    for (wxWindow* pChild : GetChildren()) {
        if (static_cast<void*>(pChild) == static_cast<void*>(m_mainWin)) {
            m_pRows = pChild;
        }
    }
    // The list takes no text: its keys and the menus' letters are never an input method's.
    WxNoInputMethod::Apply(*this);
    m_pRows->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        m_input.SendMouseMoved();
        event.Skip();
    });
    m_pRows->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnClick(event, WM_LBUTTONDOWN); });
    m_pRows->Bind(wxEVT_LEFT_DCLICK,
                  [this](wxMouseEvent& event) { OnClick(event, WM_LBUTTONDBLCLK); });
    m_pRows->Bind(wxEVT_RIGHT_DOWN,
                  [this](wxMouseEvent& event) { OnClick(event, WM_RBUTTONDOWN); });
    // The control would change its own selection on these; the framework already had its say.
    for (const auto& type : {wxEVT_LEFT_UP, wxEVT_RIGHT_UP}) {
        m_pRows->Bind(type, [](wxMouseEvent&) {});
    }
    // Keys reach the framework through the top-level window; the control must not act on them
    // itself (arrows, Page keys and type-ahead search would change its selection), except Tab.
    // The keys of the menu bar go to the window's menu bar, as from any widget.
    for (const auto& type : {wxEVT_KEY_DOWN, wxEVT_CHAR}) {
        m_pRows->Bind(type, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_TAB) {
                event.Skip();
            } else if (event.GetEventType() == wxEVT_KEY_DOWN && WxMenuKeys::OpensMenu(event)) {
                WxMenuKeys::OfferToMenuBar(*m_pRows);
            }
        });
    }
    // The focus is shown only on a row in view, so it is settled as the rows are painted.
    m_pRows->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        ShowFocusInView();
        event.Skip();
    });
    Bind(wxEVT_LIST_COL_END_DRAG, &WxListReportDisplay::OnColumnDragged, this);
    // The header's and the rows' heights are final once the control has its size.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] {
            if (IsShown()) {
                ReportMetrics();
            }
        });
    });
}

void WxListReportDisplay::Activate(DWORD /*nType*/) {
    ShowColumns();
    ShowAppearance();
    ShowRows();
    ReportMetrics();
    ReportScrollOrigin();
}

void WxListReportDisplay::ShowRows() {
    ForgetShownFocus();
    SetItemCount(m_list.GetItemCount());
    Refresh();
}

void WxListReportDisplay::RefreshRows(int nFirst, int nLast) {
    const long nCount = GetItemCount();
    if (nFirst < nCount) {
        RefreshItems(nFirst, std::min<long>(nLast, nCount - 1));
    }
}

void WxListReportDisplay::ForgetShownFocus() {
    // The row numbers may have moved; and the control would otherwise move a focus past its new
    // end onto the last row, reading that row's texts.
    if (m_nShownFocus >= 0) {
        SetItemState(m_nShownFocus, 0, wxLIST_STATE_FOCUSED);
        m_nShownFocus = -1;
    }
}

void WxListReportDisplay::ShowFocusInView() {
    long nFocus = m_list.GetNextItem(-1, LVNI_FOCUSED);
    if (nFocus >= GetItemCount()) {
        nFocus = -1;  // the control has not heard of the row yet
    }
    if (nFocus >= 0) {
        const long nTop = GetTopItem();
        if (nFocus < nTop || nFocus > nTop + GetCountPerPage()) {
            nFocus = -1;
        }
    }
    if (nFocus == m_nShownFocus) {
        return;
    }
    if (nFocus >= 0) {
        SetItemState(nFocus, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        m_nShownFocus = nFocus;
    } else {
        ForgetShownFocus();
    }
}

void WxListReportDisplay::ShowColumns() {
    const int nCount = m_list.GetColumnCount();
    while (GetColumnCount() > nCount) {
        DeleteColumn(GetColumnCount() - 1);
    }
    m_subItems.clear();
    for (int i = 0; i < nCount; ++i) {
        LVCOLUMN column;
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        m_list.GetColumn(i, &column);
        m_subItems.push_back(column.iSubItem);
        wxListItem item;
        item.SetText(WxText::FromText(column.strText));
        item.SetAlign(Align(column.fmt));
        item.SetWidth(column.cx);
        if (i < GetColumnCount()) {
            SetColumn(i, item);
        } else {
            InsertColumn(i, item);
        }
    }
}

void WxListReportDisplay::OnColumnDragged(wxListEvent& event) {
    event.Skip();
    const int nColumn = event.GetColumn();
    // The new width is in place once the header has finished with the drag.
    CallAfter([this, nColumn] {
        if (nColumn >= 0 && nColumn < GetColumnCount() &&
            GetColumnWidth(nColumn) != m_list.GetColumnWidth(nColumn)) {
            m_list.SetColumnWidth(nColumn, GetColumnWidth(nColumn));
        }
    });
}

void WxListReportDisplay::ShowAppearance() {
    const wxColour text = WxListColours::ToColour(m_list.GetTextColor());
    SetBackgroundColour(WxListColours::ToColour(m_list.GetBkColor()));
    SetForegroundColour(text);
    const COLORREF crTextBack = m_list.GetTextBkColor();
    m_bUseAttr = WxListColours::HasOwnColour(crTextBack);
    m_attr = wxItemAttr(text, WxListColours::ToColour(crTextBack), wxNullFont);
    m_selectedAttr = wxItemAttr(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT),
                                wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), wxNullFont);

    WxListImages images;
    images.Load(m_list.GetImageList(LVSIL_SMALL));
    AssignImageList(images.GetCount() > 0 ? images.MakeImageList() : nullptr, wxIMAGE_LIST_SMALL);
    Refresh();
}

void WxListReportDisplay::ScrollIntoView(int nItem) {
    if (nItem >= 0 && nItem < GetItemCount()) {
        EnsureVisible(nItem);
        ReportScrollOrigin();
    }
}

void WxListReportDisplay::ReportScrollOrigin() {
    int x = 0;
    int y = 0;
    int nUnitX = 0;
    int nUnitY = 0;
    GetViewStart(&x, &y);
    GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
    m_list.SetScrollOrigin(CPoint(x * nUnitX, y * nUnitY));
}

void WxListReportDisplay::ReportMetrics() {
    ListMetrics metrics = m_list.GetMetrics();
    // The control knows where its first row starts and how high rows are once it has a row to
    // measure; the first row starts a pixel below the header.
    const long nCount = GetItemCount();
    if (nCount == 0) {
        SetItemCount(1);
    }
    wxRect row;
    if (GetItemRect(0, row) && row.height > 0) {
        int x = 0;
        int y = 0;
        int nUnitX = 0;
        int nUnitY = 0;
        GetViewStart(&x, &y);
        GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
        metrics.nHeaderHeight = row.y + y * nUnitY;
        metrics.nRowHeight = row.height;
    }
    if (nCount == 0) {
        SetItemCount(0);
    }
    m_list.SetMetrics(metrics);
}

void WxListReportDisplay::OnClick(wxMouseEvent& event, UINT message) {
    int nFlags = 0;
    const long nRow = HitTest(event.GetPosition(), nFlags);
    ReportScrollOrigin();
    const wxPoint offset = m_pRows->GetPosition();
    const CPoint point(event.GetX() + offset.x, event.GetY() + offset.y);
    m_input.SendClick(
        message, event,
        m_input.PointHitting(nRow == wxNOT_FOUND ? -1 : static_cast<int>(nRow), point));
}

wxString WxListReportDisplay::OnGetItemText(long item, long column) const {
    const auto nColumn = static_cast<size_t>(column);
    const int nSubItem =
        nColumn < m_subItems.size() ? m_subItems[nColumn] : static_cast<int>(column);
    return WxText::FromText(m_list.GetItemText(static_cast<int>(item), nSubItem));
}

int WxListReportDisplay::OnGetItemImage(long item) const {
    const wxImageList* pImages = GetImageList(wxIMAGE_LIST_SMALL);
    const int nImage = m_list.GetItemImage(static_cast<int>(item));
    return pImages != nullptr && nImage >= 0 && nImage < pImages->GetImageCount() ? nImage : -1;
}

wxItemAttr* WxListReportDisplay::OnGetItemAttr(long item) const {
    if (m_list.GetItemState(static_cast<int>(item), LVIS_SELECTED) != 0) {
        return const_cast<wxItemAttr*>(&m_selectedAttr);
    }
    return m_bUseAttr ? const_cast<wxItemAttr*>(&m_attr) : nullptr;
}
