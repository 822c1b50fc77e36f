#pragma once
// Input and window messages, in the numbering and argument packing of the platform the
// framework was designed on, so that message maps and handlers read the way they always have.
// A toolkit turns what the user does into these messages; the framework sends them on.
#include <cstdint>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/VirtualKeys.h"

class CWnd;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using SHORT = std::int16_t;
using LPVOID = void*;

constexpr WORD LOWORD(std::uintptr_t value) noexcept {
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t value) noexcept {
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr DWORD MAKELONG(WORD low, WORD high) noexcept {
    return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) noexcept {
    return MAKELONG(low, high);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) noexcept {
    return static_cast<LPARAM>(MAKELONG(low, high));
}
// Mouse coordinates in an LPARAM are signed 16-bit values.
constexpr int GET_X_LPARAM(LPARAM lParam) noexcept {
    return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)));
}
constexpr int GET_Y_LPARAM(LPARAM lParam) noexcept {
    return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(lParam)));
}

enum : UINT {
    WM_NULL = 0x0000,
    WM_CREATE = 0x0001,
    WM_DESTROY = 0x0002,
    WM_MOVE = 0x0003,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_ENABLE = 0x000A,
    WM_SETREDRAW = 0x000B,
    WM_SETTEXT = 0x000C,
    WM_GETTEXT = 0x000D,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_SHOWWINDOW = 0x0018,
    WM_SETCURSOR = 0x0020,
    WM_GETMINMAXINFO = 0x0024,
    WM_NEXTDLGCTL = 0x0028,
    WM_SETFONT = 0x0030,
    WM_GETFONT = 0x0031,
    WM_NOTIFY = 0x004E,
    WM_CONTEXTMENU = 0x007B,
    WM_NCDESTROY = 0x0082,
    WM_GETDLGCODE = 0x0087,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSKEYDOWN = 0x0104,
    WM_SYSKEYUP = 0x0105,
    WM_SYSCHAR = 0x0106,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_INITMENU = 0x0116,
    WM_INITMENUPOPUP = 0x0117,
    WM_MENUSELECT = 0x011F,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_EXITMENULOOP = 0x0212,
    WM_DROPFILES = 0x0233,
    // The framework's own: the frame shows a prompt in the status bar (wParam: string id, or
    // 0 with lParam a const CString*), and control bars refresh their update-UI on idle.
    WM_SETMESSAGESTRING = 0x0362,
    WM_IDLEUPDATECMDUI = 0x0363,
    WM_USER = 0x0400,
    WM_APP = 0x8000,
    // A notification sent back to the control it came from, for ON_NOTIFY_REFLECT.
    WM_REFLECT_BASE = 0xBC00,
};

// WM_SIZE kinds.
enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };

// WM_SETCURSOR hit-test codes.
enum : UINT { HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2 };

// Mouse-message key flags (wParam of WM_MOUSEMOVE and the button messages).
enum : UINT { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008 };

// WM_MENUSELECT flags: 0xFFFF with no menu means the menu closed.
enum : UINT { MF_HILITE = 0x0080, MF_MENUCLOSED = 0xFFFF };

// Virtual-key codes besides those the resource tables name (VirtualKeys.h). Letters and
// digits are their upper-case ASCII codes ('A', '0').
enum : UINT {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_KANA = 0x15,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_APPS = 0x5D,
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F3 = 0x72,
    VK_F4 = 0x73,
    VK_F5 = 0x74,
    VK_F7 = 0x76,
    VK_F8 = 0x77,
    VK_F9 = 0x78,
    VK_F10 = 0x79,
    VK_F11 = 0x7A,
    VK_F12 = 0x7B,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
};

// GetKeyState: the high bit while the key is down, the low bit while its lock is on.
enum : SHORT { KEY_STATE_DOWN = static_cast<SHORT>(0x8000), KEY_STATE_TOGGLED = 0x0001 };

// Control notifications carried by WM_COMMAND (the high word of wParam).
enum : UINT {
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    BN_SETFOCUS = 6,
    BN_KILLFOCUS = 7,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    EN_MAXTEXT = 0x0501,
};

