// The headless toolkit's windows, timers, keys and menus, and the input steps a test queues
// for the main window.
#include <stdexcept>
#include <string>

#include "framework/base/CodePage.h"
#include "framework/ui/commands/MessagePump.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/windows/CMenu.h"
#include "framework/ui/windows/CToolBar.h"
#include "framework/ui/windows/CWnd.h"
#include "toolkit/headless/HeadlessPeer.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// Multiplies before dividing so that the fraction is cut off only once: 12 pixels at 10 points
// give 120 / 9 = 13, while 10 / 9 first would give 12. A size of zero or below counts as the
// default size.
int Scaled(int nPixels, int nPointSize) {
    const int nPoints = nPointSize > 0 ? nPointSize : HeadlessToolkit::kDefaultPointSize;
    return nPixels * nPoints / HeadlessToolkit::kDefaultPointSize;
}

LPARAM PointParam(CPoint point) {
    return point.ToLParam();
}

// Searches depth first, testing a toolbar itself before the windows inside it. nIndex is the
// button's index only when a bar is returned; after a miss it may hold a negative result from the
// last bar tried.
CToolBar* FindToolBarWith(const CWnd& wnd, UINT nID, int& nIndex) {
    for (CWnd* pChild : wnd.GetChildren()) {
        if (auto* pBar = dynamic_cast<CToolBar*>(pChild)) {
            nIndex = pBar->CommandToIndex(nID);
            if (nIndex >= 0) {
                return pBar;
            }
        }
        if (CToolBar* pFound = FindToolBarWith(*pChild, nID, nIndex)) {
            return pFound;
        }
    }
    return nullptr;
}

// The character a key gives without Alt: letters follow Shift, Ctrl gives control codes.
int CharacterOf(UINT nVirtKey, BYTE fModifiers) {
    const bool bShift = (fModifiers & FSHIFT) != 0;
    if (nVirtKey >= 'A' && nVirtKey <= 'Z') {
        // Ctrl wins over Shift: Ctrl+A gives 1 and Ctrl+Z gives 26, with or without Shift.
        if ((fModifiers & FCONTROL) != 0) {
            return static_cast<int>(nVirtKey - 'A' + 1);
        }
        return static_cast<int>(bShift ? nVirtKey : nVirtKey - 'A' + 'a');
    }
    // For keys other than letters, 0 means that PressKey() sends no WM_CHAR, so Ctrl+Return
    // arrives only as key messages.
    if ((fModifiers & FCONTROL) != 0) {
        return 0;
    }
    // A shifted digit has no case in the switch below either and so ends as 0, without a
    // character.
    if (nVirtKey >= '0' && nVirtKey <= '9' && !bShift) {
        return static_cast<int>(nVirtKey);
    }
    switch (nVirtKey) {
        case VK_SPACE:
            return ' ';
        case VK_RETURN:
            return '\r';
        case VK_ESCAPE:
            return 0x1B;
        case VK_TAB:
            return '\t';
        case VK_BACK:
            return 0x08;
        default:
            return 0;
    }
}

}  // namespace

// --- windows and measures
// -------------------------------------------------------------------------

std::unique_ptr<WindowPeer> HeadlessToolkit::CreatePeer(CWnd& wnd) {
    // Only a window that is not a child gets a peer holding the shared list of top-level windows,
    // the list GetActiveWindow() searches.
    if ((wnd.GetStyle() & WS_CHILD) != 0) {
        return std::make_unique<HeadlessPeer>();
    }
    return std::make_unique<HeadlessPeer>(m_pTopLevelWindows, wnd);
}

