// Saving a book: Save, Save As, what they propose, and that a failed save damages nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "framework/base/CFile.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "support/FailingFileSystem.h"
#include "support/LastOf.h"
#include "support/SampleBooks.h"
#include "support/ZokelAppTest.h"

namespace {

// Masks off the file type and keeps the permission, set-id and sticky bits: a regular file's mode
// 0100640 gives 0640. If stat fails, the check is recorded and the zeroed structure gives 0. Links
// are followed, so the answer is about the file they point to.
mode_t PermissionsOf(const CString& strPath) {
    struct stat st {};
    EXPECT_EQ(::stat(strPath.GetString(), &st), 0);
    return st.st_mode & 07777;
}

// Adds the two checks that follow a failed save. The tests open book.sc1 with 山田 in it, register
// 佐藤 without saving, make the save fail or be cancelled, and then compare both the disk and the
// book in memory with that state.
class SaveFlowTest : public BookWithUnsavedSatoTest {
  protected:
    // The save failed: the file and the book are as they were, and the changes still count.
    void ExpectNothingLost() {
        EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaBook);
        // Listing the folder also catches a temporary file left behind, which reading book.sc1
        // alone would miss.
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"})
            << "no file left over";
        EXPECT_EQ(Records(), (std::vector<PersonFields>{kYamada, kSato}));
        EXPECT_EQ(Path(), m_strBook);
        EXPECT_EQ(Title(), "book.sc1");
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(SaveEnabled());
    }

    // Closing the program still asks; Cancel keeps it running.
    void ExpectTheCloseQuestion() {
        // The answer is queued before the call that asks. Cancel makes SaveAllModified return
        // false and leaves the book open and modified.
        m_toolkit.AnswerMessageBox(IDCANCEL);
        EXPECT_FALSE(m_app->SaveAllModified());
        EXPECT_EQ(LastOf(MessageTexts()), "book.sc1 への変更を保存しますか?");
    }
};

TEST_F(SaveFlowTest, SaveIsAvailableExactlyWhileTheBookHasUnsavedChanges) {
    EXPECT_FALSE(SaveEnabled()) << "a new book";
    Register(kYamada);
    EXPECT_TRUE(SaveEnabled()) << "after registering";
    // A new book has no file yet, so even a plain Save goes through the dialog and needs a name
    // picked beforehand.
    m_toolkit.PickFile(PathOf("book.sc1"));
    Doc().OnFileSave();
    EXPECT_FALSE(SaveEnabled()) << "after saving";
}

TEST_F(SaveFlowTest, SavingANewBookAsksForANameProposingTheUntitledName) {
    Register(kYamada);
    const CString strPath = PathOf("yamada.sc1");
    m_toolkit.PickFile(strPath);

    Doc().OnFileSave();

    ASSERT_EQ(m_toolkit.GetFileDialogs().size(), 1u);
    const FileDialogRequest dialog = m_toolkit.GetFileDialogs()[0];
    EXPECT_FALSE(dialog.bOpen);
    EXPECT_EQ(Utf8(dialog.strTitle), "名前を付けて保存");
    // The file name is compared as it stands, in UTF-8, while the dialog's title is program text
    // and has to be converted first.
    EXPECT_EQ(dialog.strFileName.ToStdString(), "無題.sc1");
    ExpectBookFileTypes(dialog);
    EXPECT_EQ(dialog.dwFlags, DWORD{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST});

    EXPECT_EQ(ReadFileBytes(strPath), kYamadaBook);
    EXPECT_EQ(Path(), strPath);
    EXPECT_EQ(Title(), "yamada.sc1");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_app->m_recentFiles, std::vector<CString>{strPath});
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SaveFlowTest, CancellingTheSaveDialogChangesNothing) {
    OpenBookAndRegisterSato();
    m_toolkit.CancelFileDialog();

    Doc().OnFileSaveAs();

    ExpectNothingLost();
}

TEST_F(SaveFlowTest, SaveWritesABookWithAFileStraightToItsFile) {
    OpenBookAndRegisterSato();

    Doc().OnFileSave();

    EXPECT_TRUE(m_toolkit.GetShown().empty());
    EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSatoBook);
    EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});
    EXPECT_EQ(Title(), "book.sc1");
    EXPECT_FALSE(Doc().IsModified());
    // The path is listed twice, once for opening and once for saving; this list does not merge
    // repeats.
    EXPECT_EQ(m_app->m_recentFiles, (std::vector<CString>{m_strBook, m_strBook}));
}

