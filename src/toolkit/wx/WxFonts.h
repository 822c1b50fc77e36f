#pragma once
// Fonts named the way the program's resources name them. Faces the program was designed with
// may be missing here; each has a named stand-in of the same kind (proportional Gothic for
// "ＭＳ Ｐゴシック"), used when the face itself is not installed.
#include "framework/base/CString.h"
#include "framework/ui/commands/Messages.h"

#include <wx/font.h>

namespace WxFonts {

// The face at the size; an empty face is the user-interface font at that size (or at its own
// size when nPointSize is 0).
wxFont Make(const CString& strFace, int nPointSize);
// The face for printed pages. Their layout puts texts at fixed places that the designed face's
// narrow half-width characters (half an em) fit between: where that face is missing, the
// stand-in is one whose half-width characters are half an em too.
wxFont MakeForPrinting(const CString& strFace);

// Average width of "A".."Z" "a".."z" (rounded to the nearest pixel) and the character height.
CSize BaseUnits(const wxFont& font);
CSize TextExtent(const wxFont& font, const CString& strText);

}  // namespace WxFonts
