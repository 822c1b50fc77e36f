#pragma once
// Pictures of windows for a person to look at after the run (build/artifacts/NAME).
class wxWindow;

// TRUE when the picture of the window as it is on the screen was saved.
bool SaveScreenshot(wxWindow& window, const char* pszName);
