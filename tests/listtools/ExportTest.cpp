// The CSV export as a user runs it: the export dialog's checks and questions, the file's
// bytes, and the messages at the end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "app/resource.h"
#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CWnd.h"
#include "listtools/CListExporter.h"
#include "support/Cp932.h"
#include "support/FailingFileSystem.h"
#include "support/FileBytes.h"
#include "support/LastOf.h"
#include "support/TempFolder.h"
#include "view/ZokelViewFixture.h"

namespace {

// The six values stand in column order: name, telephone, mobile, postal code and the two address
// lines. The last one is empty, so the expected line below must still end in a separator before
// its line break.
const PersonFields kYamada = {"山田太郎", "03-1234-5678",   "090-1111-2222",
                              "100-0001", "東京都千代田区", ""};
// Holds what kYamada lacks: empty values in the middle of the row, and a comma in the last value,
// which forces quotes.
const PersonFields kSuzuki = {"鈴木", "", "080-3333-4444", "", "大阪府", "2-3, 本町"};

// The expected lines are spelled out as bytes instead of going through Cp932, so they do not
// depend on that helper. Tests that check rows by text skip the first kHeader.size() bytes of the
// file.
const Bytes kHeader =
    Hex("8e 81 96 bc 2c 93 64 98 62 94 d4 8d 86 2c 8c 67 91 d1 87 82 2c 97 58 95 d6 94 d4 8d 86 2c"
        "8f 5a 8f 8a 82 50 2c 8f 5a 8f 8a 82 51 0d 0a");
const Bytes kYamadaLine =
    Hex("8e 52 93 63 91 be 98 59 2c 30 33 2d 31 32 33 34 2d 35 36 37 38 2c 30 39 30 2d 31 31 31"
        "31 2d 32 32 32 32 2c 31 30 30 2d 30 30 30 31 2c 93 8c 8b 9e 93 73 90 e7 91 e3 93 63 8b"
        "e6 2c 0d 0a");
// The field holding a comma is quoted, so that the line reads back as six values.
const Bytes kSuzukiLine =
    Hex("97 e9 96 d8 2c 2c 30 38 30 2d 33 33 33 33 2d 34 34 34 34 2c 2c 91 e5 8d e3 95 7b 2c"
        "22 32 2d 33 2c 20 96 7b 92 ac 22 0d 0a");

const char kOverwrite[] = "このファイルは既に存在します。\r\n\r\n上書きしますか？";

// A test runs in two halves. First it queues a script in m_toolkit: the command, typed text,
// button clicks and an answer for each message box expected. Then Play runs the script against the
// real dialog, and the test checks files and messages. Steps are used in the order they were
// queued, so a question that is expected but not answered, or the reverse, shifts all that
// follows.
class ExportTest : public ZokelViewFixture {
  protected:
    // Clears the records first, so it can be called on a book that already has people. The records
    // are filled behind the view's back, so OnInitialUpdate has to come last to bring them into
    // the list that is exported.
    void ShowBook(std::initializer_list<PersonFields> people) {
        m_doc.m_records.DeleteAll();
        for (const PersonFields& person : people) {
            AddRecord(m_doc.m_records, person);
        }
        m_pView->OnInitialUpdate();
    }
    // The dialog boxes hold text while the file system takes paths. This turns the folder's path
    // into text for typing and for messages; PathOf goes the other way.
    CString FolderText() const { return CodePage::PathToText(m_folder.GetPath()); }
    // The user chooses the export command; like a menu item, it does nothing while disabled.
    void OpenExport() {
        // Queued, not run at once: the dialog opens inside Play, where the steps queued after this
        // one can reach it.
        m_toolkit.QueueInput("the export command", [this] { ChooseCommand(ID_TOOL_EXPORT); });
    }
    // The user opens the export and fills in the two boxes.
    void StartExport(const CString& strName, const CString& strFolder) {
        // Stops at the click on OK. What follows depends on the test, so the caller queues the
        // answers: one for the closing message or a refusal, and one before it if the file exists.
        OpenExport();
        m_toolkit.TypeTextInto(IDC_EXPORT_FILENAME, strName);
        m_toolkit.TypeTextInto(IDC_EXPORT_FOLDER, strFolder);
        m_toolkit.ClickButton(IDOK);
    }
    // Takes the name as a UTF-8 literal and exports into the test's own folder.
    void StartExport(const char* pszName) { StartExport(Cp932(pszName), FolderText()); }
    // Message texts are converted to UTF-8 so that they compare with the literals in this source.
    std::string LastMessage() { return Utf8(LastOf(m_toolkit.GetMessageBoxes()).strText); }
    UINT LastMessageType() { return LastOf(m_toolkit.GetMessageBoxes()).nType; }
    // Joins folder and name as text and converts the whole afterwards, so a name such as 表.csv
    // reaches the file system in path form.
    CString PathOf(const char* pszName) {
        return CodePage::TextToPath(FolderText() + CString("/") + Cp932(pszName));
    }
    // The message shows the folder, a separator and the name as they were joined, which is why a
    // folder typed with a trailing separator needs its own expected text.
    std::string SuccessMessage(int nRows, const char* pszName) {
        return std::to_string(nRows) + "件のレコードを [ " + Utf8(FolderText()) + "/" + pszName +
               " ] へ出力しました。";
    }
    // The keyboard focus, as the control id; 0 when it is elsewhere.
    int FocusedId() {
        CWnd* pFocus = CWnd::GetFocus();
        return pFocus != nullptr ? pFocus->GetDlgCtrlID() : 0;
    }