TEST_F(SaveFlowTest, SaveAsMovesTheBookToTheNewFileAndLeavesTheOldOneAlone) {
    OpenBookAndRegisterSato();
    const CString strCopy = PathOf("copy.sc1");
    m_toolkit.PickFile(strCopy);

    Doc().OnFileSaveAs();

    // A book that has a file proposes its full path, where a new one proposes a name made from its
    // title.
    EXPECT_EQ(m_toolkit.GetFileDialogs()[0].strFileName, m_strBook) << "the path is proposed";
    EXPECT_EQ(ReadFileBytes(strCopy), kYamadaAndSatoBook);
    EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaBook);
    EXPECT_EQ(Path(), strCopy);
    EXPECT_EQ(Title(), "copy.sc1");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(SaveFlowTest, SaveAsksForANameWhenTheFileCanNoLongerBeWrittenThere) {
    struct Case {
        const char* pszStory;
        // Receives both the path and the file system, so a case can either change the real file or
        // only change what the file calls answer. The second way works for the superuser too.
        void (*prepare)(const CString& strBook, FailingFileSystem& fileSystem);
    };
    const Case cases[] = {
        {"the file was deleted",
         [](const CString& strBook, FailingFileSystem&) { ::unlink(strBook.GetString()); }},
        {"the file may no longer be written",
         [](const CString&, FailingFileSystem& fileSystem) {
             fileSystem.FailAccess(W_OK, EACCES);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        OpenBookAndRegisterSato();
        // Made after the book is opened, so that the opening itself is not disturbed.
        FailingFileSystem fileSystem;
        c.prepare(m_strBook, fileSystem);
        m_toolkit.CancelFileDialog();

        Doc().OnFileSave();

        ASSERT_FALSE(m_toolkit.GetFileDialogs().empty());
        EXPECT_EQ(LastOf(m_toolkit.GetFileDialogs()).strFileName, m_strBook);
        EXPECT_TRUE(Doc().IsModified());
    }
}

TEST_F(SaveFlowTest, SaveAsksForANameWhenTheFileHasBeenMadeReadOnly) {
    // Permission bits do not stop the superuser, so the save would simply succeed and no dialog
    // would appear.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write any file; the case through the file calls runs";
    }
    OpenBookAndRegisterSato();
    ASSERT_EQ(::chmod(m_strBook.GetString(), 0444), 0);
    m_toolkit.CancelFileDialog();

    Doc().OnFileSave();

    ASSERT_EQ(m_toolkit.GetFileDialogs().size(), 1u);
    EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaBook);
}

TEST_F(SaveFlowTest, AFailedSaveKeepsTheOldFileAndTheUnsavedChanges) {
    struct Case {
        const char* pszStory;
        FailingFileSystem::Call call;
        int nErrno;
        const char* pszMessage;  // after the path
    };
    // The faults follow the course of a save: making the new file, writing it, forcing it to disk,
    // and putting it in place of the old one. Whichever step fails, the old file must still be
    // whole.
    const Case cases[] = {
        {"the folder refuses a new file", FailingFileSystem::createFile, EACCES,
         " へのｱｸｾｽは拒否されました。"},
        {"the disk is full", FailingFileSystem::write, ENOSPC,
         " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。"},
        {"the data cannot be put on the disk", FailingFileSystem::fsync, EIO,
         " へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。"},
        {"the new file cannot replace the old one", FailingFileSystem::rename, EIO,
         " へのｱｸｾｽ中にﾊｰﾄﾞｳｪｱ I/O ｴﾗｰが報告されました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        OpenBookAndRegisterSato();
        const size_t nShownBefore = MessageTexts().size();
        {
            // The inner block ends the fault before the checks read the disk and before the next
            // pass writes its book.
            FailingFileSystem fileSystem;
            fileSystem.Fail(c.call, c.nErrno);
            m_toolkit.AnswerMessageBox(IDOK);

            Doc().OnFileSave();
        }

        ASSERT_EQ(MessageTexts().size(), nShownBefore + 1);
        EXPECT_EQ(LastOf(MessageTexts()), Utf8(m_strBook) + c.pszMessage);
        ExpectNothingLost();
        // Comes last because it shows one more message box, which would upset the count and the
        // last message checked above.
        ExpectTheCloseQuestion();
    }
}

TEST_F(SaveFlowTest, AFolderThatMayNotBeWrittenKeepsTheOldFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write any folder; the case through the file calls runs";
    }
    OpenBookAndRegisterSato();
    // Without write permission on the folder no new file can be made in it, although book.sc1
    // itself may still be written. The save must then report the refusal and not fall back to
    // writing over the old file.
    ASSERT_EQ(::chmod(m_folder.GetPath().GetString(), 0555), 0);
    m_toolkit.AnswerMessageBox(IDOK);

    Doc().OnFileSave();

    EXPECT_EQ(LastOf(MessageTexts()), Utf8(m_strBook) + " へのｱｸｾｽは拒否されました。");
    // Write permission is given back before the remaining checks, so that the folder can be
    // cleaned up even if one of them fails.
    ASSERT_EQ(::chmod(m_folder.GetPath().GetString(), 0755), 0);
    ExpectNothingLost();
}

