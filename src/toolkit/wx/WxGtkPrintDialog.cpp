#include "toolkit/wx/WxGtkPrintDialog.h"

#include <gtk/gtk.h>
#include <wx/gtk/print.h>

namespace WxGtkPrintDialog {

namespace {

// The settings of the job the Print button started; none while the user has not pressed it.
struct Press {
    GtkPrintSettings* pSettings = nullptr;
};

void OnBeginPrint(GtkPrintOperation* pOperation, GtkPrintContext* pContext, gpointer pPress) {
    GtkPrintSettings* pSettings =
        gtk_print_settings_copy(gtk_print_operation_get_print_settings(pOperation));
    // The paper and orientation of the dialog's Page Setup tab are in the job's page setup;
    // the settings keep what the dialog was opened with.
    if (GtkPageSetup* pSetup = gtk_print_context_get_page_setup(pContext)) {
        gtk_print_settings_set_orientation(pSettings, gtk_page_setup_get_orientation(pSetup));
        gtk_print_settings_set_paper_size(pSettings, gtk_page_setup_get_paper_size(pSetup));
    }
    static_cast<Press*>(pPress)->pSettings = pSettings;
    gtk_print_operation_cancel(pOperation);
}

// The pages as GTK's settings hold them: all, or one range from the first range's first
// page to the last range's last page (GTK counts from 0).
void TakePages(GtkPrintSettings* pSettings, wxPrintDialogData& data) {
    gint nRanges = 0;
    GtkPageRange* pRanges = gtk_print_settings_get_print_pages(pSettings) == GTK_PRINT_PAGES_RANGES
                                ? gtk_print_settings_get_page_ranges(pSettings, &nRanges)
                                : nullptr;
    data.SetAllPages(nRanges == 0);
    if (nRanges > 0) {
        data.SetFromPage(pRanges[0].start + 1);
        data.SetToPage(pRanges[nRanges - 1].end + 1);
    }
    g_free(pRanges);
}

}  // namespace

int ShowModal(wxPrintDialog& dialog) {
    wxPrintDialogData& data = dialog.GetPrintDialogData();
    auto* pNative = wxDynamicCast(data.GetPrintData().GetNativeData(), wxGtkPrintNativeData);
    GtkPrintOperation* pOperation = pNative != nullptr ? pNative->GetPrintJob() : nullptr;
    if (pOperation == nullptr) {
        return dialog.ShowModal();
    }
    Press press;
    const gulong nHandler =
        g_signal_connect(pOperation, "begin-print", G_CALLBACK(OnBeginPrint), &press);
    int nResult = dialog.ShowModal();
    g_signal_handler_disconnect(pOperation, nHandler);
    if (press.pSettings != nullptr) {
        pNative->SetPrintConfig(press.pSettings);
        data.GetPrintData().ConvertFromNative();
        data.SetNoCopies(data.GetPrintData().GetNoCopies());
        TakePages(press.pSettings, data);
        g_object_unref(press.pSettings);
        nResult = wxID_OK;
    }
    return nResult;
}

}  // namespace WxGtkPrintDialog
