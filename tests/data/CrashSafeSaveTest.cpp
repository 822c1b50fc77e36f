// A save that is cut short by a crash or a kill, at any moment: the book on disk is always the
// whole old one or the whole new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/NumberedBook.h"
#include "support/ZokelAppTest.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;
constexpr int kOldPeople = 1000;
// Big enough that a save takes many writes, small enough that 200 of them stay quick.
constexpr int kNewPeople = 10000;

// The seed of the kill delays: ZOKEL_TEST_SEED repeats a run, otherwise a new one each time.
unsigned KillSeed() {
    if (const char* pszSeed = std::getenv("ZOKEL_TEST_SEED")) {
        return static_cast<unsigned>(std::strtoul(pszSeed, nullptr, 10));
    }
    return std::random_device{}();
}

class CrashSafeSaveTest : public ZokelAppTest {
  protected:
    void SetUp() override {
        ZokelAppTest::SetUp();
        m_oldBook = NumberedBookBytes(kOldPeople, "old");
        m_newBook = NumberedBookBytes(kNewPeople, "new");
        m_strBook = WriteFile("book.sc1", m_oldBook);
        m_app->OpenDocumentFile(m_strBook);
        Doc().m_records.DeleteAll();
        AddNumberedPeople(Doc().m_records, kNewPeople, "new");
        Doc().SetModifiedFlag(TRUE);
    }

    // Another copy of the program saves the changed book over book.sc1, and is killed after
    // the delay when one is given. Returns its exit status, or -1 when the kill came first.
    int SaveInAnotherProcess(std::optional<Clock::duration> killAfter = std::nullopt) {
        ChildProcess saver([this](ChildProcess::Test&) {
            // The test has put the old book back since it was opened, as another program
            // would: the user agrees to replace it.
            m_toolkit.AnswerMessageBox(IDYES);
            Doc().OnFileSave();
            return Doc().IsModified() ? 1 : 0;
        });
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            saver.Kill();
        }
        return saver.Wait();
    }

    // The temporary files of saves that were cut short.
    int Leftovers() const {
        const std::vector<std::string> names = m_folder.FileNames();
        return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& s) {
            return s.starts_with(".book.sc1.") && s.ends_with(".tmp");
        }));
    }

    Bytes m_oldBook;
    Bytes m_newBook;
    CString m_strBook;
};

TEST_F(CrashSafeSaveTest, AKilledSaveLeavesTheWholeOldBookOrTheWholeNewOne) {
    // How long a whole save takes, from the start of the process to its end: the middle one of
    // a few, since a busy machine makes some of them much longer.
    std::vector<Clock::duration> wholeSaves;
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point start = Clock::now();
        ASSERT_EQ(SaveInAnotherProcess(), 0);
        wholeSaves.push_back(Clock::now() - start);
        ASSERT_EQ(ReadFileBytes(m_strBook), m_newBook);
        ASSERT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});
        WriteFileBytes(m_strBook, m_oldBook);
    }
    std::sort(wholeSaves.begin(), wholeSaves.end());
    const Clock::duration wholeSave = wholeSaves[wholeSaves.size() / 2];

    const unsigned nSeed = KillSeed();
    SCOPED_TRACE("ZOKEL_TEST_SEED=" + std::to_string(nSeed));
    std::cout << "[ kills ] seed " << nSeed << ", a whole save takes "
              << std::chrono::duration_cast<std::chrono::microseconds>(wholeSave).count()
              << " us\n";
    std::mt19937 random(nSeed);
    // A little past the whole save, so that kills also land just after its end.
    std::uniform_int_distribution<long> delayMicroseconds(
        0, std::chrono::duration_cast<std::chrono::microseconds>(wholeSave * 6 / 5).count());
    int nKilled = 0;
    int nOld = 0;
    int nNew = 0;
    int nMostLeftovers = 0;
    for (int i = 0; i < kKills; ++i) {
        const long nDelay = delayMicroseconds(random);
        SCOPED_TRACE("kill " + std::to_string(i) + " after " + std::to_string(nDelay) + " us");
        const int nStatus = SaveInAnotherProcess(std::chrono::microseconds(nDelay));

        const Bytes onDisk = ReadFileBytes(m_strBook);
        const bool bOld = onDisk == m_oldBook;
        const bool bNew = onDisk == m_newBook;
        ASSERT_TRUE(bOld || bNew) << onDisk.size() << " bytes, neither book";
        if (nStatus == -1) {
            ++nKilled;
        } else {
            EXPECT_EQ(nStatus, 0) << "the save failed";
            EXPECT_TRUE(bNew);
            EXPECT_EQ(Leftovers(), 0) << "a save that succeeds leaves no temporary file";
        }
        nMostLeftovers = std::max(nMostLeftovers, Leftovers());
        if (bNew) {
            ++nNew;
            WriteFileBytes(m_strBook, m_oldBook);
        } else {
            ++nOld;
        }
    }
    std::cout << "[ kills ] " << nKilled << " of " << kKills << " saves killed; the old book "
              << nOld << " times, the new one " << nNew << " times; at most " << nMostLeftovers
              << " temporary files left over at once\n";
    EXPECT_GT(nKilled, 0) << "no kill came before the end of a save";

    // The next save of this program puts the new book in place and clears away what the killed
    // ones left. The other copies' saves changed the file since it was opened here.
    m_toolkit.AnswerMessageBox(IDYES);
    Doc().OnFileSave();

    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(ReadFileBytes(m_strBook), m_newBook);
    EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});
}

}  // namespace
