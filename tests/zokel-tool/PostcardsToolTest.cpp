// zokel-tool postcards as a script calls it: the rows it takes, the arguments it refuses, and
// the PDF it leaves (or does not) behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CArchive.h"
#include "framework/base/CFile.h"
#include "support/FileBytes.h"
#include "support/PersonFields.h"
#include "support/TempFolder.h"
#include "support/ToolRunner.h"

namespace {

// The people written as the program writes a book.
void WriteBook(const CString& strPath, const std::vector<PersonFields>& people) {
    // An ASSERT makes the function it stands in return at once, so this helper has to return void.
    // If the file can't be opened, the test is marked as failed, but its caller still runs on.
    CZokelDoc doc;
    for (const PersonFields& person : people) {
        AddRecord(doc.m_records, person);
    }
    CFile file;
    ASSERT_TRUE(file.Open(strPath, CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // The archive buffers what it stores, so it is closed first to push the last bytes into a file
    // that is still open. The records are deleted only after that, when nothing reads them any
    // more.
    ar.Close();
    file.Close();
    doc.m_records.DeleteAll();
}

// What poppler reads of one page.
std::string PageText(const CString& strPdf, int nPage) {
    const std::string strPage = std::to_string(nPage);
    // The same number for -f and -l limits the output to one page, and the lone dash sends the
    // text to the pipe. Complaints are dropped because PageCount asks for a page past the end on
    // purpose.
    const std::string strCommand = "pdftotext -f " + strPage + " -l " + strPage + " '" +
                                   strPdf.ToStdString() + "' - 2>/dev/null";
    std::string text;
    FILE* pipe = ::popen(strCommand.c_str(), "r");
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    ::pclose(pipe);
    return text;
}

// Asks for page after page until one gives no text. pdftotext ends each page with a form feed, so
// a page without words still counts; for three cards it reads pages 1 to 4 and returns 3. A PDF
// that can't be read gives 0.
int PageCount(const CString& strPdf) {
    int nPages = 0;
    while (!PageText(strPdf, nPages + 1).empty()) {
        ++nPages;
    }
    return nPages;
}

// Gives each test its own folder with a book of three people, whose rows count from 1. No PDF
// exists until the tool or the test writes one.
class PostcardsToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteBook(m_strBook, {{"佐藤 一郎", "", "", "100-0001", "東京都千代田区1-1", ""},
                              {"鈴木 二郎", "", "", "530-0001", "大阪府大阪市北区梅田2-2", ""},
                              {"高橋 三郎", "", "", "060-0001", "北海道札幌市中央区3-3", ""}});
    }
    ToolOutcome Postcards(std::vector<std::string> args) {
        // The command and the two paths go in front, so a case lists just what follows them. An
        // empty list runs the tool with its defaults.
        args.insert(args.begin(), {"postcards", m_strBook.ToStdString(), m_strPdf.ToStdString()});
        return RunZokelTool(args);
    }

    // The folder must stay declared before the two paths, as members are initialised in this order
    // and both paths are made from it.
    TempFolder m_folder;
    CString m_strBook = m_folder.PathOf("book.sc1");
    CString m_strPdf = m_folder.PathOf("cards.pdf");
};

TEST_F(PostcardsToolTest, RowsChooseThePeopleInTheOrderGiven) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> names;
    };
    // The names are listed in page order, not book order: "3,1-2" must give rows 3, 1 and 2.
    // Without --rows the whole book is printed, and an empty honorific is accepted.
    const Case cases[] = {
        {{}, {"佐藤 一郎", "鈴木 二郎", "高橋 三郎"}},
        {{"--rows", "3,1-2"}, {"高橋 三郎", "佐藤 一郎", "鈴木 二郎"}},
        {{"--rows", "2"}, {"鈴木 二郎"}},
        {{"--rows", "2-3", "--honorific", ""}, {"鈴木 二郎", "高橋 三郎"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--horizontal");
        const ToolOutcome outcome = Postcards(args);
        // All cases write to the same cards.pdf, so a failed run stops the test here; otherwise
        // the pages of the case before would be checked.
        ASSERT_EQ(outcome.nStatus, 0) << outcome.strErr;
        ASSERT_EQ(PageCount(m_strPdf), static_cast<int>(c.names.size()));
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_NE(PageText(m_strPdf, static_cast<int>(i + 1)).find(c.names[i]),
                      std::string::npos)
                << "page " << i + 1 << " of " << (c.args.empty() ? "all" : c.args[1]);
        }
    }
}

