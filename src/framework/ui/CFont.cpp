/*
 * Records a font description, resetting weight, underline and character set on every call.
 */
#include "framework/ui/CFont.h"

BOOL CFont::CreatePointFont(int nPointSize, const CString& strFaceName, CDC* /*pDC*/) {
    m_strFaceName = strFaceName;
    m_nPointSize = nPointSize;
    m_nWeight = FW_NORMAL;
    m_bUnderline = FALSE;
    m_nCharSet = DEFAULT_CHARSET;
    m_bCreated = TRUE;
    return TRUE;
}
