// The postcards zokel-tool writes, read back from the PDF as poppler sees it: the words'
// boxes from pdftotext and the pages drawn at 600 dots per inch. The digits of the postal code
// stand in their boxes clear of the lines, the columns of a vertical card run from the right,
// and nothing runs off the card or into anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/support/PdfTools.h"
#include "gui/support/PrintedBooks.h"
#include "gui/support/ShellCommand.h"
#include "support/TempFolder.h"
#include "support/ToolRunner.h"

#include <wx/image.h>

namespace {

constexpr int kDotsPerInch = 600;
constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kCardWidthMm = 100.0;
constexpr double kCardHeightMm = 148.0;

int Px(double dMm) {
    return static_cast<int>(std::lround(dMm * kDotsPerInch / 25.4));
}

struct BoxMm {
    double dLeft;
    double dTop;
    double dRight;
    double dBottom;
};

// The seven boxes of a postcard: 5.7 x 8.0 mm, 12 mm from the top, the last ending 8 mm from
// the right; 1.3 mm apart in the first three, 1.9 mm between the third and fourth, 1.1 mm in
// the last four.
std::vector<BoxMm> PostcardBoxes() {
    const double gapsAfter[6] = {1.3, 1.3, 1.9, 1.1, 1.1, 1.1};
    std::vector<BoxMm> boxes(7);
    double dRight = kCardWidthMm - 8.0;
    for (int i = 6; i >= 0; --i) {
        boxes[i] = {dRight - 5.7, 12.0, dRight, 20.0};
        dRight -= 5.7 + (i > 0 ? gapsAfter[i - 1] : 0);
    }
    return boxes;
}

struct Ink {
    int nLeft = 1 << 30;
    int nTop = 1 << 30;
    int nRight = -1;
    int nBottom = -1;
    bool IsEmpty() const { return nRight < 0; }
};

Ink InkIn(const wxImage& page, int nLeft, int nTop, int nRight, int nBottom) {
    Ink ink;
    for (int y = std::max(nTop, 0); y < std::min(nBottom, page.GetHeight()); ++y) {
        for (int x = std::max(nLeft, 0); x < std::min(nRight, page.GetWidth()); ++x) {
            if (IsDark(page, x, y)) {
                ink.nLeft = std::min(ink.nLeft, x);
                ink.nRight = std::max(ink.nRight, x);
                ink.nTop = std::min(ink.nTop, y);
                ink.nBottom = std::max(ink.nBottom, y);
            }
        }
    }
    return ink;
}

// Where a line of the box runs: the column (or row) near the expected place that is dark
// along most of the box's side; -1 when there is none.
int LineNear(const wxImage& page, int nExpected, int nFrom, int nTo, bool bVertical) {
    for (int nOffset = 0; nOffset <= 4; ++nOffset) {
        for (const int nAt : {nExpected - nOffset, nExpected + nOffset}) {
            int nDark = 0;
            for (int n = nFrom; n < nTo; ++n) {
                nDark += bVertical ? IsDark(page, nAt, n) : IsDark(page, n, nAt);
            }
            if (nDark * 10 >= (nTo - nFrom) * 9) {
                return nAt;
            }
        }
    }
    return -1;
}

class PostcardPdfTest : public ::testing::Test {
  protected:
    // The cards of the people, with the arguments after the two files.
    void WriteCards(const std::vector<PrintedPerson>& people, std::vector<std::string> args) {
        ASSERT_TRUE(WritePrintedBook(m_strBook, people));
        args.insert(args.begin(), {"postcards", m_strBook, m_strPdf});
        const ToolOutcome outcome = RunZokelTool(args);
        ASSERT_EQ(outcome.nStatus, 0) << outcome.strErr;
        m_strErr = outcome.strErr;
    }