// The result holds four thicknesses, not the corners of a rectangle. A captioned top-level window
// with a menu and WS_EX_CLIENTEDGE gets 4 + 2 = 6 at the left, right and bottom, and 4 + 23 + 20 +
// 2 = 49 at the top.
CRect HeadlessToolkit::GetClientInsets(DWORD dwStyle, DWORD dwExStyle, BOOL bMenu) {
    CRect insets(0, 0, 0, 0);
    auto add = [&insets](int nLeft, int nTop, int nRight, int nBottom) {
        insets.left += nLeft;
        insets.top += nTop;
        insets.right += nRight;
        insets.bottom += nBottom;
    };
    const bool bChild = (dwStyle & WS_CHILD) != 0;
    // WS_CAPTION is a combination that includes WS_BORDER, so the whole mask has to match; testing
    // for any bit would take a plain border for a caption. A child with WS_CAPTION falls to the
    // one-pixel border below.
    if (!bChild && (dwStyle & WS_CAPTION) == WS_CAPTION) {
        add(kFrameBorder, kFrameBorder + kCaptionHeight, kFrameBorder, kFrameBorder);
    } else if ((dwStyle & WS_BORDER) != 0) {
        add(1, 1, 1, 1);
    }
    if (!bChild && bMenu) {
        add(0, kMenuBarHeight, 0, 0);
    }
    if ((dwExStyle & WS_EX_CLIENTEDGE) != 0) {
        add(kClientEdge, kClientEdge, kClientEdge, kClientEdge);
    }
    return insets;
}

CSize HeadlessToolkit::GetDialogBaseUnits(const CString& /*strFace*/, int nPointSize) {
    return CSize(Scaled(6, nPointSize), Scaled(12, nPointSize));
}

CSize HeadlessToolkit::GetTextExtent(const CString& /*strFace*/, int nPointSize,
                                     const CString& strText) {
    // The width is summed at 9 points and scaled once at the end. Three single-byte characters and
    // one double-byte one make 30, which at 10 points is 300 / 9 = 33; scaling each character by
    // itself would lose pixels and give 31.
    int cx = 0;
    for (int i = 0; i < strText.GetLength(); ++i) {
        // A lead byte at the very end has no second byte and counts as one single-byte character.
        // Empty text has width 0 but still the height of a line.
        if (CodePage::IsLeadByte(strText[i]) && i + 1 < strText.GetLength()) {
            cx += 12;
            ++i;
        } else {
            cx += 6;
        }
    }
    return CSize(Scaled(cx, nPointSize), Scaled(12, nPointSize));
}

// --- loops, timers, keys ------------------------------------------------------------------------

int HeadlessToolkit::RunMessageLoop() {
    // The code last given to QuitMessageLoop(), or 0 if there was none.
    return m_nQuitCode;
}

void HeadlessToolkit::QuitMessageLoop(int nExitCode) {
    m_bQuit = TRUE;
    m_nQuitCode = nExitCode;
}

// The window is part of the key, so two windows may use the same id. Setting a running timer again
// replaces its interval. No clock runs here: the interval is only stored, and ticks come from
// FireTimer().
void HeadlessToolkit::SetTimer(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse) {
    m_timers[{&wnd, nIDEvent}] = nElapse;
}

void HeadlessToolkit::KillTimer(CWnd& wnd, UINT_PTR nIDEvent) {
    m_timers.erase({&wnd, nIDEvent});
}

UINT HeadlessToolkit::GetTimerInterval(const CWnd& wnd, UINT_PTR nIDEvent) const {
    const auto it = m_timers.find({&wnd, nIDEvent});
    return it == m_timers.end() ? 0 : it->second;
}

SHORT HeadlessToolkit::GetKeyState(int nVirtKey) {
    const auto it = m_keyStates.find(nVirtKey);
    return it == m_keyStates.end() ? SHORT{0} : it->second;
}

// Changes the toggled bit alone and keeps the down bit, so a key can be both. A key not seen
// before starts from 0.
void HeadlessToolkit::SetKeyToggled(int nVirtKey, BOOL bOn) {
    SHORT& nState = m_keyStates[nVirtKey];
    nState = static_cast<SHORT>(bOn ? nState | KEY_STATE_TOGGLED : nState & ~KEY_STATE_TOGGLED);
}

void HeadlessToolkit::SetKeyDown(int nVirtKey, BOOL bDown) {
    SHORT& nState = m_keyStates[nVirtKey];
    nState = static_cast<SHORT>(bDown ? nState | KEY_STATE_DOWN : nState & ~KEY_STATE_DOWN);
}

// --- menus --------------------------------------------------------------------------------------

