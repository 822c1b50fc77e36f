// CSV files in the code pages and forms people have them: this program's own export with its
// header, UTF-8 with or without a byte-order mark, quoting, and line ends of any kind.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/base/CodePage.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/PeopleImport.h"
#include "support/Cp932.h"

namespace {

const std::vector<PersonFields> kPeople = {
    {"山田 太郎", "03-1234-5678", "", "1000001", "東京都千代田区, 表1", "ソ\"ハイツ\"\r\n2階"},
    {"ｻﾄｳ", "", "090-1", "", "", ""},
};

const std::string kHeader = "氏名,電話番号,携帯№,郵便番号,住所１,住所２";
const std::string kRows =
    "山田 太郎,03-1234-5678,,1000001,\"東京都千代田区, 表1\",\"ソ\"\"ハイツ\"\"\r\n2階\"\r\n"
    "ｻﾄｳ,,090-1,,,\r\n";

std::string InCp932(const std::string& utf8) {
    return Cp932(utf8).ToStdString();
}

struct CsvForm {
    const char* pszWhat;
    std::string bytes;
};

// Without it GoogleTest prints the parameter's raw bytes, padding included.
void PrintTo(const CsvForm& form, std::ostream* os) {
    *os << form.pszWhat;
}

const CsvForm kForms[] = {
    {"exportedCp932", InCp932(kHeader + "\r\n" + kRows)},
    {"cp932WithoutHeader", InCp932(kRows)},
    {"utf8WithMark", "\xEF\xBB\xBF" + kHeader + "\r\n" + kRows},
    {"utf8WithoutMark", kHeader + "\n" + kRows},
    {"utf8WithoutHeaderOrLastLineEnd", kRows.substr(0, kRows.size() - 2)},
    {"blankLinesAndLineFeeds",
     "\n" + InCp932(kHeader) + "\n\n" +
         InCp932("山田 太郎,03-1234-5678,,1000001,\"東京都千代田区, 表1\",\"ソ\"\"ハイツ\"\"\r\n"
                 "2階\"\nｻﾄｳ,,090-1\n\n")},
};

class CsvImportTest : public ::testing::TestWithParam<CsvForm> {};

TEST_P(CsvImportTest, GivesTheSamePeople) {
    const PeopleImport::Result result = PeopleImport::Read(GetParam().bytes);
    EXPECT_EQ(result.format, PeopleImport::Format::Csv);
    EXPECT_EQ(result.damage, PeopleImport::Damage::None);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(Readable(result.people), kPeople);
}

INSTANTIATE_TEST_SUITE_P(Forms, CsvImportTest, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.pszWhat); });

TEST(CsvImportBytesTest, CodePage932IsKeptByteForByteEvenWhereUnicodeHasOneCharacterForTwo) {
    // NEC's and IBM's codes for the same characters: through Unicode both would come back as one.
    const std::string nec = "\xED\x40\x87\x90\xFA\x4A";
    const PeopleImport::Result result = PeopleImport::Read(nec + ",\r\n");
    ASSERT_EQ(result.people.size(), 1u);
    EXPECT_EQ(result.people[0][0].ToStdString(), nec);
    EXPECT_TRUE(result.changes.empty());
}

TEST(CsvImportBytesTest, BytesThatAreNoCodePage932CharacterBecomeQuestionMarksAndAreSaid) {
    // A lead byte with no second byte, at the end of a value.
    const PeopleImport::Result result = PeopleImport::Read("\x82\xA0\x82,x\r\n");
    ASSERT_EQ(result.people.size(), 1u);
    EXPECT_EQ(Utf8(result.people[0][0]), "あ?");
    ASSERT_EQ(result.changes.size(), 1u);
    EXPECT_EQ(result.changes[0].kind, PeopleImport::ChangeKind::UnsavableCharacters);
}

}  // namespace
