/*
 * Records what a font is asked to be, without realising it. Each creating method replaces the
 * whole description, so a font can be created again without DeleteObject.
 */
#include "framework/ui/print/CFont.h"

BOOL CFont::CreatePointFont(int nPointSize, const CString& strFaceName, CDC* /*pDC*/) {
    // Clears what an earlier creation left, such as weight or height; the size is then held in
    // m_nPointSize alone.
    m_logFont = LOGFONT{};
    m_logFont.lfFaceName = strFaceName;
    m_nPointSize = nPointSize;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       const CString& strFacename) {
    // The values follow the order of LOGFONT's members, so the two must change together.
    return CreateFontIndirect({nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                               bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                               nQuality, nPitchAndFamily, strFacename});
}

BOOL CFont::CreateFontIndirect(const LOGFONT& logFont) {
    m_logFont = logFont;
    m_nPointSize = 0;
    m_bCreated = TRUE;
    return TRUE;
}

BOOL CFont::DeleteObject() {
    if (!m_bCreated) {
        return FALSE;
    }
    m_bCreated = FALSE;
    m_logFont = LOGFONT{};
    m_nPointSize = 0;
    return TRUE;
}
