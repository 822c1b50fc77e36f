// zokel-tool as a script would call it: the exit status, what it prints, the bytes it writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/FileKinds.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

// What one run left behind: the exit status, or -1 if the command did not exit normally, and all
// it wrote to the two output streams.
struct Outcome {
    int nStatus;
    std::string strOut;
    std::string strErr;
};

// Runs the tool with the arguments (already quoted for the shell), in the environment given
// by the assignments before them; with a time limit, a tool still running then is stopped and
// the status is 124.
Outcome RunTool(const TempFolder& folder, const std::string& strArguments, int nSeconds = 0,
                const std::string& strEnvironment = "") {
    // popen hands over standard output only, so standard error goes through a file in the test's
    // folder. That is why tests that list this folder expect a stderr.txt beside their own files.
    const std::string strErrFile = folder.PathOf("stderr.txt").ToStdString();
    // timeout first asks the tool to stop and kills it if it is still there five seconds later.
    // With 0 seconds the prefix is left out and the tool may run as long as it likes.
    const std::string strLimit =
        nSeconds > 0 ? "timeout -k 5 " + std::to_string(nSeconds) + " " : std::string();
    // The assignments must come first, where the shell takes them as environment for the command;
    // the tool inherits them through timeout as well.
    const std::string strCommand = strEnvironment + " " + strLimit + std::string(ZOKEL_TOOL_PATH) +
                                   " " + strArguments + " 2>'" + strErrFile + "'";
    Outcome outcome{};
    FILE* pipe = ::popen(strCommand.c_str(), "r");
    std::array<char, 4096> buffer{};
    // The output is read to its end before pclose waits, so a tool that prints more than the pipe
    // holds can't block.
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        outcome.strOut.append(buffer.data(), n);
    }
    const int nWait = ::pclose(pipe);
    // pclose returns a wait status, not an exit code, so it has to be unpacked before a test can
    // compare it with 0, 1 or 2.
    outcome.nStatus = WIFEXITED(nWait) ? WEXITSTATUS(nWait) : -1;
    const Bytes err = ReadFileBytes(folder.PathOf("stderr.txt"));
    outcome.strErr.assign(err.begin(), err.end());
    return outcome;
}

// Between single quotes the shell takes spaces, dollar signs and backslashes as they are. A path
// that itself holds a single quote would end the quoting early, so the tests must not use one.
std::string Quoted(const CString& strPath) {
    std::string strQuoted(1, '\'');
    strQuoted.append(strPath.View()).push_back('\'');
    return strQuoted;
}

// A book with one record: four bytes of count, then six fields, each led by a byte with its
// length. 04 is followed by the four bytes of the name, 07 by the telephone number, and 00 alone
// is an empty field. The dump test shows the same record as text.
const Bytes kWorkedExample =
    Hex("01 00 00 00 04 8E 52 93 63 07 30 31 32 2D 33 34 35 00 08 31 30 30 2D 30 30 30 31"
        "06 93 8C 8B 9E 93 73 00");

TEST(ZokelToolTest, DumpPrintsEachRecordAsAJsonLineInUtf8) {
    TempFolder folder;
    // The second record follows the first one directly, so kWorkedExample is used without its four
    // count bytes, behind a new count of 2.
    const CString strBook = folder.PathOf("book.sc1");
    // A quote, a backslash and a control byte must come out escaped; a byte that is not
    // code page 932 comes out as the replacement character.
    WriteFileBytes(strBook, Concat({Hex("02 00 00 00"),
                                    Bytes(kWorkedExample.begin() + 4, kWorkedExample.end()),
                                    Hex("04 22 5C 09 41 00 00 01 FF 00 00")}));

    const Outcome outcome = RunTool(folder, "dump " + Quoted(strBook));

    EXPECT_EQ(outcome.nStatus, 0) << outcome.strErr;
    // The full output is compared: one line for each record, the fields in the book's order, and
    // empty fields printed as empty strings rather than left out.
    EXPECT_EQ(
        outcome.strOut,
        "{\"name\":\"山田\",\"tel\":\"012-345\",\"mobile\":\"\",\"zip\":\"100-0001\","
        "\"address1\":\"東京都\",\"address2\":\"\"}\n"
        "{\"name\":\"\\\"\\\\\\u0009A\",\"tel\":\"\",\"mobile\":\"\",\"zip\":\"\xEF\xBF\xBD\","
        "\"address1\":\"\",\"address2\":\"\"}\n");
}

