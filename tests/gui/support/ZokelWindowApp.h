#pragma once
#include "framework/ui/CWinApp.h"

// The program's main window with its record list and a new book: the tests' own frame
// (TestMainFrame) around the real view.
class ZokelWindowApp : public CWinApp {
  public:
    BOOL InitInstance() override;
};
