// What a save, an export and the opening of a book make of every kind of thing a path can
// name: a file is written (through its links), anything else is refused with the access-denied
// message and left as it was, nothing waits for a FIFO, and no temporary file stays behind.
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/base/CFileException.h"
#include "framework/base/PathName.h"
#include "framework/ui/desktop/CSettingsStore.h"
#include "framework/ui/windows/CFrameWnd.h"
#include "listtools/CListExporter.h"
#include "support/FailingFileSystem.h"
#include "support/FifoWatchdog.h"
#include "support/FileKinds.h"
#include "support/ZokelAppTest.h"
#include "view/CZokelView.h"

namespace {

// The fields are in file order, so kYamadaBook below has to change along with them.
const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};
// The whole file a book holding only kYamada must become: a count of one, low byte first, then its
// six fields in order.
const Bytes kYamadaBook = Concat({Hex("01 00 00 00"), Field("山田"), Field("012-345"), Field(""),
                                  Field("100-0001"), Field("東京都"), Field("")});
// A book with a count of zero. It differs from kYamadaBook, so a target that was never written
// fails the comparison.
const Bytes kOldBytes = Hex("00 00 00 00");
// Follows the path in the message, so the leading space belongs to the text compared.
const char kAccessDenied[] = " へのｱｸｾｽは拒否されました。";
constexpr int kSeconds = 5;

enum class Writer { book, csv };

struct Way {
    const char* pszName;
    bool bUnnamedFiles;  // the file system makes files without a name
};
// Each write is tried both ways, since a save that cannot use an unnamed file has to go through a
// temporary name, which could stay behind.
const Way kWays[] = {{"with files without a name", true}, {"with temporary names", false}};

// Sorted because a directory is listed in no particular order and the results are compared as
// whole vectors. Names with a leading dot are listed too, so a leftover such as
// ".book.sc1.AbC123.tmp" shows up.
std::vector<std::string> NamesIn(const CString& strFolder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder.GetString())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SaveTargetsTest : public ZokelAppTest {
  protected:
    // Gives the document one unsaved record, so a save has something to write and a refused one
    // has changes to keep.
    void SetUp() override {
        ZokelAppTest::SetUp();
        Register(kYamada);
    }

    // Writes the book the way the writer does: "" when it worked, else the message shown.
    std::string Write(Writer writer, const CString& strPath, bool bMayFail) {
        // The two writers report failure differently: the export throws to its caller, while the
        // document shows a message box and returns false. Both are turned into one string here so
        // that the tests can compare them alike.
        if (writer == Writer::csv) {
            auto* pFrame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
            auto* pView = dynamic_cast<CZokelView*>(pFrame->GetActiveView());
            // The export reads the list control and not the document, so the view is initialised
            // first.
            pView->OnInitialUpdate();
            try {
                CListExporter::Export(pView->GetListCtrl(), strPath);
                return "";
            } catch (const CFileException& e) {
                return Utf8(e.GetErrorMessage());
            }
        }
        // Messages pile up over the test, so the count taken here is what shows that a failed save
        // added exactly one.
        const size_t nShown = MessageTexts().size();
        if (bMayFail) {
            m_toolkit.AnswerMessageBox(IDOK);
        }
        if (Doc().DoSave(strPath)) {
            return "";
        }
        EXPECT_EQ(MessageTexts().size(), nShown + 1);
        // "no message" keeps back() off an empty vector and matches no expected text.
        return MessageTexts().empty() ? "no message" : MessageTexts().back();
    }

    // What the writer puts into a plain new file.
    Bytes Expected(Writer writer) {
        // The book's bytes are fixed above, but the export's come from a real export to a new
        // file. For the export the tests therefore check that each target gets the same bytes, not
        // that the format is right.
        if (writer == Writer::book) {
            return kYamadaBook;
        }
        // A folder of its own, so that the reference file never appears in the listings of the
        // folder under test.
        TempFolder folder;
        EXPECT_EQ(Write(writer, folder.PathOf("plain.csv"), false), "");
        return ReadFileBytes(folder.PathOf("plain.csv"));
    }
};

