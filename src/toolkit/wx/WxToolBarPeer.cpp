/*
 * Draws a toolbar on a plain window and turns the mouse on it into framework messages. Images are
 * cut from the bar's bitmap when the peer is made or the bitmap changes, while OnPaint asks the
 * framework for the buttons' places and states at each paint. Pressing and releasing first update
 * m_nPressed, which only steers the drawing, then pump the message, and the framework decides what
 * the click does.
 */
#include "toolkit/wx/WxToolBarPeer.h"

#include "framework/ui/commands/MessagePump.h"
#include "toolkit/wx/WxImages.h"
#include "toolkit/wx/WxText.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace {

// Light above and left, dark below and right (raised); the other way round (sunken).
void DrawEdge(wxDC& dc, const CRect& rect, bool bSunken) {
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    // The rectangle ends one past its last pixel, and wx leaves a line's end point undrawn. For 0
    // to 23, right is 22: the top line covers 0 to 21, and the bottom line needs right + 1 to
    // reach the corner at 22.
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    dc.SetPen(wxPen(bSunken ? dark : light));
    dc.DrawLine(rect.left, rect.top, right, rect.top);
    dc.DrawLine(rect.left, rect.top, rect.left, bottom);
    dc.SetPen(wxPen(bSunken ? light : dark));
    dc.DrawLine(rect.left, bottom, right + 1, bottom);
    dc.DrawLine(right, rect.top, right, bottom);
}

}  // namespace

WxToolBarPeer::WxToolBarPeer(CToolBar& toolBar) : WxWindowPeer(toolBar), m_toolBar(toolBar) {
    auto* pBar = new wxWindow(ParentWidget(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    // wxAutoBufferedPaintDC requires this style, and OnPaint then has to fill the whole background
    // itself.
    pBar->SetBackgroundStyle(wxBG_STYLE_PAINT);
    Attach(pBar);
    ApplyPictures();
    pBar->Bind(wxEVT_PAINT, &WxToolBarPeer::OnPaint, this);
    pBar->Bind(wxEVT_LEFT_DOWN, &WxToolBarPeer::OnLeftDown, this);
    pBar->Bind(wxEVT_LEFT_UP, &WxToolBarPeer::OnLeftUp, this);
    pBar->Bind(wxEVT_LEAVE_WINDOW, &WxToolBarPeer::OnLeft, this);
}

void WxToolBarPeer::ApplyOwnChanges(DWORD dwChanges) {
    if (dwChanges & (WindowChange::content | WindowChange::style)) {
        ApplyPictures();
        ApplyToolTip();
        GetWidget()->Refresh();
    }
}

void WxToolBarPeer::ApplyPictures() {
    const BitmapResource* pStrip = m_toolBar.GetBitmap();
    // Bitmaps are told apart by address, so an update that keeps the bitmap cuts nothing anew.
    if (pStrip == m_pPicturesOf) {
        return;
    }
    m_pPicturesOf = pStrip;
    m_pictures.clear();
    m_greyed.clear();
    if (pStrip == nullptr) {
        return;
    }
    const CSize image = m_toolBar.GetImageSize();
    // Only whole images count: a 70-pixel strip of 16-pixel images gives 4, as a fifth would need
    // 80.
    for (int i = 0; (i + 1) * image.cx <= pStrip->nWidth; ++i) {
        m_pictures.push_back(WxImages::StripPicture(*pStrip, i, image.cx, image.cy));
        m_greyed.push_back(m_pictures.back().ConvertToDisabled());
    }
}

void WxToolBarPeer::ApplyToolTip() {
    const CString& strTip = m_toolBar.GetToolTipText();
    if (strTip.IsEmpty()) {
        GetWidget()->UnsetToolTip();
    } else if (GetWidget()->GetToolTipText() != WxText::FromText(strTip)) {
        GetWidget()->SetToolTip(WxText::FromText(strTip));
    }
}

void WxToolBarPeer::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(GetWidget());
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const CSize image = m_toolBar.GetImageSize();
    for (int i = 0; i < m_toolBar.GetCount(); ++i) {
        UINT nID = 0;
        UINT nStyle = 0;
        int iImage = 0;
        m_toolBar.GetButtonInfo(i, nID, nStyle, iImage);
        CRect rect;
        m_toolBar.GetItemRect(i, &rect);
        if (nStyle & TBBS_SEPARATOR) {
            // A 2-pixel groove in the middle: for a separator from 23 to 31, x is 26, with the
            // dark line at 26 and the light one at 27.
            const int x = (rect.left + rect.right) / 2 - 1;
            DrawEdge(dc, CRect(x, rect.top + 2, x + 2, rect.bottom - 2), true);
            continue;
        }
        const bool bEnabled = m_toolBar.IsButtonEnabled(i) != FALSE;
        // A checked button stays sunken even when disabled; a press shows only on an enabled one.
        const bool bSunken = m_toolBar.GetButtonCheck(i) != 0 || (bEnabled && i == m_nPressed);
        if (bSunken) {
            DrawEdge(dc, rect, true);
        } else if (bEnabled && i == m_toolBar.GetHotItem()) {
            DrawEdge(dc, rect, false);
        }
        if (iImage < 0 || iImage >= static_cast<int>(m_pictures.size())) {
            continue;
        }
        // A 16-pixel image on a 23-pixel button starts 3 pixels in, and 4 when sunken.
        const int nShift = bSunken ? 1 : 0;
        dc.DrawBitmap(bEnabled ? m_pictures[iImage] : m_greyed[iImage],
                      rect.left + (rect.Width() - image.cx) / 2 + nShift,
                      rect.top + (rect.Height() - image.cy) / 2 + nShift, true);
    }
}

// Not skipped: wx would give the bar the keyboard focus, which a toolbar never takes; the
// focus stays where it was (the list) while the button's command runs and after it.
void WxToolBarPeer::OnLeftDown(wxMouseEvent& event) {
    const CPoint point(event.GetX(), event.GetY());
    m_nPressed = m_toolBar.HitTest(point);
    GetWidget()->Refresh();
    Pump(WM_LBUTTONDOWN, MK_LBUTTON, point.ToLParam());
}

void WxToolBarPeer::OnLeftUp(wxMouseEvent& event) {
    event.Skip();
    const CPoint point(event.GetX(), event.GetY());
    m_nPressed = -1;
    GetWidget()->Refresh();
    // The command may do anything, closing the window included: nothing after this.
    Pump(WM_LBUTTONUP, 0, point.ToLParam());
}

// The pointer left the bar: no button is under it any more.
void WxToolBarPeer::OnLeft(wxMouseEvent& event) {
    event.Skip();
    // Coming back with the mouse button still held does not sink the button again, since only
    // OnLeftDown sets an index here.
    m_nPressed = -1;
    Pump(WM_MOUSEMOVE, 0, CPoint(-1, -1).ToLParam());
}
