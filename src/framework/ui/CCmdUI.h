#pragma once
#include "framework/base/types.h"

// The state a command's update handler proposes for it. The framework starts from "enabled,
// unchecked", lets the handler change that, and then applies the result to the menu item or
// toolbar button that shows the command.
class CCmdUI {
  public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);

    BOOL IsEnabled() const noexcept { return m_bEnabled; }
    int GetCheck() const noexcept { return m_nCheck; }

    UINT m_nID;

  private:
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
};