TEST_F(SaveTargetsTest, OnlyRegularFilesAreWrittenAndEverythingElseIsRefusedUnchanged) {
    for (const Way& way : kWays) {
        for (const Writer writer : {Writer::book, Writer::csv}) {
            // Taken before any FailingFileSystem exists, so the reference is written without a
            // refusal in force.
            const Bytes expected = Expected(writer);
            for (const FileKind& kind : FileKinds()) {
                SCOPED_TRACE(std::string(writer == Writer::book ? "saving the book" : "exporting") +
                             " to " + kind.pszName + ", " + way.pszName);
                TempFolder folder;
                const MadeNode node = kind.make(folder, kOldBytes);
                // Nothing has been written yet at this point, so the document is still fresh and
                // the StartAfresh() at the end of the loop can be skipped as well.
                if (!node.strSkip.empty()) {
                    std::cout << "[ skipped    ] " << kind.pszName << ": " << node.strSkip << "\n";
                    continue;
                }
                const CString strFolder = PathName::Folder(node.strPath);
                // Taken after the node is made and before the write, so what the kind itself put
                // in the folder counts as belonging there.
                const std::vector<std::string> namesBefore = NamesIn(strFolder);
                const std::string strBefore = DescribeNode(node.strPath);
                FailingFileSystem fileSystem;
                if (!way.bUnnamedFiles) {
                    fileSystem.RefuseUnnamedFiles();
                }
                std::string strResult;
                {
                    FifoWatchdog watchdog(node.strFifo, kSeconds);
                    // A box is answered in advance only for the kinds that must be refused.
                    strResult = Write(writer, node.strPath, !kind.bRegular);
                    EXPECT_FALSE(watchdog.Stop()) << "the write waited for the FIFO";
                }

                EXPECT_EQ(NamesIn(strFolder), namesBefore) << "nothing added, nothing left";
                if (kind.bRegular) {
                    EXPECT_EQ(strResult, "");
                    EXPECT_EQ(ReadFileBytes(node.strPath), expected);
                    // Only the start of the description is compared, since the write has replaced
                    // the content. A refused target has to match in full.
                    EXPECT_EQ(DescribeNode(node.strPath).substr(0, 4), strBefore.substr(0, 4))
                        << "a link stays a link";
                } else {
                    // The document's message names the file a link leads to, the export's names
                    // the path it was given. The two differ only where the path is resolved to
                    // another one.
                    const CString& strNamed =
                        writer == Writer::book ? node.strResolved : node.strPath;
                    EXPECT_EQ(strResult, Utf8(strNamed) + kAccessDenied);
                    EXPECT_EQ(DescribeNode(node.strPath), strBefore);
                    if (writer == Writer::book) {
                        EXPECT_TRUE(Doc().IsModified()) << "the changes still count";
                    }
                }
                // Without a new document the next Register() would add a second record and the
                // bytes would no longer match kYamadaBook. A saved document would also no longer
                // count as modified.
                StartAfresh();
                Register(kYamada);
            }
        }
    }
}

