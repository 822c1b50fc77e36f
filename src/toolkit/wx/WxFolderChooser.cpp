// The folder chooser of the wx toolkit.
#include "toolkit/wx/WxText.h"
#include "toolkit/wx/WxToolkit.h"

#include <wx/dirdlg.h>

// strFolder is both the folder shown first and the result; it keeps its value when the user
// cancels or the dialog returns no path.
BOOL WxToolkit::BrowseForFolder(const CString& strTitle, CString& strFolder) {
    wxDirDialog dialog(nullptr, WxText::FromText(strTitle), WxText::FromPath(strFolder),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) {
        return FALSE;
    }
    strFolder = WxText::ToPath(dialog.GetPath());
    return TRUE;
}
