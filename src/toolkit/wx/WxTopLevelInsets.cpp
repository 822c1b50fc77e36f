#include "toolkit/wx/WxTopLevelInsets.h"

#include <optional>

#include <wx/frame.h>
#include <wx/menu.h>

namespace WxTopLevelInsets {

namespace {

CRect Measure(bool bMenu) {
    auto* pProbe = new wxFrame(nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(400, 300));
    if (bMenu) {
        auto* pBar = new wxMenuBar;
        pBar->Append(new wxMenu, wxString::FromUTF8("ﾌｧｲﾙ(&F)"));
        pProbe->SetMenuBar(pBar);
    }
    const wxSize outer = pProbe->GetSize();
    const wxSize client = pProbe->GetClientSize();
    pProbe->Destroy();
    // The frame is as thick at the sides as at the bottom; the caption and menu bar add to
    // the top.
    const int nSide = (outer.GetWidth() - client.GetWidth()) / 2;
    return CRect(nSide, outer.GetHeight() - client.GetHeight() - nSide, nSide, nSide);
}

}  // namespace

CRect Get(bool bMenu) {
    static std::optional<CRect> withMenu;
    static std::optional<CRect> withoutMenu;
    std::optional<CRect>& insets = bMenu ? withMenu : withoutMenu;
    if (!insets) {
        insets = Measure(bMenu);
    }
    return *insets;
}

}  // namespace WxTopLevelInsets