TEST(ZokelToolTest, DumpEscapesWhereverInALongTextTheQuoteOrControlByteFalls) {
    // Texts are scanned eight bytes at a time: a quote, backslash or control byte is found at
    // every place, while the second byte 5C of a double-byte character ("ソ" is 83 5C) is no
    // backslash.
    TempFolder folder;
    const CString strBook = folder.PathOf("book.sc1");
    // The count is not known until the loops are done, so it starts as zero and is filled in
    // afterwards.
    Bytes book = Hex("00 00 00 00");
    std::string strExpected;
    int nRecords = 0;
    // 0 to 17 letters in front put the special character at each of the eight places of a first
    // and a second group of eight, and at the start of a third.
    for (size_t nBefore = 0; nBefore <= 17; ++nBefore) {
        for (const char* pszSpecial : {"\"", "\\", "\x1f", "\x83\x5c"}) {
            // The letters after the special character show that the scan goes on correctly behind
            // it. The longest name is 17 + 2 + 2 = 21 bytes, so a single length byte is enough.
            const std::string strName = std::string(nBefore, 'a') + pszSpecial + "bc";
            book.push_back(static_cast<BYTE>(strName.size()));
            book.insert(book.end(), strName.begin(), strName.end());
            book.insert(book.end(), 5, 0);  // five empty fields
            ++nRecords;
            const std::string strEscaped = std::string(pszSpecial) == "\x1f" ? "\\u001f"
                                           : std::string(pszSpecial) == "\x83\x5c"
                                               ? "ソ"
                                               : std::string("\\") + pszSpecial;
            strExpected += "{\"name\":\"" + std::string(nBefore, 'a') + strEscaped +
                           "bc\",\"tel\":\"\",\"mobile\":\"\",\"zip\":\"\",\"address1\":\"\","
                           "\"address2\":\"\"}\n";
        }
    }
    // 18 lengths times 4 specials make 72 records, which fits in the lowest byte of the count.
    book[0] = static_cast<BYTE>(nRecords);
    WriteFileBytes(strBook, book);

    const Outcome outcome = RunTool(folder, "dump " + Quoted(strBook));

    EXPECT_EQ(outcome.nStatus, 0) << outcome.strErr;
    EXPECT_EQ(outcome.strOut, strExpected);
}

TEST(ZokelToolTest, CopyWritesTheBookAsTheProgramSavesIt) {
    TempFolder folder;
    const CString strIn = folder.PathOf("in.sc1");
    // A count of -1 is an empty book; the wide form of a name is written back in 8 bits.
    WriteFileBytes(
        strIn, Concat({Hex("01 00 00 00 FF FE FF 02 71 5C 30 75 00 00 00 00 00"), Hex("DE AD")}));

    const Outcome outcome =
        RunTool(folder, "copy " + Quoted(strIn) + " " + Quoted(folder.PathOf("out.sc1")));

    EXPECT_EQ(outcome.nStatus, 0) << outcome.strErr;
    // The two wide characters behind FF FE FF 02 come back as length 04 and four bytes, the same
    // name as in kWorkedExample. DE AD, which stood after the last record, is not carried over.
    EXPECT_EQ(ReadFileBytes(folder.PathOf("out.sc1")),
              Hex("01 00 00 00 04 8E 52 93 63 00 00 00 00 00"));
}

TEST(ZokelToolTest, CsvReplacesOutWithTheListAsTheExportWritesIt) {
    TempFolder folder;
    const CString strIn = folder.PathOf("in.sc1");
    WriteFileBytes(strIn, kWorkedExample);
    const CString strOut = folder.PathOf("out.csv");
    // OUT already has contents, so the comparison below also fails if the tool adds to the old
    // file or leaves part of it.
    WriteFileBytes(strOut, Hex("4f 4c 44 20 4c 4f 4e 47 45 52 20 46 49 4c 45"));

    const Outcome outcome = RunTool(folder, "csv " + Quoted(strIn) + " " + Quoted(strOut));

    EXPECT_EQ(outcome.nStatus, 0) << outcome.strErr;
    EXPECT_EQ(outcome.strErr, "");
    // A heading row, then the record, each ended by 0d 0a. Empty fields keep their comma: the
    // missing mobile number gives 2c 2c, and the empty last address leaves a 2c right before the
    // line end. The text keeps the bytes it has in the book.
    EXPECT_EQ(ReadFileBytes(strOut),
              Concat({Hex("8e 81 96 bc 2c 93 64 98 62 94 d4 8d 86 2c 8c 67 91 d1 87 82 2c 97 58 95"
                          "d6 94 d4 8d 86 2c 8f 5a 8f 8a 82 50 2c 8f 5a 8f 8a 82 51 0d 0a"),
                      Hex("8E 52 93 63 2c 30 31 32 2D 33 34 35 2c 2c 31 30 30 2D 30 30 30 31 2c"
                          "93 8C 8B 9E 93 73 2c 0d 0a")}));
}

