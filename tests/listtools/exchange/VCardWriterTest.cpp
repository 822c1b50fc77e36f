// The vCard text of a record: the properties each version writes, escapes, and lines folded
// at 75 octets without splitting a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CPersonRecord.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/VCardWriter.h"

namespace {

std::string VCardOf(const PersonFields& person, VCardVersion version) {
    return VCardsOf({Cp932Fields(person)}, version);
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t nStart = 0;
    for (size_t n = text.find("\r\n"); n != std::string::npos; n = text.find("\r\n", nStart)) {
        lines.push_back(text.substr(nStart, n - nStart));
        nStart = n + 2;
    }
    EXPECT_EQ(nStart, text.size()) << "the text ends in CR LF";
    return lines;
}

const PersonFields kYamada = {
    "山田 太郎", "03-1234-5678", "090-1111-2222", "100-0001", "東京都千代田区千代田1-1", "皇居"};

TEST(VCardWriterTest, Version4WritesEveryFieldItsWay) {
    EXPECT_EQ(VCardOf(kYamada, VCardVersion::V4_0),
              "BEGIN:VCARD\r\n"
              "VERSION:4.0\r\n"
              "FN:山田 太郎\r\n"
              "N:山田;太郎;;;\r\n"
              "TEL;TYPE=voice:03-1234-5678\r\n"
              "TEL;TYPE=cell:090-1111-2222\r\n"
              // The 75th octet ends 皇居: the closing quote goes to the next line.
              "ADR;TYPE=home;LABEL=\"〒100-0001^n東京都千代田区千代田1-1^n皇居\r\n"
              " \":;皇居;東京都千代田区千代田1-1;;;100-0001;\r\n"
              "END:VCARD\r\n");
}

TEST(VCardWriterTest, Version3WritesTheEnvelopeAsALabelProperty) {
    EXPECT_EQ(VCardOf(kYamada, VCardVersion::V3_0),
              "BEGIN:VCARD\r\n"
              "VERSION:3.0\r\n"
              "FN:山田 太郎\r\n"
              "N:山田;太郎;;;\r\n"
              "TEL;TYPE=VOICE:03-1234-5678\r\n"
              "TEL;TYPE=CELL:090-1111-2222\r\n"
              "ADR;TYPE=HOME:;皇居;東京都千代田区千代田1-1;;;100-0001;\r\n"
              "LABEL;TYPE=HOME:〒100-0001\\n東京都千代田区千代田1-1\\n皇居\r\n"
              "END:VCARD\r\n");
}

TEST(VCardWriterTest, EmptyFieldsWriteNoPropertyButTheRequiredOnes) {
    const PersonFields kOnlyName = {"名前だけ", "", "", "", "", ""};
    EXPECT_EQ(VCardOf(kOnlyName, VCardVersion::V4_0),
              "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:名前だけ\r\nN:名前だけ;;;;\r\nEND:VCARD\r\n");
    const PersonFields kNoName = {"", "", "", "", "", "二行目"};
    EXPECT_EQ(VCardOf(kNoName, VCardVersion::V4_0),
              "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:\r\n"
              "ADR;TYPE=home;LABEL=\"二行目\":;二行目;;;;;\r\nEND:VCARD\r\n");
    // 3.0 requires N as well as FN.
    EXPECT_EQ(VCardOf(kNoName, VCardVersion::V3_0),
              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\r\nN:;;;;\r\n"
              "ADR;TYPE=HOME:;二行目;;;;;\r\nLABEL;TYPE=HOME:二行目\r\nEND:VCARD\r\n");
}

TEST(VCardWriterTest, NamesSplitAtTheFirstSpaceOfEitherWidth) {
    struct Case {
        const char* pszName;
        const char* pszN;
    };
    for (const Case& c :
         {Case{"山田　太郎", "N:山田;太郎;;;"},
          Case{"Anna Maria Schmidt", "N:Anna;Maria Schmidt;;;"},
          Case{"鈴木　一 郎", "N:鈴木;一 郎;;;"}, Case{"佐藤 花子　様", "N:佐藤;花子　様;;;"},
          Case{"ひとこと", "N:ひとこと;;;;"}}) {
        const std::vector<std::string> lines =
            LinesOf(VCardOf({c.pszName, "", "", "", "", ""}, VCardVersion::V4_0));
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[3], c.pszN) << c.pszName;
    }
}

