/*
 * Draws a list's items in a scrolled window and passes mouse input on to WxListInput. Items,
 * states, colours and geometry are read from the CListCtrl at each draw; only the layout type and
 * the converted pictures are kept here. The list's rectangles depend on the scroll origin, so
 * methods that use them first call ReportScrollOrigin. Activate prepares metrics, pictures and
 * scroll range for a layout, and later changes arrive through the Show and Refresh methods.
 */
#include "toolkit/wx/WxListIconDisplay.h"

#include <algorithm>
#include <vector>

#include "toolkit/wx/WxListColours.h"
#include "toolkit/wx/WxNoInputMethod.h"
#include "toolkit/wx/WxText.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace {

wxRect ToWxRect(const CRect& rect) {
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The width is kept beside the text so that DrawItem can centre the line and size its background
// without measuring again.
struct LabelLine {
    wxString text;
    int nWidth;
};

// The label's lines as they fit the width: the icon layout wraps onto a second line, the
// others keep one; what does not fit ends in an ellipsis. The label is measured once.
std::vector<LabelLine> LabelLines(wxDC& dc, const wxString& label, int nWidth, int nMaxLines) {
    wxArrayInt extents;  // extents[k]: the width of the first k + 1 characters
    if (!label.empty()) {
        dc.GetPartialTextExtents(label, extents);
    }
    std::vector<LabelLine> lines;
    size_t nStart = 0;
    int nStartX = 0;
    // Fills every line but the last, and stops early when the rest fits. With characters 10 wide,
    // a width of 25 and two lines, "abcde" gives "ab" (20); the remaining "cde" (30) is too wide
    // and is shortened below. With one line allowed the loop doesn't run.
    while (static_cast<int>(lines.size()) + 1 < nMaxLines && nStart < extents.size()) {
        size_t nEnd = nStart;
        while (nEnd < extents.size() && extents[nEnd] - nStartX <= nWidth) {
            ++nEnd;
        }
        if (nEnd == extents.size()) {
            break;
        }
        // A line takes at least one character even if it is wider than the label; otherwise nEnd
        // could equal nStart, and extents[nEnd - 1] would be read before the array's start.
        nEnd = std::max(nEnd, nStart + 1);
        lines.push_back({label.Mid(nStart, nEnd - nStart), extents[nEnd - 1] - nStartX});
        nStartX = extents[nEnd - 1];
        nStart = nEnd;
    }
    const wxString rest = label.Mid(nStart);
    const int nRestWidth = extents.empty() ? 0 : extents.back() - nStartX;
    // An empty label ends here too, as one empty line of width 0, so the result has at least one
    // line.
    if (nRestWidth <= nWidth) {
        lines.push_back({rest, nRestWidth});
    } else {
        const wxString shortened = wxControl::Ellipsize(rest, dc, wxELLIPSIZE_END, nWidth);
        lines.push_back({shortened, dc.GetTextExtent(shortened).x});
    }
    return lines;
}

}  // namespace

// The list and the input are held by reference and must outlive the window's use of them.
WxListIconDisplay::WxListIconDisplay(wxWindow* pParent, long nBorder, CListCtrl& list,
                                     WxListInput& input)
    : wxScrolledCanvas(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | nBorder | wxWANTS_CHARS),
      m_list(list),
      m_input(input) {
    // wxAutoBufferedPaintDC requires this style; OnPaint fills the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The list takes no text: its keys and the menus' letters are never an input method's.
    WxNoInputMethod::Apply(*this);
    SetScrollRate(kScrollUnit, kScrollUnit);
    // Arrow keys belong to the framework (they move the selection), not to scrolling.
    DisableKeyboardScrolling();
    Bind(wxEVT_PAINT, &WxListIconDisplay::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipping lets the scrolled window do its own handling of the new size as well.
        event.Skip();
        UpdateContentSize();
        Refresh();
    });
    // The focused item is outlined only while the window has the focus.
    for (const auto& type : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS}) {
        Bind(type, [this](wxFocusEvent& event) {
            event.Skip();
            Refresh();
        });
    }
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        m_input.SendMouseMoved();
        event.Skip();
    });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnClick(event, WM_LBUTTONDOWN); });
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { OnClick(event, WM_LBUTTONDBLCLK); });
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) { OnClick(event, WM_RBUTTONDOWN); });
}

