/*
 * Keeps a wx widget in step with a framework window and turns what the user does to the widget
 * into framework calls and messages. State flows out through Attach, which copies all of it once,
 * and OnChanged, which copies the parts named by the change bits; both hold an Applying meanwhile.
 * Input flows back through the focus and mouse handlers, and the focus handler stays quiet while
 * an Applying is alive, so the two directions do not feed each other. The widget pointer is null
 * before Attach and again once wx has destroyed the widget.
 */
#include "toolkit/wx/WxWindowPeer.h"

#include <utility>

#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/print/CFont.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CDialog.h"
#include "toolkit/wx/WxFonts.h"

WxWindowPeer::WxWindowPeer(CWnd& wnd) : m_wnd(wnd) {}

WxWindowPeer::~WxWindowPeer() {
    if (m_pWidget != nullptr) {
        // Unbound first, since the widget's destroy event may arrive when this peer is already
        // gone and would then call into a dead object.
        m_pWidget->Unbind(wxEVT_DESTROY, &WxWindowPeer::OnWidgetDestroyed, this);
        m_pWidget->Destroy();
    }
}

wxWindow* WxWindowPeer::WidgetOf(const CWnd* pWnd) {
    const WxWindowPeer* pPeer = PeerOf(pWnd);
    return pPeer == nullptr ? nullptr : pPeer->GetWidget();
}

WxWindowPeer* WxWindowPeer::PeerOf(const CWnd* pWnd) {
    // The cast gives null both for a window without a peer and for a peer of another kind, so
    // callers have one case to test.
    return pWnd == nullptr ? nullptr : dynamic_cast<WxWindowPeer*>(pWnd->GetPeer());
}

void WxWindowPeer::Attach(wxWindow* pWidget) {
    m_pWidget = pWidget;
    {
        Applying applying(*this);
        ApplyRect();
        ApplyText();
        m_pWidget->Enable(m_wnd.IsWindowEnabled() != FALSE);
        ApplyVisible();
    }
    // Bound after the first copy, so focus events raised during it do not reach this peer's
    // handler.
    m_pWidget->Bind(wxEVT_DESTROY, &WxWindowPeer::OnWidgetDestroyed, this);
    m_pWidget->Bind(wxEVT_SET_FOCUS, &WxWindowPeer::OnWidgetFocused, this);
    m_pWidget->Bind(wxEVT_MOTION, &WxWindowPeer::OnMouseMoved, this);
}

void WxWindowPeer::OnChanged(DWORD dwChanges) {
    if (m_pWidget == nullptr) {
        return;
    }
    Applying applying(*this);
    if (dwChanges & WindowChange::rect) {
        ApplyRect();
    }
    if (dwChanges & WindowChange::text) {
        ApplyText();
    }
    if (dwChanges & WindowChange::enabled) {
        m_pWidget->Enable(m_wnd.IsWindowEnabled() != FALSE);
    }
    ApplyOwnChanges(dwChanges);
    if (dwChanges & WindowChange::visible) {
        ApplyVisible();
    }
    // Must follow ApplyVisible, because ApplyFocus passes over a widget that is not on the screen.
    // The visible bit counts too: a window given the focus while hidden passes it to its widget
    // here, once shown.
    if (dwChanges & (WindowChange::focus | WindowChange::visible)) {
        ApplyFocus();
    }
    if (dwChanges & WindowChange::invalidate) {
        m_pWidget->Refresh();
    }
    if (dwChanges & WindowChange::update) {
        m_pWidget->Update();
    }
}

wxFont WxWindowPeer::ControlFont() const {
    if (const CFont* pFont = m_wnd.GetFont(); pFont != nullptr && pFont->IsCreated()) {
        // Tenths of a point are rounded to whole points: 95 gives (95 + 5) / 10 = 10, and 94 gives
        // 9.
        return WxFonts::Make(pFont->GetFaceName(), (pFont->GetPointSizeTenths() + 5) / 10);
    }
    const auto* pDialog = dynamic_cast<const CDialog*>(m_wnd.GetTopLevelParent());
    if (pDialog != nullptr && pDialog->GetTemplate() != nullptr) {
        const DialogTemplate& dialogTemplate = *pDialog->GetTemplate();
        return WxFonts::Make(AfxResourceText(dialogTemplate.pszFontFace),
                             dialogTemplate.nPointSize);
    }
    return WxFonts::Make(CString(), 0);
}

BOOL WxWindowPeer::Pump(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{&m_wnd, message, wParam, lParam};
    return AfxPumpMessage(msg);
}

void WxWindowPeer::ApplyRect() {
    CRect rect;
    m_wnd.GetWindowRect(&rect);
    // A window with a parent but without WS_CHILD keeps its screen coordinates.
    if (CWnd* pParent = m_wnd.GetParent(); pParent != nullptr && (m_wnd.GetStyle() & WS_CHILD)) {
        pParent->ScreenToClient(&rect);
    }
    m_pWidget->SetSize(rect.left, rect.top, rect.Width(), rect.Height(), wxSIZE_FORCE);
}

void WxWindowPeer::ApplyVisible() {
    m_pWidget->Show((m_wnd.GetStyle() & WS_VISIBLE) != 0);
}

void WxWindowPeer::ApplyFocus() {
    if (CWnd::GetFocus() == &m_wnd && m_pWidget->IsShownOnScreen() &&
        wxWindow::FindFocus() != m_pWidget) {
        m_pWidget->SetFocus();
    }
}

void WxWindowPeer::OnWidgetDestroyed(wxWindowDestroyEvent& event) {
    event.Skip();
    // Destroy events travel up from child widgets as well, so only the widget's own event may
    // clear the pointer.
    if (event.GetEventObject() == m_pWidget) {
        m_pWidget = nullptr;
    }
}

// The user clicked into the widget or wx moved the focus: the framework's focus follows.
void WxWindowPeer::OnWidgetFocused(wxFocusEvent& event) {
    event.Skip();
    // When ApplyFocus set the widget's focus, the framework's focus is already on this window, and
    // the comparison ends the round trip here.
    if (!IsApplying() && !s_bFocusReportsHeld && CWnd::GetFocus() != &m_wnd &&
        m_wnd.IsWindowCreated()) {
        m_wnd.SetFocus();
    }
}

void WxWindowPeer::OnMouseMoved(wxMouseEvent& event) {
    event.Skip();
    // The handlers may destroy the window and with it this peer: only locals from here on.
    CWnd* pWnd = &m_wnd;
    const bool bForward = ForwardsMouseMoves();
    if (!pWnd->IsWindowCreated()) {
        return;
    }
    // Left button with Shift held gives MK_LBUTTON | MK_SHIFT, that is 1 | 4 = 5.
    UINT nFlags = 0;
    for (const auto& [bDown, nFlag] : {std::pair{event.LeftIsDown(), UINT{MK_LBUTTON}},
                                       std::pair{event.RightIsDown(), UINT{MK_RBUTTON}},
                                       std::pair{event.ShiftDown(), UINT{MK_SHIFT}},
                                       std::pair{event.ControlDown(), UINT{MK_CONTROL}}}) {
        nFlags |= bDown ? nFlag : 0u;
    }
    // The window under the pointer, then its parents, may set the cursor; the main frame
    // counts the records there.
    pWnd->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(pWnd),
                      MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    if (bForward && pWnd->IsWindowCreated()) {
        MSG msg{pWnd, WM_MOUSEMOVE, nFlags, CPoint(event.GetX(), event.GetY()).ToLParam()};
        AfxPumpMessage(msg);
    }
}
