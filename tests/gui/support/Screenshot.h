#pragma once
// Pictures of windows as they are on the screen: read back by a test, or saved for a person to
// look at after the run (build/artifacts/NAME).
#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class wxWindow;

// What the screen shows now in the rectangle, in screen coordinates.
wxBitmap GrabScreen(const wxRect& rect);

// TRUE when the picture of the window as it is on the screen was saved.
bool SaveScreenshot(wxWindow& window, const char* pszName);
