#pragma once
// How far the characters of a font advance on a graphics context, each measured once and kept
// for the whole run. A text's width is then the sum of its characters' advances: measuring a
// whole text costs wx a new text layout, and a printed page measures over a hundred texts.
// Kerning is left out; the faces used for printing (IPAGothic) have a fixed pitch.
#include <unordered_map>

#include <wx/font.h>
#include <wx/graphics.h>

class WxCharAdvances {
  public:
    // The advances of the font on contexts of that scale (logical units per device unit).
    static WxCharAdvances& Of(const wxFont& font, double dScale);

    // The text's width in the font, which is selected into the context.
    double Width(wxGraphicsContext& gc, const wxString& text);

  private:
    std::unordered_map<wxUniChar::value_type, double> m_advances;
};
