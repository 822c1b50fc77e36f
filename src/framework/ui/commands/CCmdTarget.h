#pragma once
#include "framework/base/CObject.h"
#include "framework/base/types.h"
#include "framework/ui/commands/MessageMap.h"

// An object that commands can be routed to: it carries out those its message map names.
// Derived classes that route further (a frame to its view, a view to its document) override
// OnCmdMsg and keep the default argument.
class CCmdTarget : public CObject {
  public:
    // nCode: CN_COMMAND (or a control notification code of WM_COMMAND) to carry a command
    // out, CN_UPDATE_COMMAND_UI with pExtra a CCmdUI* to ask for its state, or
    // MAKELONG(code, WM_NOTIFY) with pExtra an AFX_NOTIFY*. With pHandlerInfo, nothing is
    // called: the handler found is reported there. TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra,
                          AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);

  protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Calls the first entry of this object's table chain that matches; TRUE when one handled
    // the call (an update handler may pass it on with CCmdUI::ContinueRouting).
    BOOL DispatchToMap(UINT nMessage, UINT nCode, UINT nID, AfxMessageCall& call,
                       AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);
};
