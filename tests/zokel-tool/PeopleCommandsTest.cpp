// zokel-tool vcard and import as a script calls them: the status, standard error, the bytes of
// the files written and of those left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/VCardPieces.h"
#include "support/Cp932.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

// The people saved as the program saves a book.
void WriteBook(const CString& strPath, const People& people) {
    HeadlessToolkit toolkit;
    AfxSetToolkit(&toolkit);
    CZokelDoc doc;
    for (const PeopleImport::Fields& f : people) {
        doc.m_records.Add(new CPersonRecord(f[0], f[1], f[2], f[3], f[4], f[5]));
    }
    ASSERT_TRUE(doc.OnSaveDocument(strPath));
    doc.m_records.DeleteAll();
    AfxSetToolkit(nullptr);
}

People BookOfEveryKind() {
    People people = EveryKindOfText();
    const People realistic = RealisticBook(300);
    people.insert(people.end(), realistic.begin(), realistic.end());
    return people;
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A book goes out as vCards and comes back as the very same bytes, in each form the tool
// writes; the CSV export comes back the same way.
TEST(PeopleCommandsTest, ABookGoesOutAndComesBackByteForByte) {
    TempFolder folder;
    const People people = BookOfEveryKind();
    const CString strBook = folder.PathOf("book.sc1");
    WriteBook(strBook, people);
    struct Case {
        const char* pszExport;  // the command and its options, with IN and OUT in between
        const char* pszOptions;
        const char* pszFile;
        std::string expected;  // the file written, when it is known here
    };
    const Case cases[] = {
        {"vcard", "", "book.vcf", VCardsOf(people, VCardVersion::V4_0)},
        {"vcard", "--version 4.0", "book4.vcf", VCardsOf(people, VCardVersion::V4_0)},
        {"vcard", "--version 3.0", "book3.vcf", VCardsOf(people, VCardVersion::V3_0)},
        {"csv", "", "book.csv", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszExport) + " " + c.pszOptions);
        const CString strOut = folder.PathOf(c.pszFile);
        const Outcome exported = RunTool(folder, std::string(c.pszExport) + " " + Quoted(strBook) +
                                                     " " + Quoted(strOut) + " " + c.pszOptions);
        ASSERT_EQ(exported.nStatus, 0) << exported.strErr;
        EXPECT_EQ(exported.strErr, "");
        if (!c.expected.empty()) {
            EXPECT_EQ(Text(ReadFileBytes(strOut)), c.expected);
        }

        const CString strBack = folder.PathOf(std::string(c.pszFile) + ".sc1");
        const Outcome imported =
            RunTool(folder, "import " + Quoted(strOut) + " " + Quoted(strBack));

        EXPECT_EQ(imported.nStatus, 0) << imported.strErr;
        EXPECT_EQ(imported.strErr, "") << "nothing was changed on the way";
        EXPECT_EQ(ReadFileBytes(strBack), ReadFileBytes(strBook));
    }
}

// A vCard file of many writing blocks and reading pieces, read by several threads, holds each
// card as it is written alone and comes back as the book it came from; for 3.0 the import reads
// the file a second time to learn that it is UTF-8.
TEST(PeopleCommandsTest, AVCardFileOfManyPiecesComesBackByteForByte) {
    TempFolder folder;
    const CString strBook = folder.PathOf("book.sc1");
    const People people = RealisticBook(25000);
    WriteBook(strBook, people);
    for (const VCardVersion version : {VCardVersion::V4_0, VCardVersion::V3_0}) {
        const char* const pszVersion = version == VCardVersion::V4_0 ? "4.0" : "3.0";
        SCOPED_TRACE(pszVersion);
        const CString strVCard = folder.PathOf(std::string("book") + pszVersion + ".vcf");
        const CString strBack = folder.PathOf(std::string("back") + pszVersion + ".sc1");
        ASSERT_EQ(RunTool(folder, "vcard " + Quoted(strBook) + " " + Quoted(strVCard) +
                                      " --version " + pszVersion)
                      .nStatus,
                  0);
        ASSERT_GT(ReadFileBytes(strVCard).size(), 3 * PeopleImport::kPieceBytes);
        EXPECT_EQ(Text(ReadFileBytes(strVCard)), VCardsOf(people, version));
        const Outcome imported =
            RunTool(folder, "import " + Quoted(strVCard) + " " + Quoted(strBack));
        EXPECT_EQ(imported.nStatus, 0) << imported.strErr;
        EXPECT_EQ(imported.strErr, "");
        EXPECT_EQ(ReadFileBytes(strBack), ReadFileBytes(strBook));
    }
}

// Damage in a later piece: the people of every piece before it and of its own start are
// kept, and the line is counted through all of them.
TEST(PeopleCommandsTest, DamageFarIntoABigFileKeepsEveryoneBeforeItAndNamesItsLine) {
    TempFolder folder;
    const People people = RealisticBook(25000);
    std::string vcards = VCardsOf(people, VCardVersion::V4_0);
    // After the card that ends past a piece and a half.
    size_t nAt = 0;
    size_t nBefore = 0;
    while (nAt < 3 * PeopleImport::kPieceBytes / 2) {
        nAt = vcards.find("END:VCARD\r\n", nAt) + 11;
        ++nBefore;
    }
    const auto nLine =
        std::count(vcards.begin(), vcards.begin() + static_cast<long>(nAt), '\n') + 1;
    vcards.insert(nAt, "hello\r\n");
    const CString strVCard = folder.PathOf("damaged.vcf");
    WriteFileBytes(strVCard, BytesOf(vcards));
    const CString strBack = folder.PathOf("back.sc1");
    const CString strExpected = folder.PathOf("expected.sc1");
    WriteBook(strExpected, People(people.begin(), people.begin() + static_cast<long>(nBefore)));

    const Outcome imported = RunTool(folder, "import " + Quoted(strVCard) + " " + Quoted(strBack));
    EXPECT_EQ(imported.nStatus, 1);
    EXPECT_EQ(imported.strErr,
              "reading stopped at line " + std::to_string(nLine) + ": text outside any vCard\n");
    EXPECT_EQ(ReadFileBytes(strBack), ReadFileBytes(strExpected));
}

