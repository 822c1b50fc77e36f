/*
 * Converts test texts between UTF-8 and code page 932 through CodePage.
 */
#include "support/Cp932.h"

#include "framework/base/CodePage.h"

CString Cp932(std::string_view utf8) {
    return CodePage::FromUtf8(utf8);
}

std::string Utf8(const CString& text) {
    return CodePage::ToUtf8(text);
}
