// What an import could not keep as it was is said, one line per change, in the words the tool
// prints and the window shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/ImportChangeText.h"
#include "listtools/exchange/PeopleImport.h"
#include "support/Cp932.h"

namespace {

// Keeps the order of the changes, so the tests that compare these lines also fix the order in
// which an import reports them.
std::vector<std::string> EnglishLines(const PeopleImport::Result& result) {
    std::vector<std::string> lines;
    for (const PeopleImport::Change& change : result.changes) {
        lines.push_back(ImportChangeText::English(change));
    }
    return lines;
}

// The Japanese text goes through Utf8 first, so that it can be compared with the UTF-8 literals
// here.
std::vector<std::string> JapaneseLines(const PeopleImport::Result& result) {
    std::vector<std::string> lines;
    for (const PeopleImport::Change& change : result.changes) {
        lines.push_back(Utf8(ImportChangeText::Japanese(change)));
    }
    return lines;
}

// The address comes after the e-mail and the second mobile on purpose: the expected lines show
// that changes are not simply reported in file order.
const char kKoreanTwoMobilesAndMail[] =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "FN:山田 太郎\r\n"
    "TEL;TYPE=CELL:090-1111-1111\r\n"
    "EMAIL;TYPE=INTERNET:taro@example.jp\r\n"
    "TEL;TYPE=CELL:080-2222-2222\r\n"
    "ADR;TYPE=HOME:;;ソウル特別市 한국ビル;;;;\r\n"
    "END:VCARD\r\n"
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "FN:김민수\r\n"
    "TEL:02-3333-4444\r\n"
    "END:VCARD\r\n";

TEST(ImportChangesTest, KoreanTextASecondMobileAndAnEmailAddressAreEachSaid) {
    const PeopleImport::Result result = PeopleImport::Read(kKoreanTwoMobilesAndMail);
    // Each Korean syllable becomes one question mark, while the kanji and kana around it stay. The
    // second mobile number is dropped and does not move into the empty telephone field.
    EXPECT_EQ(Readable(result.people),
              (std::vector<PersonFields>{
                  {"山田 太郎", "", "090-1111-1111", "", "ソウル特別市 ??ビル", ""},
                  {"??"
                   "?",
                   "02-3333-4444", "", "", "", ""}}));
    EXPECT_EQ(EnglishLines(result),
              (std::vector<std::string>{
                  "record 1 (山田 太郎): address1: characters code page 932 cannot hold "
                  "became \"?\": 한국",
                  "record 1 (山田 太郎): EMAIL: e-mail address not imported: taro@example.jp",
                  "record 1 (山田 太郎): TEL: second mobile number not imported: 080-2222-2222",
                  "record 2 (??"
                  "?): name: characters code page 932 cannot hold became \"?\": "
                  "김민수"}));
    // The Japanese lines name the lost characters by code point, since code page 932 text could
    // not hold them; the English lines show the characters themselves.
    EXPECT_EQ(JapaneseLines(result),
              (std::vector<std::string>{
                  "1 件目（山田 太郎） 住所１: 保存できない文字 U+D55C U+AD6D を「?」にしました",
                  "1 件目（山田 太郎） EMAIL: メールアドレス taro@example.jp は取り込んでいません",
                  "1 件目（山田 太郎） TEL: 2 つ目の携帯番号 080-2222-2222 は取り込んでいません",
                  "2 件目（??"
                  "?） 氏名: 保存できない文字 U+AE40 U+BBFC U+C218 を「?」にしました"}));
}

TEST(ImportChangesTest, TextsOverTheLongestAFieldHoldsAreCutBetweenCharacters) {
    // 65,533 bytes and then a two-byte character: the character cannot be cut in half.
    const std::string longAddress = std::string(65533, 'a') + "漢" + std::string(100, 'b');
    // Four commas put the long text in the fifth column, address1. Its length counts code page 932
    // bytes, where 漢 takes two: 65533 + 2 + 100 = 65635. The limit of 65534 would fall inside 漢,
    // so 65533 bytes are kept, while the message names the limit.
    const std::string csv = "Name,,,," + longAddress + ",\r\n";
    const PeopleImport::Result result = PeopleImport::Read(csv);
    ASSERT_EQ(result.people.size(), 1u);
    EXPECT_EQ(result.people[0][PeopleImport::kAddress1].ToStdString(), std::string(65533, 'a'));
    EXPECT_EQ(
        EnglishLines(result),
        (std::vector<std::string>{"record 1 (Name): address1: cut from 65635 to 65534 bytes"}));
    EXPECT_EQ(JapaneseLines(result),
              (std::vector<std::string>{
                  "1 件目（Name） 住所１: 65635 バイトを 65534 バイトに切り詰めました"}));
    // Exactly the longest is kept whole.
    const PeopleImport::Result longest = PeopleImport::Read(std::string(65534, 'n') + "\n");
    // A line without any comma is still a person, with the whole line as the name.
    EXPECT_EQ(longest.people[0][PeopleImport::kName].GetLength(), 65534);
    EXPECT_TRUE(longest.changes.empty());
}

TEST(ImportChangesTest, CsvValuesBeyondTheSixthColumnAreSaid) {
    // Columns are counted from 1. The empty eighth value loses nothing and so gives no line, yet
    // it still counts, which makes "last" column 9. Bob's short row is no change either: the
    // fields it lacks are empty.
    const PeopleImport::Result result =
        PeopleImport::Read("Ann,1,2,3,4,5,extra,,last\r\nBob,1\r\n");
    EXPECT_EQ(Readable(result.people), (std::vector<PersonFields>{{"Ann", "1", "2", "3", "4", "5"},
                                                                  {"Bob", "1", "", "", "", ""}}));
    EXPECT_EQ(EnglishLines(result),
              (std::vector<std::string>{"record 1 (Ann): column 7: value not imported: extra",
                                        "record 1 (Ann): column 9: value not imported: last"}));
}

TEST(ImportChangesTest, ControlCharactersDecodedFromQuotedPrintableBecomeQuestionMarks) {
    // The escapes decode to A, U+0000, B, U+001B, a tab and C. The two control characters become
    // question marks, but the tab is text and stays. With no FN in the card, the name is made from
    // N, family and given name joined by a space.
    const PeopleImport::Result result = PeopleImport::Read(
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:A=00B=1B=09C;D\r\n"
        "END:VCARD\r\n");
    EXPECT_EQ(Readable(result.people),
              (std::vector<PersonFields>{{"A?B?\tC D", "", "", "", "", ""}}));
    // The lost characters are named by code point here, as they cannot be printed, and follow each
    // other without a space.
    EXPECT_EQ(EnglishLines(result),
              (std::vector<std::string>{"record 1 (A?B?\tC D): name: characters code page 932 "
                                        "cannot hold became \"?\": U+0000U+001B"}));
}

TEST(ImportChangesTest, AnUnnamedPersonIsNamedByNumberOnly) {
    // The fax number is the card's only content, so there is no name to put in brackets after the
    // record number. The card still counts as record 1.
    const PeopleImport::Result result =
        PeopleImport::Read("BEGIN:VCARD\r\nVERSION:4.0\r\nTEL;TYPE=fax:03-1\r\nEND:VCARD\r\n");
    EXPECT_EQ(EnglishLines(result),
              (std::vector<std::string>{"record 1: TEL: telephone number not imported: 03-1"}));
}

}  // namespace
