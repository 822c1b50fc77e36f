/*
 * Converts a resource's UTF-8 text, with null giving an empty string.
 */
#include "framework/ui/resources/ResourceText.h"

#include "framework/base/CodePage.h"

CString AfxResourceText(const char* pszUtf8) {
    return pszUtf8 != nullptr ? CodePage::FromUtf8(pszUtf8) : CString();
}