    TempFolder m_folder;
    std::string m_strBook = m_folder.PathOf("book.sc1").ToStdString();
    std::string m_strPdf = m_folder.PathOf("cards.pdf").ToStdString();
    std::string m_strErr;
};

const PrintedPerson kFirstCode{"山田 太郎", "", "", "100-0001", "東京都千代田区千代田1-1", ""};
const PrintedPerson kLastCode{"鈴木 花子", "", "", "999-9999", "大阪府大阪市北区梅田2-3", ""};

TEST_F(PostcardPdfTest, EachDigitStandsInsideItsBoxClearOfTheLines) {
    for (const char* pszLayout : {"--vertical", "--horizontal"}) {
        std::vector<std::string> args;
        if (std::string(pszLayout) == "--horizontal") {
            args.push_back(pszLayout);
        }
        WriteCards({kFirstCode, kLastCode}, args);
        for (int nPage = 1; nPage <= 2; ++nPage) {
            const std::string strCode = nPage == 1 ? "1000001" : "9999999";
            const wxImage page = RenderPdfPage(m_strPdf, nPage, kDotsPerInch);
            ASSERT_TRUE(page.IsOk());
            std::vector<PdfWord> digits;
            for (const PdfWord& word : PdfWords(m_strPdf, nPage)) {
                if (word.dBottom < 21.0 * kPointsPerMm) {
                    digits.push_back(word);
                }
            }
            ASSERT_EQ(digits.size(), 7u) << pszLayout << " page " << nPage;
            std::sort(digits.begin(), digits.end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.dLeft < b.dLeft; });
            const std::vector<BoxMm> boxes = PostcardBoxes();
            for (int i = 0; i < 7; ++i) {
                const BoxMm& box = boxes[i];
                SCOPED_TRACE(std::string(pszLayout) + " page " + std::to_string(nPage) + " box " +
                             std::to_string(i + 1));
                // The box's lines where a postcard has them, to a tenth of a millimetre.
                const int nLeft =
                    LineNear(page, Px(box.dLeft), Px(box.dTop) + 5, Px(box.dBottom) - 5, true);
                const int nRight =
                    LineNear(page, Px(box.dRight), Px(box.dTop) + 5, Px(box.dBottom) - 5, true);
                const int nTop =
                    LineNear(page, Px(box.dTop), Px(box.dLeft) + 5, Px(box.dRight) - 5, false);
                const int nBottom =
                    LineNear(page, Px(box.dBottom), Px(box.dLeft) + 5, Px(box.dRight) - 5, false);
                ASSERT_TRUE(nLeft >= 0 && nRight >= 0 && nTop >= 0 && nBottom >= 0)
                    << nLeft << " " << nRight << " " << nTop << " " << nBottom;
                // The digit's ink inside, at least 0.8 mm from every line, and centred.
                const Ink ink = InkIn(page, nLeft + 3, nTop + 3, nRight - 2, nBottom - 2);
                ASSERT_FALSE(ink.IsEmpty());
                EXPECT_GE(ink.nLeft - nLeft, Px(0.8));
                EXPECT_GE(nRight - ink.nRight, Px(0.8));
                EXPECT_GE(ink.nTop - nTop, Px(0.8));
                EXPECT_GE(nBottom - ink.nBottom, Px(0.8));
                EXPECT_NEAR(ink.nLeft + ink.nRight, nLeft + nRight, Px(1.0));
                EXPECT_NEAR(ink.nTop + ink.nBottom, nTop + nBottom, Px(1.2));
                // The text poppler reads there is the digit, its box inside the postal box.
                const PdfWord& digit = digits[static_cast<size_t>(i)];
                EXPECT_EQ(digit.strText, strCode.substr(static_cast<size_t>(i), 1));
                EXPECT_GT(digit.dLeft, box.dLeft * kPointsPerMm);
                EXPECT_LT(digit.dRight, box.dRight * kPointsPerMm);
                EXPECT_GT(digit.dTop, box.dTop * kPointsPerMm);
                EXPECT_LT(digit.dBottom, box.dBottom * kPointsPerMm);
            }
        }
    }
}

// The centre across of the first word that is the character.
double CentreOf(const std::vector<PdfWord>& words, const std::string& strCharacter) {
    for (const PdfWord& word : words) {
        if (word.strText == strCharacter) {
            return (word.dLeft + word.dRight) / 2;
        }
    }
    ADD_FAILURE() << strCharacter << " is not on the card";
    return 0;
}

// The top of the highest word whose centre across is that of the character.
double ColumnTop(const std::vector<PdfWord>& words, const std::string& strCharacter) {
    const double dCentre = CentreOf(words, strCharacter);
    double dTop = 1e9;
    for (const PdfWord& word : words) {
        if (std::abs((word.dLeft + word.dRight) / 2 - dCentre) < 1.0) {
            dTop = std::min(dTop, word.dTop);
        }
    }
    return dTop;
}

