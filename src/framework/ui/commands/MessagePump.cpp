/*
 * Offers each message to the target window and its parents first, and sends it to the target only
 * if none of them took it. Post only queues a message; DeliverPosted later passes it through the
 * same Dispatch as direct input. Without an application object, AfxPumpMessage dispatches its own
 * message and then drains the queue.
 */
#include "framework/ui/commands/MessagePump.h"

#include <algorithm>
#include <deque>

#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CWnd.h"

namespace {

std::deque<MSG>& PostedMessages() {
    static std::deque<MSG> queue;
    return queue;
}

}  // namespace

BOOL MessagePump::PreTranslate(MSG& msg) {
    for (CWnd* pWnd = msg.pWnd; pWnd != nullptr; pWnd = pWnd->GetParent()) {
        if (pWnd->PreTranslateMessage(&msg)) {
            return TRUE;
        }
        if ((pWnd->GetStyle() & WS_CHILD) == 0) {
            break;  // an owner does not translate its owned windows' input
        }
    }
    return FALSE;
}

BOOL MessagePump::Dispatch(MSG& msg) {
    // A window can lose its created state while a message waits in the queue, so this is checked
    // at delivery and the message dropped.
    if (msg.pWnd == nullptr || !msg.pWnd->IsWindowCreated()) {
        return FALSE;
    }
    if (PreTranslate(msg)) {
        return TRUE;
    }
    msg.pWnd->SendMessage(msg.message, msg.wParam, msg.lParam);
    return FALSE;
}

void MessagePump::Post(const MSG& msg) {
    PostedMessages().push_back(msg);
    AfxGetToolkit().OnMessagePosted();
}

BOOL MessagePump::DeliverPosted() {
    BOOL bAny = FALSE;
    while (!PostedMessages().empty()) {
        // Copied and popped before dispatch, because a handler may itself call Post, Forget or
        // DeliverPosted and change the queue.
        MSG msg = PostedMessages().front();
        PostedMessages().pop_front();
        bAny = TRUE;
        Dispatch(msg);
    }
    return bAny;
}

BOOL MessagePump::HasPosted() {
    return !PostedMessages().empty();
}

void MessagePump::Forget(const CWnd* pWnd) {
    std::erase_if(PostedMessages(), [pWnd](const MSG& msg) { return msg.pWnd == pWnd; });
}

BOOL AfxPumpMessage(MSG& msg) {
    if (CWinApp* pApp = AfxGetApp()) {
        return pApp->PumpMessage(msg);
    }
    const BOOL bTaken = MessagePump::Dispatch(msg);
    MessagePump::DeliverPosted();
    return bTaken;
}