TEST_F(PostcardsToolTest, ArgumentsOutsideTheRulesAreRefusedAndNothingIsWritten) {
    // The book has three rows, so 0, 4 and 2-4 fall outside it, and 3-1 runs backwards. " 1" and
    // "+1" are forms that the C library's number parsing would let through. Among the texts, a
    // line break, a control character, an emoji and a byte that is not UTF-8 are refused.
    const std::vector<std::string> cases[] = {
        {"--rows", "0"},
        {"--rows", "3-1"},
        {"--rows", "1,,2"},
        {"--rows", "1,"},
        {"--rows", "a"},
        {"--rows", " 1"},
        {"--rows", "+1"},
        {"--rows", "1-"},
        {"--rows", "-2"},
        {"--rows", "4"},
        {"--rows", "2-4"},
        {"--rows", "99999999999"},
        {"--honorific", "さま"},
        {"--honorific", "様 "},
        {"--sender-name", "差出\n人"},
        {"--sender-address1", "\x1b[2J"},
        {"--sender-name", "😀"},
        {"--sender-zip", "\xff"},
        {"--bogus", "1"},
        {"--sender-zip"},
        {"extra.pdf"},
    };
    for (const std::vector<std::string>& args : cases) {
        const ToolOutcome outcome = Postcards(args);
        EXPECT_EQ(outcome.nStatus, 2) << args[0] << " " << args.back();
        EXPECT_NE(outcome.strErr.find("zokel-tool postcards:"), std::string::npos)
            << outcome.strErr;
        // The folder is shared by the whole loop, so a file left by one case would also fail the
        // cases after it.
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"}) << args.back();
    }
}

TEST_F(PostcardsToolTest, AFailureLeavesAnEarlierFileAsItWas) {
    WriteFileBytes(m_strPdf, Hex("25 50 44 46"));
    // An empty book, then a book that is not one.
    WriteBook(m_strBook, {});
    ToolOutcome outcome = Postcards({});
    // Status 1 means that the arguments were fine but the work failed; refused arguments give 2.
    EXPECT_EQ(outcome.nStatus, 1);
    EXPECT_NE(outcome.strErr.find("データ件数が、０件です。"), std::string::npos) << outcome.strErr;
    WriteFileBytes(m_strBook, Hex("05 00 00 00 01"));
    outcome = Postcards({});
    EXPECT_EQ(outcome.nStatus, 1);
    EXPECT_FALSE(outcome.strErr.empty());
    EXPECT_EQ(ReadFileBytes(m_strPdf), Hex("25 50 44 46"));

    // A folder that is not there.
    SetUp();
    // The book was written anew just above, so the missing folder is the one reason left to fail.
    // Postcards can't be used here, as it passes m_strPdf.
    outcome = RunZokelTool(
        {"postcards", m_strBook.ToStdString(), m_folder.PathOf("missing/cards.pdf").ToStdString()});
    EXPECT_EQ(outcome.nStatus, 1);
    EXPECT_FALSE(outcome.strErr.empty());
}

TEST_F(PostcardsToolTest, CardsToLookAtAreNamedOnStandardError) {
    WriteBook(m_strBook, {{"", "", "", "12-345", "東京都", ""},
                          {"佐藤 一郎", "", "", "100-0001", "東京都", ""}});
    const ToolOutcome outcome = Postcards({"--sender-name", "差出 花子", "--sender-zip", "1"});
    EXPECT_EQ(outcome.nStatus, 0);
    // The whole text is compared, so the order counts (cards first, then the sender) and the
    // second person must cause no message. "12-345" has five digits, not seven. These are notices,
    // not errors: the status stays 0 and both cards are printed.
    EXPECT_EQ(outcome.strErr,
              "1枚目: 氏名がありません\n"
              "1枚目: 郵便番号「12-345」は7桁ではないため、枠の上にそのまま印刷します\n"
              "差出人: 郵便番号「1」は7桁ではないため、枠の上にそのまま印刷します\n");
    EXPECT_EQ(PageCount(m_strPdf), 2);
}

}  // namespace
