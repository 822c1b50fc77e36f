// Two copies of the program at work on the same book, each in its own process: while one
// writes the book the other may neither open nor save it, and while one reads it the other may
// read it too but not save over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/FileSystem.h"
#include "support/ChildProcess.h"
#include "support/LastOf.h"
#include "support/SampleBooks.h"
#include "support/ZokelAppTest.h"

namespace {

// The other instance's file calls: the first read or write of the kind stops until the test
// lets the instance go on, so that the book is held the way it is while it is being read or
// written.
class PausingFileSystem : public FileSystem {
  public:
    PausingFileSystem(ChildProcess::Test& test, bool bAtWrite)
        : m_test(test), m_bAtWrite(bAtWrite) {}

    ssize_t Read(int fd, void* buf, size_t count) override {
        PauseOnce(!m_bAtWrite);
        return FileSystem::Read(fd, buf, count);
    }
    ssize_t Write(int fd, const void* buf, size_t count) override {
        PauseOnce(m_bAtWrite);
        return FileSystem::Write(fd, buf, count);
    }

  private:
    void PauseOnce(bool bHere) {
        if (bHere && !m_bPaused) {
            m_bPaused = true;
            m_test.PauseHere();
        }
    }

    ChildProcess::Test& m_test;
    bool m_bAtWrite;
    bool m_bPaused = false;
};

enum class Other { saves, opens };
enum class Action { open, save };

class TwoInstancesTest : public ZokelAppTest {
  protected:
    // The other instance saves 鈴木 as book.sc1, or reads book.sc1, and stops half-way.
    std::unique_ptr<ChildProcess> StartTheOtherInstance(Other other) {
        auto pOther = std::make_unique<ChildProcess>([this, other](ChildProcess::Test& test) {
            PausingFileSystem fileSystem(test, other == Other::saves);
            FileSystem::Install(&fileSystem);
            if (other == Other::saves) {
                Doc().m_records.DeleteAll();
                AddRecord(Doc().m_records, kSuzuki);
                return Doc().OnSaveDocument(m_strBook) ? 0 : 1;
            }
            return Doc().OnOpenDocument(m_strBook) && Records() == std::vector{kYamada} ? 0 : 1;
        });
        EXPECT_TRUE(pOther->WaitUntilPaused()) << "the other instance ended before the book";
        return pOther;
    }

    // This instance opens the book, or saves its changes to it.
    void Act(Action action) {
        if (action == Action::open) {
            m_app->OpenDocumentFile(m_strBook);
        } else {
            Doc().OnFileSave();
        }
    }

    CString m_strBook;
};

TEST_F(TwoInstancesTest, ABookInUseByAnotherInstanceIsReportedAsASharingViolationAndNothingIsLost) {
    struct Case {
        const char* pszStory;
        Other other;
        Action action;
        bool bRefused;
    };
    const Case cases[] = {
        {"opening while the other instance saves", Other::saves, Action::open, true},
        {"saving while the other instance saves", Other::saves, Action::save, true},
        {"saving while the other instance reads", Other::opens, Action::save, true},
        {"opening while the other instance reads", Other::opens, Action::open, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        StartAfresh();
        m_strBook = WriteFile("book.sc1", kYamadaBook);
        if (c.action == Action::save) {
            m_app->OpenDocumentFile(m_strBook);
            Register(kSato);
        }
        const std::vector<PersonFields> recordsBefore = Records();
        const std::string strTitleBefore = Title();
        const size_t nShownBefore = MessageTexts().size();
        std::unique_ptr<ChildProcess> pOther = StartTheOtherInstance(c.other);
        if (c.bRefused) {
            m_toolkit.AnswerMessageBox(IDOK);
        }

        Act(c.action);

        if (c.bRefused) {
            ASSERT_EQ(MessageTexts().size(), nShownBefore + 1);
            EXPECT_EQ(LastOf(MessageTexts()),
                      Utf8(m_strBook) + " へのｱｸｾｽ中に共有違反が発生しました。");
            EXPECT_EQ(Records(), recordsBefore);
            EXPECT_EQ(Title(), strTitleBefore);
            EXPECT_EQ(Doc().IsModified(), c.action == Action::save);
            EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaBook);
        } else {
            EXPECT_EQ(MessageTexts().size(), nShownBefore);
            EXPECT_EQ(Records(), std::vector{kYamada});
        }

        // The other instance finishes its work undisturbed; then this one can do its part.
        pOther->LetGo();
        EXPECT_EQ(pOther->Wait(), 0);
        const Bytes othersBook = c.other == Other::saves ? kSuzukiBook : kYamadaBook;
        EXPECT_EQ(ReadFileBytes(m_strBook), othersBook);
        if (!c.bRefused) {
            continue;
        }
        // A book the other instance saved is not replaced without a word.
        const bool bAsked = c.action == Action::save && c.other == Other::saves;
        if (bAsked) {
            m_toolkit.AnswerMessageBox(IDYES);
        }
        Act(c.action);
        EXPECT_EQ(MessageTexts().size(), nShownBefore + (bAsked ? 2 : 1));
        EXPECT_FALSE(Doc().IsModified());
        if (c.action == Action::open) {
            EXPECT_EQ(Records(), std::vector{c.other == Other::saves ? kSuzuki : kYamada});
        } else {
            EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSatoBook);
        }
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});
    }
}

