#pragma once
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/print/CFont.h"
#include "framework/ui/print/DrawingSurface.h"
#include "framework/ui/print/PrinterSettings.h"

struct RecordedText {
    CString strText;
    int x = 0;
    int y = 0;
    LOGFONT font;  // as the program asked for it
};

struct RecordedLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// What was drawn on one page, in order.
struct RecordedPage {
    UINT nPage = 0;
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
};

// A printer page that only records what is drawn on it. Its measures are fixed: 360 dots per
// inch over the whole sheet of the settings' paper and orientation; a font's cell is the
// height it asks for (a point font's at 360 dots per inch), with no external leading.
class RecordingSurface : public DrawingSurface {
  public:
    static constexpr int kDotsPerInch = 360;

    explicit RecordingSurface(const DEVMODE& mode);

    void GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) override;
    void TextOut(const CFont& font, int x, int y, const CString& strText) override;
    // Half the cell for each half-width character, the whole cell for each full-width one;
    // a font with a width (the average character's) scales that.
    int GetTextWidth(const CFont& font, const CString& strText) override;
    void Line(int x1, int y1, int x2, int y2) override;
    int GetDeviceCaps(int nIndex) const override;

    const RecordedPage& GetPage() const noexcept { return m_page; }
    RecordedPage& GetPage() noexcept { return m_page; }

  private:
    static int CellHeight(const CFont& font);

    int m_nWidth;  // dots
    int m_nHeight;
    RecordedPage m_page;
};
