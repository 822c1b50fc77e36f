#pragma once
// Dialog templates measure in dialog units: a quarter of the dialog font's average character
// width across and an eighth of its height down, so a dialog keeps its proportions in any
// font. The toolkit reports the font's base units (GetDialogBaseUnits).
#include "framework/ui/commands/Messages.h"

// Each edge is mapped on its own and rounded to the nearest pixel, so neighbouring controls
// that share an edge in dialog units share it in pixels too.
CRect DialogUnitsToPixels(const CRect& rectUnits, CSize baseUnits);
