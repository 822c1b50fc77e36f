/*
 * Reads the output file and its format from the GTK settings that wx keeps inside its print data.
 * Both queries accept missing settings: the path is then empty and the format PDF.
 */
#include "toolkit/wx/WxGtkFileChoice.h"

#include <cstring>

#include <gtk/gtk.h>
#include <wx/gtk/print.h>

namespace WxGtkFileChoice {

namespace {

// The GTK settings behind the print data; none when wx prints without GTK's print system.
GtkPrintSettings* SettingsOf(const wxPrintData& data) {
    auto* pNative = wxDynamicCast(data.GetNativeData(), wxGtkPrintNativeData);
    return pNative != nullptr ? pNative->GetPrintConfig() : nullptr;
}

bool IsThisMachine(const gchar* pszHost) {
    return pszHost == nullptr || *pszHost == '\0' || std::strcmp(pszHost, "localhost") == 0;
}

}  // namespace

std::optional<CString> OutputPath(const wxPrintData& data) {
    GtkPrintSettings* pSettings = SettingsOf(data);
    const gchar* pszUri = pSettings != nullptr
                              ? gtk_print_settings_get(pSettings, GTK_PRINT_SETTINGS_OUTPUT_URI)
                              : nullptr;
    if (pszUri == nullptr) {
        return std::nullopt;
    }
    gchar* pszHost = nullptr;
    // Undoes the URI's escapes, so "a%20b.pdf" becomes "a b.pdf"; the result is null when the URI
    // is not a valid file URI.
    gchar* pszPath = g_filename_from_uri(pszUri, &pszHost, nullptr);
    std::optional<CString> path;
    if (pszPath != nullptr && IsThisMachine(pszHost)) {
        path = CString(pszPath);
    }
    // GLib allocated both strings, and g_free accepts null, so one exit serves success and
    // failure. The URI itself still belongs to the settings.
    g_free(pszPath);
    g_free(pszHost);
    return path;
}

WxFileJob::Format OutputFormat(const wxPrintData& data) {
    GtkPrintSettings* pSettings = SettingsOf(data);
    const gchar* pszFormat =
        pSettings != nullptr
            ? gtk_print_settings_get(pSettings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT)
            : nullptr;
    if (pszFormat != nullptr && std::strcmp(pszFormat, "ps") == 0) {
        return WxFileJob::Format::ps;
    }
    if (pszFormat != nullptr && std::strcmp(pszFormat, "svg") == 0) {
        return WxFileJob::Format::svg;
    }
    return WxFileJob::Format::pdf;
}

}  // namespace WxGtkFileChoice
