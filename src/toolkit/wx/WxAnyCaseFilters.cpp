/*
 * Widens a GTK file dialog's filters so that ASCII letters match in either case. Apply parses the
 * dialog's wildcard again, walks its entries in step with the GTK filters, and adds a rewritten
 * pattern wherever AnyCasePattern changes something. The original patterns stay in place.
 */
#include "toolkit/wx/WxAnyCaseFilters.h"

#include <gtk/gtk.h>
#include <wx/arrstr.h>
#include <wx/tokenzr.h>

namespace WxAnyCaseFilters {

namespace {

bool IsAsciiLetter(wxUniChar ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

}  // namespace

wxString AnyCasePattern(const wxString& pattern) {
    wxString anyCase;
    bool bInBrackets = false;
    for (size_t i = 0; i < pattern.length(); ++i) {
        const wxUniChar ch = pattern[i];
        if (bInBrackets) {
            anyCase += ch;
            bInBrackets = ch != ']';
        } else if (ch == '\\' && i + 1 < pattern.length()) {
            // The backslash and its character are copied as a pair, so an escaped "[" opens no
            // set. A backslash at the very end is copied as an ordinary character.
            anyCase += ch;
            anyCase += pattern[++i];
        } else if (ch == '[') {
            anyCase += ch;
            bInBrackets = true;
            // "[]" and "[!]" open a set that holds "]" itself.
            if (i + 1 < pattern.length() && pattern[i + 1] == '!') {
                anyCase += pattern[++i];
            }
            if (i + 1 < pattern.length() && pattern[i + 1] == ']') {
                anyCase += pattern[++i];
            }
        } else if (IsAsciiLetter(ch)) {
            anyCase << '[' << wxString(ch).Lower() << wxString(ch).Upper() << ']';
        } else {
            anyCase += ch;
        }
    }
    return anyCase;
}

void Apply(wxFileDialog& dialog) {
    wxArrayString descriptions, patterns;
    if (wxParseCommonDialogsFilter(dialog.GetWildcard(), descriptions, patterns) == 0) {
        return;
    }
    // wx made one GTK filter per wildcard entry, in order.
    GSList* pFilters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog.m_widget));
    GSList* pFilter = pFilters;
    for (size_t n = 0; n < patterns.size() && pFilter != nullptr; ++n, pFilter = pFilter->next) {
        wxStringTokenizer tokens(patterns[n], ";");
        while (tokens.HasMoreTokens()) {
            const wxString pattern = tokens.GetNextToken();
            const wxString anyCase = AnyCasePattern(pattern);
            // A pattern without letters to widen, such as "*.*", comes back unchanged and is not
            // added twice.
            if (anyCase != pattern) {
                gtk_file_filter_add_pattern(GTK_FILE_FILTER(pFilter->data), anyCase.utf8_str());
            }
        }
    }
    // Only the list is freed here; the filters belong to the chooser.
    g_slist_free(pFilters);
}

}  // namespace WxAnyCaseFilters
