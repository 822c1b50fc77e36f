#pragma once
// The texts of the desktop's own file formats: the MIME package and the desktop entry.
#include "framework/base/CString.h"
#include "framework/base/types.h"

namespace DesktopEntryText {

// One argument of an Exec line, quoted so that the desktop hands it over as exactly one
// argument whatever bytes it holds (blanks, quotes, "$", "`", "\", "%"), and escaped again
// as a desktop-entry string value.
CString QuoteExecArgument(const CString& strArgument);

// A desktop-entry string value: backslash and the control characters escaped.
CString EscapeValue(const CString& strValue);

// Text for XML character data and attribute values.
CString EscapeXml(const CString& strText);

}  // namespace DesktopEntryText
