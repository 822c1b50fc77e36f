#pragma once
#include <functional>

#include "framework/ui/CWnd.h"

#include <wx/timer.h>

// Runs the steps once the dialog that holds the framework's focus is on the screen.
class WhileOpen {
  public:
    explicit WhileOpen(std::function<void(CWnd& dialog)> steps);

  private:
    wxTimer m_timer;
};
