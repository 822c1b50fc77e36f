/*
 * Converts the dropped names to file system paths and moves them to the receiver in one call.
 */
#include "toolkit/wx/WxFileDropTarget.h"

#include "toolkit/wx/WxText.h"

bool WxFileDropTarget::OnDropFiles(wxCoord /*x*/, wxCoord /*y*/, const wxArrayString& filenames) {
    std::vector<CString> paths;
    for (const wxString& name : filenames) {
        paths.push_back(WxText::ToPath(name));
    }
    m_receive(std::move(paths));
    return true;
}
