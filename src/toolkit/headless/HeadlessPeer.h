#pragma once
#include "framework/base/types.h"
#include "framework/ui/toolkit.h"

// A window's peer without a display: it only keeps which kinds of change it was told about.
class HeadlessPeer : public WindowPeer {
  public:
    void OnChanged(DWORD dwChanges) override { m_dwChanges |= dwChanges; }

    // The WindowChange bits seen since the last call.
    DWORD TakeChanges() noexcept {
        const DWORD dwChanges = m_dwChanges;
        m_dwChanges = 0;
        return dwChanges;
    }

  private:
    DWORD m_dwChanges = 0;
};