TEST_F(PostcardPdfTest, AVerticalCardRunsFromTheRightAddressNameSender) {
    WriteCards({{"佐藤 花子", "", "", "060-0001", "北海道札幌市中央区北一条西2-1", "札幌ビル301"}},
               {"--sender-name", "差出 太郎", "--sender-zip", "530-0001", "--sender-address1",
                "大阪府大阪市北区梅田3-1", "--sender-address2", "梅田ハイツ5"});
    const std::vector<PdfWord> words = PdfWords(m_strPdf, 1);
    // One character of each column, from the right: address 1, address 2, the name, the
    // sender's address 1 and 2, the sender's name.
    const char* const order[] = {"海", "ビ", "佐", "阪", "ハ", "差"};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_GT(CentreOf(words, order[i]), CentreOf(words, order[i + 1]) + 5.0)
            << order[i] << " right of " << order[i + 1];
    }
    // The second line of the address starts lower than the first.
    EXPECT_GT(ColumnTop(words, "ビ"), ColumnTop(words, "海") + 5.0);
    // Numbers in kanji numerals, "―" between them, honorific after the name.
    const std::string strText = PdfText(m_strPdf);
    for (const char* pszExpected : {"二", "一", "三", "〇", "五", "様"}) {
        EXPECT_NE(strText.find(pszExpected), std::string::npos) << pszExpected;
    }
    EXPECT_EQ(strText.find("2"), std::string::npos);
}

// Whether two words' boxes cross by more than rounding.
bool Cross(const PdfWord& a, const PdfWord& b) {
    constexpr double kRounding = 0.2;
    return std::min(a.dRight, b.dRight) - std::max(a.dLeft, b.dLeft) > kRounding &&
           std::min(a.dBottom, b.dBottom) - std::max(a.dTop, b.dTop) > kRounding;
}

// In one column: a comma, full stop or small kana stands partly in the cell before it.
bool SameColumn(const PdfWord& a, const PdfWord& b) {
    const double dWidth = std::min(a.dRight - a.dLeft, b.dRight - b.dLeft);
    return std::abs((a.dLeft + a.dRight) - (b.dLeft + b.dRight)) / 2 < 0.6 * dWidth;
}

TEST_F(PostcardPdfTest, NothingRunsOffTheCardOrIntoAnythingElse) {
    std::vector<PrintedPerson> people = RealisticPeople(8);
    for (const PrintedPerson& person : LongTextPeople(3)) {
        people.push_back(person);
    }
    people.push_back({"", "", "", "", "", ""});
    people.push_back({"長谷川 由美子", "", "", "1234-56789", "東京都", "（株）「ﾃｽﾄ」、ァィゥ。"});
    const std::vector<std::string> sender{"--sender-name",     "差出 花子",
                                          "--sender-zip",      "999-9999",
                                          "--sender-address1", "神奈川県横浜市中区山下町1-2-3",
                                          "--sender-address2", "ｻﾝﾗｲｽﾞ山下 205"};
    for (const bool bVertical : {true, false}) {
        std::vector<std::string> args = sender;
        if (!bVertical) {
            args.push_back("--horizontal");
        }
        WriteCards(people, args);
        ASSERT_EQ(PdfPageCount(m_strPdf), static_cast<int>(people.size()));
        const PdfPageSize size = PdfFirstPageSize(m_strPdf);
        EXPECT_NEAR(size.dWidth, kCardWidthMm * kPointsPerMm, 0.1);
        EXPECT_NEAR(size.dHeight, kCardHeightMm * kPointsPerMm, 0.1);
        for (int nPage = 1; nPage <= static_cast<int>(people.size()); ++nPage) {
            SCOPED_TRACE((bVertical ? "vertical page " : "horizontal page ") +
                         std::to_string(nPage));
            const std::vector<PdfWord> words = PdfWords(m_strPdf, nPage);
            // Every word poppler finds has its box on the card (a box off it has a negative
            // corner, which the box reader would not take).
            const std::string strRaw = CommandOutput(
                "pdftotext -bbox -f " + std::to_string(nPage) + " -l " + std::to_string(nPage) +
                " " + ShellQuoted(m_strPdf) + " - | grep -c '<word '");
            EXPECT_EQ(std::stoi(strRaw), static_cast<int>(words.size()));
            for (size_t i = 0; i < words.size(); ++i) {
                const PdfWord& word = words[i];
                EXPECT_GE(word.dLeft, 2.0 * kPointsPerMm) << word.strText;
                EXPECT_GE(word.dTop, 2.0 * kPointsPerMm) << word.strText;
                EXPECT_LE(word.dRight, (kCardWidthMm - 2.0) * kPointsPerMm) << word.strText;
                EXPECT_LE(word.dBottom, (kCardHeightMm - 2.0) * kPointsPerMm) << word.strText;
                for (size_t j = i + 1; j < words.size(); ++j) {
                    if (Cross(word, words[j]) && !(bVertical && SameColumn(word, words[j]))) {
                        ADD_FAILURE() << word.strText << " runs into " << words[j].strText;
                    }
                }
            }
            // No ink within 2 mm of the edge: nothing was cut off there.
            const wxImage image = RenderPdfPage(m_strPdf, nPage, kDotsPerInch);
            ASSERT_TRUE(image.IsOk());
            const int nWidth = image.GetWidth();
            const int nHeight = image.GetHeight();
            const int nBand = Px(2.0);
            EXPECT_TRUE(InkIn(image, 0, 0, nWidth, nBand).IsEmpty());
            EXPECT_TRUE(InkIn(image, 0, nHeight - nBand, nWidth, nHeight).IsEmpty());
            EXPECT_TRUE(InkIn(image, 0, 0, nBand, nHeight).IsEmpty());
            EXPECT_TRUE(InkIn(image, nWidth - nBand, 0, nWidth, nHeight).IsEmpty());
        }
    }
}

