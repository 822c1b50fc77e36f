#pragma once
// GTK compares a file filter's pattern with the names case by case, so "*.sc1" would hide
// BOOK.SC1, the usual form of a name copied from Windows, where patterns match in any case.
// Each filter of a dialog also gets its patterns with every letter in both cases; wx keeps
// the patterns it was given, so the filters' names and the extension wx proposes stay as
// they are.
#include <wx/filedlg.h>
#include <wx/string.h>

namespace WxAnyCaseFilters {

// "*.sc1" becomes "*.[sS][cC]1"; bracket expressions and escaped characters stay as written.
wxString AnyCasePattern(const wxString& pattern);

// Adds the any-case form of every pattern to the dialog's GTK filters.
void Apply(wxFileDialog& dialog);

}  // namespace WxAnyCaseFilters
