/*
 * Forwards drawing and measuring to the toolkit's surface, handing it the selected font with each
 * text call. The font pointer starts at the context's own default font and SelectObject never
 * stores a null, so the text calls dereference it unchecked.
 */
#include "framework/ui/print/CDC.h"

CDC::CDC(DrawingSurface& surface, BOOL bPrinting) : m_surface(surface), m_bPrinting(bPrinting) {
    // An empty face is the toolkit's own user-interface font.
    m_defaultFont.CreatePointFont(kDefaultFontPointSize, CString());
}

CFont* CDC::SelectObject(CFont* pFont) {
    CFont* pOld = m_pFont;
    if (pFont != nullptr) {
        m_pFont = pFont;
    }
    return pOld;
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* pMetrics) const {
    if (pMetrics == nullptr) {
        return FALSE;
    }
    *pMetrics = TEXTMETRIC{};
    m_surface.GetTextMetrics(*m_pFont, *pMetrics);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& strText) {
    m_surface.TextOut(*m_pFont, x, y, strText);
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& strText) const {
    TEXTMETRIC metrics;
    m_surface.GetTextMetrics(*m_pFont, metrics);
    return CSize(m_surface.GetTextWidth(*m_pFont, strText), metrics.tmHeight);
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint old = m_pen;
    m_pen = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    // The surface is given both ends, as the pen is kept here; the line must go out before the pen
    // moves.
    m_surface.Line(m_pen.x, m_pen.y, x, y);
    m_pen = CPoint(x, y);
    return TRUE;
}

int CDC::GetDeviceCaps(int nIndex) const {
    return m_surface.GetDeviceCaps(nIndex);
}
