// The cards as the layout draws them on a recording device: the postal-code boxes where a
// postcard has them, the columns of a vertical card, the sizes of long texts, the honorific,
// and what the cards report.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CPersonRecord.h"
#include "framework/ui/print/CDC.h"
#include "print/postcard/PostcardPages.h"
#include "support/Cp932.h"
#include "support/PersonFields.h"
#include "toolkit/headless/RecordingSurface.h"

namespace {

constexpr int kDotsPerInch = RecordingSurface::kDotsPerInch;

// Adding 0.5 before the cast rounds to the nearest dot, which holds for lengths of zero or more. A
// length of 25.4 mm gives exactly kDotsPerInch.
int Dots(double dMillimetres) {
    return static_cast<int>(dMillimetres * kDotsPerInch / 25.4 + 0.5);
}

// A device whose printable area starts inside the sheet, as a printer's does.
class OffsetSurface : public RecordingSurface {
  public:
    OffsetSurface(int nOffsetX, int nOffsetY)
        : RecordingSurface(DEVMODE{}), m_nOffsetX(nOffsetX), m_nOffsetY(nOffsetY) {}
    // Only the two physical offsets differ from the base surface. Every other index is passed on,
    // so a drawing here can be compared dot by dot with one on a plain RecordingSurface.
    int GetDeviceCaps(int nIndex) const override {
        if (nIndex == PHYSICALOFFSETX) {
            return m_nOffsetX;
        }
        return nIndex == PHYSICALOFFSETY ? m_nOffsetY : RecordingSurface::GetDeviceCaps(nIndex);
    }

  private:
    int m_nOffsetX;
    int m_nOffsetY;
};

struct Rect {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
    bool operator==(const Rect&) const = default;
};

// The boxes the lines of the page draw, left to right: each box is four lines.
std::vector<Rect> Boxes(const RecordedPage& page) {
    std::vector<Rect> boxes;
    // The lines are taken in the order they were drawn, in groups of four. The first of a group
    // must start at the top left corner and the second must end at the bottom right one, since the
    // other two are not read. Writing i + 3 on the left keeps the unsigned size from wrapping when
    // the page has fewer than three lines.
    for (size_t i = 0; i + 3 < page.lines.size(); i += 4) {
        const RecordedLine& top = page.lines[i];
        const RecordedLine& right = page.lines[i + 1];
        boxes.push_back({top.x1, top.y1, right.x1, right.y2});
    }
    // The tests index the boxes by digit position, so the order must not depend on which box was
    // drawn first.
    std::sort(boxes.begin(), boxes.end(),
              [](const Rect& a, const Rect& b) { return a.nLeft < b.nLeft; });
    return boxes;
}

// A text's glyph: where its character sits on the page, whatever the text's turn.
struct Glyph {
    std::string strText;
    int nTwiceCentreX;  // without rounding
    int nTop;
    int nEm;
};

// The doubled centre keeps half dots exact, so that upright and turned characters of one column
// get the same key. With an em of 41, an upright full-width character at x = 100 gives 200 + 41 =
// 241, and a turned one at x = 141 gives 282 - 41 = 241.
Glyph GlyphOf(const RecordedText& text) {
    const int nEm = std::abs(text.font.lfHeight);
    // The length counts code page 932 bytes, so a two-byte character is one em wide and a one-byte
    // character half an em.
    const int nWidth = text.strText.GetLength() * nEm / 2;
    // A turned text lies left of its point, its width downwards.
    const int nTwiceCentre =
        text.font.lfEscapement == 2700 ? 2 * text.x - nEm : 2 * text.x + nWidth;
    return {Utf8(text.strText), nTwiceCentre, text.y, nEm};
}

// The glyphs below the recipient's boxes and above the sender's in columns (right to left),
// each column top to bottom as one text.
std::vector<std::string> Columns(const RecordedPage& page) {
    // Glyphs share a column only when their doubled centres are equal, and the descending key
    // order puts the rightmost column first.
    std::map<int, std::vector<Glyph>, std::greater<>> columns;
    for (const RecordedText& text : page.texts) {
        const Glyph glyph = GlyphOf(text);
        // The range leaves out the digits in the recipient's boxes at the top and the sender's
        // postal code at the foot, which would otherwise show up as columns of their own.
        if (glyph.nTop >= Dots(25.0) && glyph.nTop < Dots(130.0)) {
            columns[glyph.nTwiceCentreX].push_back(glyph);
        }
    }
    std::vector<std::string> out;
    for (auto& [nCentre, glyphs] : columns) {
        // Sorting by height makes the column's text independent of the order in which the
        // characters were drawn.
        std::sort(glyphs.begin(), glyphs.end(),
                  [](const Glyph& a, const Glyph& b) { return a.nTop < b.nTop; });
        std::string column;
        for (const Glyph& glyph : glyphs) {
            column += glyph.strText;
        }
        out.push_back(column);
    }
    return out;
}

class PostcardLayoutTest : public ::testing::Test {
  protected:
    // Card 1 for the person, drawn on the surface.
    RecordedPage Draw(const PersonFields& person, const PostcardOptions& options,
                      RecordingSurface& surface) {
        // The record is held through a pointer, so its address stays valid when a later Draw makes
        // the vector grow.
        m_records.push_back(MakeRecord(person));
        m_pPages = std::make_unique<PostcardPages>(
            std::vector<const CPersonRecord*>{m_records.back().get()}, options);
        CDC dc(surface, TRUE);
        m_pPages->DrawPage(dc, 1);
        return surface.GetPage();
    }
    RecordedPage Draw(const PersonFields& person, const PostcardOptions& options = {}) {
        RecordingSurface surface{DEVMODE{}};
        return Draw(person, options, surface);
    }
    static PostcardOptions WithHonorific(const char* pszHonorific) {
        PostcardOptions options;
        options.strHonorific = Cp932(pszHonorific);
        return options;
    }

