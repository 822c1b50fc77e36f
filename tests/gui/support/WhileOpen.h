#pragma once
#include <functional>

#include "framework/ui/windows/CWnd.h"

#include <wx/timer.h>

// Runs the steps once the dialog that holds the framework's focus is on the screen, nDelay
// milliseconds after the dialog was asked for.
class WhileOpen {
  public:
    explicit WhileOpen(std::function<void(CWnd& dialog)> steps, int nDelay = 300);

  private:
    wxTimer m_timer;
};
