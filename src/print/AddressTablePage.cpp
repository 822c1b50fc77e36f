// Every position is a fixed number of dots; only the line heights come from the fonts as the
// printer realises them.
#include "print/AddressTablePage.h"

#include <algorithm>
#include <array>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "data/PersonFieldTable.h"
#include "framework/base/CString.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CFont.h"
#include "framework/ui/resources/ResourceText.h"

namespace {

constexpr char kFaceName[] = "ＭＳ Ｐゴシック";

struct FontStyle {
    int nHeight;
    int nWeight;
    BOOL bUnderline;
};

constexpr FontStyle kTitleFont{150, FW_BOLD, TRUE};
constexpr FontStyle kStampFont{90, FW_NORMAL, TRUE};
constexpr FontStyle kHeadingFont{80, FW_BOLD, FALSE};
constexpr FontStyle kBodyFont{70, FW_NORMAL, FALSE};

// Every position on the page, in printer dots: across from the left edge of the page, down from
// its top. Below the head, the table's lines follow the lines above them, so those positions
// are distances below the foot of the line named.
struct PagePositions {
    int nTitleX;  // where the title starts
    int nTitleY;  // the top of the title's line
    // Where each text of the stamp starts; its line ends where the title's line ends.
    int nDateLabelX;
    int nDateX;
    int nTimeLabelX;
    int nTimeX;
    int nTopRuleBelowTitle;         // the rule above the headings, below the title's line
    int nHeadingsBelowTitle;        // the top of the headings, below the title's line
    int nHeadingRuleBelowHeadings;  // the rule under the headings, below their line
    int nFirstRowBelowHeadings;     // the top of the first row, below the headings' line
    int nRowGap;                    // between a row's line and the next row's
    int nRowRuleAboveNextRow;       // a row's rule, above the top of the row after it
    int nFooterY;                   // the top of the page number line
    // Where each text of the page number line starts.
    int nPageLabelX;
    int nPageX;
    int nSlashX;
    int nPageCountX;
    std::array<int, kPersonFieldCount> columnX;  // each column's heading and cells
    // The vertical rules, each just left of its column, then the right edge of the table; the
    // horizontal rules run from the first to the last.
    std::array<int, kPersonFieldCount + 1> ruleX;
    int nClearance;  // the least room a text leaves before the next text or rule on its line
};

constexpr PagePositions kAt{
    .nTitleX = 700,
    .nTitleY = 10,
    .nDateLabelX = 2200,
    .nDateX = 2500,
    .nTimeLabelX = 3000,
    .nTimeX = 3400,
    .nTopRuleBelowTitle = 40,
    .nHeadingsBelowTitle = 60,
    .nHeadingRuleBelowHeadings = 70,
    .nFirstRowBelowHeadings = 90,
    .nRowGap = 30,
    .nRowRuleAboveNextRow = 10,
    .nFooterY = 2780,
    .nPageLabelX = 1700,
    .nPageX = 2000,
    .nSlashX = 2070,
    .nPageCountX = 2150,
    .columnX = {20, 500, 1000, 1500, 2000, 3000},
    .ruleX = {15, 490, 990, 1490, 1990, 2990, 4000},
    .nClearance = 10,
};
constexpr int kRuleLeft = kAt.ruleX.front();
constexpr int kRuleRight = kAt.ruleX.back();

// The page's fixed texts in code page 932, converted once rather than on every page.
struct FixedTexts {
    CString strFace = AfxResourceText(kFaceName);
    CString strTitle = AfxResourceText("個人住所録一覧表");
    CString strDate = AfxResourceText("作成日");
    CString strTime = AfxResourceText("作成時間");
    CString strPage = AfxResourceText("ページ");
    std::array<CString, kPersonFieldCount> headings;

    FixedTexts() {
        for (size_t i = 0; i < kPersonFields.size(); ++i) {
            headings[i] = AfxResourceText(kPersonFields[i].pszPrintedHeading);
        }
    }
};

const FixedTexts& Texts() {
    static const FixedTexts texts;
    return texts;
}

void CreateTableFont(CFont& font, const FontStyle& style, int nWidth) {
    font.CreateFont(style.nHeight, nWidth, 0, 0, style.nWeight, FALSE,
                    static_cast<BYTE>(style.bUnderline), FALSE, SHIFTJIS_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, Texts().strFace);
}

// A font of the table, selected while it lives; the font selected before comes back after.
class SelectedFont {
  public:
    SelectedFont(CDC& dc, const FontStyle& style) : m_dc(dc), m_style(style) {
        CreateTableFont(m_font, style, 0);
        m_pOldFont = m_dc.SelectObject(&m_font);
    }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;
    ~SelectedFont() {
        m_dc.SelectObject(m_pOldFont);
        m_font.DeleteObject();
    }

    // The height of a line in this font on the device.
    int LineHeight() const {
        TEXTMETRIC metrics;
        m_dc.GetTextMetrics(&metrics);
        return metrics.tmHeight + metrics.tmExternalLeading;
    }