TEST_F(SaveFlowTest, AFileInUseElsewhereIsReportedAsASharingViolation) {
    // A reader that denies writing is enough to block a save, though the same lock does not stop a
    // book from being opened. The second mode shuts out everyone.
    const UINT lockModes[] = {CFile::modeRead | CFile::shareDenyWrite,
                              CFile::modeReadWrite | CFile::shareExclusive};
    for (UINT nLockMode : lockModes) {
        SCOPED_TRACE(nLockMode);
        OpenBookAndRegisterSato();
        CFile other;
        ASSERT_TRUE(other.Open(m_strBook, nLockMode));
        m_toolkit.AnswerMessageBox(IDOK);

        Doc().OnFileSave();

        EXPECT_EQ(LastOf(MessageTexts()),
                  Utf8(m_strBook) + " へのｱｸｾｽ中に共有違反が発生しました。");
        // Released before the file is read back and before the next pass writes it again.
        other.Close();
        ExpectNothingLost();
    }
}

TEST_F(SaveFlowTest, TheSavedFileKeepsThePermissionsOfTheFileItReplaces) {
    // Saving puts a new file in place of the old one, so its permissions have to be carried over
    // on purpose. A mode such as 0604, where others may read and the group may not, is unlikely to
    // come about by default.
    for (mode_t mode : {mode_t{0640}, mode_t{0600}, mode_t{0604}}) {
        SCOPED_TRACE(mode);
        OpenBookAndRegisterSato();
        ASSERT_EQ(::chmod(m_strBook.GetString(), mode), 0);

        Doc().OnFileSave();

        EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSatoBook);
        EXPECT_EQ(PermissionsOf(m_strBook), mode);
    }
}

TEST_F(SaveFlowTest, TheProposedNameIsTheTitleUpToTheFirstCharacterThatCannotBeInAName) {
    struct Case {
        const char* pszTitle;
        const char* pszProposed;
    };
    // The title is cut at the first unsuitable character and ".sc1" is added: "50%off" stops at
    // the percent sign and gives "50.sc1". A space cuts as well, so " leading" leaves nothing
    // before the extension. Double-byte characters have to be stepped over whole, while a space
    // after one, as in "表 計算", still cuts.
    const Case cases[] = {
        {"無題", "無題.sc1"},
        {"my book", "my.sc1"},
        {"a#b", "a.sc1"},
        {"50%off", "50.sc1"},
        {"x;y", "x.sc1"},
        {"dir/name", "dir.sc1"},
        {"dir\\name", "dir.sc1"},
        {"表計算", "表計算.sc1"},          // 表 is 95 5C: its second byte is not a backslash
        {"ソフト表示", "ソフト表示.sc1"},  // ソ is 83 5C
        {"表 計算", "表.sc1"},
        {" leading", ".sc1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTitle);
        // Keeps the book modified and without a file, so that each Save asks for a name. The
        // records pile up over the passes, which does not affect the proposal.
        Register(kYamada);
        Doc().SetTitle(Cp932(c.pszTitle));
        m_toolkit.CancelFileDialog();

        Doc().OnFileSave();

        EXPECT_EQ(LastOf(m_toolkit.GetFileDialogs()).strFileName.ToStdString(), c.pszProposed);
    }
}

}  // namespace

TEST_F(SaveFlowTest, SavingThroughALinkReplacesTheFileItPointsToAndKeepsTheLink) {
    const CString strTarget = WriteFile("real.sc1", kYamadaBook);
    const CString strLink = PathOf("link.sc1");
    ASSERT_EQ(::symlink(strTarget.GetString(), strLink.GetString()), 0);
    Register(kYamada);
    Register(kSato);

    // Renaming the new file onto the link's own path would replace the link and leave real.sc1
    // with its old contents. The link must therefore be resolved first, and the document keeps the
    // resolved path.
    ASSERT_TRUE(Doc().DoSave(strLink));

    struct stat st {};
    // lstat looks at the link itself; stat would follow it and report a regular file.
    ASSERT_EQ(::lstat(strLink.GetString(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is still a link";
    EXPECT_EQ(ReadFileBytes(strTarget), kYamadaAndSatoBook);
    EXPECT_EQ(Path(), strTarget);
}
