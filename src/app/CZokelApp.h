#pragma once
#include "framework/ui/CWinApp.h"

// The address book program.
class CZokelApp : public CWinApp {
  public:
    CZokelApp();

    // Opens the file named on the command line, or starts with a new address book. FALSE when
    // the named file cannot be read, which ends the program.
    BOOL InitInstance() override;
};