TEST_F(SaveTargetsTest, NewFilesWithTheLongestNameOrPathAreWrittenAndLeaveNothingElse) {
    for (const Way& way : kWays) {
        for (const Writer writer : {Writer::book, Writer::csv}) {
            const Bytes expected = Expected(writer);
            TempFolder nameFolder;
            TempFolder deepFolder;
            // A single name of NAME_MAX bytes is still valid, but any temporary name made by
            // adding to it is too long.
            std::vector<std::string> paths = {
                nameFolder.PathOf(std::string(NAME_MAX, 'n')).ToStdString()};
            // A folder as deep as the path still leaves room for a short name in it.
            std::string strDeep = deepFolder.GetPath().ToStdString();
            // Each pass adds NAME_MAX + 1 bytes and runs only if at least 8 bytes are then left
            // for the file's own name.
            while (strDeep.size() + 1 + NAME_MAX + 1 + 8 < PATH_MAX) {
                strDeep += "/" + std::string(NAME_MAX, 'd');
                ASSERT_EQ(::mkdir(strDeep.c_str(), 0755), 0);
            }
            // Fills the path to PATH_MAX - 1 bytes, as PATH_MAX counts the closing null. With a
            // PATH_MAX of 4096, a NAME_MAX of 255 and a 20-byte temporary folder, 15 passes give
            // 3860 bytes. The name then gets 234, and 3860 + 1 + 234 is 4095.
            paths.push_back(strDeep + "/" + std::string(PATH_MAX - 1 - strDeep.size() - 1, 'p'));
            for (const std::string& strPath : paths) {
                SCOPED_TRACE(std::string(way.pszName) + ": " + std::to_string(strPath.size()) +
                             "-byte path");
                FailingFileSystem fileSystem;
                if (!way.bUnnamedFiles) {
                    fileSystem.RefuseUnnamedFiles();
                }
                const CString strTarget{std::string_view(strPath)};
                EXPECT_EQ(Write(writer, strTarget, false), "");
                EXPECT_EQ(ReadFileBytes(strTarget), expected);
                // Each target has a folder to itself, so any second name is something the write
                // left.
                EXPECT_EQ(NamesIn(PathName::Folder(strTarget)),
                          std::vector<std::string>{PathName::FileName(strTarget).ToStdString()});
                ::unlink(strTarget.GetString());
                StartAfresh();
                Register(kYamada);
            }
        }
    }
}

TEST_F(SaveTargetsTest, OnlyRegularFilesOpenAsBooks) {
    struct Extra {
        const char* pszName;
        const char* pszPath;
    };
    // Real ones of the system, only read: endless zeros, and a file whose size says nothing.
    const std::string strStatus = "/proc/" + std::to_string(::getpid()) + "/status";
    // The second entry points into strStatus, which has to outlive the array.
    const Extra extras[] = {{"/dev/zero", "/dev/zero"}, {"a file in /proc", strStatus.c_str()}};
    std::vector<std::pair<std::string, MadeNode>> cases;
    // Keeps the folders until the second loop has opened the nodes made in them.
    std::vector<std::unique_ptr<TempFolder>> folders;
    for (const FileKind& kind : FileKinds()) {
        folders.push_back(std::make_unique<TempFolder>());
        MadeNode node = kind.make(*folders.back(), kYamadaBook);
        // The kernel, not the program, decides whether another user's link may be read.
        if (node.strSkip.empty() && std::string(kind.pszName).find("sticky") == std::string::npos) {
            cases.emplace_back(kind.bRegular ? "opens" : "refused", node);
        }
        if (!node.strSkip.empty()) {
            std::cout << "[ skipped    ] " << kind.pszName << ": " << node.strSkip << "\n";
        }
    }
    for (const Extra& extra : extras) {
        // The path stands as its own resolved path, with no FIFO to watch and no reason to skip.
        cases.emplace_back("refused", MadeNode{extra.pszPath, extra.pszPath, {}, {}});
    }
    for (const auto& [strExpected, node] : cases) {
        SCOPED_TRACE(Utf8(node.strPath).substr(0, 80) + " " + strExpected);
        StartAfresh();
        const std::string strBefore = DescribeNode(node.strPath);
        const bool bOpens = strExpected == "opens";
        // Only a refusal shows a box, so only then is an answer waiting.
        if (!bOpens) {
            m_toolkit.AnswerMessageBox(IDOK);
        }
        {
            FifoWatchdog watchdog(node.strFifo, kSeconds);
            m_app->OpenDocumentFile(node.strPath);
            EXPECT_FALSE(watchdog.Stop()) << "the open waited for the FIFO";
        }
        if (bOpens) {
            EXPECT_EQ(Records(), std::vector{kYamada});
            continue;
        }
        // Stops the test here, because back() below needs at least one message.
        ASSERT_FALSE(MessageTexts().empty());
        EXPECT_EQ(MessageTexts().back(), Utf8(node.strResolved) + kAccessDenied);
        EXPECT_TRUE(Records().empty()) << "the new book stays";
        // The status file changes by itself while the process runs, so the system's own nodes are
        // left out of the comparison.
        if (node.strPath.Find("/proc/") < 0 && node.strPath.Find("/dev/") < 0) {
            EXPECT_EQ(DescribeNode(node.strPath), strBefore);
        }
    }
}

}  // namespace
