#pragma once
// The crossing between our texts and wxString. Texts are code page 932 bytes and paths the
// file system's bytes (UTF-8); both become wxString only at the moment a widget shows them
// and come back the moment a widget returns them.

// Our headers go before wx's: wx defines TRUE and FALSE as macros, which would break the
// framework's own constants of those names declared after them.
#include <string>

#include "framework/base/CString.h"

#include <wx/string.h>

namespace WxText {

// Code page 932 bytes as a widget shows them; a byte sequence that is not code page 932
// shows as a replacement mark.
wxString FromText(const CString& text);

// A widget's text as code page 932 bytes; what the code page lacks becomes '?'.
CString ToText(const wxString& text);
// The same, naming in unconvertible (UTF-8, each once, in order) what became '?'.
CString ToText(const wxString& text, std::string& unconvertible);

// A path in the file system's bytes; bytes that are not UTF-8 show as '?'.
wxString FromPath(const CString& path);

// A path a widget, a file dialog or a drop returned, in the file system's bytes, also where
// they are not UTF-8.
CString ToPath(const wxString& path);

}  // namespace WxText