    // Owns the records that PostcardPages receives as plain pointers. It is declared before
    // m_pPages, so the pages are destroyed first.
    std::vector<std::unique_ptr<CPersonRecord>> m_records;
    // Each Draw replaces the pages, so after it GetNotices tells about the card just drawn and
    // nothing earlier. Tests that need notices to build up must make their own PostcardPages.
    std::unique_ptr<PostcardPages> m_pPages;
};

// The fields are name, telephone, mobile, postal code and the two address lines, so tests change
// the postal code through index 3 and the address through 4 and 5.
const PersonFields kYamada{"山田 太郎",      "", "", "100-0001", "東京都千代田区千代田1-1",
                           "千代田ハイツ101"};

TEST_F(PostcardLayoutTest, TheSevenBoxesStandWhereAPostcardHasThem) {
    // The boxes belong to the sheet and not to the writing direction, so both directions must give
    // the same seven rectangles.
    for (const bool bVertical : {true, false}) {
        PostcardOptions options;
        options.bVertical = bVertical;
        const std::vector<Rect> boxes = Boxes(Draw(kYamada, options));
        ASSERT_EQ(boxes.size(), 7u);
        // 5.7 x 8.0 mm, 12 mm from the top, the last ending 8 mm from the right edge.
        double dRight = 92.0;
        // The entry i - 1 is the space between boxes i - 1 and i, counted from 0. The wider 1.9 mm
        // therefore falls between the third and the fourth digit.
        const double gapsBefore[7] = {1.3, 1.3, 1.9, 1.1, 1.1, 1.1, 0};
        // The walk goes from the right: the last box spans 86.3 to 92.0 mm, the one before it ends
        // at 86.3 - 1.1 = 85.2, and the first begins at 44.3. Positions stay in millimetres until
        // each edge is converted, so rounding does not add up from box to box.
        for (int i = 6; i >= 0; --i) {
            const double dLeft = dRight - 5.7;
            EXPECT_EQ(boxes[i], (Rect{Dots(dLeft), Dots(12.0), Dots(dRight), Dots(20.0)}))
                << "box " << i + 1 << (bVertical ? " vertical" : " horizontal");
            dRight = dLeft - (i > 0 ? gapsBefore[i - 1] : 0);
        }
    }
}

TEST_F(PostcardLayoutTest, EachDigitStandsCentredInItsBox) {
    const RecordedPage page = Draw(kYamada);
    const std::vector<Rect> boxes = Boxes(page);
    std::vector<RecordedText> digits;
    for (const RecordedText& text : page.texts) {
        // Texts starting above 20 mm, the lower edge of the boxes, are the postal code's digits,
        // because the address and the name begin below it.
        if (text.y < Dots(20.0)) {
            digits.push_back(text);
        }
    }
    ASSERT_EQ(digits.size(), 7u);
    const std::string code = "1000001";
    for (size_t i = 0; i < digits.size(); ++i) {
        const RecordedText& digit = digits[i];
        EXPECT_EQ(Utf8(digit.strText), code.substr(i, 1));
        // A digit is a half-width character, so it is half as wide as its em.
        const int nWidth = std::abs(digit.font.lfHeight) / 2;
        const int nCentre = digit.x + nWidth / 2;
        // Both centres come from integer halving, which can put them one dot apart.
        EXPECT_NEAR(nCentre, (boxes[i].nLeft + boxes[i].nRight) / 2, 1) << "digit " << i + 1;
        // The strict comparisons demand that the digit stays clear of the frame on all four sides,
        // even where the centring would pass.
        EXPECT_GT(digit.x, boxes[i].nLeft);
        EXPECT_LT(digit.x + nWidth, boxes[i].nRight);
        EXPECT_GT(digit.y, boxes[i].nTop);
        EXPECT_LT(digit.y + std::abs(digit.font.lfHeight), boxes[i].nBottom);
    }
}

TEST_F(PostcardLayoutTest, CodesOfOtherFormsStandAboveTheBoxesAndAreReported) {
    struct Case {
        const char* pszZip;
        bool bInBoxes;
    };
    // Seven digits go into the boxes in half or full width, with or without one hyphen after the
    // third, and a long vowel mark counts as that hyphen. An eighth digit, a doubled, leading or
    // misplaced hyphen, a space or letters keep the code out of them.
    const Case cases[] = {
        {"1000001", true},    {"１００－０００１", true}, {"100ー0001", true},
        {"100-00011", false}, {"10-0001", false},         {"100--0001", false},
        {"-1000001", false},  {"100 0001", false},        {"ABC-DEFG", false},
        {"", false},
    };
    for (const Case& c : cases) {
        PersonFields person = kYamada;
        person[3] = c.pszZip;
        const RecordedPage page = Draw(person);
        std::string above;
        int nDigitsInBoxes = 0;
        for (const RecordedText& text : page.texts) {
            // A text counts as above only when its bottom edge is at or over the top of the boxes.
            // One reaching into the frame falls to the next branch and is counted as a digit in a
            // box, which fails the case.
            if (text.y + std::abs(text.font.lfHeight) <= Dots(12.0)) {
                above += Utf8(text.strText);
            } else if (text.y < Dots(20.0)) {
                ++nDigitsInBoxes;
            }
        }
        const std::vector<PostcardNotice>& notices = m_pPages->GetNotices();
        if (c.bInBoxes) {
            EXPECT_EQ(nDigitsInBoxes, 7) << c.pszZip;
            EXPECT_EQ(above, "") << c.pszZip;
            EXPECT_TRUE(notices.empty()) << c.pszZip;
        } else {
            EXPECT_EQ(nDigitsInBoxes, 0) << c.pszZip;
            // The code must appear exactly as entered, with no hyphen or width changed.
            EXPECT_EQ(above, c.pszZip);
            // The empty code is reported as well, although it leaves nothing to draw above the
            // boxes.
            ASSERT_EQ(notices.size(), 1u) << c.pszZip;
            EXPECT_EQ(notices[0], (PostcardNotice{1, PostcardNotice::Kind::zipNotSevenDigits,
                                                  Cp932(c.pszZip)}));
        }
    }
}

TEST_F(PostcardLayoutTest, AVerticalCardSetsItsColumnsFromTheRight) {
    PostcardOptions options = WithHonorific("様");
    options.strSenderName = Cp932("差出 花子");
    options.strSenderZip = Cp932("999-9999");
    options.strSenderAddress1 = Cp932("大阪府大阪市北区梅田2-3");
    const std::vector<std::string> columns = Columns(Draw(kYamada, options));
    // In the columns the digits of an address turn into kanji numerals one by one, a hyphen
    // between numbers becomes a dash, and the space within a name becomes full-width. The
    // honorific goes to the recipient and not to the sender.
    const std::vector<std::string> expected{"東京都千代田区千代田一―一", "千代田ハイツ一〇一",
                                            "山田　太郎　様", "大阪府大阪市北区梅田二―三",
                                            "差出　花子"};
    EXPECT_EQ(columns, expected);
}

TEST_F(PostcardLayoutTest, TheHonorificFollowsTheNameAfterASpace) {
    struct Case {
        const char* pszHonorific;
        const char* pszName;
    };
    for (const Case& c : {Case{"様", "山田　太郎　様"}, Case{"殿", "山田　太郎　殿"},
                          Case{"御中", "山田　太郎　御中"}, Case{"", "山田　太郎"}}) {
        const std::vector<std::string> columns =
            Columns(Draw(kYamada, WithHonorific(c.pszHonorific)));
        // Two address columns come before the name, which is why the name is looked up at index 2.
        ASSERT_EQ(columns.size(), 3u) << c.pszHonorific;
        EXPECT_EQ(columns[2], c.pszName);

        PostcardOptions across = WithHonorific(c.pszHonorific);
        across.bVertical = false;
        const RecordedPage page = Draw(kYamada, across);
        // On a horizontal card the name keeps its own half-width space, and only the separator
        // before the honorific is full-width. Without an honorific no separator may trail behind
        // the name.
        const std::string strName =
            std::string("山田 太郎") + (*c.pszHonorific ? "　" : "") + c.pszHonorific;
        EXPECT_TRUE(
            std::any_of(page.texts.begin(), page.texts.end(),
                        [&](const RecordedText& text) { return Utf8(text.strText) == strName; }))
            << strName;
    }
}

TEST_F(PostcardLayoutTest, ACardWithoutANameHasTheAddressAloneAndIsReported) {
    // A name of nothing but half-width and full-width spaces must be treated like an empty one.
    for (const char* pszName : {"", " 　 "}) {
        PersonFields person = kYamada;
        person[0] = pszName;
        const std::vector<std::string> columns = Columns(Draw(person, WithHonorific("様")));
        // The honorific is set in the options, yet it must not be printed when there is no name
        // for it to follow.
        EXPECT_EQ(columns,
                  (std::vector<std::string>{"東京都千代田区千代田一―一", "千代田ハイツ一〇一"}));
        ASSERT_EQ(m_pPages->GetNotices().size(), 1u);
        EXPECT_EQ(m_pPages->GetNotices()[0].kind, PostcardNotice::Kind::nameEmpty);
        EXPECT_EQ(Utf8(PostcardNoticeText(m_pPages->GetNotices()[0])), "1枚目: 氏名がありません");
    }
}

TEST_F(PostcardLayoutTest, ALongTextIsSetSmallerThenGoesOnInAnotherColumn) {
    const std::string strFits = "東京都千代田区千代田一丁目一番地の一千代田";  // 21 characters
    // At 6.0 mm a character, 21 characters would take 126 mm and 63 would take 378. Even at 3.5 mm
    // the 63 need 220.5 mm, more than the 148 mm height of the card, so shrinking alone cannot
    // hold them.
    const std::string strTooLong = strFits + strFits + strFits;
    std::map<std::string, int> emOf;
    for (const std::string& strAddress : {std::string("東京都"), strFits, strTooLong}) {
        PersonFields person = kYamada;
        person[4] = strAddress;
        person[5] = "";
        const RecordedPage page = Draw(person, WithHonorific(""));
        const std::vector<std::string> columns = Columns(page);
        // The address's columns, then the name's.
        std::string address;
        // The last column is the name's, as there is no sender and the second address line is
        // empty. Writing i + 1 on the left keeps the loop from running when there are no columns.
        for (size_t i = 0; i + 1 < columns.size(); ++i) {
            address += columns[i];
        }
        EXPECT_EQ(address, strAddress) << "nothing is lost";
        for (const RecordedText& text : page.texts) {
            // The name does not contain this character, so its first appearance below the boxes
            // gives the size chosen for the address.
            if (text.y > Dots(25.0) && Utf8(text.strText) == "東") {
                emOf[strAddress] = std::abs(text.font.lfHeight);
                break;
            }
        }
        const bool bContinued = strAddress == strTooLong;
        // The long address takes three columns and the name one. The shorter ones must fit a
        // single column beside the name.
        EXPECT_EQ(columns.size(), bContinued ? 4u : 2u) << strAddress;
        const std::vector<PostcardNotice>& notices = m_pPages->GetNotices();
        EXPECT_EQ(notices.size(), bContinued ? 1u : 0u);
        if (bContinued && !notices.empty()) {
            EXPECT_EQ(notices[0].kind, PostcardNotice::Kind::textContinued);
            EXPECT_EQ(Utf8(notices[0].strText), strTooLong);
        }
        // No character may run off the lower edge of the card, however long the address is.
        for (const RecordedText& text : page.texts) {
            const Glyph glyph = GlyphOf(text);
            EXPECT_LE(glyph.nTop + glyph.nEm, Dots(148.0)) << glyph.strText;
        }
    }
    // A size that was never found reads as 0 from the map, so it fails these checks.
    EXPECT_EQ(emOf["東京都"], Dots(6.0));
    EXPECT_LT(emOf[strFits], Dots(6.0));
    EXPECT_GT(emOf[strFits], Dots(3.5));
    EXPECT_EQ(emOf[strTooLong], Dots(3.5));
}

TEST_F(PostcardLayoutTest, ACardRedrawnReportsItsNoticesOnce) {
    PersonFields person = kYamada;
    person[3] = "12345";
    PostcardOptions options;
    options.strSenderName = Cp932("差出 花子");
    options.strSenderZip = Cp932("1-2");
    m_records.push_back(MakeRecord(person));
    m_records.push_back(MakeRecord(person));
    // One object draws all the pages here, since Draw would start with fresh notices each time.
    PostcardPages pages({m_records[0].get(), m_records[1].get()}, options);
    // Pages 1 and 2 are each drawn twice, as a preview followed by printing would do, while 3 and
    // 0 lie outside the two cards and must add nothing.
    for (const int nPage : {1, 2, 1, 2, 3, 0}) {
        RecordingSurface surface{DEVMODE{}};
        CDC dc(surface, TRUE);
        pages.DrawPage(dc, nPage);
    }
    std::vector<std::string> texts;
    for (const PostcardNotice& notice : pages.GetNotices()) {
        texts.push_back(Utf8(PostcardNoticeText(notice)));
    }
    // The sender's code is printed on both cards but reported once, without a card number, at the
    // place where it was first met.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "1枚目: 郵便番号「12345」は7桁ではないため、枠の上にそのまま印刷します",
                         "差出人: 郵便番号「1-2」は7桁ではないため、枠の上にそのまま印刷します",
                         "2枚目: 郵便番号「12345」は7桁ではないため、枠の上にそのまま印刷します"}));
}

TEST_F(PostcardLayoutTest, ThePageIsMeasuredFromTheSheetsCorner) {
    RecordingSurface plain{DEVMODE{}};
    OffsetSurface offset(Dots(4.0), Dots(3.0));
    const RecordedPage atCorner = Draw(kYamada, {}, plain);
    const RecordedPage inside = Draw(kYamada, {}, offset);
    ASSERT_EQ(atCorner.texts.size(), inside.texts.size());
    // Device coordinates start at the corner of the printable area, so each position must shrink
    // by the offset for the ink to land on the same spot of the sheet.
    for (size_t i = 0; i < atCorner.texts.size(); ++i) {
        EXPECT_EQ(inside.texts[i].x, atCorner.texts[i].x - Dots(4.0));
        EXPECT_EQ(inside.texts[i].y, atCorner.texts[i].y - Dots(3.0));
    }
    // The two lengths are converted separately, as the offset is already whole dots; converting
    // 9.0 mm at once could differ by a dot.
    EXPECT_EQ(Boxes(inside)[0].nTop, Dots(12.0) - Dots(3.0));
}

}  // namespace
