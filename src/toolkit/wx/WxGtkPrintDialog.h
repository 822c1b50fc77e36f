#pragma once
// wx's print dialog on GTK runs a GTK print operation of its own that has nothing to print:
// when the user presses Print, GTK starts that empty job, ends it as cancelled and wx reports
// a cancel. The press is caught where the job begins: the job stops there, before anything
// reaches a printer or a file, and the dialog's data takes what the user chose.
#include <wx/printdlg.h>

namespace WxGtkPrintDialog {

// wxID_OK when the user pressed Print, with the choice (printer, file, pages, copies, paper,
// orientation) in the dialog's data; otherwise what the dialog answered.
int ShowModal(wxPrintDialog& dialog);

}  // namespace WxGtkPrintDialog
