/*
 * Hands the request to the toolkit and returns its answer unchanged.
 */
#include "framework/ui/windows/FileDialog.h"

#include "framework/ui/toolkit.h"

BOOL AfxRunFileDialog(const FileDialogRequest& request, CString& strPath) {
    return AfxGetToolkit().RunFileDialog(request, strPath);
}
