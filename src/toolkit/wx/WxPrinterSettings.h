#pragma once
// The crossing between the framework's printer settings (DEVMODE, DEVNAMES) and wxPrintData.
// The wxPrintData itself travels in DEVMODE::pToolkitData, so that what the print dialog
// chose beyond paper, orientation and copies (tray, quality, ...) lasts until the next dialog.
#include "framework/ui/PrinterSettings.h"

#include <wx/cmndata.h>

namespace WxPrinterSettings {

// The print data for the settings; a missing DEVMODE or DEVNAMES leaves wx's defaults.
wxPrintData ToPrintData(const DEVMODE* pMode, const DEVNAMES* pNames);

// Writes the print data into the settings. The port stays: the print dialogs choose a
// printer, not a file.
void FromPrintData(const wxPrintData& data, DEVMODE& mode, DEVNAMES& names);

}  // namespace WxPrinterSettings
