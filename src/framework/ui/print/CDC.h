#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/print/CFont.h"
#include "framework/ui/print/DrawingSurface.h"

// A device context over a toolkit's drawing surface: the selected font, the pen's position,
// and the device's measures. A new context has the device's default font selected and the
// pen at (0, 0). The fonts selected must outlive their selection.
class CDC {
  public:
    explicit CDC(DrawingSurface& surface, BOOL bPrinting = FALSE);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Selects the font and returns the one selected before, to be selected again when done.
    // nullptr selects nothing and returns the font selected now.
    CFont* SelectObject(CFont* pFont);
    BOOL GetTextMetrics(TEXTMETRIC* pMetrics) const;
    BOOL TextOut(int x, int y, const CString& strText);
    // The text's width in the selected font and the font's cell height.
    CSize GetTextExtent(const CString& strText) const;
    // Moves the pen without drawing; returns where it was.
    CPoint MoveTo(int x, int y);
    // Draws from the pen's position to the point, which becomes the pen's position.
    BOOL LineTo(int x, int y);
    int GetDeviceCaps(int nIndex) const;
    // A printer's or print preview's context, not the screen's.
    BOOL IsPrinting() const noexcept { return m_bPrinting; }

    // Tenths of a point: the size of the device's default font.
    static constexpr int kDefaultFontPointSize = 100;

  private:
    DrawingSurface& m_surface;
    BOOL m_bPrinting;
    CFont m_defaultFont;
    CFont* m_pFont = &m_defaultFont;
    CPoint m_pen{0, 0};
};
