#pragma once
#include <vector>

#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/resources/Resources.h"

class CWnd;

// A frame's keyboard shortcuts: keys with their modifiers, each bound to a command.
class CAcceleratorTable {
  public:
    // FALSE when there is no such table.
    BOOL LoadAccelerators(UINT nIDResource);
    BOOL IsLoaded() const noexcept { return m_bLoaded; }
    // The command of the key with exactly these modifiers; 0 when none.
    UINT FindCommand(UINT nVirtKey, BOOL bShift, BOOL bControl, BOOL bAlt) const;
    // For WM_KEYDOWN and WM_SYSKEYDOWN of a key in the table (modifiers as the toolkit
    // reports them, Alt also from WM_SYSKEYDOWN): sends the command to pWnd, which carries it
    // out unless its update-UI disables it, and takes the key in either case, so no control
    // sees it. FALSE for any other message.
    BOOL TranslateAccelerator(CWnd* pWnd, const MSG* pMsg) const;

  private:
    BOOL m_bLoaded = FALSE;
    std::vector<AcceleratorEntry> m_entries;
};
