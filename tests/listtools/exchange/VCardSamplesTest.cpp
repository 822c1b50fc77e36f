// vCard files as other address books and phones write them, each with the people it must give
// and what must be said about the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/PeopleImport.h"
#include "support/FileBytes.h"

namespace {

using PeopleImport::ChangeKind;

struct ExpectedChange {
    int nRecord;
    ChangeKind kind;
    std::string detail;

    bool operator==(const ExpectedChange&) const = default;
};

void PrintTo(const ExpectedChange& c, std::ostream* os) {
    *os << "{record " << c.nRecord << ", kind " << static_cast<int>(c.kind) << ", " << c.detail
        << "}";
}

struct Sample {
    const char* pszFile;
    std::vector<PersonFields> people;
    std::vector<ExpectedChange> changes;
};

const Sample kSamples[] = {
    {"android-2.1.vcf",
     // Quoted-printable UTF-8 with soft line breaks, bare 2.1 types, a photo over several
     // lines ended by a blank line; the country Japan adds nothing to the address.
     {{"山田 花子", "03-1111-2222", "090-1234-5678", "150-0002", "東京都渋谷区渋谷1-2-3", ""},
      {"とても長い名前の友達で折り返しのある人", "06-7777-8888", "", "", "", ""},
      // A soft line break whose next line is indented as a folded line.
      {"井上洋子", "", "070-1111-0000", "", "", ""}},
     {{1, ChangeKind::EmailAddress, "hanako@example.jp"}}},
    {"iphone-3.0.vcf",
     // Grouped properties, lower-case types, IPHONE as a mobile, the company as the name.
     {{"鈴木 一郎", "03-2222-3333", "080-2222-3333", "100-0005", "東京都千代田区丸の内1-2-3", ""},
      {"有限会社テスト", "011-222-3333", "", "", "", ""}},
     {{2, ChangeKind::OtherTelephone, "011-222-3334"}}},
    {"evolution-3.0.vcf",
     // The label repeats the address and adds nothing; the note is no field of the book.
     {{"田中 美咲", "06-1234-5678", "070-1234-5678", "530-0001", "大阪府大阪市北区梅田1-1",
       "メゾン梅田101"}},
     {}},
    {"thunderbird-4.0.vcf",
     // Value types written out, numbers as tel: URIs, a postal code without its hyphen.
     {{"伊藤 健太", "052-111-2222", "090-9999-0000", "460-0008", "愛知県名古屋市中区栄3-4-5", ""},
      {"Tel Uri", "+81-3-5555-0000", "+81-90-5555-0001", "", "", ""}},
     {{1, ChangeKind::EmailAddress, "ito@example.org"}}},
    {"kaddressbook-3.0.vcf",
     // A western address keeps its own order; a country other than Japan is kept.
     {{"John Smith", "+1-217-555-0100", "+1-217-555-0199", "62701", "1 Main Street Springfield IL",
       "USA"}},
     {{1, ChangeKind::EmailAddress, "john.smith@example.com"},
      {1, ChangeKind::OtherTelephone, "+1-217-555-0111"}}},
    {"google-3.0.vcf",
     {{"小林 さくら", "", "+81 90-1234-0000", "812-0011", "福岡県福岡市博多区博多駅前2-2", ""}},
     {{1, ChangeKind::EmailAddress, "sakura@example.com"}}},
    {"japanese-phone-2.1.vcf",
     // Shift_JIS in quoted-printable with soft line breaks, the reading ignored, then Shift_JIS
     // written as it is, with second bytes that look like backslashes.
     {{"山田 太郎", "03-0000-2222", "090-0000-1111", "107-0061",
       "東京都港区北青山三丁目六番地の十二", "表参道ヒルズ"},
      {"ソ能 表", "", "080-0000-3333", "", "", ""}},
     {{2, ChangeKind::SecondMobile, "070-0000-4444"}}},
};

class VCardSamplesTest : public ::testing::TestWithParam<Sample> {};

TEST_P(VCardSamplesTest, GivesItsPeopleAndSaysWhatItLeftOut) {
    const Sample& sample = GetParam();
    const Bytes bytes =
        ReadFileBytes(CString(ZOKEL_TEST_DATA_DIR "/exchange/vcard/") + sample.pszFile);
    const PeopleImport::Result result = PeopleImport::Read(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(result.format, PeopleImport::Format::VCard);
    EXPECT_EQ(result.damage, PeopleImport::Damage::None) << "line " << result.nLine;
    EXPECT_EQ(Readable(result.people), sample.people);
    std::vector<ExpectedChange> changes;
    for (const PeopleImport::Change& change : result.changes) {
        changes.push_back({change.nRecord, change.kind, change.detail});
    }
    EXPECT_EQ(changes, sample.changes);
}

INSTANTIATE_TEST_SUITE_P(Programs, VCardSamplesTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) {
                             std::string name = info.param.pszFile;
                             name = name.substr(0, name.find('-'));
                             return name;
                         });

}  // namespace
