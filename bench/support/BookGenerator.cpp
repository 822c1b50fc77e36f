/*
 * Fills a record array from one seeded generator and small tables of names and cities. The table
 * texts are converted from UTF-8 once, before the loop, which then only picks and joins them. Each
 * record takes a single draw, so a smaller book equals the beginning of a larger one.
 */
#include "support/BookGenerator.h"

#include <array>
#include <cstdio>
#include <random>

#include "data/CPersonRecord.h"
#include "framework/base/CodePage.h"

namespace bench {
namespace {

const std::array<const char*, 8> kFamilyNames = {"山田", "佐藤", "鈴木", "高橋",
                                                 "田中", "伊藤", "渡辺", "中村"};
const std::array<const char*, 8> kGivenNames = {"太郎", "花子", "一郎", "美咲",
                                                "健太", "由美", "翔",   "さくら"};
const std::array<const char*, 6> kCities = {"東京都千代田区",     "大阪府大阪市北区",
                                            "神奈川県横浜市中区", "愛知県名古屋市中区",
                                            "北海道札幌市中央区", "福岡県福岡市博多区"};

}  // namespace

void GenerateBook(CPersonArray& records, int nCount) {
    std::mt19937 random(20261220);
    CString families[kFamilyNames.size()];
    CString givens[kGivenNames.size()];
    CString cities[kCities.size()];
    for (size_t i = 0; i < kFamilyNames.size(); ++i)
        families[i] = CodePage::FromUtf8(kFamilyNames[i]);
    for (size_t i = 0; i < kGivenNames.size(); ++i)
        givens[i] = CodePage::FromUtf8(kGivenNames[i]);
    for (size_t i = 0; i < kCities.size(); ++i)
        cities[i] = CodePage::FromUtf8(kCities[i]);
    const CString space = CodePage::FromUtf8("　");
    const CString building = CodePage::FromUtf8("ハイツ");
    const CString room = CodePage::FromUtf8("号室");

    for (int i = 0; i < nCount; ++i) {
        // Every field is cut from this one number by remainders and divisions. For r = 83 the
        // family index is 3, the given name index 10 % 8 = 2, the city index 1, the telephone
        // 09-0083-0011 and the street 3-10-1.
        unsigned r = random();
        CString tel, mobile, zip, street, flat;
        tel.Format("0%d-%04u-%04u", 3 + static_cast<int>(r % 7), r % 10000, (r / 7) % 10000);
        mobile.Format("090-%04u-%04u", (r / 3) % 10000, (r / 11) % 10000);
        zip.Format("%03u-%04u", 100 + r % 900, (r / 13) % 10000);
        street.Format("%u-%u-%u", 1 + r % 9, 1 + (r / 9) % 30, 1 + (r / 270) % 20);
        // About one record in three has no second address line, as real books do.
        if (r % 3 != 0) {
            flat.Format("%u", 101 + (r / 17) % 900);
            flat = building + flat + room;
        }
        CString name = families[r % 8] + space + givens[(r / 8) % 8];
        // The mobile number is left empty when r % 4 is 0, which is exactly when the family index
        // is 0 or 4.
        records.Add(new CPersonRecord(name, tel, (r % 4 == 0) ? CString() : mobile, zip,
                                      cities[(r / 64) % 6] + street, flat));
    }
}

}  // namespace bench
