#pragma once
// Files dropped on a widget, handed on as one list in the order the desktop gives them.
#include <functional>
#include <vector>

#include "framework/base/CString.h"

#include <wx/dnd.h>

class WxFileDropTarget : public wxFileDropTarget {
  public:
    // Receives the full paths, in the file system's bytes.
    using Receiver = std::function<void(std::vector<CString>)>;

    explicit WxFileDropTarget(Receiver receive) : m_receive(std::move(receive)) {}

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) override;

  private:
    Receiver m_receive;
};
