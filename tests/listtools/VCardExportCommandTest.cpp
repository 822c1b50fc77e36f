// The vCard export as a user runs it from the 色々 menu: the save dialog, the question before a
// file is replaced, the file's bytes, and the messages at the end.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/resource.h"
#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "support/Cp932.h"
#include "support/FailingFileSystem.h"
#include "support/FileBytes.h"
#include "support/LastOf.h"
#include "support/TempFolder.h"
#include "view/ZokelViewFixture.h"

namespace {

// One person with every field filled and one with gaps, so that empty values go through the export
// too. The comma in the second one's last field is a character that vCard text has to escape.
const PersonFields kYamada = {"山田 太郎", "03-1234-5678",   "090-1111-2222",
                              "100-0001",  "東京都千代田区", "ﾋﾞﾙ 5F"};
const PersonFields kSuzuki = {"鈴木", "", "080-3333-4444", "", "大阪府", "2-3, 本町"};

const char kOverwrite[] = "このファイルは既に存在します。\r\n\r\n上書きしますか？";

// Each test queues the menu command first, then the answers in the order the dialogs will ask for
// them, and then calls Play, which runs them all. The results are read from the toolkit's records
// and from the folder.
class VCardExportCommandTest : public ZokelViewFixture {
  protected:
    void ShowBook(const std::vector<PersonFields>& people) {
        m_doc.m_records.DeleteAll();
        for (const PersonFields& person : people) {
            AddRecord(m_doc.m_records, person);
        }
        m_pView->OnInitialUpdate();
    }
    // Only queues the command. It is chosen during Play, so file picks and box answers must be
    // queued after this call and before Play.
    void ChooseExport() {
        m_toolkit.QueueInput("vCard形式で出力", [this] { ChooseCommand(ID_TOOL_VCARD_EXPORT); });
    }
    CString PathOf(const char* pszName) const { return m_folder.PathOf(pszName); }
    // The file the book's people give, in list order.
    static Bytes VCardsOfPeople(const std::vector<PersonFields>& people) {
        // The records hold code page 932 text, so the UTF-8 fields are converted before the cards
        // are made from them. The result is the content the whole file must have, byte for byte.
        People exchanged;
        for (const PersonFields& person : people) {
            exchanged.push_back(Cp932Fields(person));
        }
        const std::string cards = VCardsOf(exchanged, VCardVersion::V4_0);
        return Bytes(cards.begin(), cards.end());
    }
    // The toolkit keeps every box shown in the test, so only the last one tells the outcome of the
    // latest export.
    std::string LastMessage() { return Utf8(LastOf(m_toolkit.GetMessageBoxes()).strText); }
    // The message shows the full path, not the bare file name, and the path goes through
    // PathToText before it is compared as UTF-8.
    std::string Success(int nRecords, const char* pszName) {
        return std::to_string(nRecords) + "件のレコードを [ " +
               Utf8(CodePage::PathToText(PathOf(pszName))) + " ] へ出力しました。";
    }

