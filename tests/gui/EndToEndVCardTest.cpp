// Books between address books with the real program, driven from outside through the X server
// the way a person at the keyboard drives it: one book goes out through "vCard形式で出力(&V)..."
// and GTK's save dialog, and comes into another book through "取り込み(vCard/CSV)(&M)..." and
// GTK's open dialog, with a phone's card whose e-mail address the book cannot keep. The vCard
// file must be the writer's bytes and read as the same people by another vCard reader; the
// second book, once saved, must hold its own people and then the imported ones. A picture of
// the screen after each step goes to build/artifacts/end-to-end-vcard. A phone's whole book,
// too big to be read in one piece, comes in the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CodePage.h"
#include "gui/support/BookFile.h"
#include "gui/support/ProgramSession.h"
#include "listtools/exchange/VCardWriter.h"

namespace {

using Fields = std::vector<std::string>;  // six UTF-8 texts in record order

const std::vector<Fields> kGoingOut = {
    {"山田 太郎", "03-1234-5678", "090-1111-2222", "100-0001", "東京都千代田区千代田1-1", "ﾋﾞﾙ 5F"},
    {"髙橋　①子", "", "080-3333-4444", "", "大阪府大阪市北区梅田", "2-3, \"本町\""},
    {"ｻﾄｳ", "06-000-0000", "", "530-0001", "", ""},
};
const Fields kAlreadyThere = {"鈴木 一郎", "011-222-3333", "", "060-0001", "北海道札幌市", ""};
// As a phone writes it; the address goes, the rest comes in.
const char kPhoneCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:伊藤 美咲\r\nN:伊藤;美咲;;;\r\n"
    "TEL;TYPE=CELL:070-5555-6666\r\nEMAIL;TYPE=INTERNET:misaki@example.com\r\nEND:VCARD\r\n";
const Fields kFromThePhone = {"伊藤 美咲", "", "070-5555-6666", "", "", ""};

CPersonRecord* NewRecord(const Fields& fields) {
    return new CPersonRecord(
        CodePage::FromUtf8(fields[0].c_str()), CodePage::FromUtf8(fields[1].c_str()),
        CodePage::FromUtf8(fields[2].c_str()), CodePage::FromUtf8(fields[3].c_str()),
        CodePage::FromUtf8(fields[4].c_str()), CodePage::FromUtf8(fields[5].c_str()));
}

void WriteBook(const std::filesystem::path& path, const std::vector<Fields>& people) {
    CZokelDoc doc;
    for (const Fields& person : people) {
        doc.m_records.Add(NewRecord(person));
    }
    SaveBookFile(doc, path.string());
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// As many people as a phone that has kept every contact for years: the file is read in
// several pieces at once.
std::vector<Fields> BigPhoneBook() {
    const char* const kFamilies[] = {"佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本"};
    const char* const kGivens[] = {"翔太", "美咲", "健", "陽菜", "大輔", "さくら"};
    const char* const kTowns[] = {"東京都新宿区西新宿", "大阪府大阪市中央区本町",
                                  "福岡県福岡市博多区博多駅前", "北海道札幌市中央区北一条西"};
    std::vector<Fields> people;
    for (int i = 0; i < 20000; ++i) {
        const std::string n = std::to_string(i);
        people.push_back({std::string(kFamilies[i % 7]) + " " + kGivens[i % 6] + n,
                          i % 3 == 0 ? "" : "03-" + n, i % 4 == 0 ? "" : "090-" + n,
                          i % 5 == 0 ? "" : std::to_string(100 + i % 900) + "-0001",
                          std::string(kTowns[i % 4]) + n + "-1", i % 2 == 0 ? "" : "ﾊｲﾂ" + n});
    }
    return people;
}

std::string VCardsOf(const std::vector<Fields>& people, VCardVersion version) {
    VCardWriter writer(version);
    std::string cards;
    for (const Fields& person : people) {
        const std::unique_ptr<CPersonRecord> record(NewRecord(person));
        writer.Append(*record, cards);
    }
    return cards;
}

std::string ExpectedVCards() {
    return VCardsOf(kGoingOut, VCardVersion::V4_0);
}

// Another vCard reader's view of the file: each card's FN and its TEL values, one card a line.
std::string ReadByVobject(const std::filesystem::path& path) {
    const char kScript[] =
        "import sys, vobject\n"
        "for card in vobject.readComponents(open(sys.argv[1], encoding='utf-8').read()):\n"
        "    tels = [t.value for t in card.contents.get('tel', [])]\n"
        "    print(card.fn.value + '|' + ','.join(tels))\n";
    const RunResult result = RunProgram({"/usr/bin/python3", "-c", kScript, path.string()});
    EXPECT_EQ(result.nStatus, 0) << result.strOut;
    return result.strOut;
}

class EndToEndVCard : public ProgramSession {
  protected:
    EndToEndVCard() : ProgramSession("end-to-end-vcard") {}

    // The message box the program shows next, answered with Enter.
    void AnswerMessage(const std::string& strPicture) {
        const std::string strBox = m_desktop.WaitForWindow("zokel");
        ASSERT_FALSE(strBox.empty()) << "no message for " << strPicture;
        m_desktop.Picture(strPicture);
        m_desktop.Focus(strBox);
        m_desktop.Keys({"Return"});
        ASSERT_TRUE(m_desktop.WaitUntilGone(strBox));
    }
    // Ctrl+S and quit: the book must then hold exactly these people, as the program saves them.
    void SaveAndExpect(const std::string& strMain, const std::filesystem::path& book,
                       const std::vector<Fields>& people) {
        m_desktop.Focus(strMain);
        m_desktop.Keys({"ctrl+s"});
        Desktop::Pause(1000);
        ASSERT_NO_FATAL_FAILURE(Quit(strMain));
        const std::filesystem::path expected(m_folder.PathOf("expected.sc1").GetString());
        WriteBook(expected, people);
        EXPECT_EQ(ReadText(book), ReadText(expected));
    }
    // The tools menu's item by its letter, then GTK's dialog with this title, where the user
    // types the name over what is proposed and presses Enter.
    void ChooseFileThroughMenu(const std::string& strMain, const char* pszLetter,
                               const std::string& strTitle, const std::string& strName) {
        ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(strMain, "alt+i", 0, pszLetter, ""));
        const std::string strDialog = m_desktop.WaitForWindow(strTitle);
        ASSERT_FALSE(strDialog.empty()) << "no dialog " << strTitle;
        m_desktop.Focus(strDialog);
        // The open dialog takes a name in its location box, the save dialog in its name box.
        m_desktop.Keys({strTitle == "取り込み" ? "ctrl+l" : "ctrl+a"});
        m_desktop.Type(strName);
        m_desktop.Picture(strTitle);
        m_desktop.Keys({"Return"});
        ASSERT_TRUE(m_desktop.WaitUntilGone(strDialog)) << strTitle << " stayed open";
    }
};

TEST_F(EndToEndVCard, ABookGoesOutAsVCardsAndComesIntoAnotherBookWithAPhonesCard) {
    const std::filesystem::path books = std::filesystem::path(m_folder.PathOf("books").GetString());
    WriteBook(books / "送る.sc1", kGoingOut);
    WriteBook(books / "受ける.sc1", {kAlreadyThere});
    std::ofstream(books / "phone.vcf", std::ios::binary) << kPhoneCard;

    // Out: the name typed without an extension gets .vcf; the message counts the records.
    std::string strMain = Start({(books / "送る.sc1").string()}, "送る.sc1 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "the first book did not open";
    ASSERT_NO_FATAL_FAILURE(ChooseFileThroughMenu(strMain, "v", "vCard形式で出力", "名簿"));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage("exported"));
    ASSERT_NO_FATAL_FAILURE(Quit(strMain));
    const std::filesystem::path cards = books / "名簿.vcf";
    ASSERT_TRUE(std::filesystem::exists(cards)) << "no 名簿.vcf";
    EXPECT_EQ(ReadText(cards), ExpectedVCards());
    EXPECT_EQ(ReadByVobject(cards),
              "山田 太郎|03-1234-5678,090-1111-2222\n髙橋　①子|080-3333-4444\nｻﾄｳ|06-000-0000\n");

    // In: the three people join the second book, then the phone's card, whose e-mail address
    // the details dialog names; Ctrl+S keeps them all.
    strMain = Start({(books / "受ける.sc1").string()}, "受ける.sc1 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "the second book did not open";
    ASSERT_NO_FATAL_FAILURE(ChooseFileThroughMenu(strMain, "m", "取り込み", "名簿.vcf"));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage("imported"));
    ASSERT_NO_FATAL_FAILURE(ChooseFileThroughMenu(strMain, "m", "取り込み", "phone.vcf"));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage("phone-imported"));
    const std::string strDetails = m_desktop.WaitForWindow("取り込みの詳細");
    ASSERT_FALSE(strDetails.empty()) << "no details for the e-mail address";
    m_desktop.Picture("details");
    m_desktop.Focus(strDetails);
    m_desktop.Keys({"Return"});
    ASSERT_TRUE(m_desktop.WaitUntilGone(strDetails));
    std::vector<Fields> expected = {kAlreadyThere};
    expected.insert(expected.end(), kGoingOut.begin(), kGoingOut.end());
    expected.push_back(kFromThePhone);
    ASSERT_NO_FATAL_FAILURE(SaveAndExpect(strMain, books / "受ける.sc1", expected));
}