    // The text at (x, y), as it is when it ends clear of nLimit (the next text or rule on its
    // line); otherwise narrowed across, in a font of a smaller average width, until it does.
    void TextOutBefore(int x, int y, const CString& strText, int nLimit) {
        const int nRoom = nLimit - kAt.nClearance - x;
        const int nWidth = m_dc.GetTextExtent(strText).cx;
        if (nWidth <= nRoom || nRoom <= 0) {
            m_dc.TextOut(x, y, strText);
            return;
        }
        TEXTMETRIC metrics;
        m_dc.GetTextMetrics(&metrics);
        CFont narrow;
        // Rounded down, and again while the device's rounding leaves it too wide.
        int nAverage =
            static_cast<int>(static_cast<long long>(metrics.tmAveCharWidth) * nRoom / nWidth);
        for (;;) {
            CreateTableFont(narrow, m_style, std::max(nAverage, 1));
            m_dc.SelectObject(&narrow);
            if (nAverage <= 1 || m_dc.GetTextExtent(strText).cx <= nRoom) {
                break;
            }
            m_dc.SelectObject(&m_font);
            narrow.DeleteObject();
            --nAverage;
        }
        m_dc.TextOut(x, y, strText);
        m_dc.SelectObject(&m_font);
        narrow.DeleteObject();
    }

  private:
    CDC& m_dc;
    FontStyle m_style;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
};

void DrawRule(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

CString Number(int n) {
    CString strNumber;
    strNumber.Format("%d", n);
    return strNumber;
}

}  // namespace

AddressTablePage::AddressTablePage(const CPersonArray& records, int nRowsPerPage, int nPageCount,
                                   const CString& strDate, const CString& strTime)
    : m_records(records),
      m_nRowsPerPage(nRowsPerPage),
      m_nPageCount(nPageCount),
      m_strDate(strDate),
      m_strTime(strTime) {}

void AddressTablePage::Draw(CDC& dc, int nPage) const {
    const int nTitleHeight = DrawHead(dc);
    const int nHeadingsFoot = nTitleHeight + DrawHeadings(dc, nTitleHeight);
    DrawRowsAndFooter(dc, nPage, nTitleHeight + kAt.nTopRuleBelowTitle, nHeadingsFoot);
}

int AddressTablePage::DrawHead(CDC& dc) const {
    int nTitleHeight = 0;
    {
        SelectedFont font(dc, kTitleFont);
        nTitleHeight = font.LineHeight();
        font.TextOutBefore(kAt.nTitleX, kAt.nTitleY, Texts().strTitle, kAt.nDateLabelX);
    }
    SelectedFont font(dc, kStampFont);
    const int y = kAt.nTitleY + nTitleHeight - font.LineHeight();
    font.TextOutBefore(kAt.nDateLabelX, y, Texts().strDate, kAt.nDateX);
    font.TextOutBefore(kAt.nDateX, y, m_strDate, kAt.nTimeLabelX);
    font.TextOutBefore(kAt.nTimeLabelX, y, Texts().strTime, kAt.nTimeX);
    font.TextOutBefore(kAt.nTimeX, y, m_strTime, kRuleRight);
    return nTitleHeight;
}

int AddressTablePage::DrawHeadings(CDC& dc, int nTitleHeight) const {
    SelectedFont font(dc, kHeadingFont);
    const int nHeadingHeight = font.LineHeight();
    for (size_t i = 0; i < kPersonFields.size(); ++i) {
        font.TextOutBefore(kAt.columnX[i], nTitleHeight + kAt.nHeadingsBelowTitle,
                           Texts().headings[i], kAt.ruleX[i + 1]);
    }
    const int nTopRule = nTitleHeight + kAt.nTopRuleBelowTitle;
    DrawRule(dc, kRuleLeft, nTopRule, kRuleRight, nTopRule);
    const int nHeadingRule = nTitleHeight + nHeadingHeight + kAt.nHeadingRuleBelowHeadings;
    DrawRule(dc, kRuleLeft, nHeadingRule, kRuleRight, nHeadingRule);
    return nHeadingHeight;
}

void AddressTablePage::DrawRowsAndFooter(CDC& dc, int nPage, int nTopRule,
                                         int nHeadingsFoot) const {
    SelectedFont body(dc, kBodyFont);
    const int nRowPitch = body.LineHeight() + kAt.nRowGap;
    // A page without rows ends its columns at the rule under the headings.
    int nLastRule = nHeadingsFoot + kAt.nHeadingRuleBelowHeadings;
    int y = nHeadingsFoot + kAt.nFirstRowBelowHeadings;
    const int nRecords = m_records.GetSize();
    for (int i = 0; i < m_nRowsPerPage; ++i) {
        const int nIndex = (nPage - 1) * m_nRowsPerPage + i;
        if (nIndex >= nRecords) {
            break;
        }
        const CPersonRecord& record = *m_records.GetRecord(nIndex);
        for (size_t c = 0; c < kPersonFields.size(); ++c) {
            body.TextOutBefore(kAt.columnX[c], y, (record.*kPersonFields[c].pGetText)(),
                               kAt.ruleX[c + 1]);
        }
        nLastRule = y + nRowPitch - kAt.nRowRuleAboveNextRow;
        DrawRule(dc, kRuleLeft, nLastRule, kRuleRight, nLastRule);
        y += nRowPitch;
    }
    for (const int x : kAt.ruleX) {
        DrawRule(dc, x, nTopRule, x, nLastRule);
    }
    body.TextOutBefore(kAt.nPageLabelX, kAt.nFooterY, Texts().strPage, kAt.nPageX);
    body.TextOutBefore(kAt.nPageX, kAt.nFooterY, Number(nPage), kAt.nSlashX);
    body.TextOutBefore(kAt.nSlashX, kAt.nFooterY, "/", kAt.nPageCountX);
    body.TextOutBefore(kAt.nPageCountX, kAt.nFooterY, Number(m_nPageCount), kRuleRight);
}
