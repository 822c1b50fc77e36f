// What a killed save leaves next to the book, and what the next save clears away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "framework/base/CFile.h"
#include "support/FifoWatchdog.h"
#include "support/ZokelAppTest.h"

namespace {

const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};
const Bytes kYamadaBook = Concat({Hex("01 00 00 00"), Field("山田"), Field("012-345"), Field(""),
                                  Field("100-0001"), Field("東京都"), Field("")});

// The user "nobody": neither this one nor root.
constexpr uid_t kOtherUser = 65534;

class SaveLeftoversTest : public ZokelAppTest {
  protected:
    bool Remains(const std::string& strName) const {
        const std::vector<std::string> names = m_folder.FileNames();
        return std::find(names.begin(), names.end(), strName) != names.end();
    }
    // A leftover as a save killed two hours ago left it.
    CString WriteOldLeftover(const std::string& strName) {
        const CString strPath = WriteFile(strName, Hex("4c 45 46 54"));
        const timespec times[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, strPath.GetString(), times, 0), 0);
        return strPath;
    }
};

TEST_F(SaveLeftoversTest, TheNextSaveRemovesOnlyTheAbandonedTemporaryFilesOfItsBook) {
    struct Case {
        const char* pszName;
        const char* pszWhat;
        bool bRemoved;
    };
    const Case cases[] = {
        {".book.sc1.AbC123.tmp", "a killed save of this book", true},
        {".book.sc1.zz9ZZ9.tmp", "another killed save of this book", true},
        {".other.sc1.AbC123.tmp", "another book's", false},
        {".book.sc1.AbC12.tmp", "a name no save gives", false},
        {".book.sc1.AbC-23.tmp", "a name no save gives", false},
        {".book.sc1.AbC123.tmp.keep", "a name no save gives", false},
        {"book.sc1.AbC123.tmp", "a name no save gives", false},
    };
    const CString strBook = WriteFile("book.sc1", Bytes{0, 0, 0, 0});
    for (const Case& c : cases) {
        WriteFile(c.pszName, Hex("4c 45 46 54"));
    }
    // A save in progress elsewhere holds its temporary file locked; a link is not a leftover.
    const CString strWriting = WriteFile(".book.sc1.Wr1t1n.tmp", Hex("4c 45 46 54"));
    CFile writer;
    ASSERT_TRUE(writer.Open(strWriting, CFile::modeWrite | CFile::shareExclusive));
    ASSERT_EQ(::symlink(PathOf(".other.sc1.AbC123.tmp").GetString(),
                        PathOf(".book.sc1.L1nk00.tmp").GetString()),
              0);
    m_app->OpenDocumentFile(strBook);
    Register(kYamada);

    Doc().OnFileSave();

    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(ReadFileBytes(strBook), kYamadaBook);
    const std::vector<std::string> names = m_folder.FileNames();
    const auto remains = [&](const std::string& strName) {
        return std::find(names.begin(), names.end(), strName) != names.end();
    };
    for (const Case& c : cases) {
        EXPECT_EQ(remains(c.pszName), !c.bRemoved) << c.pszName << ": " << c.pszWhat;
    }
    EXPECT_TRUE(remains(".book.sc1.Wr1t1n.tmp")) << "a save in progress";
    EXPECT_TRUE(remains(".book.sc1.L1nk00.tmp")) << "a link";
    EXPECT_EQ(ReadFileBytes(PathOf(".other.sc1.AbC123.tmp")), Hex("4c 45 46 54"));
}

// A save of a new name may be under way elsewhere without a target to hold, so a fresh file
// there may be one it has made and not yet locked; an old one is a killed save's. Another
// user's files and anything that is not a file are never touched, and a FIFO holds up nothing.
TEST_F(SaveLeftoversTest, EverySaveRemovesOnlyThisUsersOldLeftoversOfItsNameAndWaitsForNothing) {
    struct Case {
        const char* pszWhat;
        bool bTargetExists;
    };
    const Case cases[] = {{"saving over the book", true}, {"saving a new name", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        StartAfresh();
        for (const std::string& strName : m_folder.FileNames()) {
            ::unlink(PathOf(strName).GetString());
        }
        const CString strBook = PathOf("book.sc1");
        if (c.bTargetExists) {
            WriteFile("book.sc1", Bytes{0, 0, 0, 0});
        }
        WriteOldLeftover(".book.sc1.01dOne.tmp");
        WriteFile(".book.sc1.Fr3sh0.tmp", Bytes{});
        const CString strOthers = WriteOldLeftover(".book.sc1.0ther5.tmp");
        const bool bRoot = ::geteuid() == 0;
        if (bRoot) {
            ASSERT_EQ(::chown(strOthers.GetString(), kOtherUser, kOtherUser), 0);
        }
        const CString strFifo = PathOf(".book.sc1.F1f0F1.tmp");
        ASSERT_EQ(::mkfifo(strFifo.GetString(), 0600), 0);
        Register(kYamada);

        {
            FifoWatchdog watchdog(strFifo.ToStdString(), 5);
            EXPECT_TRUE(Doc().DoSave(strBook));
            EXPECT_FALSE(watchdog.Stop()) << "the clean-up waited for the FIFO";
        }

        EXPECT_EQ(ReadFileBytes(strBook), kYamadaBook);
        EXPECT_FALSE(Remains(".book.sc1.01dOne.tmp")) << "a killed save's";
        EXPECT_EQ(Remains(".book.sc1.Fr3sh0.tmp"), !c.bTargetExists)
            << "fresh, so perhaps a save under way";
        if (bRoot) {
            EXPECT_TRUE(Remains(".book.sc1.0ther5.tmp")) << "another user's";
        }
        struct stat st;
        ASSERT_EQ(::lstat(strFifo.GetString(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}

}  // namespace