    // Google Test builds a new fixture for each test, so the folder starts empty. Within one test,
    // files from earlier cases stay, and the checks on FileNames rely on that.
    TempFolder m_folder;
};

TEST_F(ExportTest, WritesTheHeaderAndEachRowWithAQuotedFieldWhereItHoldsAComma) {
    ShowBook({kYamada, kSuzuki});
    StartExport("list.csv");
    // Answers the closing message. The file is new, so there is no question about replacing it.
    m_toolkit.AnswerMessageBox(IDOK);

    m_toolkit.Play();

    EXPECT_EQ(ReadFileBytes(PathOf("list.csv")), Concat({kHeader, kYamadaLine, kSuzukiLine}));
    EXPECT_EQ(LastMessage(), SuccessMessage(2, "list.csv"));
    // No queued step is left over, so each dialog and box that was expected did appear.
    EXPECT_TRUE(m_toolkit.ScriptFinished());
    // Exporting reads the book and must not make the program ask to save it.
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ExportTest, QuotesDoubleQuotesAndLineBreaksAndLeavesOtherFieldsBare) {
    // One row covers the cases: a quote inside a text, a line break, an empty value, a lone quote,
    // a comma and a plain text.
    ShowBook({{"a\"b", "line\r\nbreak", "", "\"", "x,y", "plain"}});
    StartExport("q.csv");
    m_toolkit.AnswerMessageBox(IDOK);

    m_toolkit.Play();

    const Bytes bytes = ReadFileBytes(PathOf("q.csv"));
    // The iterator offset is signed, hence the cast of the header's size.
    const std::string strRow(bytes.begin() + static_cast<long>(kHeader.size()), bytes.end());
    // A quote is doubled and the field is then enclosed, so the lone quote becomes four: opening,
    // the doubled pair, closing. The line break inside the second field stays as CR LF.
    EXPECT_EQ(strRow, "\"a\"\"b\",\"line\r\nbreak\",,\"\"\"\",\"x,y\",plain\r\n");
}

// Long texts are looked through a word at a time: a comma, quote or line break counts at
// every place, the first and last of a word and the short rest after the last whole word
// included, and a long text without one goes out bare.
TEST_F(ExportTest, QuotesALongTextWhereverItsSpecialByteFalls) {
    struct Case {
        std::string strText;     // as typed
        std::string strWritten;  // its bytes in the file
    };
    const std::string strLong = "0123456789abcdefghij";    // 20 bytes: two words and a rest
    const char kAddress[] = "東京都千代田区丸の内一丁目";  // 26 bytes, trail bytes of 0x40 up
    // The two texts expected bare. In code page 932 the second byte of a character is 0x40 or
    // higher, while comma, quote, CR and LF all lie below that, so no half of a character can pass
    // for one of them.
    std::vector<Case> cases = {{strLong, strLong}, {kAddress, Cp932(kAddress).ToStdString()}};
    // With words of 8 bytes, 0 and 7 are the ends of the first word, 8 and 15 those of the second,
    // and 16 and 19 those of the four bytes left over.
    for (size_t nAt : {0, 7, 8, 15, 16, 19}) {
        for (const char* pszByte : {",", "\r", "\n"}) {
            std::string strText = strLong;
            strText[nAt] = *pszByte;
            cases.push_back({strText, "\"" + strText + "\""});
        }
        // The quote has its own case because it is doubled as well as enclosed. At place 0 the 20
        // bytes become 23: the enclosing pair adds two and the doubling one.
        std::string strText = strLong;
        strText[nAt] = '"';
        cases.push_back(
            {strText, "\"" + strText.substr(0, nAt) + "\"\"" + strText.substr(nAt + 1) + "\""});
    }
    // Done by hand since ShowBook takes an initializer list and these rows are built at run time:
    // two bare texts and four for each of the six places, 26 in all.
    m_doc.m_records.DeleteAll();
    for (const Case& c : cases) {
        AddRecord(m_doc.m_records, {c.strText, "", "", "", "", ""});
    }
    m_pView->OnInitialUpdate();
    StartExport("long.csv");
    m_toolkit.AnswerMessageBox(IDOK);

    m_toolkit.Play();

    std::string strExpected;
    for (const Case& c : cases) {
        // The text fills the first column; the other five are empty and leave five commas.
        strExpected += c.strWritten + ",,,,,\r\n";
    }
    const Bytes bytes = ReadFileBytes(PathOf("long.csv"));
    EXPECT_EQ(std::string(bytes.begin() + static_cast<long>(kHeader.size()), bytes.end()),
              strExpected);
}

// A list may hold rows laid out before all its columns existed: their missing texts are
// written as empty fields, like the list shows them.
TEST(ListExport, RowsAddedBeforeTheirColumnsHaveEmptyFieldsWhereTheyHoldNoText) {
    // Uses a bare list control without the view or the dialog, because the program's own list has
    // its columns before its rows.
    CListCtrl list;
    list.InsertItem(0, "early");
    for (int c = 0; c < CListExporter::kColumns; ++c) {
        // The captions are the letters a to f, so the header line shows the column order too.
        list.InsertColumn(c, CString(std::string(1, static_cast<char>('a' + c)).c_str()));
    }
    list.SetItemText(0, 2, "x");
    list.InsertItem(1, "late");
    list.SetItemText(1, 5, "z");
    TempFolder folder;
    const CString strPath = folder.GetPath() + CString("/narrow.csv");

    // The result counts the rows and leaves out the header line.
    EXPECT_EQ(CListExporter::Export(list, strPath), 2);

    const Bytes bytes = ReadFileBytes(strPath);
    // Row 0 has text in columns 0 and 2, row 1 in columns 0 and 5. Columns without text still get
    // their separator, so both lines have five commas.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "a,b,c,d,e,f\r\nearly,,x,,,\r\nlate,,,,,z\r\n");
}

TEST_F(ExportTest, TheHeaderAndRowsAreTheSameInEveryLayout) {
    // A separate file name for each layout keeps the question about replacing a file out of the
    // script.
    const std::pair<UINT, const char*> layouts[] = {{ID_VIEW_REPORT, "report.csv"},
                                                    {ID_VIEW_LARGEICON, "icon.csv"},
                                                    {ID_VIEW_SMALLICON, "small.csv"},
                                                    {ID_VIEW_LIST, "list.csv"}};
    ShowBook({kYamada});
    for (const auto& [nLayout, pszName] : layouts) {
        SCOPED_TRACE(pszName);
        ChooseCommand(nLayout);
        StartExport(pszName);
        m_toolkit.AnswerMessageBox(IDOK);

        m_toolkit.Play();

        EXPECT_EQ(ReadFileBytes(PathOf(pszName)), Concat({kHeader, kYamadaLine}));
    }
}

TEST_F(ExportTest, TheFileNameMustEndInCsvInAnyCase) {
    struct Case {
        const char* pszName;
        bool bAccepted;
    };
    // 表 is 0x95 0x5C: its second byte is no separator.
    const Case cases[] = {{"a.CSV", true},      {".csv", true},  {"表.csv", true},
                          {"list.csv ", false}, {"list", false}, {"list.txt", false},
                          {"a.csv.txt", false}, {"表", false}};
    ShowBook({kYamada});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        StartExport(c.pszName);
        if (c.bAccepted) {
            m_toolkit.AnswerMessageBox(IDOK);
            m_toolkit.Play();
            EXPECT_EQ(ReadFileBytes(PathOf(c.pszName)), Concat({kHeader, kYamadaLine}));
            EXPECT_EQ(LastMessage(), SuccessMessage(1, c.pszName));
        } else {
            // A refusal returns to the open dialog, so the script looks at the focus there and
            // then has to cancel. An accepted name closes the dialog by itself.
            m_toolkit.AnswerMessageBox(IDOK);
            m_toolkit.Inspect([&](CDialog&) { EXPECT_EQ(FocusedId(), IDC_EXPORT_FILENAME); });
            m_toolkit.ClickButton(IDCANCEL);
            m_toolkit.Play();
            EXPECT_EQ(LastMessage(), "ファイルの拡張子は、csv を指定して下さい。");
        }
        EXPECT_TRUE(m_toolkit.ScriptFinished());
    }
    // The refused names left nothing behind. The expected names are in byte order.
    EXPECT_EQ(m_folder.FileNames(), (std::vector<std::string>{".csv", "a.CSV", "表.csv"}));
}

