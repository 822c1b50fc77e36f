#include "gui/support/Screenshot.h"

#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/window.h>

wxBitmap GrabScreen(const wxRect& rect) {
    wxBitmap picture(rect.GetWidth(), rect.GetHeight());
    wxScreenDC screen;
    // GDK keeps one cairo surface for the root window and cairo keeps what it last read
    // from it: without this, every picture after the first shows the screen as it was.
    if (auto* pCairo = static_cast<cairo_t*>(screen.GetImpl()->GetCairoContext())) {
        cairo_surface_mark_dirty(cairo_get_target(pCairo));
    }
    wxMemoryDC memory(picture);
    memory.Blit(0, 0, rect.GetWidth(), rect.GetHeight(), &screen, rect.GetX(), rect.GetY());
    memory.SelectObject(wxNullBitmap);
    return picture;
}

bool SaveScreenshot(wxWindow& window, const char* pszName) {
    const wxBitmap picture = GrabScreen(window.GetScreenRect());
    const wxString folder = wxString::FromUTF8(ZOKEL_GUI_ARTIFACTS);
    return wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) &&
           picture.SaveFile(folder + "/" + pszName, wxBITMAP_TYPE_PNG);
}
