/*
 * Sums cached character advances into a text's width, with one cache per pair of font description
 * and scale, shared by all callers.
 */
#include "toolkit/wx/WxCharAdvances.h"

#include <map>
#include <utility>

WxCharAdvances& WxCharAdvances::Of(const wxFont& font, double dScale) {
    // The font's description names its face, size, weight and style.
    static std::map<std::pair<wxString, double>, WxCharAdvances> fonts;
    // A std::map keeps its entries in place, so returned references survive later insertions.
    return fonts[{font.GetNativeFontInfoDesc(), dScale}];
}

double WxCharAdvances::Width(wxGraphicsContext& gc, const wxString& text) {
    double dWidth = 0;
    for (const wxUniChar c : text) {
        const auto [it, bNew] = m_advances.try_emplace(c.GetValue(), 0.0);
        if (bNew) {
            double dHeight = 0;
            gc.GetTextExtent(wxString(c), &it->second, &dHeight);
        }
        dWidth += it->second;
    }
    return dWidth;
}