TEST_F(ExportTest, AnEmptyBoxIsNamedAndGetsTheFocus) {
    struct Case {
        const char* pszName;
        bool bFolder;
        const char* pszMessage;
        int nFocus;
    };
    // With both boxes empty the file name is asked for first, as the second case shows.
    const Case cases[] = {
        {"", true, "ファイル名を指定して下さい。", IDC_EXPORT_FILENAME},
        {"", false, "ファイル名を指定して下さい。", IDC_EXPORT_FILENAME},
        {"list.csv", false, "ディレクトリーを指定して下さい。", IDC_EXPORT_FOLDER},
    };
    ShowBook({kYamada});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszMessage);
        StartExport(Cp932(c.pszName), c.bFolder ? FolderText() : CString());
        m_toolkit.AnswerMessageBox(IDOK);
        m_toolkit.Inspect([&](CDialog& dialog) {
            EXPECT_EQ(FocusedId(), c.nFocus);
            // The refusal leaves the typed name in its box.
            EXPECT_EQ(Utf8(dialog.GetDlgItem(IDC_EXPORT_FILENAME)->GetWindowText()), c.pszName);
        });
        m_toolkit.ClickButton(IDCANCEL);
        m_toolkit.Play();
        EXPECT_EQ(LastMessage(), c.pszMessage);
        // The mask keeps the bits for the buttons and drops those for the icon.
        EXPECT_EQ(LastMessageType() & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    }
    EXPECT_TRUE(m_folder.FileNames().empty());
}

