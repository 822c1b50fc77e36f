#pragma once
// The crossing between the framework's printer settings (DEVMODE, DEVNAMES) and wxPrintData.
// The wxPrintData itself travels in DEVMODE::pToolkitData, so that what the print dialog
// chose beyond paper, orientation and copies (tray, quality, ...) lasts until the next dialog.
#include "framework/ui/print/PrinterSettings.h"

#include <wx/cmndata.h>

namespace WxPrinterSettings {

// The print data for the settings; a missing DEVMODE or DEVNAMES leaves wx's defaults.
wxPrintData ToPrintData(const DEVMODE* pMode, const DEVNAMES* pNames);

// Writes the print data into the settings. The port stays: the printer setup dialog and a
// finished job choose no file.
void FromPrintData(const wxPrintData& data, DEVMODE& mode, DEVNAMES& names);

// Writes what the print dialog chose, where the port follows the printer: GTK's file printer
// makes it "FILE:" and the path of the file chosen there, any other printer clears it.
void FromPrintDialog(const wxPrintData& data, DEVMODE& mode, DEVNAMES& names);

}  // namespace WxPrinterSettings
