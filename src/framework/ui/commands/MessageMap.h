#pragma once
// Message maps: a table per class, searched from the most derived class to its bases, that
// binds messages and commands to member functions. Each entry is made by a template from the
// member-function pointer, so a handler with the wrong signature does not compile; the macros
// only keep the tables readable the way resource files are.
#include <type_traits>

#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"

class CCmdTarget;
class CCmdUI;
class CMenu;

// OnCmdMsg codes besides the WM_COMMAND notification codes (BN_CLICKED is CN_COMMAND).
enum : int { CN_COMMAND = 0, CN_UPDATE_COMMAND_UI = -1 };

// pExtra of OnCmdMsg for a notification: nCode is MAKELONG(NMHDR::code, WM_NOTIFY).
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// What a handler is called with; each kind of entry unpacks what it needs.
struct AfxMessageCall {
    UINT nID = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void* pExtra = nullptr;
    LRESULT lResult = 0;
};

using AfxHandlerThunk = BOOL (*)(CCmdTarget& target, AfxMessageCall& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage = 0;  // WM_*; WM_REFLECT_BASE + WM_* for reflected notifications
    UINT nCode = 0;     // control notification, CN_UPDATE_COMMAND_UI or NMHDR::code
    UINT nID = 0;       // first control or command id
    UINT nLastID = 0;   // last id of a range
    AfxHandlerThunk pfnThunk = nullptr;  // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Set by OnCmdMsg when it is asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

// The first entry of the table chain matching the message, the code and the id.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode,
                                            UINT nID);