TEST(VCardWriterTest, SeparatorsAndLineBreaksAreEscaped) {
    const PersonFields kPunctuated = {"a\\b,c;d", "1;2", "", "", "x,y\r\nz\nw\rv", "^\"q\""};
    const std::vector<std::string> lines = LinesOf(VCardOf(kPunctuated, VCardVersion::V4_0));
    EXPECT_EQ(lines[2], "FN:a\\\\b\\,c\\;d");
    EXPECT_EQ(lines[4], "TEL;TYPE=voice:1\\;2");
    EXPECT_EQ(lines[5],
              "ADR;TYPE=home;LABEL=\"x,y^nz^nw^nv^n^^^'q^'\":;^\"q\";x\\,y\\nz\\nw\\nv;;;;");
}

TEST(VCardWriterTest, LongLinesFoldAt75OctetsBetweenCharacters) {
    // Three-byte characters after one to three ASCII bytes: every way a character can meet
    // the 75th octet.
    for (const char* pszLead : {"", "a", "ab"}) {
        const std::string address = std::string(pszLead) + std::string(60, 'x') + [] {
            std::string kanji;
            for (int i = 0; i < 40; ++i) {
                kanji += "漢";
            }
            return kanji;
        }();
        const std::string text = VCardOf({"n", "", "", "", address, ""}, VCardVersion::V3_0);
        std::string unfolded;
        for (const std::string& line : LinesOf(text)) {
            EXPECT_LE(line.size(), 75u) << line;
            const auto first = static_cast<unsigned char>(line[line[0] == ' ' ? 1 : 0]);
            EXPECT_NE(first & 0xC0, 0x80) << "a fold inside a character: " << line;
            unfolded += line[0] == ' ' ? line.substr(1) : "\r\n" + line;
        }
        EXPECT_NE(unfolded.find("ADR;TYPE=HOME:;;" + address + ";;;;"), std::string::npos);
    }
}

// The length of the UTF-8 character that the byte starts.
size_t CharacterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// The physical lines of the text folded as they must be: none longer than 75 octets, each
// continuation led by one space and starting a character, and each line as long as it can be
// (the character that the next line starts would not have fitted). Returns the lines unfolded.
std::vector<std::string> UnfoldChecked(const std::string& text) {
    const std::vector<std::string> physical = LinesOf(text);
    std::vector<std::string> logical;
    for (size_t i = 0; i < physical.size(); ++i) {
        const std::string& line = physical[i];
        EXPECT_LE(line.size(), 75u) << line;
        const bool bContinuation = !line.empty() && line[0] == ' ';
        if (bContinuation) {
            EXPECT_GT(line.size(), 1u) << "an empty continuation";
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80)
                << "a fold inside a character: " << line;
            EXPECT_FALSE(logical.empty());
            if (!logical.empty()) {
                logical.back() += line.substr(1);
            }
        } else {
            logical.push_back(line);
        }
        if (i + 1 < physical.size() && physical[i + 1].size() > 1 && physical[i + 1][0] == ' ') {
            EXPECT_GT(line.size() + CharacterLength(physical[i + 1][1]), 75u)
                << "folded early: " << line;
        }
    }
    return logical;
}