UINT HeadlessToolkit::TrackPopupMenu(CMenu& /*menu*/, UINT /*nFlags*/, int x, int y,
                                     CWnd& /*owner*/) {
    // Stored before the check, so the point is known even when the menu was not expected.
    m_lastPopupPoint = CPoint(x, y);
    if (m_script.empty() || m_script.front().kind != Step::popupChoice) {
        throw std::logic_error("unexpected pop-up menu at " + std::to_string(x) + ", " +
                               std::to_string(y));
    }
    // The command is returned as scripted, without a check that the menu contains it.
    const auto nID = static_cast<UINT>(m_script.front().nButton);
    m_script.pop_front();
    return nID;
}

void HeadlessToolkit::ChoosePopupItem(UINT nID) {
    Step step{Step::popupChoice, static_cast<int>(nID), CString()};
    m_script.push_back(std::move(step));
}

// Returns the pop-up that hangs directly on the menu bar. WM_INITMENUPOPUP and idle processing
// have run by then, so item states read afterwards are the updated ones.
std::pair<CMenu*, UINT> HeadlessToolkit::OpenMenuFor(UINT nID, CWnd& wnd) {
    CMenu* pBar = wnd.GetMenu();
    const int nCount = pBar == nullptr ? 0 : pBar->GetMenuItemCount();
    for (int i = 0; i < nCount; ++i) {
        CMenu* pPopup = pBar->GetSubMenu(i);
        int nPos = 0;
        if (pPopup != nullptr && pPopup->FindCommand(nID, nPos) != nullptr) {
            Input(MSG{&wnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(pPopup),
                      MAKELPARAM(static_cast<WORD>(i), FALSE)});
            return {pPopup, static_cast<UINT>(i)};
        }
    }
    throw std::logic_error("the menu has no item " + std::to_string(nID));
}

// --- input steps --------------------------------------------------------------------------------

void HeadlessToolkit::QueueInput(std::string strDescription, std::function<void()> action) {
    // Nothing runs yet. Whatever the action refers to must still exist when the step is played.
    Step step{Step::input, 0, CString()};
    step.action = std::move(action);
    step.strDescription = std::move(strDescription);
    m_script.push_back(std::move(step));
}

BOOL HeadlessToolkit::PlayNextInput() {
    if (m_script.empty() || m_script.front().kind != Step::input) {
        return FALSE;
    }
    // The step is taken off the script before its action runs. The action may open a dialog that
    // reads the script itself, and that dialog must find the next step at the front, not this one.
    const std::function<void()> action = std::move(m_script.front().action);
    m_script.pop_front();
    action();
    return TRUE;
}

BOOL HeadlessToolkit::Play() {
    BOOL bAny = FALSE;
    // Stops at an answer left at the front, but an answer between two inputs need not end the run:
    // if the first input makes the program show a message box, MessageBox() consumes the answer
    // during that action, and the loop goes on with the second input.
    while (PlayNextInput()) {
        bAny = TRUE;
    }
    return bAny;
}

void HeadlessToolkit::Input(MSG msg) {
    AfxPumpMessage(msg);
    // Without an application object the message is still pumped, but there is no idle processing.
    if (CWinApp* pApp = AfxGetApp()) {
        pApp->RunIdle();
    }
}

CWnd& HeadlessToolkit::GetActiveWindow() const {
    if (!m_modalWindows.empty()) {
        return *m_modalWindows.back();
    }
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == nullptr || !pMain->IsWindowCreated()) {
        throw std::logic_error("input for a window, but no window is open");
    }
    // A disabled main window suggests another window over it. The list is in order of creation, so
    // walking it backwards finds the newest one that is visible and enabled. If there is none, the
    // main window is returned although it is disabled.
    if (!pMain->IsWindowEnabled()) {
        const std::vector<CWnd*>& windows = *m_pTopLevelWindows;
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            if (*it != pMain && (*it)->IsWindowVisible() && (*it)->IsWindowEnabled()) {
                return **it;
            }
        }
    }
    return *pMain;
}