TEST_F(PostcardPdfTest, TheHonorificChosenFollowsTheNameAndAnEmptyNameHasNone) {
    const PrintedPerson kNameless{"", "", "", "100-0001", "東京都千代田区", ""};
    for (const char* pszHonorific : {"様", "殿", "御中", ""}) {
        WriteCards({kFirstCode, kNameless}, {"--horizontal", "--honorific", pszHonorific});
        // poppler reads the space between name and honorific as spaces of its own.
        std::string strNamed = PdfText(m_strPdf).substr(0, PdfText(m_strPdf).find('\f'));
        strNamed.erase(std::remove(strNamed.begin(), strNamed.end(), ' '), strNamed.end());
        EXPECT_NE(strNamed.find(std::string("山田太郎") + pszHonorific + "\n"), std::string::npos)
            << strNamed;
        for (const char* pszOther : {"様", "殿", "御中"}) {
            if (std::string(pszOther) != pszHonorific) {
                EXPECT_EQ(PdfText(m_strPdf).find(pszOther), std::string::npos) << pszOther;
            }
        }
        // The card without a name has its address and no honorific of its own.
        const std::string strNameless =
            CommandOutput("pdftotext -f 2 -l 2 " + ShellQuoted(m_strPdf) + " -");
        EXPECT_NE(strNameless.find("東京都千代田区"), std::string::npos);
        if (*pszHonorific != '\0') {
            EXPECT_EQ(strNameless.find(pszHonorific), std::string::npos) << strNameless;
        }
        EXPECT_NE(m_strErr.find("2枚目: 氏名がありません"), std::string::npos) << m_strErr;
    }
}

TEST_F(PostcardPdfTest, TheReadmesPictureIsTheCardTheCodeDrawsNow) {
    const std::string strSource = ZOKEL_SOURCE_DIR;
    const std::string strMade = m_folder.PathOf("card.png").ToStdString();
    const std::string strCommand = "ZOKEL_TOOL=" + ShellQuoted(ZOKEL_TOOL_PATH) + " " +
                                   ShellQuoted(strSource + "/scripts/postcard-picture") + " " +
                                   ShellQuoted(strMade);
    ASSERT_EQ(std::system(strCommand.c_str()), 0) << strCommand;
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    const wxImage made(wxString::FromUTF8(strMade), wxBITMAP_TYPE_PNG);
    const wxImage kept(wxString::FromUTF8(strSource + "/docs/postcard.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(made.IsOk() && kept.IsOk());
    ASSERT_EQ(made.GetSize(), kept.GetSize());
    const size_t nBytes = static_cast<size_t>(made.GetWidth()) * made.GetHeight() * 3;
    EXPECT_TRUE(std::equal(made.GetData(), made.GetData() + nBytes, kept.GetData()))
        << "docs/postcard.png is not what the code draws: run scripts/postcard-picture";
}

}  // namespace