    TempFolder m_folder;
};

TEST_F(VCardExportCommandTest, TheSaveDialogAsksForAVcfFileAndEveryRecordGoesOutInListOrder) {
    const std::vector<PersonFields> people = {kYamada, kSuzuki, Person(3)};
    ShowBook(people);
    ChooseExport();
    m_toolkit.PickFile(PathOf("people.vcf"));
    // The folder holds no people.vcf yet, so no question about replacing comes up and this one
    // answer is for the closing message.
    m_toolkit.AnswerMessageBox(IDOK);

    m_toolkit.Play();

    ASSERT_EQ(m_toolkit.GetFileDialogs().size(), 1u);
    const FileDialogRequest request = m_toolkit.GetFileDialogs()[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(Utf8(request.strTitle), "vCard形式で出力");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(Utf8(request.filters[0].strName), "vCard ﾌｧｲﾙ (*.vcf)");
    // Compared as bytes: each half-width letter takes one byte in code page 932, so the four
    // letters are four bytes.
    EXPECT_EQ(request.filters[0].strName, CString("vCard \xCC\xA7\xB2\xD9 (*.vcf)"))
        << "ﾌｧｲﾙ is half-width";
    EXPECT_EQ(request.filters[0].strPattern, "*.vcf");
    EXPECT_EQ(request.strDefaultExt, "vcf");
    // With this flag the save dialog would ask about an existing file itself, and the user would
    // be asked twice.
    EXPECT_EQ(request.dwFlags & OFN_OVERWRITEPROMPT, 0u) << "the export asks its own question";

    const Bytes written = ReadFileBytes(PathOf("people.vcf"));
    EXPECT_EQ(written, VCardsOfPeople(people));
    const std::string text(written.begin(), written.end());
    // The line end is part of the text looked for, so the name must be the whole value and not
    // just the start of a longer one.
    EXPECT_NE(text.find("FN:山田 太郎\r\n"), std::string::npos) << "the names go out in UTF-8";
    EXPECT_LT(text.find("FN:山田 太郎"), text.find("FN:鈴木"));
    EXPECT_EQ(LastMessage(), Success(3, "people.vcf"));
    EXPECT_EQ(LastOf(m_toolkit.GetMessageBoxes()).nType & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_TRUE(m_toolkit.ScriptFinished());
    EXPECT_FALSE(m_doc.IsModified()) << "an export leaves the book alone";
}

// The dialog proposes the book's own name with the vCard extension.
TEST_F(VCardExportCommandTest, TheSaveDialogProposesTheBooksNameAsAVCardFile) {
    ShowBook({kYamada});
    // Only the last extension is replaced: 友人.2024.sc1 keeps its .2024. An empty title is treated
    // like 無題, and .sc1 has nothing before its dot, so all of it counts as the name and .vcf is
    // added.
    const struct {
        const char* pszTitle;
        const char* pszProposed;
    } cases[] = {
        {"住所録.sc1", "住所録.vcf"}, {"友人.2024.sc1", "友人.2024.vcf"},
        {"無題", "無題.vcf"},         {"", "無題.vcf"},
        {".sc1", ".sc1.vcf"},
    };
    for (const auto& c : cases) {
        // The title is set in code page 932, the form the program keeps its text in. The proposed
        // name comes back as a path and is turned into text before the comparison.
        m_doc.SetTitle(Cp932(c.pszTitle));
        ChooseExport();
        m_toolkit.CancelFileDialog();
        m_toolkit.Play();
        EXPECT_EQ(Utf8(CodePage::PathToText(LastOf(m_toolkit.GetFileDialogs()).strFileName)),
                  c.pszProposed)
            << c.pszTitle;
    }
    // Five exports were cancelled in the save dialog, and none of them said anything.
    EXPECT_TRUE(m_toolkit.GetMessageBoxes().empty());
}

// Declining to replace a file opens the save dialog again on the same name; only an agreed
// replacement writes, and a cancel then leaves the old file as it was.
TEST_F(VCardExportCommandTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    ShowBook({kYamada});
    // Content that no export would produce, so the old file and a new one cannot be confused.
    const Bytes old = Hex("4f 4c 44");
    struct Case {
        const char* pszStory;
        bool bAgreeTheSecondTime;
    };
    for (const Case& c :
         {Case{"declines, then agrees", true}, Case{"declines, then cancels", false}}) {
        SCOPED_TRACE(c.pszStory);
        // Written anew for each case, because the first case ends with the file replaced.
        WriteFileBytes(PathOf("old.vcf"), old);
        // The toolkit goes on counting from one case to the next, so each case measures from where
        // it began.
        const size_t nDialogsBefore = m_toolkit.GetFileDialogs().size();
        const size_t nBoxesBefore = m_toolkit.GetMessageBoxes().size();
        ChooseExport();
        m_toolkit.PickFile(PathOf("old.vcf"));
        // The question has only OK and Cancel, so Cancel is how the user declines.
        m_toolkit.AnswerMessageBox(IDCANCEL);
        if (c.bAgreeTheSecondTime) {
            // The first OK agrees to the replacement and the second closes the message of success.
            // The question is asked again although the same file was declined a moment before.
            m_toolkit.PickFile(PathOf("old.vcf"));
            m_toolkit.AnswerMessageBox(IDOK);
            m_toolkit.AnswerMessageBox(IDOK);
        } else {
            m_toolkit.CancelFileDialog();
        }

        m_toolkit.Play();

        EXPECT_TRUE(m_toolkit.ScriptFinished());
        const std::vector<FileDialogRequest> dialogs = m_toolkit.GetFileDialogs();
        // One dialog for the first choice and one that opens again after the refusal.
        ASSERT_EQ(dialogs.size(), nDialogsBefore + 2);
        EXPECT_EQ(dialogs.back().strFileName, PathOf("old.vcf")) << "it opens on the name chosen";
        const std::vector<MessageBoxRequest> boxes = m_toolkit.GetMessageBoxes();
        EXPECT_EQ(Utf8(boxes[nBoxesBefore].strText), kOverwrite);
        EXPECT_EQ(boxes[nBoxesBefore].nType & MB_TYPEMASK, static_cast<UINT>(MB_OKCANCEL));
        if (c.bAgreeTheSecondTime) {
            EXPECT_EQ(ReadFileBytes(PathOf("old.vcf")), VCardsOfPeople({kYamada}));
            EXPECT_EQ(LastMessage(), Success(1, "old.vcf"));
        } else {
            EXPECT_EQ(ReadFileBytes(PathOf("old.vcf")), old);
            // The question is the only box: after the cancel there is neither a success nor a
            // failure to report.
            EXPECT_EQ(boxes.size(), nBoxesBefore + 1) << "no outcome is claimed";
        }
    }
}

// A failure is reported once, with the stop icon and the message of the cause the system
// gave under the name the user chose; no file is left behind and no success is claimed.
TEST_F(VCardExportCommandTest, AFailureIsReportedWithItsCauseAndLeavesNoFile) {
    ShowBook({kYamada, kSuzuki});
    // Pairs the error number the failing call gives with the cause the user must be told, so the
    // table also fixes how the one is turned into the other.
    struct Case {
        const char* pszStory;
        FailingFileSystem::Call call;
        int nErrno;
        int nCause;
    };
    // The same EIO is tried at the write and at the flush, since a system can accept a write and
    // report the trouble only when the data is forced to the disk. An export that ignored the
    // flush would claim success there.
    const Case cases[] = {
        {"the disk is full", FailingFileSystem::write, ENOSPC, CFileException::diskFull},
        {"a write fails", FailingFileSystem::write, EIO, CFileException::hardIO},
        {"the flush to the disk fails", FailingFileSystem::fsync, EIO, CFileException::hardIO},
        {"the file cannot be made", FailingFileSystem::createFile, EACCES,
         CFileException::accessDenied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        const size_t nBoxesBefore = m_toolkit.GetMessageBoxes().size();
        {
            // Lives in its own block, so the failing file system is gone before the folder is
            // looked at and before the next case begins.
            FailingFileSystem fs;
            fs.Fail(c.call, c.nErrno);
            ChooseExport();
            m_toolkit.PickFile(PathOf("out.vcf"));
            // No case leaves an out.vcf behind, so the question about replacing never comes up and
            // this answer is for the error message.
            m_toolkit.AnswerMessageBox(IDOK);
            m_toolkit.Play();
        }
        ASSERT_EQ(m_toolkit.GetMessageBoxes().size(), nBoxesBefore + 1);
        // The expected text is made from an exception with the chosen path. A message naming some
        // other file, such as a temporary one, would not match.
        EXPECT_EQ(LastMessage(),
                  Utf8(CFileException(c.nCause, c.nErrno, PathOf("out.vcf")).GetErrorMessage()));
        EXPECT_EQ(LastOf(m_toolkit.GetMessageBoxes()).nType,
                  static_cast<UINT>(MB_OK | MB_ICONSTOP));
        // The whole folder must be empty, so a half-written file under any other name would be
        // noticed too.
        EXPECT_TRUE(m_folder.FileNames().empty());
    }
}

}  // namespace