void HeadlessToolkit::HighlightMenuItem(UINT nID) {
    QueueInput("highlight menu item " + std::to_string(nID), [this, nID] {
        CWnd& wnd = GetActiveWindow();
        CMenu* pPopup = OpenMenuFor(nID, wnd).first;
        int nPos = 0;
        // Looked up again because the handlers run by OpenMenuFor() may have changed the menu. The
        // owner can be a submenu nested inside pPopup, and nPos counts within that owner.
        CMenu* pOwner = pPopup->FindCommand(nID, nPos);
        if (pOwner == nullptr) {
            throw std::logic_error("menu item " + std::to_string(nID) + " went away");
        }
        const UINT nState = pOwner->GetMenuState(static_cast<UINT>(nPos), MF_BYPOSITION);
        Input(MSG{&wnd, WM_MENUSELECT,
                  MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(nState | MF_HILITE)),
                  reinterpret_cast<LPARAM>(pOwner)});
    });
}

void HeadlessToolkit::CloseMenu() {
    QueueInput("close the menu", [this] {
        Input(MSG{&GetActiveWindow(), WM_MENUSELECT, MAKEWPARAM(0, MF_MENUCLOSED), 0});
    });
}

void HeadlessToolkit::ChooseMenu(UINT nID) {
    // Queues two steps, so the highlight and its idle processing are complete before the choice is
    // played.
    HighlightMenuItem(nID);
    QueueInput("choose menu item " + std::to_string(nID), [this, nID] {
        CWnd& wnd = GetActiveWindow();
        // Read before the menu is closed, because the close message runs handlers and idle
        // processing of its own. The command goes out last, when the program has already heard
        // that the menu is closed.
        const UINT nState = wnd.GetMenu()->GetMenuState(nID, MF_BYCOMMAND);
        Input(MSG{&wnd, WM_MENUSELECT, MAKEWPARAM(0, MF_MENUCLOSED), 0});
        if ((nState & (MF_GRAYED | MF_DISABLED)) == 0) {
            Input(MSG{&wnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), 0), 0});
        }
    });
}

void HeadlessToolkit::PressKey(UINT nVirtKey, BYTE fModifiers) {
    QueueInput("press key " + std::to_string(nVirtKey), [this, nVirtKey, fModifiers] {
        CWnd& active = GetActiveWindow();
        CWnd* pFocus = CWnd::GetFocus();
        // The focus counts only if it lies in the active window. A focus left in a window behind a
        // modal dialog is passed over, and the key goes to the dialog.
        CWnd* pTarget =
            pFocus != nullptr && (pFocus == &active || active.IsChild(pFocus)) ? pFocus : &active;
        const BOOL bAlt = (fModifiers & FALT) != 0;
        // Set before the first message, so that code handling the key sees the modifiers through
        // GetKeyState().
        SetKeyDown(VK_SHIFT, (fModifiers & FSHIFT) != 0);
        SetKeyDown(VK_CONTROL, (fModifiers & FCONTROL) != 0);
        SetKeyDown(VK_MENU, bAlt);
        // The low word is the repeat count, 1; bit 29 is the flag Windows sets while Alt is held.
        const LPARAM lParam = 1 | (bAlt ? LPARAM{1} << 29 : 0);
        MSG down{pTarget, bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, nVirtKey, lParam};
        const BOOL bTaken = AfxPumpMessage(down);
        const int nChar = bAlt ? 0 : CharacterOf(nVirtKey, fModifiers);
        // No character follows a key that the pump reports as taken. The key-down may also have
        // destroyed the target window, as Escape can do to a dialog, so its existence is tested
        // here and again before the key-up.
        if (!bTaken && nChar != 0 && pTarget->IsWindowCreated()) {
            MSG character{pTarget, WM_CHAR, static_cast<WPARAM>(nChar), lParam};
            AfxPumpMessage(character);
        }
        if (pTarget->IsWindowCreated()) {
            MSG up{pTarget, bAlt ? WM_SYSKEYUP : WM_KEYUP, nVirtKey, lParam};
            AfxPumpMessage(up);
        }
        // Releases all three modifiers, including one that a test had set with SetKeyDown()
        // beforehand. Toggled bits stay as they are.
        SetKeyDown(VK_SHIFT, FALSE);
        SetKeyDown(VK_CONTROL, FALSE);
        SetKeyDown(VK_MENU, FALSE);
        // Idle processing runs once for the whole key press, which is why the messages above go
        // straight to the pump and not through Input().
        if (CWinApp* pApp = AfxGetApp()) {
            pApp->RunIdle();
        }
    });
}

