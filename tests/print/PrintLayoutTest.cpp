// What the printed address list looks like: where every text and rule lands in printer dots,
// in which font, and how the records fall onto pages. The recording printer realises each
// font at the height it asks for with no external leading, so the line heights are 150, 90,
// 80 and 70 dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CPrintInfo.h"
#include "print/PrintTest.h"
#include "support/Cp932.h"
#include "support/LastOf.h"

namespace {

class PrintLayoutTest : public PrintTest {};

struct Placed {
    const char* pszText;
    int x;
    int y;
};

TEST_F(PrintLayoutTest, TheHeadAndTheHeadingsStandAtTheirDots) {
    OpenPeople(1);
    const RecordedPage page = PrintAll().pages.at(0);
    // These fit the line heights of 150, 90 and 80: the stamp line at 70 is 10 + 150 - 90, so it
    // ends level with the title, and the headings at 210 are 150 + 60.
    const Placed expected[] = {
        {"個人住所録一覧表", 700, 10}, {"作成日", 2200, 70},   {"2024/05/07", 2500, 70},
        {"作成時間", 3000, 70},        {"09:05:03", 3400, 70}, {"氏名", 20, 210},
        {"電話番号", 500, 210},        {"携帯№", 1000, 210},   {"郵便番号", 1500, 210},
        {"住所１", 2000, 210},         {"住所２", 3000, 210},
    };
    // The texts are compared by index, so the order of drawing is fixed too. The row's texts and
    // the page number line follow, which is why the count is checked as a minimum.
    ASSERT_GE(page.texts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const RecordedText& text = page.texts[i];
        EXPECT_EQ(Utf8(text.strText), expected[i].pszText) << "text " << i;
        EXPECT_EQ(text.x, expected[i].x) << expected[i].pszText;
        EXPECT_EQ(text.y, expected[i].y) << expected[i].pszText;
    }
}

TEST_F(PrintLayoutTest, ARowPrintsItsSixFieldsInColumnOrderUnderTheHeadings) {
    OpenRecords({{"山田太郎", "03-1234", "090-9876", "100-0001", "東京都千代田区", "ハイツ101"}});
    const RecordedPage page = PrintAll().pages.at(0);
    EXPECT_EQ(TextsAt(page, 320),
              (std::vector<std::string>{"山田太郎", "03-1234", "090-9876", "100-0001",
                                        "東京都千代田区", "ハイツ101"}));
    std::vector<int> xs;
    // TextsAt sorts by x, so it cannot show the drawing order; this loop keeps it and proves the
    // fields were drawn left to right.
    for (const RecordedText& text : page.texts) {
        if (text.y == 320) {
            xs.push_back(text.x);
        }
    }
    EXPECT_EQ(xs, (std::vector<int>{20, 500, 1000, 1500, 2000, 3000}));
    EXPECT_EQ(Footer(page), "ページ 1 / 1");
}

TEST_F(PrintLayoutTest, RulesRunAcrossTheTableAndDownToTheLastRowsRule) {
    OpenPeople(1);
    const RecordedPage page = PrintAll().pages.at(0);
    // The order counts: rules across come first, then the rules down, left to right. A rule down
    // stands 10 dots before its column's text (490 for 500), the first one 5 dots before 20, and
    // 4000 closes the table. One record gives a single row rule at 320 + 90 = 410, where the rules
    // down end.
    const std::vector<std::vector<int>> expected = {
        {15, 190, 4000, 190},  // above the headings
        {15, 300, 4000, 300},  // under the headings
        {15, 410, 4000, 410},  // under row 0
        {15, 190, 15, 410},     {490, 190, 490, 410},   {990, 190, 990, 410},
        {1490, 190, 1490, 410}, {1990, 190, 1990, 410}, {2990, 190, 2990, 410},
        {4000, 190, 4000, 410},
    };
    std::vector<std::vector<int>> lines;
    for (const RecordedLine& line : page.lines) {
        lines.push_back({line.x1, line.y1, line.x2, line.y2});
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(PrintLayoutTest, AFullPageSpacesItsRowsAHundredDotsApart) {
    OpenPeople(24);
    const RecordedPage page = PrintAll().pages.at(0);
    for (int k = 0; k < 24; ++k) {
        // Row k starts at 320 + 100k, so row 23 stands at 2620 and its rule at 2620 + 90 = 2710,
        // above the page number line at 2780.
        EXPECT_EQ(TextsAt(page, 320 + 100 * k).at(0), Utf8(Cp932(Person(k)[0]))) << "row " << k;
    }
    EXPECT_EQ(TextsAt(page, 2620).at(0), "人23");
    std::vector<int> rowRules;
    for (const RecordedLine& line : page.lines) {
        if (line.y1 == line.y2 && line.y1 > 300) {
            rowRules.push_back(line.y1);
        }
    }
    ASSERT_EQ(rowRules.size(), 24u);
    EXPECT_EQ(rowRules.front(), 410);
    EXPECT_EQ(LastOf(rowRules), 2710);
    for (const RecordedLine& rule : VerticalRules(page)) {
        EXPECT_EQ(rule.y1, 190);
        EXPECT_EQ(rule.y2, 2710);
    }
    EXPECT_EQ(TextsAt(page, 2780), (std::vector<std::string>{"ページ", "1", "/", "1"}));
}

struct PagingCase {
    int nRecords;
    std::vector<std::vector<std::string>> names;  // of each page
    std::vector<std::string> footers;
    std::vector<int> lastRules;  // where each page's vertical rules end
};

// Expected names in UTF-8, numbered as Person numbers them: NamesFrom(24, 1) is the one name 人24,
// the lone record on page 2 of a book of 25.
std::vector<std::string> NamesFrom(int nFirst, int nCount) {
    std::vector<std::string> names;
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        names.push_back("人" + std::to_string(i));
    }
    return names;
}

TEST_F(PrintLayoutTest, RecordsFallTwentyFourToAPageInBookOrder) {
    const PagingCase cases[] = {
        {24, {NamesFrom(0, 24)}, {"ページ 1 / 1"}, {2710}},
        {25, {NamesFrom(0, 24), NamesFrom(24, 1)}, {"ページ 1 / 2", "ページ 2 / 2"}, {2710, 410}},
        {48, {NamesFrom(0, 24), NamesFrom(24, 24)}, {"ページ 1 / 2", "ページ 2 / 2"}, {2710, 2710}},
        // An empty book still prints one page, its columns ending at the headings' rule.
        {0, {{}}, {"ページ 1 / 0"}, {300}},
    };
    for (const PagingCase& c : cases) {
        OpenPeople(c.nRecords);
        const HeadlessToolkit::PrintedJob& job = PrintAll();
        ASSERT_EQ(job.pages.size(), c.names.size()) << c.nRecords << " records";
        for (size_t p = 0; p < job.pages.size(); ++p) {
            const RecordedPage& page = job.pages[p];
            EXPECT_EQ(page.nPage, p + 1);
            EXPECT_EQ(Names(page), c.names[p]) << c.nRecords << " records, page " << p + 1;
            EXPECT_EQ(Footer(page), c.footers[p]) << c.nRecords << " records, page " << p + 1;
            const std::vector<RecordedLine> rules = VerticalRules(page);
            ASSERT_EQ(rules.size(), 7u);
            for (const RecordedLine& rule : rules) {
                EXPECT_EQ(rule.y1, 190);
                EXPECT_EQ(rule.y2, c.lastRules[p]) << c.nRecords << " records, page " << p + 1;
            }
            EXPECT_EQ(TextsAt(page, 10), std::vector<std::string>{"個人住所録一覧表"});
            EXPECT_EQ(TextsAt(page, 210).size(), 6u) << "the headings on every page";
        }
    }
}

TEST_F(PrintLayoutTest, EmptyFieldsLeaveBlankCellsButTheRowAndItsRuleStay) {
    OpenRecords({Person(0), {"", "", "", "", "", ""}, {"名だけ", "", "", "", "", ""}, Person(3)});
    const RecordedPage page = PrintAll().pages.at(0);
    // The empty record is row 1, at 420. Its six fields are still drawn as empty texts, so the
    // count stays six, and Person(3) keeps row 3 at 620 with its rule at 410 + 3 * 100 = 710.
    EXPECT_EQ(TextsAt(page, 420), (std::vector<std::string>{"", "", "", "", "", ""}));
    EXPECT_EQ(TextsAt(page, 520), (std::vector<std::string>{"名だけ", "", "", "", "", ""}));
    EXPECT_EQ(TextsAt(page, 620).at(0), "人3") << "the rows after keep their places";
    int nRowRules = 0;
    for (const RecordedLine& line : page.lines) {
        nRowRules += line.y1 == line.y2 && line.y1 > 300 ? 1 : 0;
    }
    EXPECT_EQ(nRowRules, 4);
    EXPECT_EQ(VerticalRules(page).at(0).y2, 710);
}

// The recording printer gives a half-width character half the cell and a font with a width
// that width: a text too long for the room before the next rule or text is narrowed by the
// width of its font until it ends 10 dots clear of it, never clipped or shortened; one that
// fits keeps the plain font.
TEST_F(PrintLayoutTest, TextsTooWideForTheirRoomAreNarrowedNeverClippedOrShortened) {
    const std::string strLong(200, 'W');
    const std::string strSixty(60, '0');
    OpenRecords({{strLong, "03-1234-5678", strSixty, "100-0001", strLong + "住所", strSixty}});
    const RecordedPage page = PrintAll().pages.at(0);
    struct Case {
        std::string strText;
        int x;
        int nLimit;  // the next rule or text
        bool bNarrowed;
    };
    // The room is nLimit - 10 - x. From 20 to 480 are 460 dots, which allow 200 half-widths 2 dots
    // each; sixty zeros get 8 dots each in the 480 from 1000 and 16 in the 990 from 3000, against
    // 35 in the plain font.
    const Case cases[] = {
        {strLong, 20, 490, true},
        {"03-1234-5678", 500, 990, false},  // 12 half-widths of 35 dots fit in 480
        {strSixty, 1000, 1490, true},
        {"100-0001", 1500, 1990, false},
        {strLong + "住所", 2000, 2990, true},
        {strSixty, 3000, 4000, true},
        {"1", 2000, 2070, false},  // the page number line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strText);
        // Both x and text are needed: the sixty zeros stand in two columns, and two of the texts
        // start at 2000. Matching the whole text also shows that nothing was cut off.
        const auto it = std::find_if(page.texts.begin(), page.texts.end(), [&](const auto& t) {
            return t.x == c.x && Utf8(t.strText) == c.strText;
        });
        ASSERT_NE(it, page.texts.end());
        EXPECT_EQ(it->font.lfWidth > 0, c.bNarrowed);
        // A width of 0 means the font's natural width, here half its height, 35 dots for 70.
        // GetLength counts CP932 bytes, so a double-byte character counts as two half-widths.
        const int nCharWidth = it->font.lfWidth > 0 ? it->font.lfWidth : it->font.lfHeight / 2;
        const int nRight = c.x + it->strText.GetLength() * nCharWidth;
        EXPECT_LE(nRight, c.nLimit - 10);
        if (c.bNarrowed) {
            // One dot more per character would cross the limit, so the width is the largest whole
            // number that fits. For the first text, 20 + 200 * 2 = 420 fits within 480 and 620
            // does not.
            EXPECT_GT(nRight + it->strText.GetLength(), c.nLimit - 10) << "no narrower than needed";
        }
    }
}

TEST_F(PrintLayoutTest, TwoDigitPageNumbersAreNarrowedToStayClearOfTheSlash) {
    // 217 records: nine full pages and one record on page 10, the first number with two digits.
    OpenPeople(24 * 9 + 1);
    const RecordedPage page = PrintAll().pages.at(9);
    const auto it = std::find_if(page.texts.begin(), page.texts.end(),
                                 [](const auto& t) { return t.y == 2780 && t.x == 2000; });
    ASSERT_NE(it, page.texts.end());
    EXPECT_EQ(it->strText, "10");
    ASSERT_GT(it->font.lfWidth, 0);
    // At 35 dots each the two digits would end at 2070, right on the slash. Staying 10 dots clear
    // leaves 60 dots, so at most 30 a digit.
    EXPECT_LE(2000 + 2 * it->font.lfWidth, 2070 - 10);
}

struct FontCase {
    const char* pszText;
    LONG lfHeight;
    LONG lfWeight;
    BYTE lfUnderline;
};

TEST_F(PrintLayoutTest, EachPartOfThePageHasItsOwnFont) {
    // Short values, so that each text fits its room and keeps the plain font with lfWidth 0, as
    // checked below.
    OpenRecords({{"山田", "03", "090", "100", "東京", "2"}});
    const RecordedPage page = PrintAll().pages.at(0);
    // A positive lfHeight is the height of the character cell, the reason the line heights equal
    // these numbers. The weights are FW_NORMAL, 400, and FW_BOLD, 700.
    const FontCase cases[] = {
        {"個人住所録一覧表", 150, 700, TRUE}, {"作成日", 90, 400, TRUE},
        {"09:05:03", 90, 400, TRUE},          {"氏名", 80, 700, FALSE},
        {"住所２", 80, 700, FALSE},           {"山田", 70, 400, FALSE},
        {"ページ", 70, 400, FALSE},           {"/", 70, 400, FALSE},
    };
    for (const FontCase& c : cases) {
        const auto it = std::find_if(page.texts.begin(), page.texts.end(),
                                     [&c](const auto& t) { return Utf8(t.strText) == c.pszText; });
        ASSERT_NE(it, page.texts.end()) << c.pszText;
        const LOGFONT& font = it->font;
        EXPECT_EQ(font.lfHeight, c.lfHeight) << c.pszText;
        EXPECT_EQ(font.lfWeight, c.lfWeight) << c.pszText;
        EXPECT_EQ(font.lfUnderline, c.lfUnderline) << c.pszText;
        EXPECT_EQ(Utf8(font.lfFaceName), "ＭＳ Ｐゴシック") << c.pszText;
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET) << c.pszText;
        EXPECT_EQ(font.lfItalic, FALSE) << c.pszText;
        EXPECT_EQ(font.lfStrikeOut, FALSE) << c.pszText;
        EXPECT_EQ(font.lfWidth, 0) << c.pszText;
        EXPECT_EQ(font.lfEscapement, 0) << c.pszText;
        EXPECT_EQ(font.lfOrientation, 0) << c.pszText;
        EXPECT_EQ(font.lfOutPrecision, OUT_DEFAULT_PRECIS) << c.pszText;
        EXPECT_EQ(font.lfClipPrecision, CLIP_DEFAULT_PRECIS) << c.pszText;
        EXPECT_EQ(font.lfQuality, DEFAULT_QUALITY) << c.pszText;
        EXPECT_EQ(font.lfPitchAndFamily, DEFAULT_PITCH | FF_DONTCARE) << c.pszText;
    }
}

// A printer whose fonts come out taller than asked and with leading between lines.
class LeadingSurface : public RecordingSurface {
  public:
    using RecordingSurface::RecordingSurface;
    void GetTextMetrics(const CFont& font, TEXTMETRIC& metrics) override {
        RecordingSurface::GetTextMetrics(font, metrics);
        // A line's height is tmHeight plus the leading, so each grows by 15: the title's 150
        // becomes 160 + 5 = 165.
        metrics.tmHeight += 10;
        metrics.tmExternalLeading = 5;
    }
};

TEST_F(PrintLayoutTest, LinePositionsFollowTheFontsAsThePrinterRealisesThem) {
    OpenPeople(2);
    CZokelView& view = View();
    CPrintInfo info;
    // As in MFC, preparing a preview opens no print dialog, which matters here because no answer
    // to one is queued.
    info.m_bPreview = TRUE;
    ASSERT_TRUE(view.OnPreparePrinting(&info));
    DEVMODE mode;
    mode.dmOrientation = DMORIENT_LANDSCAPE;
    LeadingSurface surface(mode);
    CDC dc(surface, TRUE);
    // SelectObject returns the font that was selected before the call. The same call after the
    // page must return the same one.
    CFont* pBefore = dc.SelectObject(nullptr);
    view.OnPrint(&dc, &info);
    // H1 = 165, H2 = 105, H3 = 95, H4 = 85: R = 115.
    const RecordedPage& page = surface.GetPage();
    EXPECT_EQ(TextsAt(page, 70).size(), 4u) << "the stamp line ends with the title's line";
    EXPECT_EQ(TextsAt(page, 225).size(), 6u) << "headings at H1 + 60";
    EXPECT_EQ(TextsAt(page, 350).at(0), "人0") << "row 0 at H1 + H3 + 90";
    EXPECT_EQ(TextsAt(page, 465).at(0), "人1") << "row 1 a row pitch further";
    // The rules follow from the same heights: 205 is H1 + 40, 330 is H1 + H3 + 70, and 455 is row
    // 0 at 350 plus H4 + 20. Row 1 ends one pitch lower, at 455 + 115 = 570.
    EXPECT_EQ(page.lines.at(0).y1, 205);
    EXPECT_EQ(page.lines.at(1).y1, 330);
    EXPECT_EQ(page.lines.at(2).y1, 455);
    EXPECT_EQ(VerticalRules(page).at(0).y2, 570);
    EXPECT_EQ(TextsAt(page, 2780).size(), 4u) << "the page number line stays put";
    EXPECT_EQ(dc.SelectObject(nullptr), pBefore) << "the page leaves the device's font selected";
}

}  // namespace
