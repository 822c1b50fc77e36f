/*
 * Turns wx mouse events into framework messages for the list's window, and finds points that the
 * list's own hit test assigns to a given row. SendClick dispatches the message synchronously, then
 * flushes the resulting changes to the display.
 */
#include "toolkit/wx/WxListInput.h"

#include <cstdint>
#include <limits>

#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/list/CListCtrl.h"

#include <wx/event.h>

namespace {

UINT KeyFlags(UINT message, const wxMouseEvent& event) {
    // Any message other than WM_RBUTTONDOWN counts as the left button, which covers the double
    // click.
    UINT nFlags = message == WM_RBUTTONDOWN ? UINT{MK_RBUTTON} : UINT{MK_LBUTTON};
    if (event.ShiftDown()) {
        nFlags |= MK_SHIFT;
    }
    if (event.ControlDown()) {
        nFlags |= MK_CONTROL;
    }
    return nFlags;
}

// Mouse messages carry 16-bit coordinates.
bool FitsMessage(CPoint point) {
    constexpr int nMin = std::numeric_limits<std::int16_t>::min();
    constexpr int nMax = std::numeric_limits<std::int16_t>::max();
    return point.x >= nMin && point.x <= nMax && point.y >= nMin && point.y <= nMax;
}

}  // namespace

void WxListInput::SendClick(UINT message, const wxMouseEvent& event, CPoint point) {
    MSG msg;
    msg.pWnd = &m_window;
    msg.message = message;
    msg.wParam = KeyFlags(message, event);
    msg.lParam = point.ToLParam();
    // The handlers may destroy this object during the dispatch. The local copy keeps the flag
    // readable afterwards, when m_pAlive itself may be gone.
    const std::shared_ptr<bool> pAlive = m_pAlive;
    AfxPumpMessage(msg);
    // The selection changed in the model: show it now, not at the next idle time.
    if (*pAlive) {
        m_list.FlushChanges();
    }
}

CPoint WxListInput::PointHitting(int nItem, CPoint ptNear) const {
    if (FitsMessage(ptNear) && m_list.HitTest(ptNear) == nItem) {
        return ptNear;
    }
    if (nItem >= 0) {
        CRect bounds;
        m_list.GetItemRect(nItem, &bounds, LVIR_BOUNDS);
        const CPoint middle = bounds.CenterPoint();
        // The middle is tested too, since a row's bounds may include places that don't hit it.
        if (FitsMessage(middle) && m_list.HitTest(middle) == nItem) {
            return middle;
        }
    }
    // Left of every row, above every row: no row in any layout.
    return CPoint(-1, -1);
}

void WxListInput::SendMouseMoved() {
    if (m_window.IsWindowCreated()) {
        // The low word carries the hit-test code and the high word the mouse message that caused
        // it.
        m_window.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(&m_window),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
}