// Notifications carried by WM_NOTIFY (NMHDR::code). The values are negative numbers, kept
// in an unsigned code the way the platform does.
enum : UINT {
    NM_FIRST = 0u,
    NM_OUTOFMEMORY = NM_FIRST - 1,
    NM_CLICK = NM_FIRST - 2,
    NM_DBLCLK = NM_FIRST - 3,
    NM_RETURN = NM_FIRST - 4,
    NM_RCLICK = NM_FIRST - 5,
    NM_RDBLCLK = NM_FIRST - 6,
    NM_SETFOCUS = NM_FIRST - 7,
    NM_KILLFOCUS = NM_FIRST - 8,
    LVN_FIRST = 0u - 100u,
    TTN_FIRST = 0u - 520u,
    TTN_GETDISPINFO = TTN_FIRST - 10,
};

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CPoint : public POINT {
  public:
    constexpr CPoint() noexcept = default;
    constexpr CPoint(int nX, int nY) noexcept : POINT{nX, nY} {}
    constexpr CPoint(const POINT& point) noexcept : POINT(point) {}  // NOLINT: as POINT is used
    // The point packed in a mouse message's LPARAM.
    static constexpr CPoint FromLParam(LPARAM lParam) noexcept {
        return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    }
    constexpr LPARAM ToLParam() const noexcept {
        return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
    }
    void Offset(int dx, int dy) noexcept {
        x += dx;
        y += dy;
    }
    friend constexpr bool operator==(const CPoint& a, const CPoint& b) noexcept {
        return a.x == b.x && a.y == b.y;
    }
};

class CSize : public SIZE {
  public:
    constexpr CSize() noexcept = default;
    constexpr CSize(int nCX, int nCY) noexcept : SIZE{nCX, nCY} {}
    friend constexpr bool operator==(const CSize& a, const CSize& b) noexcept {
        return a.cx == b.cx && a.cy == b.cy;
    }
};

class CRect : public RECT {
  public:
    constexpr CRect() noexcept = default;
    constexpr CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) noexcept : RECT(rect) {}  // NOLINT: as RECT is used
    constexpr CRect(CPoint topLeft, CSize size) noexcept
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    constexpr CSize Size() const noexcept { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const noexcept { return CPoint(left, top); }
    constexpr CPoint BottomRight() const noexcept { return CPoint(right, bottom); }
    constexpr CPoint CenterPoint() const noexcept {
        return CPoint((left + right) / 2, (top + bottom) / 2);
    }
    constexpr bool IsRectEmpty() const noexcept { return right <= left || bottom <= top; }
    // Right and bottom edges are outside the rectangle.
    constexpr bool PtInRect(POINT point) const noexcept {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    void SetRect(int l, int t, int r, int b) noexcept { *this = CRect(l, t, r, b); }
    void OffsetRect(int dx, int dy) noexcept {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void DeflateRect(int dx, int dy) noexcept {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    friend constexpr bool operator==(const CRect& a, const CRect& b) noexcept {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// One input message as a toolkit hands it to the framework.
struct MSG {
    CWnd* pWnd = nullptr;  // the window the input is for (the focused one for keys)
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// What a window is created from; PreCreateWindow may change any of it.
struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;  // the creator's context (a CCreateContext* for frames)
    UINT nID = 0;                     // control id of a child window
    CWnd* hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    CString lpszName;   // window text, code page 932
    CString lpszClass;  // the window class ("Button", "Edit", ...); may be empty
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// The header every WM_NOTIFY message starts with.
struct NMHDR {
    CWnd* hwndFrom = nullptr;  // the control that sends the notification
    UINT_PTR idFrom = 0;       // its control id
    UINT code = 0;             // NM_*, LVN_*, ...
};

// Activation of an item in a list control (NM_CLICK, NM_DBLCLK, NM_RCLICK, ...).
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;  // the item, or -1 where no item was hit
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    CPoint ptAction;  // client coordinates of the click
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;  // LVKF_* modifier keys held
};

// Files dropped on a window (WM_DROPFILES carries a pointer to it in wParam).
struct DropFilesInfo {
    std::vector<CString> paths;  // full paths, in the file system's bytes
    CPoint pt;                   // client coordinates of the drop
};
using HDROP = DropFilesInfo*;

// With iFile 0xFFFFFFFF, the number of files; otherwise copies path iFile (at most cch - 1
// bytes and a terminating zero) when lpszFile is given, and returns the path's length.
UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch);
// The dropped list belongs to whoever sent the message; nothing to release.
inline void DragFinish(HDROP /*hDrop*/) {}