// A fold falls on every octet of each escape and of characters of every length, on the
// first line and on a continuation, in values and in the quoted label alike.
TEST(VCardWriterTest, FoldsFallWhereverAnEscapeOrACharacterMeetsTheEndOfALine) {
    struct Case {
        const char* pszText;       // in the field
        const char* pszValue;      // in a text value
        const char* pszParameter;  // in the quoted label
    };
    const Case cases[] = {
        {",", "\\,", ","},
        {";", "\\;", ";"},
        {"\\", "\\\\", "\\"},
        {"\r\n", "\\n", "^n"},
        {"\n", "\\n", "^n"},
        {"\"", "\"", "^'"},
        {"^", "^", "^^"},
        {"漢", "漢", "漢"},
        {"α", "α", "α"},
        {"ｱ", "ｱ", "ｱ"},
        {"漢,\"α", "漢\\,\"α", "漢,^'α"},
    };
    for (const Case& c : cases) {
        // FN: and N: take 3 and 2 octets, the label 21, the LABEL property 16: the lead
        // lengths bring the text to the end of the first line and of the second of each.
        for (size_t nLead = 40; nLead < 160; ++nLead) {
            const std::string lead(nLead, 'a');
            const std::string text = lead + c.pszText + "bb";
            const std::string value = lead + c.pszValue + "bb";
            const std::string parameter = lead + c.pszParameter + "bb";
            SCOPED_TRACE(value);
            const PersonFields person = {text, "", "", "", text, ""};
            EXPECT_EQ(
                UnfoldChecked(VCardOf(person, VCardVersion::V4_0)),
                (std::vector<std::string>{
                    "BEGIN:VCARD", "VERSION:4.0", "FN:" + value, "N:" + value + ";;;;",
                    "ADR;TYPE=home;LABEL=\"" + parameter + "\":;;" + value + ";;;;", "END:VCARD"}));
            EXPECT_EQ(
                UnfoldChecked(VCardOf(person, VCardVersion::V3_0)),
                (std::vector<std::string>{
                    "BEGIN:VCARD", "VERSION:3.0", "FN:" + value, "N:" + value + ";;;;",
                    "ADR;TYPE=HOME:;;" + value + ";;;;", "LABEL;TYPE=HOME:" + value, "END:VCARD"}));
        }
    }
}

// The envelope puts a line break between its parts; a part that ends in CR has one already,
// and that CR with the break after it is one CR LF, so one break.
TEST(VCardWriterTest, AnEnvelopePartEndingInCarriageReturnBreaksItsLineOnce) {
    struct Case {
        PersonFields person;
        const char* pszLabel;   // in 4.0
        const char* pszAdr;     // in 4.0, after LABEL
        const char* pszLabel3;  // in 3.0
    };
    const Case cases[] = {
        {{"n", "", "", "1\r", "東京", ""}, "〒1^n東京", ";;東京;;;1\\n;", "〒1\\n東京"},
        {{"n", "", "", "", "東京\r", "ハイツ"},
         "東京^nハイツ",
         ";ハイツ;東京\\n;;;;",
         "東京\\nハイツ"},
        {{"n", "", "", "1\r", "", "ハイツ"}, "〒1^nハイツ", ";ハイツ;;;;1\\n;", "〒1\\nハイツ"},
        {{"n", "", "", "1", "\r", "ハイツ"},
         "〒1^n^nハイツ",
         ";ハイツ;\\n;;;1;",
         "〒1\\n\\nハイツ"},
        {{"n", "", "", "1\r\n", "東京", ""}, "〒1^n^n東京", ";;東京;;;1\\n;", "〒1\\n\\n東京"},
        {{"n", "", "", "1\r\r", "東京", ""}, "〒1^n^n東京", ";;東京;;;1\\n\\n;", "〒1\\n\\n東京"},
        {{"n", "", "", "", "", "ハイツ\r"}, "ハイツ^n", ";ハイツ\\n;;;;;", "ハイツ\\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        const std::vector<std::string> lines4 = LinesOf(VCardOf(c.person, VCardVersion::V4_0));
        ASSERT_EQ(lines4.size(), 6u);
        EXPECT_EQ(lines4[4], std::string("ADR;TYPE=home;LABEL=\"") + c.pszLabel + "\":" + c.pszAdr);
        const std::vector<std::string> lines3 = LinesOf(VCardOf(c.person, VCardVersion::V3_0));
        ASSERT_EQ(lines3.size(), 7u);
        EXPECT_EQ(lines3[5], std::string("LABEL;TYPE=HOME:") + c.pszLabel3);
    }
}

}  // namespace