TEST(ZokelToolTest, CsvFailsForAnEmptyBookAndAFolderThatIsMissing) {
    TempFolder folder;
    const CString strEmpty = folder.PathOf("empty.sc1");
    WriteFileBytes(strEmpty, Hex("00 00 00 00"));
    const CString strBook = folder.PathOf("book.sc1");
    WriteFileBytes(strBook, kWorkedExample);
    const CString strMissing = folder.PathOf("no-such-folder/out.csv");
    // The empty book is given an OUT that could be written, and the good book one that could not,
    // so each case has a single reason to fail. For the missing folder the message names the whole
    // path of OUT.
    const struct {
        std::string strArguments;
        std::string strMessage;
    } cases[] = {
        {"csv " + Quoted(strEmpty) + " " + Quoted(folder.PathOf("out.csv")),
         "データ件数が、０件です。\n"},
        {"csv " + Quoted(strBook) + " " + Quoted(strMissing),
         strMissing.ToStdString() + " が見つかりませんでした。\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunTool(folder, c.strArguments);
        EXPECT_EQ(outcome.nStatus, 1) << c.strArguments;
        EXPECT_EQ(outcome.strErr, c.strMessage) << c.strArguments;
    }
    // out.csv must not be there, not even empty, though its folder exists. stderr.txt comes from
    // RunTool itself.
    EXPECT_EQ(folder.FileNames(),
              (std::vector<std::string>{"book.sc1", "empty.sc1", "stderr.txt"}));
}

TEST(ZokelToolTest, FailuresPrintTheProgramsMessageAndExitNonZero) {
    TempFolder folder;
    const CString strShort = folder.PathOf("short.sc1");
    // Two bytes are too few even for the four-byte count.
    WriteFileBytes(strShort, Hex("01 00"));
    const CString strMissing = folder.PathOf("missing.sc1");
    // In the last case both the book and the folder of OUT are bad. The message has to be the one
    // about the book, so IN must be read before the tool reports trouble with OUT.
    const struct {
        std::string strArguments;
        std::string strMessage;
    } cases[] = {
        {"dump " + Quoted(strShort), "予期しないﾌｧｲﾙ形式です。\n"},
        {"dump " + Quoted(strMissing), strMissing.ToStdString() + " が見つかりませんでした。\n"},
        {"copy " + Quoted(strMissing) + " " + Quoted(folder.PathOf("out.sc1")),
         strMissing.ToStdString() + " が見つかりませんでした。\n"},
        {"copy " + Quoted(strShort) + " " + Quoted(folder.PathOf("no-such-folder/out.sc1")),
         "予期しないﾌｧｲﾙ形式です。\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunTool(folder, c.strArguments);
        EXPECT_EQ(outcome.nStatus, 1) << c.strArguments;
        EXPECT_EQ(outcome.strErr, c.strMessage) << c.strArguments;
        // Messages belong on standard error alone, so a script that reads the output of dump
        // doesn't take one for a record.
        EXPECT_EQ(outcome.strOut, "") << c.strArguments;
    }
}

// A real file system with no room: the message says the disk is full, and no file appears.
TEST(ZokelToolTest, AFullDiskIsReportedAsAFullDisk) {
    FullDisk disk;
    // Where the full file system can't be set up, the test is skipped with the reason rather than
    // failed.
    if (!disk.IsReady()) {
        GTEST_SKIP() << disk.GetProblem();
    }
    TempFolder folder;
    const CString strBook = folder.PathOf("book.sc1");
    // Bigger than a block, so that not even the first buffer fits.
    const Bytes longField(3000, 'A');
    // The length byte FF says that the length follows in two bytes, the low one first: B8 0B is
    // 0x0BB8, or 3000, the size of longField. The five zeros are the remaining empty fields.
    WriteFileBytes(strBook,
                   Concat({Hex("01 00 00 00 FF B8 0B"), longField, Hex("00 00 00 00 00")}));
    for (const char* pszCommand : {"csv", "copy"}) {
        SCOPED_TRACE(pszCommand);
        const std::string strOut = disk.PathOf(std::string("out.") + pszCommand);
        const Outcome outcome =
            RunTool(folder, std::string(pszCommand) + " " + Quoted(strBook) + " '" + strOut + "'");
        EXPECT_EQ(outcome.nStatus, 1);
        EXPECT_EQ(outcome.strErr, strOut + " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。\n");
        // access gives 0 when the path exists, so any other result means that no partly written
        // file was left.
        EXPECT_NE(::access(strOut.c_str(), F_OK), 0) << "no file is left";
    }
}

TEST(ZokelToolTest, UsageIsShownForHelpAndForWrongArguments) {
    TempFolder folder;
    // Help that was asked for goes to standard output with status 0. The same kind of text after a
    // mistake goes to standard error with status 2, so that it doesn't mix with real output.
    const Outcome help = RunTool(folder, "--help");
    EXPECT_EQ(help.nStatus, 0);
    EXPECT_NE(help.strOut.find("zokel-tool dump FILE.sc1"), std::string::npos);
    const Outcome wrong = RunTool(folder, "dump");
    EXPECT_EQ(wrong.nStatus, 2);
    EXPECT_NE(wrong.strErr.find("Usage"), std::string::npos);
}

TEST(ZokelToolTest, NoCommandTouchesTheDesktopOrTheSettings) {
    // Neither the desktop's registration of books, nor settings, nor recent files: the tool
    // writes only the files it is told to write, whether it succeeds, fails or is misused.
    TempFolder folder;
    // Three empty folders take the place of the user's own, apart from the one the test works in,
    // so that a single stray entry in them shows up.
    TempFolder config;
    TempFolder data;
    TempFolder home;
    // By the XDG rules, programs fall back to folders below HOME when these variables are not set.
    // Setting HOME too catches code that goes there directly.
    const std::string strEnvironment = "XDG_CONFIG_HOME=" + Quoted(config.PathOf("")) +
                                       " XDG_DATA_HOME=" + Quoted(data.PathOf("")) +
                                       " HOME=" + Quoted(home.PathOf(""));
    const CString strBook = folder.PathOf("book.sc1");
    WriteFileBytes(strBook, kWorkedExample);
    const CString strEmpty = folder.PathOf("empty.sc1");
    WriteFileBytes(strEmpty, Hex("00 00 00 00"));
    // The list covers all three outcomes, as a tool might touch the settings on just one of these
    // paths: 0 for success, 1 for work that failed, 2 for a wrong call.
    const struct {
        std::string strArguments;
        int nStatus;
    } cases[] = {
        {"dump " + Quoted(strBook), 0},
        {"dump " + Quoted(folder.PathOf("missing.sc1")), 1},
        {"copy " + Quoted(strBook) + " " + Quoted(folder.PathOf("copy.sc1")), 0},
        {"copy " + Quoted(strBook) + " " + Quoted(folder.PathOf("no-such-folder/copy.sc1")), 1},
        {"csv " + Quoted(strBook) + " " + Quoted(folder.PathOf("book.csv")), 0},
        {"csv " + Quoted(strEmpty) + " " + Quoted(folder.PathOf("empty.csv")), 1},
        {Quoted(strBook), 2},
        {"--help", 0},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunTool(folder, c.strArguments, 0, strEnvironment);
        EXPECT_EQ(outcome.nStatus, c.nStatus) << c.strArguments << "\n" << outcome.strErr;
    }
    EXPECT_EQ(config.FileNames(), std::vector<std::string>{});
    EXPECT_EQ(data.FileNames(), std::vector<std::string>{});
    EXPECT_EQ(home.FileNames(), std::vector<std::string>{});
    // Only the successful copy and csv add a file. The failed runs leave neither empty.csv nor a
    // no-such-folder.
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"book.csv", "book.sc1", "copy.sc1",
                                                            "empty.sc1", "stderr.txt"}));
}

