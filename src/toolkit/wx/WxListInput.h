#pragma once
// Hands what the user does with a list's display to the framework, which owns the selection
// and the focus: a click becomes the mouse message of the window the list is, at a point in
// the list's client coordinates, and the changes it made are sent back to the display at once.
#include <memory>

#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"

class CListCtrl;
class CWnd;
class wxMouseEvent;

class WxListInput {
  public:
    WxListInput(CWnd& window, CListCtrl& list) : m_window(window), m_list(list) {}
    ~WxListInput() { *m_pAlive = false; }
    WxListInput(const WxListInput&) = delete;
    WxListInput& operator=(const WxListInput&) = delete;

    // message is WM_LBUTTONDOWN, WM_LBUTTONDBLCLK or WM_RBUTTONDOWN.
    void SendClick(UINT message, const wxMouseEvent& event, CPoint point);

    // The pointer moved over the list: the list, then its parents, may set the cursor, and the
    // main frame counts the records there.
    void SendMouseMoved();

    // A point of the list's client area that hits nItem (-1: no row) in the list's own
    // layout: ptNear when it does, else the middle of the row (or a point of no row).
    CPoint PointHitting(int nItem, CPoint ptNear) const;

  private:
    CWnd& m_window;
    CListCtrl& m_list;
    // Whether this object still exists: what a click starts may close the list's window.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
