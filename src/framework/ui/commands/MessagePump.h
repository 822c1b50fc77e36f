#pragma once
#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"

class CWnd;

// Carries input to the windows: PreTranslateMessage from the target window up through its
// parents to its top-level window, and if none takes the message, the target's own
// handling. Posted messages wait in one queue, framework-wide, until DeliverPosted.
class MessagePump {
  public:
    // TRUE when a PreTranslateMessage took the message.
    static BOOL PreTranslate(MSG& msg);
    // PreTranslate, then SendMessage when nobody took it. TRUE when it was taken.
    static BOOL Dispatch(MSG& msg);

    static void Post(const MSG& msg);
    // Delivers the posted messages, also those posted meanwhile; FALSE when there were none.
    static BOOL DeliverPosted();
    static BOOL HasPosted();
    // Drops the messages posted to a window that is going away.
    static void Forget(const CWnd* pWnd);
};

// The framework's entry for one input message from a toolkit: the application's
// PumpMessage when there is an application, otherwise Dispatch and DeliverPosted. TRUE when
// a PreTranslateMessage took it.
BOOL AfxPumpMessage(MSG& msg);