namespace AfxMsgMap {

template <class Pointer>
struct MemberOf;
template <class Class, class Member>
struct MemberOf<Member Class::*> {
    using type = Class;
};

// The handler must belong to ThisClass or one of its bases and have the signature its kind
// of entry calls.
template <class ThisClass, auto pmf, class Signature>
constexpr void CheckHandler() {
    using Class = typename MemberOf<decltype(pmf)>::type;
    static_assert(std::is_base_of_v<Class, ThisClass>, "the handler is not a member of the class");
    static_assert(std::is_same_v<decltype(pmf), Signature Class::*>,
                  "the handler does not have the signature this kind of entry calls");
}

template <auto pmf>
auto& As(CCmdTarget& target) {
    return static_cast<typename MemberOf<decltype(pmf)>::type&>(target);
}

// --- commands and notifications -------------------------------------------------------------

template <auto pmf>
BOOL CallVoid(CCmdTarget& target, AfxMessageCall&) {
    (As<pmf>(target).*pmf)();
    return TRUE;
}

template <auto pmf>
BOOL CallWithId(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(call.nID);
    return TRUE;
}

// Handled unless the handler asked the command to go on to the next target.
BOOL UpdateHandled(CCmdUI* pCmdUI);
void BeginUpdate(CCmdUI* pCmdUI);

template <auto pmf>
BOOL CallUpdate(CCmdTarget& target, AfxMessageCall& call) {
    auto* pCmdUI = static_cast<CCmdUI*>(call.pExtra);
    BeginUpdate(pCmdUI);
    (As<pmf>(target).*pmf)(pCmdUI);
    return UpdateHandled(pCmdUI);
}

template <auto pmf>
BOOL CallNotify(CCmdTarget& target, AfxMessageCall& call) {
    auto* pNotify = static_cast<AFX_NOTIFY*>(call.pExtra);
    (As<pmf>(target).*pmf)(pNotify->pNMHDR, pNotify->pResult);
    return TRUE;
}

template <auto pmf>
BOOL CallMessage(CCmdTarget& target, AfxMessageCall& call) {
    call.lResult = (As<pmf>(target).*pmf)(call.wParam, call.lParam);
    return TRUE;
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY Command(UINT nID) {
    CheckHandler<T, pmf, void()>();
    return {WM_COMMAND, static_cast<UINT>(CN_COMMAND), nID, nID, &CallVoid<pmf>};
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY CommandRange(UINT nFirst, UINT nLast) {
    CheckHandler<T, pmf, void(UINT)>();
    return {WM_COMMAND, static_cast<UINT>(CN_COMMAND), nFirst, nLast, &CallWithId<pmf>};
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY Control(UINT nCode, UINT nID) {
    CheckHandler<T, pmf, void()>();
    return {WM_COMMAND, nCode, nID, nID, &CallVoid<pmf>};
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY ControlReflect(UINT nCode) {
    CheckHandler<T, pmf, void()>();
    return {WM_REFLECT_BASE + WM_COMMAND, nCode, 0, 0, &CallVoid<pmf>};
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY UpdateCommandUI(UINT nFirst, UINT nLast) {
    CheckHandler<T, pmf, void(CCmdUI*)>();
    return {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), nFirst, nLast, &CallUpdate<pmf>};
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY Notify(UINT nCode, UINT nFirst, UINT nLast) {
    CheckHandler<T, pmf, void(NMHDR*, LRESULT*)>();
    return {WM_NOTIFY, nCode, nFirst, nLast, &CallNotify<pmf>};
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY NotifyReflect(UINT nCode) {
    CheckHandler<T, pmf, void(NMHDR*, LRESULT*)>();
    return {WM_REFLECT_BASE + WM_NOTIFY, nCode, 0, 0, &CallNotify<pmf>};
}

template <class T, auto pmf>
constexpr AFX_MSGMAP_ENTRY Message(UINT nMessage) {
    CheckHandler<T, pmf, LRESULT(WPARAM, LPARAM)>();
    return {nMessage, 0, 0, 0, &CallMessage<pmf>};
}

// --- window messages, unpacked the way each message packs its arguments ----------------------

template <auto pmf>
BOOL CallCreate(CCmdTarget& target, AfxMessageCall& call) {
    call.lResult = (As<pmf>(target).*pmf)(reinterpret_cast<LPCREATESTRUCT>(call.lParam));
    return TRUE;
}

template <auto pmf>
BOOL CallTimer(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(static_cast<UINT_PTR>(call.wParam));
    return TRUE;
}

template <auto pmf>
BOOL CallSetCursor(CCmdTarget& target, AfxMessageCall& call) {
    const auto packed = static_cast<std::uintptr_t>(call.lParam);
    call.lResult = (As<pmf>(target).*pmf)(reinterpret_cast<CWnd*>(call.wParam), LOWORD(packed),
                                          HIWORD(packed));
    return TRUE;
}

template <auto pmf>
BOOL CallDropFiles(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(reinterpret_cast<HDROP>(call.wParam));
    return TRUE;
}

template <auto pmf>
BOOL CallSize(CCmdTarget& target, AfxMessageCall& call) {
    const auto packed = static_cast<std::uintptr_t>(call.lParam);
    (As<pmf>(target).*pmf)(static_cast<UINT>(call.wParam), LOWORD(packed), HIWORD(packed));
    return TRUE;
}

template <auto pmf>
BOOL CallFocus(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(reinterpret_cast<CWnd*>(call.wParam));
    return TRUE;
}

template <auto pmf>
BOOL CallKey(CCmdTarget& target, AfxMessageCall& call) {
    const auto packed = static_cast<std::uintptr_t>(call.lParam);
    (As<pmf>(target).*pmf)(static_cast<UINT>(call.wParam), LOWORD(packed), HIWORD(packed));
    return TRUE;
}

template <auto pmf>
BOOL CallMouse(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(static_cast<UINT>(call.wParam), CPoint::FromLParam(call.lParam));
    return TRUE;
}

template <auto pmf>
BOOL CallContextMenu(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(reinterpret_cast<CWnd*>(call.wParam), CPoint::FromLParam(call.lParam));
    return TRUE;
}

template <auto pmf>
BOOL CallInitMenuPopup(CCmdTarget& target, AfxMessageCall& call) {
    const auto packed = static_cast<std::uintptr_t>(call.lParam);
    (As<pmf>(target).*pmf)(reinterpret_cast<CMenu*>(call.wParam), LOWORD(packed),
                           HIWORD(packed) != 0 ? TRUE : FALSE);
    return TRUE;
}

template <auto pmf>
BOOL CallMenuSelect(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(LOWORD(call.wParam), HIWORD(call.wParam),
                           reinterpret_cast<CMenu*>(call.lParam));
    return TRUE;
}

template <auto pmf>
BOOL CallShowWindow(CCmdTarget& target, AfxMessageCall& call) {
    (As<pmf>(target).*pmf)(static_cast<BOOL>(call.wParam), static_cast<UINT>(call.lParam));
    return TRUE;
}

template <class T, auto pmf, class Signature, AfxHandlerThunk pfnThunk>
constexpr AFX_MSGMAP_ENTRY Window(UINT nMessage) {
    CheckHandler<T, pmf, Signature>();
    return {nMessage, 0, 0, 0, pfnThunk};
}

}  // namespace AfxMsgMap

// Inside a class: declares its table. Leaves the class in its protected part.
#define DECLARE_MESSAGE_MAP()                     \
  protected:                                      \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass = theClass;                     \
        using TheBaseClass = baseClass;                 \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                    \
    AFX_MSGMAP_ENTRY {}                                                                      \
    }                                                                                        \
    ;                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries}; \
    return &messageMap;                                                                      \
    }

#define ON_COMMAND(id, memberFxn) AfxMsgMap::Command<ThisClass, &ThisClass::memberFxn>(id),
#define ON_COMMAND_RANGE(first, last, memberFxn) \
    AfxMsgMap::CommandRange<ThisClass, &ThisClass::memberFxn>(first, last),
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    AfxMsgMap::UpdateCommandUI<ThisClass, &ThisClass::memberFxn>(id, id),
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, memberFxn) \
    AfxMsgMap::UpdateCommandUI<ThisClass, &ThisClass::memberFxn>(first, last),
#define ON_CONTROL(code, id, memberFxn) \
    AfxMsgMap::Control<ThisClass, &ThisClass::memberFxn>(code, id),
#define ON_CONTROL_REFLECT(code, memberFxn) \
    AfxMsgMap::ControlReflect<ThisClass, &ThisClass::memberFxn>(code),
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn) \
    AfxMsgMap::Notify<ThisClass, &ThisClass::memberFxn>(code, id, id),
#define ON_NOTIFY_RANGE(code, first, last, memberFxn) \
    AfxMsgMap::Notify<ThisClass, &ThisClass::memberFxn>(code, first, last),
#define ON_NOTIFY_REFLECT(code, memberFxn) \
    AfxMsgMap::NotifyReflect<ThisClass, &ThisClass::memberFxn>(code),
#define ON_MESSAGE(message, memberFxn) \
    AfxMsgMap::Message<ThisClass, &ThisClass::memberFxn>(message),

#define AFX_ON_WINDOW_MESSAGE(message, memberFxn, signature, call) \
    AfxMsgMap::Window<ThisClass, &ThisClass::memberFxn, signature, \
                      &AfxMsgMap::call<&ThisClass::memberFxn>>(message),

// int OnCreate(LPCREATESTRUCT): -1 refuses the window.
#define ON_WM_CREATE() AFX_ON_WINDOW_MESSAGE(WM_CREATE, OnCreate, int(LPCREATESTRUCT), CallCreate)
#define ON_WM_DESTROY() AFX_ON_WINDOW_MESSAGE(WM_DESTROY, OnDestroy, void(), CallVoid)
#define ON_WM_CLOSE() AFX_ON_WINDOW_MESSAGE(WM_CLOSE, OnClose, void(), CallVoid)
#define ON_WM_PAINT() AFX_ON_WINDOW_MESSAGE(WM_PAINT, OnPaint, void(), CallVoid)
#define ON_WM_TIMER() AFX_ON_WINDOW_MESSAGE(WM_TIMER, OnTimer, void(UINT_PTR), CallTimer)
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message): TRUE when the cursor was set.
#define ON_WM_SETCURSOR() \
    AFX_ON_WINDOW_MESSAGE(WM_SETCURSOR, OnSetCursor, BOOL(CWnd*, UINT, UINT), CallSetCursor)