// The type is stored first because ShowAppearance chooses the image list by it, and the metrics
// are set before UpdateContentSize asks the layout for its extent.
void WxListIconDisplay::Activate(DWORD nType) {
    m_nType = nType & LVS_TYPEMASK;
    ListMetrics metrics = m_list.GetMetrics();
    metrics.nTextHeight = GetCharHeight();
    // Room for the icon, two text lines and the gaps: a text height of 16 gives kLargeIcon + 42.
    metrics.nIconCellHeight = 2 + ListLayout::kLargeIcon + 4 + 2 * metrics.nTextHeight + 4;
    m_list.SetMetrics(metrics);
    // Each layout starts at the top left, as a freshly arranged list does.
    Scroll(0, 0);
    ReportScrollOrigin();
    ShowAppearance();
    UpdateContentSize();
}

void WxListIconDisplay::ShowRows() {
    UpdateContentSize();
    Refresh();
}

// Only rows both changed and in view are visited: for changes in 3 to 40 with 10 to 25 visible,
// the loop covers 10 to 25. If none is in view, the rectangle stays empty and nothing is redrawn.
void WxListIconDisplay::RefreshRows(int nFirst, int nLast) {
    ReportScrollOrigin();
    const ListLayout layout = m_list.GetLayout();
    const auto [nShownFirst, nShownLast] = layout.GetVisibleRange(m_list.GetItemCount());
    wxRect changed;
    for (int i = std::max(nFirst, nShownFirst); i <= std::min(nLast, nShownLast); ++i) {
        changed.Union(ToWxRect(layout.GetItemRect(i, LVIR_BOUNDS)));
    }
    if (!changed.IsEmpty()) {
        RefreshRect(changed);
    }
}

void WxListIconDisplay::ShowAppearance() {
    m_images.Load(m_list.GetImageList(IsIconLayout() ? LVSIL_NORMAL : LVSIL_SMALL));
    SetBackgroundColour(WxListColours::ToColour(m_list.GetBkColor()));
    Refresh();
}

void WxListIconDisplay::UpdateContentSize() {
    const CSize content = m_list.GetLayout().GetContentSize(m_list.GetItemCount());
    SetVirtualSize(content.cx, content.cy);
    // A new virtual size can move the scroll position, for instance when the content shrinks, so
    // the list is told again.
    ReportScrollOrigin();
}

void WxListIconDisplay::ReportScrollOrigin() {
    const wxPoint start = GetViewStart();
    // GetViewStart counts scroll units, not pixels: a start of 3 means 24 pixels.
    m_list.SetScrollOrigin(CPoint(start.x * kScrollUnit, start.y * kScrollUnit));
}

void WxListIconDisplay::ScrollIntoView(int nItem) {
    if (nItem < 0 || nItem >= m_list.GetItemCount()) {
        return;
    }
    ReportScrollOrigin();
    const CPoint origin = m_list.GetScrollOrigin();
    const CRect bounds = m_list.GetLayout().GetItemRect(nItem, LVIR_BOUNDS);
    const wxSize client = GetClientSize();
    // The distance to move so that the item's edges come inside the client area.
    auto shift = [](int nLow, int nHigh, int nSize) {
        // An edge before the window's start gives a negative move. Past the end, the move is the
        // overhang, limited so that the start stays visible: in a window of 100, an item from 90
        // to 130 moves 30, while one from 20 to 180 moves 20 and shows its beginning.
        if (nLow < 0) {
            return nLow;
        }
        return nHigh > nSize ? std::min(nHigh - nSize, nLow) : 0;
    };
    const int x = origin.x + shift(bounds.left, bounds.right, client.x);
    const int y = origin.y + shift(bounds.top, bounds.bottom, client.y);
    // Scroll takes whole units, and rounding up keeps the far edge in view: a target of 30 pixels
    // becomes 4 units, or 32 pixels, where 3 units would leave 6 pixels hidden.
    Scroll((x + kScrollUnit - 1) / kScrollUnit, (y + kScrollUnit - 1) / kScrollUnit);
    ReportScrollOrigin();
    Refresh();
}

void WxListIconDisplay::OnPaint(wxPaintEvent& /*event*/) {
    // The context isn't shifted for scrolling, because the item rectangles already include the
    // scroll origin; shifting it too would count the offset twice.
    wxAutoBufferedPaintDC dc(this);
    Draw(dc, GetUpdateRegion().GetBox());
}

