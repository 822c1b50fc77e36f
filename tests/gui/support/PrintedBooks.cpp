/*
 * Makes people for printing tests by rule, so the same count gives the same book each time. The
 * texts are built in UTF-8 and turned into the program's own strings only when the records are
 * made. WritePrintedBook fills a document through AddPrintedPeople and lets the document serialize
 * itself, so the file has the program's own format.
 */
#include "gui/support/PrintedBooks.h"

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CArchive.h"
#include "framework/base/CFile.h"
#include "framework/base/CodePage.h"

namespace {

constexpr const char* kFamilyNames[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺",
                                        "山本", "中村", "小林", "加藤", "吉田", "長谷川"};
constexpr const char* kGivenNames[] = {"太郎", "花子", "健一", "美咲", "翔", "由美子", "大輔"};
constexpr const char* kTowns[] = {"東京都千代田区丸の内", "大阪府大阪市北区梅田",
                                  "神奈川県横浜市中区山下町", "北海道札幌市中央区北一条西",
                                  "福岡県福岡市博多区博多駅前"};
constexpr const char* kBuildings[] = {"丸の内ビル１２階", "ﾏﾝｼｮﾝ 301号室", "梅田ｽｶｲﾋﾞﾙ 8F", "",
                                      "ｻﾝﾗｲｽﾞ山下 205"};
constexpr const char* kTelephones[] = {"03-1234-5678", "0120-123-456", "06-6345-6789",
                                       "045-123-4567", ""};
constexpr const char* kZips[] = {"100-0005", "530-0001", "231-0023", "060-0001", "812-0011"};

template <typename T, std::size_t N>
const char* Pick(const T (&choices)[N], int n) {
    return choices[static_cast<std::size_t>(n) % N];
}

// Pads with zeros on the left: 37 to 4 digits is "0037". A longer number is kept whole, and max()
// keeps the padding from going negative.
std::string Digits(int n, int nCount) {
    std::string strDigits = std::to_string(n);
    return std::string(
               static_cast<std::size_t>(std::max(0, nCount - static_cast<int>(strDigits.size()))),
               '0') +
           strDigits;
}

// 60 bytes of code page 932 made of one repeated piece.
std::string SixtyBytes(const char* pszPiece, int nPieceBytes) {
    // nPieceBytes is the piece's size in code page 932, not in the UTF-8 text built here: "住"
    // counts 2 and goes in 30 times, "ｱ" counts 1 and goes in 60 times.
    std::string strText;
    for (int nBytes = 0; nBytes + nPieceBytes <= 60; nBytes += nPieceBytes) {
        strText += pszPiece;
    }
    return strText;
}

}  // namespace

std::vector<PrintedPerson> RealisticPeople(int nCount) {
    std::vector<PrintedPerson> people;
    for (int n = 1; n <= nCount; ++n) {
        // Person 1 is "鈴木 由美子1" with mobile 090-0037-7919. The postal codes and towns are lists of
        // equal length picked with the same n, so each code stays with its town. Some people get
        // an empty telephone or building.
        people.push_back(PrintedPerson{
            std::string(Pick(kFamilyNames, n)) + " " + Pick(kGivenNames, n * 5) + std::to_string(n),
            Pick(kTelephones, n),
            "090-" + Digits(n * 37 % 10000, 4) + "-" + Digits(n * 7919 % 10000, 4), Pick(kZips, n),
            std::string(Pick(kTowns, n)) + std::to_string(n % 9 + 1) + "丁目",
            Pick(kBuildings, n)});
    }
    return people;
}

std::vector<PrintedPerson> LongTextPeople(int nCount) {
    const std::string strWide = SixtyBytes("住", 2);
    const std::string strDigits = SixtyBytes("0", 1);
    const std::string strKana = SixtyBytes("ｱ", 1);
    std::vector<PrintedPerson> people;
    for (int n = 0; n < nCount; ++n) {
        const std::string& strText = n % 3 == 0 ? strWide : n % 3 == 1 ? strDigits : strKana;
        people.push_back(PrintedPerson{strText, strText, strText, strText, strText, strText});
    }
    return people;
}

void AddPrintedPeople(CPersonArray& records, const std::vector<PrintedPerson>& people) {
    for (const PrintedPerson& person : people) {
        // The six texts go to the constructor in PrintedPerson's order.
        records.Add(new CPersonRecord(
            CodePage::FromUtf8(person[0].c_str()), CodePage::FromUtf8(person[1].c_str()),
            CodePage::FromUtf8(person[2].c_str()), CodePage::FromUtf8(person[3].c_str()),
            CodePage::FromUtf8(person[4].c_str()), CodePage::FromUtf8(person[5].c_str())));
    }
}

bool WritePrintedBook(const std::filesystem::path& path, const std::vector<PrintedPerson>& people) {
    CZokelDoc doc;
    AddPrintedPeople(doc.m_records, people);
    CFile file;
    if (!file.Open(CString(path.string().c_str()), CFile::modeCreate | CFile::modeWrite)) {
        return false;
    }
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // The archive writes into the file, so it is closed while the file is still open.
    ar.Close();
    file.Close();
    doc.m_records.DeleteAll();
    return true;
}
