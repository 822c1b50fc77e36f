// Saving over a book that another program has written since it was opened or saved here: the
// program asks first, No writes nothing, Yes saves as always.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/windows/CommonDialogs.h"
#include "support/SampleBooks.h"

namespace {

// The same size as kYamadaBook, so that only the time tells the change.
const Bytes kYamadaAsYamaguchiBook =
    Concat({Hex("01 00 00 00"), Field("山口"), Field("012-345"), Field(""), Field("100-0001"),
            Field("東京都"), Field("")});
class ChangedElsewhereTest : public BookWithUnsavedSatoTest {
  protected:
    void OpenBookAndRegisterSato() {
        BookWithUnsavedSatoTest::OpenBookAndRegisterSato();
        m_nShownBefore = m_toolkit.GetMessageBoxes().size();
    }

    // The messages since the book was opened, in UTF-8.
    std::vector<std::string> NewMessages() const {
        const std::vector<std::string> texts = MessageTexts();
        return std::vector<std::string>(texts.begin() + static_cast<long>(m_nShownBefore),
                                        texts.end());
    }

    std::string Question() const {
        return Utf8(m_strBook) + " は他のﾌﾟﾛｸﾞﾗﾑによって変更されています。\r\n上書きしますか?";
    }

    // The only new message is the question, with its icon and buttons.
    void ExpectAsked() {
        const std::vector<MessageBoxRequest> boxes = m_toolkit.GetMessageBoxes();
        ASSERT_EQ(boxes.size(), m_nShownBefore + 1);
        const MessageBoxRequest& box = boxes.back();
        EXPECT_EQ(Utf8(box.strText), Question());
        EXPECT_EQ(box.nType, UINT{MB_YESNO | MB_ICONEXCLAMATION});
        EXPECT_EQ(Utf8(box.strCaption), "zokel");
    }

    size_t m_nShownBefore = 0;
};

// The ways another program leaves a book behind: a new file renamed over it (as this program
// saves), the same file written in place, even at the same size.
struct Change {
    const char* pszStory;
    std::function<void(const CString& strBook)> make;
    Bytes othersBook;
};

std::vector<Change> Changes() {
    return {
        {"replaced by a new file",
         [](const CString& strBook) {
             const CString strNew = strBook + ".new";
             WriteFileBytes(strNew, kSuzukiBook);
             ASSERT_EQ(std::rename(strNew.GetString(), strBook.GetString()), 0);
         },
         kSuzukiBook},
        {"written in place", [](const CString& strBook) { WriteFileBytes(strBook, kSuzukiBook); },
         kSuzukiBook},
        {"written in place at the same size, a second later",
         [](const CString& strBook) {
             struct stat before {};
             ASSERT_EQ(::stat(strBook.GetString(), &before), 0);
             WriteFileBytes(strBook, kYamadaAsYamaguchiBook);
             const timespec times[2] = {before.st_atim,
                                        {before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec}};
             ASSERT_EQ(::utimensat(AT_FDCWD, strBook.GetString(), times, 0), 0);
         },
         kYamadaAsYamaguchiBook},
        {"touched a nanosecond later",
         [](const CString& strBook) {
             struct stat before {};
             ASSERT_EQ(::stat(strBook.GetString(), &before), 0);
             timespec later = before.st_mtim;
             later.tv_nsec = (later.tv_nsec + 1) % 1000000000;
             const timespec times[2] = {before.st_atim, later};
             ASSERT_EQ(::utimensat(AT_FDCWD, strBook.GetString(), times, 0), 0);
         },
         kYamadaBook},
    };
}

TEST_F(ChangedElsewhereTest, NoWritesNothingAndKeepsTheChangesYesSaves) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.pszStory);
        OpenBookAndRegisterSato();
        change.make(m_strBook);
        m_toolkit.AnswerMessageBox(IDNO);

        Doc().OnFileSave();

        ExpectAsked();
        EXPECT_EQ(ReadFileBytes(m_strBook), change.othersBook);
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});
        EXPECT_EQ(Records(), (std::vector<PersonFields>{kYamada, kSato}));
        EXPECT_EQ(Title(), "book.sc1");
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(SaveEnabled());

        // Asked again, as long as the file stays the other program's.
        m_toolkit.AnswerMessageBox(IDYES);
        Doc().OnFileSave();

        EXPECT_EQ(NewMessages(), (std::vector<std::string>{Question(), Question()}));
        EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSatoBook);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});

        // The file is this program's again: the next save asks nothing.
        Register(kSuzuki);
        Doc().OnFileSave();
        EXPECT_EQ(NewMessages().size(), 2u);
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST_F(ChangedElsewhereTest, AFileNobodyChangedIsSavedWithoutAQuestion) {
    OpenBookAndRegisterSato();
    // Read again by another program, which changes nothing.
    EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaBook);

    Doc().OnFileSave();

    EXPECT_TRUE(NewMessages().empty());
    EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSatoBook);
}

// Save As to another name replaces nothing of the other program's; a deleted file has nothing
// left to lose, and Save goes to the save dialog as for any missing file.
TEST_F(ChangedElsewhereTest, SaveAsToAnotherNameAndASaveAfterTheFileWasDeletedAskNothingNew) {
    OpenBookAndRegisterSato();
    WriteFileBytes(m_strBook, kSuzukiBook);
    const CString strOther = PathOf("other.sc1");
    m_toolkit.PickFile(strOther);

    Doc().OnFileSaveAs();

    EXPECT_TRUE(NewMessages().empty());
    EXPECT_EQ(ReadFileBytes(m_strBook), kSuzukiBook);
    EXPECT_EQ(ReadFileBytes(strOther), kYamadaAndSatoBook);
    EXPECT_EQ(Path(), strOther);

    OpenBookAndRegisterSato();
    WriteFileBytes(m_strBook, kSuzukiBook);
    ASSERT_EQ(::unlink(m_strBook.GetString()), 0);
    m_toolkit.PickFile(m_strBook);

    Doc().OnFileSave();

    ASSERT_EQ(m_toolkit.GetFileDialogs().size(), 2u) << "Save became Save As";
    EXPECT_TRUE(NewMessages().empty());
    EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSatoBook);
    EXPECT_FALSE(Doc().IsModified());
}

// Save As onto the book's own name is a save over the other program's file all the same.
TEST_F(ChangedElsewhereTest, SaveAsOntoTheOwnNameAsksToo) {
    OpenBookAndRegisterSato();
    WriteFileBytes(m_strBook, kSuzukiBook);
    m_toolkit.PickFile(m_strBook);
    m_toolkit.AnswerMessageBox(IDNO);

    Doc().OnFileSaveAs();

    ExpectAsked();
    EXPECT_EQ(ReadFileBytes(m_strBook), kSuzukiBook);
    EXPECT_TRUE(Doc().IsModified());
}

// Closing with unsaved changes: Yes to saving them, then No to overwriting the other program's
// file keeps the program running with the changes.
TEST_F(ChangedElsewhereTest, NoToOverwritingWhileClosingKeepsTheProgramRunning) {
    OpenBookAndRegisterSato();
    WriteFileBytes(m_strBook, kSuzukiBook);
    m_toolkit.AnswerMessageBox(IDYES);
    m_toolkit.AnswerMessageBox(IDNO);

    EXPECT_FALSE(m_app->SaveAllModified());

    EXPECT_EQ(NewMessages(),
              (std::vector<std::string>{"book.sc1 への変更を保存しますか?", Question()}));
    EXPECT_EQ(ReadFileBytes(m_strBook), kSuzukiBook);
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