TEST(PeopleCommandsTest, AnUnreadableOrDamagedFileIsReportedWithItsCauseOrLine) {
    TempFolder folder;
    const CString strBook = folder.PathOf("book.sc1");
    for (const CString& strIn : {folder.PathOf("missing.vcf"), folder.GetPath()}) {
        SCOPED_TRACE(strIn.ToStdString());
        const Outcome imported = RunTool(folder, "import " + Quoted(strIn) + " " + Quoted(strBook));
        const Outcome opened = RunTool(folder, "dump " + Quoted(strIn));

        EXPECT_EQ(imported.nStatus, 1);
        EXPECT_EQ(imported.strErr, opened.strErr);
        EXPECT_FALSE(imported.strErr.empty());
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"stderr.txt"});
    }

    const CString strCut = folder.PathOf("cut.vcf");
    WriteFileBytes(strCut, BytesOf("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:山田\r\nEND:VCARD\r\n"
                                   "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:途中\r\n"));
    const Outcome cut = RunTool(folder, "import " + Quoted(strCut) + " " + Quoted(strBook));
    EXPECT_EQ(cut.nStatus, 1);
    EXPECT_EQ(cut.strErr, "reading stopped at line 5: the vCard that begins there has no END\n");
    EXPECT_EQ(RunTool(folder, "dump " + Quoted(strBook)).strOut,
              "{\"name\":\"山田\",\"tel\":\"\",\"mobile\":\"\",\"zip\":\"\",\"address1\":\"\","
              "\"address2\":\"\"}\n");
}

// OUT is replaced only by a whole export: a book that cannot be read, an empty book and a
// place that cannot be written leave it as it was, each with its own message.
TEST(PeopleCommandsTest, VCardLeavesOutAloneWhenTheBookCannotBeWrittenWhole) {
    TempFolder folder;
    const CString strOut = folder.PathOf("out.vcf");
    const Bytes old = BytesOf("OLD");
    WriteFileBytes(strOut, old);
    const CString strEmpty = folder.PathOf("empty.sc1");
    WriteBook(strEmpty, {});
    const CString strDamaged = folder.PathOf("damaged.sc1");
    WriteFileBytes(strDamaged, Hex("02 00 00 00 04 8E 52 93 63 00 00 00 00 00"));
    struct Case {
        const char* pszStory;
        CString strIn;
        CString strOut;
        std::string strMessageFrom;  // a tool command giving the same message
    };
    const Case cases[] = {
        {"a damaged book", strDamaged, strOut, "dump " + Quoted(strDamaged)},
        {"a missing book", folder.PathOf("missing.sc1"), strOut,
         "dump " + Quoted(folder.PathOf("missing.sc1"))},
        {"an empty book", strEmpty, strOut,
         "csv " + Quoted(strEmpty) + " " + Quoted(folder.PathOf("x.csv"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        const Outcome outcome =
            RunTool(folder, "vcard " + Quoted(c.strIn) + " " + Quoted(c.strOut));
        EXPECT_EQ(outcome.nStatus, 1);
        EXPECT_EQ(outcome.strErr, RunTool(folder, c.strMessageFrom).strErr);
        EXPECT_EQ(ReadFileBytes(strOut), old);
    }

    const CString strBook = folder.PathOf("book.sc1");
    WriteBook(strBook, RealisticBook(3));
    const CString strNowhere = folder.PathOf("missing/out.vcf");
    const Outcome nowhere = RunTool(folder, "vcard " + Quoted(strBook) + " " + Quoted(strNowhere));
    EXPECT_EQ(nowhere.nStatus, 1);
    EXPECT_NE(nowhere.strErr.find(strNowhere.ToStdString()), std::string::npos) << nowhere.strErr;
}

TEST(PeopleCommandsTest, WrongArgumentsShowTheUsageAndHelpNamesBothCommands) {
    TempFolder folder;
    for (const char* pszArguments :
         {"vcard a.sc1", "vcard a.sc1 b.vcf --version 2.1", "vcard a.sc1 b.vcf --version",
          "vcard a.sc1 b.vcf 3.0 --version", "import a.vcf", "import a.vcf b.sc1 c"}) {
        SCOPED_TRACE(pszArguments);
        const Outcome outcome = RunTool(folder, pszArguments);
        EXPECT_EQ(outcome.nStatus, 2);
        EXPECT_NE(outcome.strErr.find("Usage"), std::string::npos);
    }
    const std::string help = RunTool(folder, "--help").strOut;
    EXPECT_NE(help.find("zokel-tool vcard IN.sc1 OUT.vcf [--version 3.0]"), std::string::npos);
    EXPECT_NE(help.find("zokel-tool import IN OUT.sc1"), std::string::npos);
}

}  // namespace