TEST_F(ExportTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    ShowBook({kYamada});
    WriteFileBytes(PathOf("list.csv"), Hex("4f 4c 44"));

    StartExport("list.csv");
    // This answers the question about replacing. Cancel leads back to the dialog, not out of the
    // export, so a second cancel is needed below.
    m_toolkit.AnswerMessageBox(IDCANCEL);
    m_toolkit.Inspect([&](CDialog&) { EXPECT_EQ(FocusedId(), IDC_EXPORT_FILENAME); });
    m_toolkit.ClickButton(IDCANCEL);
    m_toolkit.Play();

    // Must hold for the index further down: box 0 belongs to this run, box 1 is the second run's
    // question and box 2 its closing message.
    ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(LastMessage(), kOverwrite);
    EXPECT_EQ(LastMessageType() & MB_TYPEMASK, static_cast<UINT>(MB_OKCANCEL));
    EXPECT_EQ(ReadFileBytes(PathOf("list.csv")), Hex("4f 4c 44"));

    StartExport("list.csv");
    // The first answer agrees to replace the file, the second closes the success message.
    m_toolkit.AnswerMessageBox(IDOK);
    m_toolkit.AnswerMessageBox(IDOK);
    m_toolkit.Play();

    EXPECT_EQ(Utf8(m_toolkit.GetMessageBoxes()[1].strText), kOverwrite);
    EXPECT_EQ(ReadFileBytes(PathOf("list.csv")), Concat({kHeader, kYamadaLine}));
    EXPECT_EQ(LastMessage(), SuccessMessage(1, "list.csv"));
}

