#pragma once
#include "framework/base/CString.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CFont.h"

// A font of the card with characters nEm dots high, turned a quarter turn clockwise for the
// marks that lie along a vertical line; selected while it lives.
class CardFont {
  public:
    CardFont(CDC& dc, int nEm, const CString& strFace, bool bTurned = false) : m_dc(dc) {
        const int nEscapement = bTurned ? 2700 : 0;
        m_font.CreateFont(-nEm, 0, nEscapement, nEscapement, FW_NORMAL, FALSE, FALSE, FALSE,
                          SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, strFace);
        m_pOldFont = m_dc.SelectObject(&m_font);
        m_dc.GetTextMetrics(&m_metrics);
    }
    CardFont(const CardFont&) = delete;
    CardFont& operator=(const CardFont&) = delete;
    ~CardFont() { m_dc.SelectObject(m_pOldFont); }

    // Selects this font again after another was.
    void Select() { m_dc.SelectObject(&m_font); }
    const TEXTMETRIC& Metrics() const noexcept { return m_metrics; }

  private:
    CDC& m_dc;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
    TEXTMETRIC m_metrics;
};
