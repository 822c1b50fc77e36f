// A damaged file gives the people before the damage and the line where reading stopped, and
// nothing of the person it broke off in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/ImportChangeText.h"
#include "listtools/exchange/PeopleImport.h"
#include "support/Cp932.h"

namespace {

using PeopleImport::Damage;
using namespace std::string_literals;  // texts with zero bytes inside

const std::string kAnn = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL:1\r\nEND:VCARD\r\n";
const std::string kBob = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\nTEL:2\r\nEND:VCARD\r\n";

// Lines are counted from 1. The names are those of the people completed before the damage, in file
// order.
struct DamagedFile {
    const char* pszWhat;
    std::string bytes;
    std::vector<std::string> names;  // of the people read
    Damage damage;
    int nLine;
};

// Without it GoogleTest prints the parameter's raw bytes, padding included.
void PrintTo(const DamagedFile& file, std::ostream* os) {
    *os << file.pszWhat;
}

const DamagedFile kDamagedFiles[] = {
    {"vCardWithoutEnd",
     kAnn + kBob + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cid\r\nTEL:3\r\n",
     {"Ann", "Bob"},
     Damage::MissingEnd,
     11},
    {"vCardBegunInsideAnother",
     kAnn + "BEGIN:VCARD\r\nFN:Cid\r\n" + kBob,
     {"Ann"},
     Damage::MissingEnd,
     6},
    {"vCardWithBinaryData",
     kAnn + "BEGIN:VCARD\r\nFN:B\x00\x01\x02ob\r\nEND:VCARD\r\n"s + kBob,
     {"Ann"},
     Damage::BinaryData,
     7},
    {"vCardBinaryAfterItsEnd", kAnn + "\x00\x00\x01\x00\x10\x10"s, {"Ann"}, Damage::BinaryData, 6},
    {"vCardLineThatIsNoProperty",
     kAnn + "BEGIN:VCARD\r\nFN:Cid\r\njust words\r\nEND:VCARD\r\n",
     {"Ann"},
     Damage::NotAProperty,
     8},
    {"vCardTextBetweenCards", kAnn + "hello\r\n" + kBob, {"Ann"}, Damage::OutsideVCard, 6},
    {"csvUnclosedQuote",
     "Ann,1\r\nBob,2\r\n\"Cid,3\r\nDan,4\r\n",
     {"Ann", "Bob"},
     Damage::UnclosedQuote,
     3},
    {"csvUnclosedQuoteAfterAQuotedLineBreak",
     "\"Ann\r\nAnders\",1\nBob,\"2\"\"\"\nCid,\"3\n",
     {"Ann\r\nAnders", "Bob"},
     Damage::UnclosedQuote,
     4},
    {"csvBinaryData",
     std::string("Ann,1\nBob,2\nC\x00id,3\nDan,4\n", 24),
     {"Ann", "Bob"},
     Damage::BinaryData,
     3},
    {"binaryFile",
     std::string("\x7F"
                 "ELF\x02\x01\x01\x00\x00\x00",
                 10),
     {},
     Damage::BinaryData,
     1},
};

class DamagedFilesTest : public ::testing::TestWithParam<DamagedFile> {};

// The list of changes must stay empty: a person lost to the damage is told by the damage and its
// line, not as a changed value.
TEST_P(DamagedFilesTest, GivesThePeopleBeforeTheDamageAndItsLine) {
    const DamagedFile& file = GetParam();
    const PeopleImport::Result result = PeopleImport::Read(file.bytes);
    std::vector<std::string> names;
    // The first field is the name, which is enough to tell who was read and in what order.
    for (const PersonFields& person : Readable(result.people)) {
        names.push_back(person[0]);
    }
    EXPECT_EQ(names, file.names);
    EXPECT_EQ(result.damage, file.damage);
    EXPECT_EQ(result.nLine, file.nLine);
    EXPECT_TRUE(result.changes.empty());
}

// GoogleTest builds the test names from these words, so each must be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFilesTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.pszWhat); });

TEST(DamagedFileWordsTest, SayWhereReadingStoppedAndWhy) {
    const PeopleImport::Result result = PeopleImport::Read(kAnn + "BEGIN:VCARD\r\nFN:Cid\r\n");
    EXPECT_EQ(ImportChangeText::EnglishDamage(result),
              "reading stopped at line 6: the vCard that begins there has no END");
    EXPECT_EQ(Utf8(ImportChangeText::JapaneseDamage(result)),
              "6 行目で読み込みを止めました（そこから始まる vCard に END がありません）");
    // A file read to its end has no damage to tell of, and both languages then give an empty text.
    const PeopleImport::Result whole = PeopleImport::Read(kAnn);
    EXPECT_EQ(ImportChangeText::EnglishDamage(whole), "");
    EXPECT_TRUE(ImportChangeText::JapaneseDamage(whole).IsEmpty());
}

}  // namespace