// Both instances have the book open; the other one saves its change first. This one's Save then
// asks before replacing the other's book: No keeps both changes (this one's in memory, to be
// saved under another name), Yes replaces the other's book on purpose.
TEST_F(TwoInstancesTest, SavingOverTheOtherInstancesSaveAsksFirstAndNoLosesNothing) {
    const Bytes kYamadaAndSuzukiBook =
        Concat({Hex("02 00 00 00"), Field("山田"), Field("012-345"), Field(""), Field("100-0001"),
                Field("東京都"), Field(""), Field("鈴木"), Field(""), Field("080-3333-4444"),
                Field(""), Field("大阪府"), Field("2-3")});
    for (const int nAnswer : {IDNO, IDYES}) {
        SCOPED_TRACE(nAnswer == IDYES ? "Yes" : "No");
        StartAfresh();
        m_strBook = WriteFile("book.sc1", kYamadaBook);
        m_app->OpenDocumentFile(m_strBook);
        Register(kSato);
        const size_t nShownBefore = MessageTexts().size();

        ChildProcess other([this](ChildProcess::Test&) {
            if (!Doc().OnOpenDocument(m_strBook)) {
                return 1;
            }
            AddRecord(Doc().m_records, kSuzuki);
            Doc().SetModifiedFlag(TRUE);
            Doc().OnFileSave();
            return Doc().IsModified() ? 2 : 0;
        });
        ASSERT_EQ(other.Wait(), 0) << "the other instance saved without a question";
        ASSERT_EQ(ReadFileBytes(m_strBook), kYamadaAndSuzukiBook);

        m_toolkit.AnswerMessageBox(nAnswer);
        Doc().OnFileSave();

        ASSERT_EQ(MessageTexts().size(), nShownBefore + 1);
        EXPECT_EQ(LastOf(MessageTexts()), Utf8(m_strBook) +
                                              " は他のﾌﾟﾛｸﾞﾗﾑによって変更されています。\r\n"
                                              "上書きしますか?");
        EXPECT_EQ(Records(), (std::vector{kYamada, kSato}));
        if (nAnswer == IDYES) {
            EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSatoBook);
            EXPECT_FALSE(Doc().IsModified());
            continue;
        }
        EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSuzukiBook);
        EXPECT_TRUE(Doc().IsModified());
        const CString strMine = PathOf("mine.sc1");
        m_toolkit.PickFile(strMine);
        Doc().OnFileSaveAs();
        EXPECT_EQ(MessageTexts().size(), nShownBefore + 1)
            << "Save As to another name asks nothing";
        EXPECT_EQ(ReadFileBytes(strMine), kYamadaAndSatoBook);
        EXPECT_EQ(ReadFileBytes(m_strBook), kYamadaAndSuzukiBook);
    }
}

}  // namespace