TEST_F(ExportTest, AnEmptyListIsNotOfferedAndWritesNothingWhenRunAnyway) {
    ShowBook({});
    OpenExport();  // disabled: nothing happens
    m_toolkit.Play();
    EXPECT_TRUE(m_toolkit.GetMessageBoxes().empty());

    WriteFileBytes(PathOf("list.csv"), Hex("4f 4c 44"));
    // The steps are queued before the handler is called, because the dialog runs inside that call
    // and uses them up there; Play is not needed.
    m_toolkit.TypeTextInto(IDC_EXPORT_FILENAME, "list.csv");
    m_toolkit.TypeTextInto(IDC_EXPORT_FOLDER, FolderText());
    m_toolkit.ClickButton(IDOK);
    m_toolkit.AnswerMessageBox(IDOK);  // replace it
    m_toolkit.AnswerMessageBox(IDOK);
    // Calling the handler directly gets past the disabled command. The empty list is noticed after
    // the question about replacing but before the old file is touched, so its bytes survive an
    // agreed replacement.
    m_pView->OnToolExport();

    EXPECT_EQ(LastMessage(), "データ件数が、０件です。");
    EXPECT_EQ(ReadFileBytes(PathOf("list.csv")), Hex("4f 4c 44"));
    EXPECT_TRUE(m_toolkit.ScriptFinished());
}

TEST_F(ExportTest, AFolderEndingInASeparatorKeepsBothSeparatorsInThePathAndTheMessage) {
    ShowBook({kYamada});
    StartExport(Cp932("root.csv"), FolderText() + CString("/"));
    m_toolkit.AnswerMessageBox(IDOK);

    m_toolkit.Play();

    // PathOf has a single separator and still finds the file, since the system treats a run of
    // separators as one.
    EXPECT_EQ(ReadFileBytes(PathOf("root.csv")), Concat({kHeader, kYamadaLine}));
    EXPECT_EQ(LastMessage(),
              "1件のレコードを [ " + Utf8(FolderText()) + "//root.csv ] へ出力しました。");
}

// A file that cannot be made is reported with the stop icon and the message of its cause,
// and nothing else is shown.
TEST_F(ExportTest, AFileThatCannotBeCreatedIsReportedWithItsCause) {
    ShowBook({kYamada});
    struct Case {
        const char* pszStory;
        CString strFolder;
        int nCause;
    };
    // Stays open until the test ends, so the sharing conflict lasts through the loop.
    CFile holder;  // another program holds the file unshared
    ASSERT_TRUE(holder.Open(PathOf("held.csv"),
                            CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
    const Case cases[] = {
        {"missing folder", FolderText() + CString("/missing"),
         CFileException::OsErrorToCause(ENOENT)},
        {"held file", FolderText(), CFileException::sharingViolation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        const char* pszName = c.nCause == CFileException::sharingViolation ? "held.csv" : "a.csv";
        // The toolkit keeps the boxes of all cases in the test, so the check is on how many were
        // added.
        const size_t nShownBefore = m_toolkit.GetMessageBoxes().size();
        StartExport(Cp932(pszName), c.strFolder);  // no question: the probe cannot open it
        m_toolkit.AnswerMessageBox(IDOK);

        m_toolkit.Play();

        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nShownBefore + 1);
        const CString strPath = CodePage::TextToPath(c.strFolder + CString("/") + Cp932(pszName));
        // The expected text comes from an exception with the same cause and path, so this checks
        // the choice of cause and not the wording.
        EXPECT_EQ(LastMessage(), Utf8(CFileException(c.nCause, 0, strPath).GetErrorMessage()));
        EXPECT_EQ(LastMessageType(), static_cast<UINT>(MB_OK | MB_ICONSTOP));
    }
    EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"held.csv"});
}