// The real program on real things: a FIFO, a socket, a device or a folder as OUT is refused at
// once with the access-denied message and stays as it was; a link leads to the file it names.
TEST(ZokelToolTest, CopyAndCsvWriteOnlyRegularFilesAndWaitForNothing) {
    TempFolder folder;
    const CString strIn = folder.PathOf("in.sc1");
    WriteFileBytes(strIn, kWorkedExample);
    for (const char* pszCommand : {"copy", "csv"}) {
        const bool bCopy = std::string(pszCommand) == "copy";
        // A first run to a new, ordinary file gives the bytes that the other regular targets are
        // compared with, so the test stops if this run fails.
        const CString strPlain = folder.PathOf(std::string("plain.") + pszCommand);
        ASSERT_EQ(
            RunTool(folder, std::string(pszCommand) + " " + Quoted(strIn) + " " + Quoted(strPlain))
                .nStatus,
            0);
        const Bytes expected = ReadFileBytes(strPlain);
        for (const FileKind& kind : FileKinds()) {
            SCOPED_TRACE(std::string(pszCommand) + " to " + kind.pszName);
            // Each kind gets a fresh folder, so nodes can't get in each other's way and folder
            // keeps just the input and the reference files.
            TempFolder targets;
            const MadeNode node = kind.make(targets, Hex("00 00 00 00"));
            // A kind that can't be made on this machine is passed over, and the others are still
            // tested.
            if (!node.strSkip.empty()) {
                continue;
            }
            const std::string strBefore = DescribeNode(node.strPath);

            // Opening a FIFO for writing normally blocks until somebody reads from it. The limit
            // of 10 seconds turns such a wait into status 124 instead of a test that hangs.
            const Outcome outcome = RunTool(
                folder, std::string(pszCommand) + " " + Quoted(strIn) + " " + Quoted(node.strPath),
                10);

            ASSERT_NE(outcome.nStatus, 124) << "the tool waited";
            // A regular target gets new contents, so only the first four characters of its
            // description must stay the same. A refused target has to match its earlier
            // description in full.
            if (kind.bRegular) {
                EXPECT_EQ(outcome.nStatus, 0) << outcome.strErr;
                EXPECT_EQ(ReadFileBytes(node.strPath), expected);
                EXPECT_EQ(DescribeNode(node.strPath).substr(0, 4), strBefore.substr(0, 4));
                continue;
            }
            EXPECT_EQ(outcome.nStatus, 1);
            // The two commands name the target differently: copy reports the path that a link
            // leads to, csv the path it was given. For a target that is not a link both should be
            // the same.
            EXPECT_EQ(outcome.strErr, (bCopy ? node.strResolved : node.strPath).ToStdString() +
                                          " へのｱｸｾｽは拒否されました。\n");
            EXPECT_EQ(DescribeNode(node.strPath), strBefore);
        }
    }
}

