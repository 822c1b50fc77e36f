#pragma once
// The output file chosen in GTK's print dialog. Its file printer ("Print to File", in the
// user's language) is the only printer whose settings carry an output URI and file format;
// the dialog builds the settings afresh for every printer, so a printer chosen later has none.
#include <optional>

#include "framework/base/CString.h"
#include "toolkit/wx/WxFileJob.h"

#include <wx/cmndata.h>

namespace WxGtkFileChoice {

// The local path (in the file system's bytes) of the output file, or nothing when the
// settings name a printer or a file that is not on this machine.
std::optional<CString> OutputPath(const wxPrintData& data);

// The file format asked for; PDF when none or one cairo cannot write is named.
WxFileJob::Format OutputFormat(const wxPrintData& data);

}  // namespace WxGtkFileChoice