#define ON_WM_DROPFILES() \
    AFX_ON_WINDOW_MESSAGE(WM_DROPFILES, OnDropFiles, void(HDROP), CallDropFiles)
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE() AFX_ON_WINDOW_MESSAGE(WM_SIZE, OnSize, void(UINT, int, int), CallSize)
#define ON_WM_SETFOCUS() AFX_ON_WINDOW_MESSAGE(WM_SETFOCUS, OnSetFocus, void(CWnd*), CallFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WINDOW_MESSAGE(WM_KILLFOCUS, OnKillFocus, void(CWnd*), CallFocus)
// void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags), and the same for the others.
#define ON_WM_KEYDOWN() \
    AFX_ON_WINDOW_MESSAGE(WM_KEYDOWN, OnKeyDown, void(UINT, UINT, UINT), CallKey)
#define ON_WM_KEYUP() AFX_ON_WINDOW_MESSAGE(WM_KEYUP, OnKeyUp, void(UINT, UINT, UINT), CallKey)
#define ON_WM_CHAR() AFX_ON_WINDOW_MESSAGE(WM_CHAR, OnChar, void(UINT, UINT, UINT), CallKey)
#define ON_WM_SYSKEYDOWN() \
    AFX_ON_WINDOW_MESSAGE(WM_SYSKEYDOWN, OnSysKeyDown, void(UINT, UINT, UINT), CallKey)
