#pragma once
#include "framework/ui/windows/CDialog.h"

// The About box: the program's icon, name and version, and OK. It has nothing of its own:
// OK, Enter and Escape close it the way every dialog closes.
class CAboutDlg : public CDialog {
  public:
    CAboutDlg();
};
