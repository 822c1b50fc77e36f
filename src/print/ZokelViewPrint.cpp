// The printed address list: a ruled table of m_nRowsPerPage records a page, in printer dots.
// Every position is a fixed number of dots; only the line heights come from the fonts as the
// printer realises them.
#include <algorithm>
#include <array>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CString.h"
#include "framework/base/CTime.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CFont.h"
#include "framework/ui/print/CPrintInfo.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/resources/ResourceText.h"
#include "view/CZokelView.h"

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

constexpr int kTitleY = 10;
constexpr int kTitleX = 700;
constexpr int kFooterY = 2780;
// Where each text of the head and of the page number line starts.
constexpr int kDateLabelX = 2200;
constexpr int kDateX = 2500;
constexpr int kTimeLabelX = 3000;
constexpr int kTimeX = 3400;
constexpr int kPageLabelX = 1700;
constexpr int kPageX = 2000;
constexpr int kSlashX = 2070;
constexpr int kPageCountX = 2150;
constexpr int kRuleLeft = 15;
constexpr int kRuleRight = 4000;
constexpr int kRowGap = 30;  // between a row's line and the next row's
// The least room a text leaves before the next text or rule on its line.
constexpr int kClearance = 10;

struct Column {
    const char* pszHeading;
    int x;  // of the heading and the cells
    CString (CPersonRecord::*pGetText)() const;
};

// In the order the fields are always shown; each column has its rule just left of it.
constexpr std::array<Column, 6> kColumns{{
    {"氏名", 20, &CPersonRecord::GetName},
    {"電話番号", 500, &CPersonRecord::GetTel},
    {"携帯№", 1000, &CPersonRecord::GetMobile},
    {"郵便番号", 1500, &CPersonRecord::GetZip},
    {"住所１", 2000, &CPersonRecord::GetAddress1},
    {"住所２", 3000, &CPersonRecord::GetAddress2},
}};
constexpr std::array<int, 7> kVerticalRules{15, 490, 990, 1490, 1990, 2990, kRuleRight};

// The page's fixed texts in code page 932, converted once rather than on every page.
struct FixedTexts {
    CString strFace = AfxResourceText(kFaceName);
    CString strTitle = AfxResourceText("個人住所録一覧表");
    CString strDate = AfxResourceText("作成日");
    CString strTime = AfxResourceText("作成時間");
    CString strPage = AfxResourceText("ページ");
    std::array<CString, kColumns.size()> headings;

    FixedTexts() {
        for (size_t i = 0; i < kColumns.size(); ++i) {
            headings[i] = AfxResourceText(kColumns[i].pszHeading);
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
        const int nRoom = nLimit - kClearance - x;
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

void CZokelView::ApplyPrintDefaults() {
    CWinApp* pApp = AfxGetApp();
    PRINTDLG pd;
    if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pd)) {
        return;
    }
    pd.hDevMode->dmPaperSize = DMPAPER_A4;
    pd.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
    pApp->SelectPrinter(pd.hDevNames, pd.hDevMode, TRUE);
}

BOOL CZokelView::OnPreparePrinting(CPrintInfo* pInfo) {
    const int nRecords = GetDocument()->m_records.GetSize();
    m_nPageCount = (nRecords + m_nRowsPerPage - 1) / m_nRowsPerPage;
    pInfo->SetMaxPage(static_cast<UINT>(m_nPageCount));
    // One stamp for every page of the job, however long a preview stays open.
    const CTime now = CTime::GetCurrentTime();
    m_strPrintDate.Format("%d/%.2d/%.2d", now.GetYear(), now.GetMonth(), now.GetDay());
    m_strPrintTime.Format("%.2d:%.2d:%.2d", now.GetHour(), now.GetMinute(), now.GetSecond());
    return DoPreparePrinting(pInfo);
}

void CZokelView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CZokelView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CDC& dc = *pDC;
    const CPersonArray& records = GetDocument()->m_records;
    const int nRecords = records.GetSize();
    const int nPage = static_cast<int>(pInfo->m_nCurPage);

    int nTitleHeight = 0;
    {
        SelectedFont font(dc, kTitleFont);
        nTitleHeight = font.LineHeight();
        font.TextOutBefore(kTitleX, kTitleY, Texts().strTitle, kDateLabelX);
    }
    {
        SelectedFont font(dc, kStampFont);
        // The stamp's line ends where the title's line ends.
        const int y = kTitleY + nTitleHeight - font.LineHeight();
        font.TextOutBefore(kDateLabelX, y, Texts().strDate, kDateX);
        font.TextOutBefore(kDateX, y, m_strPrintDate, kTimeLabelX);
        font.TextOutBefore(kTimeLabelX, y, Texts().strTime, kTimeX);
        font.TextOutBefore(kTimeX, y, m_strPrintTime, kRuleRight);
    }
    const int nTopRule = nTitleHeight + 40;
    int nHeadingHeight = 0;
    {
        SelectedFont font(dc, kHeadingFont);
        nHeadingHeight = font.LineHeight();
        for (size_t i = 0; i < kColumns.size(); ++i) {
            font.TextOutBefore(kColumns[i].x, nTitleHeight + 60, Texts().headings[i],
                               kVerticalRules[i + 1]);
        }
        DrawRule(dc, kRuleLeft, nTopRule, kRuleRight, nTopRule);
        const int nHeadingRule = nTitleHeight + nHeadingHeight + 70;
        DrawRule(dc, kRuleLeft, nHeadingRule, kRuleRight, nHeadingRule);
    }

    {
        SelectedFont body(dc, kBodyFont);
        const int nRowPitch = body.LineHeight() + kRowGap;
        // A page without rows ends its columns at the rule under the headings.
        int nLastRule = nTitleHeight + nHeadingHeight + 70;
        int y = nTitleHeight + nHeadingHeight + 90;
        for (int i = 0; i < m_nRowsPerPage; ++i) {
            const int nIndex = (nPage - 1) * m_nRowsPerPage + i;
            if (nIndex >= nRecords) {
                break;
            }
            const CPersonRecord& record = *records.GetRecord(nIndex);
            for (size_t c = 0; c < kColumns.size(); ++c) {
                body.TextOutBefore(kColumns[c].x, y, (record.*kColumns[c].pGetText)(),
                                   kVerticalRules[c + 1]);
            }
            nLastRule = y + nRowPitch - 10;
            DrawRule(dc, kRuleLeft, nLastRule, kRuleRight, nLastRule);
            y += nRowPitch;
        }
        for (const int x : kVerticalRules) {
            DrawRule(dc, x, nTopRule, x, nLastRule);
        }
        body.TextOutBefore(kPageLabelX, kFooterY, Texts().strPage, kPageX);
        body.TextOutBefore(kPageX, kFooterY, Number(nPage), kSlashX);
        body.TextOutBefore(kSlashX, kFooterY, "/", kPageCountX);
        body.TextOutBefore(kPageCountX, kFooterY, Number(m_nPageCount), kRuleRight);
    }
    // The base class draws with the font that was selected before the table.
    CListView::OnPrint(pDC, pInfo);
}

void CZokelView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CZokelView::OnDraw(CDC* /*pDC*/) {}
