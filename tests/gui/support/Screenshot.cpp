#include "gui/support/Screenshot.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/window.h>

bool SaveScreenshot(wxWindow& window, const char* pszName) {
    const wxRect rect = window.GetScreenRect();
    wxBitmap picture(rect.GetWidth(), rect.GetHeight());
    {
        wxScreenDC screen;
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    }
    const wxString folder = wxString::FromUTF8(ZOKEL_GUI_ARTIFACTS);
    return wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) &&
           picture.SaveFile(folder + "/" + pszName, wxBITMAP_TYPE_PNG);
}
