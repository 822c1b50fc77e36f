#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CommonDialogs.h"

// The system's open or save dialog, for commands that ask for a file of their own kind: TRUE
// with the chosen full path in strPath, FALSE when the user cancelled.
BOOL AfxRunFileDialog(const FileDialogRequest& request, CString& strPath);
