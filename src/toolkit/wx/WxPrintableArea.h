#pragma once
// Where on the sheet the printed page starts and how far it reaches: the printable area,
// whose corner is the layout's origin, in the layout's dots from the sheet's corner.
#include <wx/gdicmn.h>
#include <wx/string.h>

namespace WxPrintableArea {

// A file's sheet (and the preview's image of a sheet): the margins of an office printer.
wxRect OfFile(wxSize sheetDots);

// A printer's sheet: the hardware margins the print server reports for the printer's paper,
// turned with a landscape page as GTK turns it onto the portrait sheet (the page's top on the
// sheet's left, its left on the sheet's bottom); a file's where the server reports none.
wxRect OfPrinter(const wxString& printer, wxSize sheetDots, bool bLandscape);

}  // namespace WxPrintableArea
