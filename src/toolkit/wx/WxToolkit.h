#pragma once
// The real toolkit: wxWidgets 3.2 (GTK 3 on Linux).
#include "framework/ui/toolkit.h"

class WxToolkit : public Toolkit {
  public:
    int MessageBox(const MessageBoxRequest& request) override;
    BOOL RunFileDialog(const FileDialogRequest& request, CString& strPath) override;
};