// vCard 3.0, so that whether the file is UTF-8 is asked while it is being read.
TEST_F(EndToEndVCard, APhonesWholeBookComesInAndIsSavedWithEveryone) {
    const std::filesystem::path books = std::filesystem::path(m_folder.PathOf("books").GetString());
    WriteBook(books / "受ける.sc1", {kAlreadyThere});
    const std::vector<Fields> phoneBook = BigPhoneBook();
    const std::string cards = VCardsOf(phoneBook, VCardVersion::V3_0);
    ASSERT_GT(cards.size(), size_t{5} << 20);
    std::ofstream(books / "phone.vcf", std::ios::binary) << cards;

    const std::string strMain = Start({(books / "受ける.sc1").string()}, "受ける.sc1 - Zokel");
    ASSERT_FALSE(strMain.empty()) << "the book did not open";
    ASSERT_NO_FATAL_FAILURE(ChooseFileThroughMenu(strMain, "m", "取り込み", "phone.vcf"));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage("whole-phone-imported"));
    std::vector<Fields> expected = {kAlreadyThere};
    expected.insert(expected.end(), phoneBook.begin(), phoneBook.end());
    ASSERT_NO_FATAL_FAILURE(SaveAndExpect(strMain, books / "受ける.sc1", expected));
}

}  // namespace
