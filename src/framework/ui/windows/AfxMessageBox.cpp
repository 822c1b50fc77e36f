/*
 * Packs the text, optional tail, caption and type into a request for the installed toolkit and
 * returns its answer unchanged.
 */
#include "framework/ui/windows/AfxMessageBox.h"

#include "framework/base/StringTable.h"
#include "framework/ui/toolkit.h"

int AfxMessageBox(const CString& strText, UINT nType, UINT /*nIDHelp*/,
                  const std::string& strUnicodeTail) {
    MessageBoxRequest request;
    request.strText = strText;
    request.strUnicodeTail = strUnicodeTail;
    request.strCaption = AfxLoadString(AFX_IDS_APP_TITLE);
    // The icon bits are one field, so adding to an icon already chosen could give another.
    request.nType = (nType & MB_ICONMASK) == 0 ? nType | MB_ICONEXCLAMATION : nType;
    return AfxGetToolkit().MessageBox(request);
}
