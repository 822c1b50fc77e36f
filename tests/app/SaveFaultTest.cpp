// Saving a big book over its file while the disk fails, at every file call of the save in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "support/FailingFileSystem.h"
#include "support/LastOf.h"
#include "support/NumberedBook.h"
#include "support/ZokelAppTest.h"

namespace {

using Call = FailingFileSystem::Call;

constexpr int kPeople = 1000;
// Long addresses make the new file span several of the archive's buffers, so several writes.
constexpr int kAddressBytes = 200;

class SaveFaultTest : public ZokelAppTest {
  protected:
    void SetUp() override {
        ZokelAppTest::SetUp();
        m_oldBook = NumberedBookBytes(kPeople, "old");
        m_newBook = NumberedBookBytes(kPeople, "new", kAddressBytes);
        m_strBook = WriteFile("book.sc1", m_oldBook);
        m_app->OpenDocumentFile(m_strBook);
        ASSERT_TRUE(MessageTexts().empty());
    }

    // The user has opened the old book and replaced every person in it, and not saved yet.
    void ChangeEveryPerson() {
        WriteFileBytes(m_strBook, m_oldBook);
        ASSERT_TRUE(Doc().OnOpenDocument(m_strBook));
        Doc().m_records.DeleteAll();
        AddNumberedPeople(Doc().m_records, kPeople, "new", kAddressBytes);
        Doc().SetModifiedFlag(TRUE);
    }

    // The file calls of a save that nothing disturbs.
    std::vector<Call> CallsOfACleanSave(bool bUnnamedFiles) {
        ChangeEveryPerson();
        FailingFileSystem watcher;
        if (!bUnnamedFiles) {
            watcher.RefuseUnnamedFiles();
        }
        Doc().OnFileSave();
        EXPECT_EQ(ReadFileBytes(m_strBook), m_newBook);
        return watcher.GetCalls();
    }

    void ExpectSaved() {
        EXPECT_EQ(ReadFileBytes(m_strBook), m_newBook);
        EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"}) << "no leftovers";
        EXPECT_FALSE(Doc().IsModified());
    }

    void TryEveryFaultPoint(bool bUnnamedFiles);

    Bytes m_oldBook;
    Bytes m_newBook;
    CString m_strBook;
};

// Up to the moment the new file replaces the old one, a fault fails the save: it is reported
// once with its cause, the old file stays as it was, the temporary file goes, the changes still
// count, and the next save succeeds. After that moment the new book is in place and the save
// stands, since reporting it as failed would have the user save a book already saved.
// What a power cut may leave depends on the order alone: the new file's bytes are on the disk
// before it gets a name and replaces the old one, and the folder is synced once it has.
TEST_F(SaveFaultTest, ACleanSaveSyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    for (const bool bUnnamedFiles : {true, false}) {
        SCOPED_TRACE(bUnnamedFiles ? "a file without a name" : "a temporary name");
        std::vector<Call> calls = CallsOfACleanSave(bUnnamedFiles);
        const size_t nFirstWrite = FailingFileSystem::PositionOf(calls, Call::write, 1);
        ASSERT_NE(nFirstWrite, FailingFileSystem::npos);
        std::vector<Call> fromWrites(calls.begin() + static_cast<std::ptrdiff_t>(nFirstWrite),
                                     calls.end());
        fromWrites.erase(std::unique(fromWrites.begin(), fromWrites.end()), fromWrites.end());
        std::vector<Call> expected = {Call::write,  Call::fsync, Call::link, Call::close,
                                      Call::rename, Call::fsync, Call::close};
        if (!bUnnamedFiles) {
            expected.erase(expected.begin() + 2);  // the file has had its name all along
        }
        ASSERT_GE(fromWrites.size(), expected.size());
        fromWrites.resize(expected.size());  // what follows closes the folder and the old file
        EXPECT_EQ(fromWrites, expected);
    }
}

// Up to the moment the new file replaces the old one, a fault fails the save: it is reported
// once with its cause, the old file stays as it was, the temporary file goes, the changes still
// count, and the next save succeeds. After that moment the new book is in place and the save
// stands, since reporting it as failed would have the user save a book already saved.
TEST_F(SaveFaultTest, EveryFailingFileCallLeavesTheOldFileOrTheNewOneAndNothingElse) {
    for (const bool bUnnamedFiles : {true, false}) {
        SCOPED_TRACE(bUnnamedFiles ? "a file without a name" : "a temporary name");
        TryEveryFaultPoint(bUnnamedFiles);
    }
}

void SaveFaultTest::TryEveryFaultPoint(bool bUnnamedFiles) {
    const std::vector<Call> cleanCalls = CallsOfACleanSave(bUnnamedFiles);
    // A save that wrote the file in place would have no such moment: all of it counts as before.
    size_t nReplaced = FailingFileSystem::PositionOf(cleanCalls, FailingFileSystem::rename, 1);
    if (nReplaced == FailingFileSystem::npos) {
        nReplaced = cleanCalls.size();
    }
    ASSERT_NE(FailingFileSystem::PositionOf(cleanCalls, FailingFileSystem::write, 2),
              FailingFileSystem::npos)
        << "the book takes several writes";
    const int nFaultPoints = FailingFileSystem::ForEachFaultPoint(
        cleanCalls, [&](const FailingFileSystem::FaultPoint& fault) {
            const bool bFails = fault.nPosition <= nReplaced;
            ChangeEveryPerson();
            const size_t nShownBefore = MessageTexts().size();
            if (bFails) {
                m_toolkit.AnswerMessageBox(IDOK);
            }
            {
                FailingFileSystem disk;
                if (!bUnnamedFiles) {
                    disk.RefuseUnnamedFiles();
                }
                disk.FailNth(fault.call, fault.nth, fault.nErrno);
                Doc().OnFileSave();
            }
            if (!bFails) {
                EXPECT_EQ(MessageTexts().size(), nShownBefore);
                ExpectSaved();
                return;
            }
            ASSERT_EQ(MessageTexts().size(), nShownBefore + 1) << "reported exactly once";
            EXPECT_EQ(LastOf(MessageTexts()), Utf8(m_strBook) + fault.pszMessage);
            EXPECT_EQ(ReadFileBytes(m_strBook), m_oldBook);
            EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});
            EXPECT_TRUE(Doc().IsModified());
            EXPECT_TRUE(SaveEnabled());

            Doc().OnFileSave();

            EXPECT_EQ(MessageTexts().size(), nShownBefore + 1);
            ExpectSaved();
        });
    std::cout << "[ fault points ] " << nFaultPoints << " failing file calls of a save tried\n";
}

}  // namespace