void WxListIconDisplay::Draw(wxDC& dc) {
    Draw(dc, wxRect(GetClientSize()));
}

void WxListIconDisplay::Draw(wxDC& dc, const wxRect& area) {
    ReportScrollOrigin();
    dc.SetBackground(wxBrush(WxListColours::ToColour(m_list.GetBkColor())));
    dc.Clear();
    // LabelLines measures with this context, so the font must be set before any item is drawn.
    dc.SetFont(GetFont());
    const ListLayout layout = m_list.GetLayout();
    const auto [nFirst, nLast] = layout.GetVisibleRange(m_list.GetItemCount());
    for (int i = nFirst; i <= nLast; ++i) {
        if (ToWxRect(layout.GetItemRect(i, LVIR_BOUNDS)).Intersects(area)) {
            DrawItem(dc, layout, i);
        }
    }
}

void WxListIconDisplay::DrawItem(wxDC& dc, const ListLayout& layout, int nItem) {
    const wxBitmap& bitmap = m_images.Get(m_list.GetItemImage(nItem));
    // An item without a picture gets an invalid bitmap; its label is still drawn.
    if (bitmap.IsOk()) {
        const wxRect icon = ToWxRect(layout.GetItemRect(nItem, LVIR_ICON));
        dc.DrawBitmap(bitmap, icon.x + (icon.width - bitmap.GetWidth()) / 2,
                      icon.y + (icon.height - bitmap.GetHeight()) / 2, true);
    }
    const wxRect label = ToWxRect(layout.GetItemRect(nItem, LVIR_LABEL));
    // A single-line label uses its full height as the line height, which centres the text
    // vertically in it.
    const int nLineHeight = IsIconLayout() ? m_list.GetMetrics().nTextHeight : label.height;
    const std::vector<LabelLine> lines =
        LabelLines(dc, WxText::FromText(m_list.GetItemText(nItem, 0)), label.width - 4,
                   IsIconLayout() ? 2 : 1);

    int nWidest = 0;
    for (const LabelLine& line : lines) {
        nWidest = std::max(nWidest, line.nWidth);
    }
    // The icon layout centres its lines under the icon; the others start at the label's left.
    const int nBackWidth = std::min(nWidest + 4, label.width);
    // With a label at 10, 70 wide, and a widest line of 40, the background is 44 wide and starts
    // at 23; the text starts at 25, leaving the 2-pixel margin that the width passed to LabelLines
    // reserved on each side.
    const int nBackLeft = IsIconLayout() ? label.x + (label.width - nBackWidth) / 2 : label.x;
    const wxRect back(nBackLeft, label.y, nBackWidth,
                      std::min(label.height, nLineHeight * static_cast<int>(lines.size())));

    const bool bSelected = m_list.GetItemState(nItem, LVIS_SELECTED) != 0;
    const COLORREF crTextBack = m_list.GetTextBkColor();
    // Selection takes precedence over the list's own text background; with neither, the background
    // already cleared shows through.
    if (bSelected || WxListColours::HasOwnColour(crTextBack)) {
        const wxColour fill = bSelected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                                        : WxListColours::ToColour(crTextBack);
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(back);
    }
    dc.SetTextForeground(bSelected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                   : WxListColours::ToColour(m_list.GetTextColor()));
    // The clip lasts until the method returns, so it bounds the focus outline as well as the text.
    wxDCClipper clip(dc, label);
    const int nTextTop = (nLineHeight - dc.GetCharHeight()) / 2;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int x = IsIconLayout() ? label.x + (label.width - lines[k].nWidth) / 2 : label.x + 2;
        dc.DrawText(lines[k].text, x, back.y + static_cast<int>(k) * nLineHeight + nTextTop);
    }
    if (m_list.GetItemState(nItem, LVIS_FOCUSED) != 0 && HasFocus()) {
        wxRendererNative::Get().DrawFocusRect(this, dc, back);
    }
}

void WxListIconDisplay::OnClick(wxMouseEvent& event, UINT message) {
    // The user may have scrolled since the last report, and the framework's hit test must use the
    // position on the screen.
    ReportScrollOrigin();
    m_input.SendClick(message, event, CPoint(event.GetX(), event.GetY()));
}