void HeadlessToolkit::Click(UINT nID) {
    QueueInput("click " + std::to_string(nID), [this, nID] {
        CWnd& active = GetActiveWindow();
        // A window with the id is preferred; toolbars are searched only when there is none.
        CWnd* pTarget = active.GetDescendantWindow(static_cast<int>(nID));
        CPoint point;
        if (pTarget != nullptr) {
            CRect client;
            pTarget->GetClientRect(&client);
            point = client.CenterPoint();
        } else {
            int nIndex = -1;
            CToolBar* pBar = FindToolBarWith(active, nID, nIndex);
            if (pBar == nullptr) {
                throw std::logic_error("nothing to click with the id " + std::to_string(nID));
            }
            CRect button;
            pBar->GetItemRect(nIndex, &button);
            // The bar receives the click, since its buttons are not windows here; the point is the
            // centre of the button's rectangle.
            pTarget = pBar;
            point = button.CenterPoint();
        }
        // For a toolbar button this tests the bar, not the single button.
        if (!pTarget->IsWindowVisible() || !pTarget->IsWindowEnabled()) {
            return;  // a click on what cannot take it does nothing
        }
        // Down and up are separate inputs, so idle processing runs between them. The up message
        // carries no MK_LBUTTON because the button is released by then.
        Input(MSG{pTarget, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(point)});
        Input(MSG{pTarget, WM_LBUTTONUP, 0, PointParam(point)});
    });
}

void HeadlessToolkit::MoveMouse(CWnd& wnd, CPoint point) {
    // The window is captured by reference and must outlive the queued step. As on Windows,
    // WM_SETCURSOR comes before the move it belongs to.
    QueueInput("move the mouse", [&wnd, point] {
        Input(MSG{&wnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(&wnd),
                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)});
        Input(MSG{&wnd, WM_MOUSEMOVE, 0, PointParam(point)});
    });
}

void HeadlessToolkit::HoverToolBarButton(UINT nID) {
    QueueInput("hover over toolbar button " + std::to_string(nID), [this, nID] {
        int nIndex = -1;
        // The toolbar is looked up when the step is played, so a bar created by an earlier step is
        // found, and a missing button throws then and not when the step is queued.
        CToolBar* pBar = FindToolBarWith(GetActiveWindow(), nID, nIndex);
        if (pBar == nullptr) {
            throw std::logic_error("no toolbar button " + std::to_string(nID));
        }
        CRect button;
        pBar->GetItemRect(nIndex, &button);
        Input(MSG{pBar, WM_SETCURSOR, reinterpret_cast<WPARAM>(pBar),
                  MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)});
        Input(MSG{pBar, WM_MOUSEMOVE, 0, PointParam(button.CenterPoint())});
    });
}

void HeadlessToolkit::FireTimer(UINT_PTR nIDEvent) {
    QueueInput("timer " + std::to_string(nIDEvent), [this, nIDEvent] {
        // Takes the first entry with the id in map order; if several windows use the same id, only
        // one of them gets the tick.
        for (const auto& [key, nElapse] : m_timers) {
            if (key.second == nIDEvent) {
                Input(MSG{const_cast<CWnd*>(key.first), WM_TIMER, nIDEvent, 0});
                // Leaves the loop at once: the handler may have set or killed timers, and erasing
                // the current entry would invalidate the loop's iterator.
                return;
            }
        }
        throw std::logic_error("no timer " + std::to_string(nIDEvent) + " runs");
    });
}

void HeadlessToolkit::DropFiles(std::vector<CString> paths) {
    QueueInput("drop files", [this, paths = std::move(paths)] {
        // The message carries a pointer to this local object, so the receiver can use it only
        // while it handles the message.
        DropFilesInfo info;
        info.paths = paths;
        Input(MSG{&GetActiveWindow(), WM_DROPFILES, reinterpret_cast<WPARAM>(&info), 0});
    });
}

void HeadlessToolkit::Close() {
    // The active window is determined when the step is played, so this closes whatever window the
    // earlier steps have left in front.
    QueueInput("close the window", [this] { Input(MSG{&GetActiveWindow(), WM_CLOSE, 0, 0}); });
}