// void OnMouseMove(UINT nFlags, CPoint point), and the same for the buttons.
#define ON_WM_MOUSEMOVE() \
    AFX_ON_WINDOW_MESSAGE(WM_MOUSEMOVE, OnMouseMove, void(UINT, CPoint), CallMouse)
#define ON_WM_LBUTTONDOWN() \
    AFX_ON_WINDOW_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown, void(UINT, CPoint), CallMouse)
#define ON_WM_LBUTTONUP() \
    AFX_ON_WINDOW_MESSAGE(WM_LBUTTONUP, OnLButtonUp, void(UINT, CPoint), CallMouse)
#define ON_WM_LBUTTONDBLCLK() \
    AFX_ON_WINDOW_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk, void(UINT, CPoint), CallMouse)
#define ON_WM_RBUTTONDOWN() \
    AFX_ON_WINDOW_MESSAGE(WM_RBUTTONDOWN, OnRButtonDown, void(UINT, CPoint), CallMouse)
#define ON_WM_RBUTTONUP() \
    AFX_ON_WINDOW_MESSAGE(WM_RBUTTONUP, OnRButtonUp, void(UINT, CPoint), CallMouse)
#define ON_WM_CONTEXTMENU() \
    AFX_ON_WINDOW_MESSAGE(WM_CONTEXTMENU, OnContextMenu, void(CWnd*, CPoint), CallContextMenu)
// void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
#define ON_WM_INITMENUPOPUP()                                                          \
    AFX_ON_WINDOW_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup, void(CMenu*, UINT, BOOL), \
                          CallInitMenuPopup)
// void OnMenuSelect(UINT nItemID, UINT nFlags, CMenu* pMenu): MF_MENUCLOSED when it closes.
#define ON_WM_MENUSELECT() \
    AFX_ON_WINDOW_MESSAGE(WM_MENUSELECT, OnMenuSelect, void(UINT, UINT, CMenu*), CallMenuSelect)
// void OnShowWindow(BOOL bShow, UINT nStatus)
#define ON_WM_SHOWWINDOW() \
    AFX_ON_WINDOW_MESSAGE(WM_SHOWWINDOW, OnShowWindow, void(BOOL, UINT), CallShowWindow)
