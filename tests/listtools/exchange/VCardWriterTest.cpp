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

}  // namespace
