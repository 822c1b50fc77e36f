#pragma once
// The toolkit's side of a device context: a printer page, a preview's image of one, or a
// recording in tests. Coordinates are the device's dots, x to the right and y downwards from
// the top-left corner of the printable area.
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CFont;

struct TEXTMETRIC {
    LONG tmHeight = 0;  // ascent + descent: the character cell
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;  // space the font asks for between lines
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
};

enum : int {
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
    HORZRES = 8,
    VERTRES = 10,
    PHYSICALOFFSETX = 112,
    PHYSICALOFFSETY = 113,
};

class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;
    // The metrics of the font in dots, as the device realises it.
    virtual void GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) = 0;
    // The text (code page 932) in the font, the top-left corner of its cell at (x, y). A font
    // with an escapement of 2700 (text running down the page) is turned a quarter turn
    // clockwise about that corner: its cell lies left of x and below y.
    virtual void TextOut(const CFont& font, int x, int y, const CString& strText) = 0;
    // How far the text in the font advances, in dots.
    virtual int GetTextWidth(const CFont& font, const CString& strText) = 0;
    // A black line one dot wide from (x1, y1) to (x2, y2), the last point not drawn.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // LOGPIXELSX/Y: dots per inch; HORZRES/VERTRES: the printable area in dots;
    // PHYSICALOFFSETX/Y: where the printable area starts on the sheet, in dots (0 if unknown).
    virtual int GetDeviceCaps(int nIndex) const = 0;
};
