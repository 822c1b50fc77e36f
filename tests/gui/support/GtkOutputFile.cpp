/*
 * Reaches through the toolkit data of the printer settings to the GTK settings that wx keeps
 * there, and stores the output file in them.
 */
#include "gui/support/GtkOutputFile.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/cmndata.h>
#include <wx/gtk/print.h>

void ChooseOutputFile(PRINTDLG& pd, const std::filesystem::path& file) {
    auto* pData = static_cast<wxPrintData*>(pd.hDevMode->pToolkitData.get());
    auto* pNative =
        pData != nullptr ? wxDynamicCast(pData->GetNativeData(), wxGtkPrintNativeData) : nullptr;
    ASSERT_NE(pNative, nullptr) << "wx does not print through GTK";
    // GTK keeps the target as a URI, for which GLib needs an absolute path. The settings copy the
    // string, so it is freed here.
    gchar* pszUri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
    gtk_print_settings_set(pNative->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_URI, pszUri);
    gtk_print_settings_set(pNative->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
    g_free(pszUri);
}
