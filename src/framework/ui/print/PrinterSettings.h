#pragma once
// A printer and its settings as the print dialogs, the application and the toolkit pass them:
// the device names (printer, driver, port) and the device mode (paper, orientation, copies).
// The application owns one pair for the whole run; a handle is shared, so whoever holds it
// sees the same settings, and changing them through one holder changes them for all.
#include <memory>

#include "framework/base/CString.h"
#include "framework/base/types.h"

class CWnd;

enum : short {
    DMPAPER_LETTER = 1,
    DMPAPER_A3 = 8,
    DMPAPER_A4 = 9,
    DMPAPER_A5 = 11,
    DMPAPER_JAPANESE_POSTCARD = 43,  // 100 x 148 mm
};
enum : short { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };
// Which members of a DEVMODE the driver is to take from it.
enum : DWORD { DM_ORIENTATION = 0x00000001, DM_PAPERSIZE = 0x00000002, DM_COPIES = 0x00000100 };

struct DEVMODE {
    DWORD dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    short dmOrientation = DMORIENT_PORTRAIT;
    short dmPaperSize = DMPAPER_A4;
    short dmCopies = 1;
    // What the toolkit keeps of its own for this printer (tray, quality, its dialog's other
    // choices), so that they last until the next dialog. The framework never looks inside.
    std::shared_ptr<void> pToolkitData;
};

struct DEVNAMES {
    CString strDriver;  // "" where the system has no driver names (CUPS)
    CString strDevice;  // the printer (the CUPS queue's name)
    CString strOutput;  // the port: "" for the printer itself, "FILE:<path>" for a file
};

using HDEVMODE = std::shared_ptr<DEVMODE>;
using HDEVNAMES = std::shared_ptr<DEVNAMES>;

// The print dialog's options and results.
enum : DWORD {
    PD_ALLPAGES = 0x00000000,
    PD_SELECTION = 0x00000001,
    PD_PAGENUMS = 0x00000002,
    PD_NOSELECTION = 0x00000004,
    PD_NOPAGENUMS = 0x00000008,
    PD_PRINTSETUP = 0x00000040,  // the printer-setup dialog instead of the print dialog
    PD_RETURNDEFAULT = 0x00000400,
    PD_USEDEVMODECOPIES = 0x00040000,
};

struct PRINTDLG {
    CWnd* hwndOwner = nullptr;  // the window the dialog is modal over; nullptr: the main window
    HDEVMODE hDevMode;          // in and out; a dialog replaces the pointee's values
    HDEVNAMES hDevNames;        // in and out
    DWORD Flags = 0;            // PD_*
    WORD nFromPage = 1;         // out with PD_PAGENUMS: the range chosen
    WORD nToPage = 1;
    WORD nMinPage = 1;  // the pages the range may name
    WORD nMaxPage = 1;
    WORD nCopies = 1;
};
