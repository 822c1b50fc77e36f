/*
 * Trims and joins code page 932 text, stepping a whole character at a time so that a trail byte is
 * not examined as a character.
 */
#include "print/postcard/CardText.h"

#include "framework/base/CodePage.h"

namespace {

constexpr char kFullWidthSpace[] = "\x81\x40";

}  // namespace

CString TrimmedText(const CString& strText) {
    int nFirst = 0;
    int nEnd = 0;  // after the last character that is not a space
    for (int i = 0; i < strText.GetLength();) {
        const int nLength = CodePage::IsLeadByte(strText[i]) ? 2 : 1;
        const CString ch = strText.Mid(i, nLength);
        const bool bSpace = ch == " " || ch == kFullWidthSpace;
        // nFirst moves only while all so far was spaces: " A B " gives nFirst 1 and nEnd 4,
        // keeping the inner space.
        if (bSpace && nFirst == i) {
            nFirst = i + nLength;
        } else if (!bSpace) {
            nEnd = i + nLength;
        }
        i += nLength;
    }
    // Text of spaces alone leaves nEnd at 0 and comes back empty.
    return nEnd > nFirst ? strText.Mid(nFirst, nEnd - nFirst) : CString();
}

CString NameWithHonorific(const CString& strName, const CString& strHonorific) {
    if (strHonorific.IsEmpty()) {
        return strName;
    }
    return strName + kFullWidthSpace + strHonorific;
}
