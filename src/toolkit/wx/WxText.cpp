#include "toolkit/wx/WxText.h"

#include "framework/base/CodePage.h"

namespace WxText {

wxString FromText(const CString& text) {
    return wxString::FromUTF8(CodePage::ToUtf8(text));
}

CString ToText(const wxString& text) {
    std::string unconvertible;
    return ToText(text, unconvertible);
}

CString ToText(const wxString& text, std::string& unconvertible) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return CodePage::FromUtf8(std::string_view(utf8.data(), utf8.length()), unconvertible);
}

wxString FromPath(const CString& path) {
    const wxString exact = wxString::FromUTF8(path.GetString(), path.GetLength());
    if (exact.empty() && !path.IsEmpty()) {
        // Not UTF-8: wx would show nothing at all, so show what the user can recognise.
        return FromText(CodePage::PathToText(path));
    }
    return exact;
}

CString ToPath(const wxString& path) {
    // wx made the text from the file system's bytes with its file-name conversion, which keeps
    // bytes that are not UTF-8 as characters of their own: only that conversion gives them back.
    const wxCharBuffer bytes = path.fn_str();
    if (bytes.data() != nullptr && (bytes.length() > 0 || path.empty())) {
        return CString(bytes.data(), static_cast<int>(bytes.length()));
    }
    const wxScopedCharBuffer utf8 = path.utf8_str();
    return CString(utf8.data(), static_cast<int>(utf8.length()));
}

}  // namespace WxText
