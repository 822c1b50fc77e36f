#pragma once
// The file GTK's "Print to File" printer writes, as the printer settings keep it from an
// earlier print dialog.
#include <filesystem>

#include "framework/ui/print/PrinterSettings.h"

// Sets the file and the PDF format in the settings' print data (a failure fails the test).
void ChooseOutputFile(PRINTDLG& pd, const std::filesystem::path& file);
