// The colour chooser of the wx toolkit.
#include "toolkit/wx/WxListColours.h"
#include "toolkit/wx/WxToolkit.h"
#include "toolkit/wx/WxWindowPeer.h"

#include <wx/colordlg.h>
#include <wx/colour.h>

namespace {

// A COLORREF has no alpha, so only the three colour channels are carried over.
COLORREF FromColour(const wxColour& colour) {
    return RGB(colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

BOOL WxToolkit::ChooseColor(ColorDialogRequest& request) {
    wxColourData data;
    data.SetChooseFull((request.dwFlags & CC_FULLOPEN) != 0);
    if ((request.dwFlags & CC_RGBINIT) != 0) {
        data.SetColour(WxListColours::ToColour(request.crColor));
    }
    for (int i = 0; i < static_cast<int>(request.customColors.size()); ++i) {
        data.SetCustomColour(i, WxListColours::ToColour(request.customColors.at(i)));
    }
    wxColourDialog dialog(WxWindowPeer::WidgetOf(request.pOwner), &data);
    const bool bChosen = dialog.ShowModal() == wxID_OK;
    // The dialog works on its own copy of the data, so the results are read from there.
    const wxColourData& result = dialog.GetColourData();
    // The custom colours are copied back before the check for a cancelled dialog, so changes to
    // them are kept either way, while crColor changes only on OK.
    for (int i = 0; i < static_cast<int>(request.customColors.size()); ++i) {
        const wxColour custom = result.GetCustomColour(i);
        // A slot without a valid colour leaves the request's entry as it was.
        if (custom.IsOk()) {
            request.customColors.at(i) = FromColour(custom);
        }
    }
    if (!bChosen) {
        return FALSE;
    }
    request.crColor = FromColour(result.GetColour());
    return TRUE;
}
