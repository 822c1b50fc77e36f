#include "toolkit/wx/WxFonts.h"

#include <cstddef>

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

// IPAPGothic's half-width digits are 0.63 em wide: a telephone number would run past its
// column. IPAGothic's half-width characters are all half an em.
constexpr StandIn kPrintStandIns[] = {
    {"ＭＳ Ｐゴシック", "IPAGothic"},
};

template <std::size_t N>
wxString InstalledFace(const wxString& face, const StandIn (&standIns)[N]) {
    if (wxFontEnumerator::IsValidFacename(face)) {
        return face;
    }
    for (const StandIn& standIn : standIns) {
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
        font.SetFaceName(InstalledFace(WxText::FromText(strFace), kStandIns));
    }
    if (nPointSize > 0) {
        font.SetPointSize(nPointSize);
    }
    return font;
}

wxFont MakeForPrinting(const CString& strFace) {
    const wxString face = WxText::FromText(strFace);
    const wxString printFace = InstalledFace(face, kPrintStandIns);
    if (printFace == face) {
        return Make(strFace, 0);
    }
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetFaceName(printFace);
    return font;
}

CSize BaseUnits(const wxFont& font) {
    wxMemoryDC dc;
    dc.SetFont(font);
    wxCoord cx = 0;
    wxCoord cy = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &cx, &cy);
    // Adding half of the 52 letters rounds to nearest: a width of 390 gives 8, 389 gives 7.
    return CSize((cx + 26) / 52, dc.GetCharHeight());
}

CSize TextExtent(const wxFont& font, const CString& strText) {
    wxMemoryDC dc;
    dc.SetFont(font);
    const wxSize extent = dc.GetTextExtent(WxText::FromText(strText));
    return CSize(extent.GetWidth(), extent.GetHeight());
}

}  // namespace WxFonts
