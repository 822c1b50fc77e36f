/*
 * Turns plain text into the escaped forms that desktop entries and XML need. Each function walks
 * its input once and builds a new string, so what it inserts is not escaped again in the same
 * pass. An Exec argument passes through two layers: quoting first, then the escaping of entry
 * values.
 */
#include "framework/ui/desktop/DesktopEntryText.h"

namespace DesktopEntryText {

CString QuoteExecArgument(const CString& strArgument) {
    CString strQuoted = "\"";
    for (const char ch : strArgument.View()) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') {
            strQuoted += '\\';
        } else if (ch == '%') {
            strQuoted += '%';  // a literal percent sign, not a field code
        }
        strQuoted += ch;
    }
    strQuoted += '"';
    // A reader undoes the value escaping before the quoting, so it has to be added last. A "$"
    // leaves as two backslashes and "$", and one backslash leaves as four.
    return EscapeValue(strQuoted);
}

CString EscapeValue(const CString& strValue) {
    CString strEscaped;
    for (const char ch : strValue.View()) {
        switch (ch) {
            case '\\':
                strEscaped += "\\\\";
                break;
            case '\n':
                strEscaped += "\\n";
                break;
            case '\t':
                strEscaped += "\\t";
                break;
            case '\r':
                strEscaped += "\\r";
                break;
            default:
                strEscaped += ch;
                break;
        }
    }
    return strEscaped;
}

CString EscapeXml(const CString& strText) {
    CString strEscaped;
    for (const char ch : strText.View()) {
        switch (ch) {
            case '&':
                strEscaped += "&amp;";
                break;
            case '<':
                strEscaped += "&lt;";
                break;
            case '>':
                strEscaped += "&gt;";
                break;
            // The apostrophe passes unchanged, so an attribute value must stand in double quotes.
            case '"':
                strEscaped += "&quot;";
                break;
            default:
                strEscaped += ch;
                break;
        }
    }
    return strEscaped;
}

}  // namespace DesktopEntryText