// A write that fails leaves no file behind, not even the part of the list written before. The
// message names the cause the system gave: only a disk that is full is reported as full.
TEST_F(ExportTest, AFailedWriteIsReportedOnceWithItsOwnCause) {
    ShowBook({kYamada, kSuzuki});
    struct Case {
        FailingFileSystem::Call call;
        int nErrno;
        int nCause;
    };
    // A full disk and a used-up quota both count as full, and an error without a cause of its own
    // becomes the generic one. The last two rows fail after the writing, in fsync and close, and
    // must be reported just the same.
    const Case cases[] = {
        {FailingFileSystem::write, EIO, CFileException::hardIO},
        {FailingFileSystem::write, ENOSPC, CFileException::diskFull},
        {FailingFileSystem::write, EDQUOT, CFileException::diskFull},
        {FailingFileSystem::write, EOVERFLOW, CFileException::genericException},
        {FailingFileSystem::fsync, EIO, CFileException::hardIO},
        {FailingFileSystem::close, ENOSPC, CFileException::diskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.call) + ", errno " + std::to_string(c.nErrno));
        const size_t nShownBefore = m_toolkit.GetMessageBoxes().size();
        {
            // Lives in this block only, so that the checks below are made without the failing
            // calls.
            FailingFileSystem fs;
            fs.Fail(c.call, c.nErrno);
            // One answer is enough in each case: the failed run before left no out.csv, so no
            // question comes up.
            StartExport("out.csv");
            m_toolkit.AnswerMessageBox(IDOK);
            m_toolkit.Play();
        }
        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nShownBefore + 1);
        EXPECT_EQ(LastMessage(),
                  Utf8(CFileException(c.nCause, c.nErrno, PathOf("out.csv")).GetErrorMessage()));
        EXPECT_EQ(LastMessageType(), static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_TRUE(m_folder.FileNames().empty());
    }
}

// The list replaces an existing file as a new one: whoever could read or write the old file
// can do so with the new one, and no one else; a file the export makes is readable as usual.
TEST_F(ExportTest, AReplacedFileKeepsItsPermissions) {
    ShowBook({kYamada});
    // With the common umask 022 a new file gets 0644, which is none of these, so a replacement
    // with default permissions would show.
    for (const mode_t mode : {0600, 0640, 0604}) {
        SCOPED_TRACE(mode);
        WriteFileBytes(PathOf("kept.csv"), Hex("4f 4c 44"));
        // Set after writing, so the mode left by the previous pass does not matter.
        ASSERT_EQ(::chmod(PathOf("kept.csv").GetString(), mode), 0);
        StartExport("kept.csv");
        m_toolkit.AnswerMessageBox(IDOK);  // replace it
        m_toolkit.AnswerMessageBox(IDOK);

        m_toolkit.Play();

        EXPECT_EQ(ReadFileBytes(PathOf("kept.csv")), Concat({kHeader, kYamadaLine}));
        CFileStatus status;
        ASSERT_TRUE(CFile::GetStatus(PathOf("kept.csv"), status));
        // The mask leaves the permission bits and removes the file type.
        EXPECT_EQ(status.m_mode & 07777, mode);
    }
    // The mask can only be read by setting another, so it is put back at once.
    const mode_t umask = ::umask(022);
    ::umask(umask);
    StartExport("new.csv");
    m_toolkit.AnswerMessageBox(IDOK);
    m_toolkit.Play();
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(PathOf("new.csv"), status));
    // For a umask of 022 this gives 0644.
    EXPECT_EQ(status.m_mode & 07777, 0666 & ~umask);
    // Replacing left no helper file in the folder.
    EXPECT_EQ(m_folder.FileNames(), (std::vector<std::string>{"kept.csv", "new.csv"}));
}