// The superuser copying over a user's book leaves the user's book.
TEST(ZokelToolTest, CopyOverAnotherUsersBookKeepsItsOwnerGroupAndMode) {
    // Giving a file to another user needs the superuser's rights, so the test can't be set up
    // without them.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may write a book that is not its own";
    }
    TempFolder folder;
    const CString strIn = folder.PathOf("in.sc1");
    WriteFileBytes(strIn, kWorkedExample);
    const CString strOut = folder.PathOf("users.sc1");
    WriteFileBytes(strOut, Hex("00 00 00 00"));
    // The ids only have to differ from those of the superuser running the tool. If copy put a new
    // file in place of the old one without restoring them, the checks on st_uid and st_gid would
    // fail.
    ASSERT_EQ(::chown(strOut.GetString(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(strOut.GetString(), 0600), 0);

    const Outcome outcome = RunTool(folder, "copy " + Quoted(strIn) + " " + Quoted(strOut), 10);

    EXPECT_EQ(outcome.nStatus, 0) << outcome.strErr;
    // The old book held other bytes, so this shows that the copy really took place and the owner
    // was not kept just because nothing was written.
    EXPECT_EQ(ReadFileBytes(strOut), kWorkedExample);
    struct stat st;
    ASSERT_EQ(::stat(strOut.GetString(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    // st_mode also carries the file type; the mask leaves the permission bits together with the
    // set-id and sticky bits, so none of those may have been added either.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

}  // namespace
