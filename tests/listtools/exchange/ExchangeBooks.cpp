/*
 * Makes the books the exchange tests start from and the forms they are compared in. Names and
 * addresses stand as UTF-8 literals and pass through the code page 932 conversion before they
 * enter a book, so a test holds the same bytes as a person record. From there a book can be
 * written out as vCard text, or turned into UTF-8 or plain bytes to be checked against what an
 * import returned. Field order is the same throughout, and people keep their order, so two books
 * compare position by position.
 */
#include "listtools/exchange/ExchangeBooks.h"

#include "data/CPersonRecord.h"
#include "support/Cp932.h"

PeopleImport::Fields Cp932Fields(const PersonFields& utf8) {
    PeopleImport::Fields fields;
    for (size_t f = 0; f < fields.size(); ++f) {
        fields[f] = Cp932(utf8[f]);
    }
    return fields;
}

People EveryKindOfText() {
    // The ソ and 能 in the second row matter: both end in byte 0x5C, a backslash, in code page 932,
    // so code that looks for escapes in the raw bytes would break them.
    const std::vector<PersonFields> utf8 = {
        {"山田 太郎", "03-1234-5678", "090-1111-2222", "100-0001", "東京都千代田区千代田1-1",
         "皇居　表門"},
        {"ｻﾄｳ ﾊﾅｺ", "", "080-3333-4444", "", "大阪府大阪市ｷﾀｸ ソ能", ""},
        {"①②③ №㈱", "℡03-5555-6666", "", "", "ⅠⅡⅢ ㍉㌔㎡", "≒≡∫∮√⊥∠∟⊿∵∩∪"},
        {"髙橋　﨑", "", "", "", "纊褜鍈銈蓜", "ⅰⅱⅲ￤＇＂"},
        {"O'Brien, \"Jack\"", "+1 (555) 010-9999", "", "", "a;b\\c,d", "line 1\r\nline 2"},
        {"～波ダッシュ～", "", "", "", "", "〒 and ‐—‖…"},
        {"", "03-0000-0000", "", "", "", ""},
        {"名前だけ", "", "", "", "", ""},
        {"空白の 住所", "tel:03-9", "", "999-9999", "", "二行目\r\n三行目 ; , \\ end"},
    };
    People people;
    for (const PersonFields& person : utf8) {
        people.push_back(Cp932Fields(person));
    }
    return people;
}

People RealisticBook(int nCount) {
    static const char* const kFamily[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤",
                                          "渡辺", "山本", "中村", "小林", "加藤"};
    static const char* const kGiven[] = {"太郎", "花子", "一郎", "美咲", "健太", "さくら", "翔"};
    static const char* const kPlace[] = {"東京都新宿区西新宿", "大阪府大阪市北区梅田",
                                         "北海道札幌市中央区", "福岡県福岡市博多区",
                                         "愛知県名古屋市中区"};
    People people;
    // The differing remainders vary which fields are empty, without randomness. Person 0 has a
    // full-width space in the name and no telephone, mobile, postal code or second address; person
    // 1 has all six fields, with 03-1001-1001 and ハイツ1号室.
    for (int i = 0; i < nCount; ++i) {
        const std::string n = std::to_string(i);
        // Stays at four digits, 1000 to 9999, and repeats after 9000 people; the address holds the
        // whole number, so people still differ.
        const std::string tail = std::to_string(1000 + i % 9000);
        PersonFields p = {std::string(kFamily[i % 10]) + (i % 3 ? " " : "　") + kGiven[i % 7],
                          i % 4 ? "03-" + tail + "-" + tail : "",
                          i % 5 ? "090-" + tail + "-" + tail : "",
                          i % 6 ? std::to_string(100 + i % 900) + "-" + tail : "",
                          std::string(kPlace[i % 5]) + n + "-" + std::to_string(i % 30 + 1),
                          i % 2 ? "ハイツ" + n + "号室" : ""};
        people.push_back(Cp932Fields(p));
    }
    return people;
}

std::string VCardsOf(const People& people, VCardVersion version) {
    VCardWriter writer(version);
    std::string out;
    for (const PeopleImport::Fields& f : people) {
        const CPersonRecord record(f[0], f[1], f[2], f[3], f[4], f[5]);
        writer.Append(record, out);
    }
    return out;
}

std::vector<PersonFields> Readable(const People& people) {
    std::vector<PersonFields> readable;
    for (const PeopleImport::Fields& f : people) {
        PersonFields& p = readable.emplace_back();
        for (size_t i = 0; i < f.size(); ++i) {
            p[i] = Utf8(f[i]);
        }
    }
    return readable;
}

// Needed beside the readable form because code page 932 has some characters at two codes, which
// look alike once in UTF-8.
std::vector<std::array<std::string, 6>> ExactBytes(const People& people) {
    std::vector<std::array<std::string, 6>> exact;
    for (const PeopleImport::Fields& f : people) {
        auto& e = exact.emplace_back();
        for (size_t i = 0; i < f.size(); ++i) {
            e[i] = f[i].ToStdString();
        }
    }
    return exact;
}