TEST_F(ExportTest, EnterInABoxMovesOnAndOnOkRunsTheChecks) {
    ShowBook({kYamada});
    OpenExport();
    std::vector<int> focus;
    // Queues a look at the focus at this point of the script; the vector is filled later, during
    // Play.
    const auto note = [&] { m_toolkit.Inspect([&](CDialog&) { focus.push_back(FocusedId()); }); };
    note();
    m_toolkit.PressKey(VK_RETURN);
    note();
    m_toolkit.PressKey(VK_RETURN);
    note();
    // Tab takes the focus from the browse button to OK, since Enter on a button would press it.
    m_toolkit.PressKey(VK_TAB);
    note();
    m_toolkit.PressKey(VK_RETURN);  // on OK: the empty name is named
    m_toolkit.AnswerMessageBox(IDOK);
    note();
    m_toolkit.ClickButton(IDCANCEL);

    m_toolkit.Play();

    EXPECT_EQ(focus, (std::vector<int>{IDC_EXPORT_FILENAME, IDC_EXPORT_FOLDER, IDC_EXPORT_BROWSE,
                                       IDOK, IDC_EXPORT_FILENAME}));
    EXPECT_EQ(LastMessage(), "ファイル名を指定して下さい。");
}

TEST_F(ExportTest, ANameOrFolderTheCodePageCannotHoldIsNamedBeforeThePathIsLookedAt) {
    struct Case {
        const char* pszStory;
        const char* pszName;
        std::string folder;
        const char* pszMessage;
        const char* pszNamed;
        int nFocus;
    };
    const std::string folder = Utf8(FolderText());
    const char kCannot[] = "次の文字は保存できません: ";
    // Together the cases fix the order of the checks: an empty name, then letters the code page
    // lacks, then the extension.
    const Case cases[] = {
        {"a name that would be the existing ??.csv", "명단.csv", folder, kCannot, "명단",
         IDC_EXPORT_FILENAME},
        {"before the extension is looked at", "명단", folder, kCannot, "명단", IDC_EXPORT_FILENAME},
        {"the folder", "list.csv", folder + "/한국", kCannot, "한국", IDC_EXPORT_FOLDER},
        {"an empty name is asked for first", "", folder + "/한국", "ファイル名を指定して下さい。",
         "", IDC_EXPORT_FILENAME},
    };
    ShowBook({kYamada});
    // Each of the two Korean letters would turn into a question mark, making 명단.csv this very
    // file. Its bytes are compared at the end to show it was not written.
    WriteFileBytes(PathOf("??.csv"), Hex("4f 4c 44"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        OpenExport();
        // Typed without Cp932, since that code page has no form for the Korean letters.
        m_toolkit.TypeTextInto(IDC_EXPORT_FILENAME, c.pszName);
        m_toolkit.TypeTextInto(IDC_EXPORT_FOLDER, c.folder.c_str());
        m_toolkit.ClickButton(IDOK);
        m_toolkit.AnswerMessageBox(IDOK);
        m_toolkit.Inspect([&](CDialog&) { EXPECT_EQ(FocusedId(), c.nFocus); });
        m_toolkit.ClickButton(IDCANCEL);
        m_toolkit.Play();
        EXPECT_EQ(LastMessage(), c.pszMessage);
        // The message text is in the code page and ends at the colon; the letters it cannot hold
        // travel beside it in strUnicodeTail.
        EXPECT_EQ(m_toolkit.GetMessageBoxes().back().strUnicodeTail, c.pszNamed);
        EXPECT_EQ(LastMessageType(), UINT{MB_OK | MB_ICONEXCLAMATION});
        EXPECT_TRUE(m_toolkit.ScriptFinished());
    }
    EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"??.csv"});
    EXPECT_EQ(ReadFileBytes(PathOf("??.csv")), Hex("4f 4c 44"));
}

TEST_F(ExportTest, AChosenFolderLeavesTheTypedNameStillRefused) {
    ShowBook({kYamada});
    OpenExport();
    m_toolkit.TypeTextInto(IDC_EXPORT_FILENAME, "명단.csv");
    m_toolkit.ClickButton(IDC_EXPORT_BROWSE);
    // Answers the folder browser that the click before it opens. It fills the folder box and must
    // not make the dialog forget which letters were typed in the name.
    m_toolkit.PickFolder(m_folder.GetPath());
    m_toolkit.ClickButton(IDOK);
    m_toolkit.AnswerMessageBox(IDOK);
    m_toolkit.ClickButton(IDCANCEL);
    m_toolkit.Play();

    EXPECT_EQ(m_toolkit.GetMessageBoxes().back().strUnicodeTail, "명단");
    EXPECT_TRUE(m_folder.FileNames().empty());
}

