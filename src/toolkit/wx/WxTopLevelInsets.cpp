/*
 * Keeps the insets of top-level windows, one set with a menu bar and one without, filled by Get
 * from a frame that is never shown and replaced by Learn when a real window's differ.
 */
#include "toolkit/wx/WxTopLevelInsets.h"

#include <optional>

#include <wx/frame.h>
#include <wx/menu.h>

namespace WxTopLevelInsets {

namespace {

// The frame is as thick at the sides as at the bottom; the caption and menu bar add to the top.
CRect FromSizes(const CSize& outer, const CSize& client) {
    // An outer size of 408 by 340 around a client area of 400 by 300 gives 4 at the sides and
    // bottom and 340 - 300 - 4 = 36 at the top.
    const int nSide = (outer.cx - client.cx) / 2;
    return CRect(nSide, outer.cy - client.cy - nSide, nSide, nSide);
}

std::optional<CRect>& Known(bool bMenu) {
    static std::optional<CRect> withMenu;
    static std::optional<CRect> withoutMenu;
    return bMenu ? withMenu : withoutMenu;
}

CRect Measure(bool bMenu) {
    auto* pProbe = new wxFrame(nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(400, 300));
    if (bMenu) {
        auto* pBar = new wxMenuBar;
        pBar->Append(new wxMenu, wxString::FromUTF8("ﾌｧｲﾙ(&F)"));
        pProbe->SetMenuBar(pBar);
    }
    const wxSize outer = pProbe->GetSize();
    const wxSize client = pProbe->GetClientSize();
    // The sizes must be read before this; the menu bar belongs to the frame and goes with it.
    pProbe->Destroy();
    return FromSizes(CSize(outer.GetWidth(), outer.GetHeight()),
                     CSize(client.GetWidth(), client.GetHeight()));
}

}  // namespace

CRect Get(bool bMenu) {
    std::optional<CRect>& insets = Known(bMenu);
    if (!insets) {
        insets = Measure(bMenu);
    }
    return *insets;
}

bool Learn(bool bMenu, const CSize& outer, const CSize& client) {
    const CRect insets = FromSizes(outer, client);
    if (Get(bMenu) == insets) {
        return false;
    }
    Known(bMenu) = insets;
    return true;
}

}  // namespace WxTopLevelInsets
