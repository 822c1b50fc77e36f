#include "toolkit/wx/WxFonts.h"

#include "toolkit/wx/WxText.h"

#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/settings.h>

namespace WxFonts {

namespace {

struct StandIn {
    const char* pszFace;     // UTF-8, as the resources name it
    const char* pszStandIn;  // an installed face of the same kind
};

constexpr StandIn kStandIns[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ 明朝", "IPAMincho"},
};

wxString InstalledFace(const wxString& face) {
    if (wxFontEnumerator::IsValidFacename(face)) {
        return face;
    }
    for (const StandIn& standIn : kStandIns) {
        if (face == wxString::FromUTF8(standIn.pszFace) &&
            wxFontEnumerator::IsValidFacename(standIn.pszStandIn)) {
            return standIn.pszStandIn;
        }
    }
    return face;
}

}  // namespace

wxFont Make(const CString& strFace, int nPointSize) {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!strFace.IsEmpty()) {
        font.SetFaceName(InstalledFace(WxText::FromText(strFace)));
    }
    if (nPointSize > 0) {
        font.SetPointSize(nPointSize);
    }
    return font;
}

CSize BaseUnits(const wxFont& font) {
    wxMemoryDC dc;
    dc.SetFont(font);
    wxCoord cx = 0;
    wxCoord cy = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &cx, &cy);
    return CSize((cx + 26) / 52, dc.GetCharHeight());
}

CSize TextExtent(const wxFont& font, const CString& strText) {
    wxMemoryDC dc;
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(WxText::FromText(strText));
    return CSize(extent.GetWidth(), extent.GetHeight());
}

}  // namespace WxFonts