// A folder chosen in the browser whose name text cannot hold is named and refused: with '?'
// in the box, the export would go to another folder.
TEST_F(ExportTest, AChosenFolderTextCannotHoldIsNamedAndTheBoxKeepsWhatItHad) {
    ShowBook({kYamada});
    OpenExport();
    m_toolkit.TypeTextInto(IDC_EXPORT_FOLDER, "typed");
    m_toolkit.ClickButton(IDC_EXPORT_BROWSE);
    // This folder is not created; its name alone leads to the refusal, which comes right after the
    // choice, before OK is clicked.
    m_toolkit.PickFolder(m_folder.GetPath() + CString("/\xed\x95\x9c\xea\xb5\xad"));  // 한국
    m_toolkit.AnswerMessageBox(IDOK);
    std::string strFolder;
    int nFocus = 0;
    // The dialog is gone once Play returns, so its state is copied out while it is open.
    m_toolkit.Inspect([&](CDialog& dialog) {
        strFolder = Utf8(dialog.GetDlgItem(IDC_EXPORT_FOLDER)->GetWindowText());
        nFocus = CWnd::GetFocus() != nullptr ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
    });
    m_toolkit.ClickButton(IDCANCEL);
    m_toolkit.Play();

    ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(LastMessage(), "次の文字は保存できません: ");
    EXPECT_EQ(LastOf(m_toolkit.GetMessageBoxes()).strUnicodeTail, "한국");
    EXPECT_EQ(LastMessageType(), UINT{MB_OK | MB_ICONEXCLAMATION});
    EXPECT_EQ(strFolder, "typed");
    EXPECT_EQ(nFocus, IDC_EXPORT_FOLDER);
    EXPECT_TRUE(m_toolkit.ScriptFinished());
}

TEST_F(ExportTest, TheBrowserFillsTheFolderBoxOnlyWhenAFolderIsChosen) {
    ShowBook({kYamada});
    OpenExport();
    m_toolkit.TypeTextInto(IDC_EXPORT_FOLDER, "typed");
    m_toolkit.TypeTextInto(IDC_EXPORT_FILENAME, "list.csv");
    m_toolkit.ClickButton(IDC_EXPORT_BROWSE);
    m_toolkit.CancelFolderBrowser();
    std::vector<std::string> folders;
    // Also checks that browsing leaves the file name alone, after the cancel as well as after the
    // choice.
    const auto note = [&] {
        m_toolkit.Inspect([&](CDialog& dialog) {
            folders.push_back(Utf8(dialog.GetDlgItem(IDC_EXPORT_FOLDER)->GetWindowText()));
            EXPECT_EQ(Utf8(dialog.GetDlgItem(IDC_EXPORT_FILENAME)->GetWindowText()), "list.csv");
        });
    };
    note();
    m_toolkit.ClickButton(IDC_EXPORT_BROWSE);
    m_toolkit.PickFolder(m_folder.GetPath());
    note();
    m_toolkit.ClickButton(IDOK);
    m_toolkit.AnswerMessageBox(IDOK);

    m_toolkit.Play();

    EXPECT_EQ(folders, (std::vector<std::string>{"typed", Utf8(FolderText())}));
    ASSERT_EQ(m_toolkit.GetFolderBrowsers().size(), 2u);
    for (const auto& [strTitle, strInitial] : m_toolkit.GetFolderBrowsers()) {
        EXPECT_EQ(Utf8(strTitle), "フォルダを選択してください");
        EXPECT_TRUE(strInitial.IsEmpty());  // never opened on the typed folder
    }
    // PathOf names the chosen folder, so finding the file there shows that the choice replaced
    // "typed" as the target.
    EXPECT_EQ(ReadFileBytes(PathOf("list.csv")), Concat({kHeader, kYamadaLine}));
}

}  // namespace
