// Whose a book is after a save: the superuser saving a user's book leaves it that user's,
// with its group and its permission bits, so that the user can still open it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/FailingFileSystem.h"
#include "support/ZokelAppTest.h"

namespace {

const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};
const Bytes kYamadaBook = Concat({Hex("01 00 00 00"), Field("山田"), Field("012-345"), Field(""),
                                  Field("100-0001"), Field("東京都"), Field("")});

class SaveOwnershipTest : public ZokelAppTest {};

TEST_F(SaveOwnershipTest, TheSuperuserSavingAnotherUsersBookKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may save a book that is not its own and keep it so";
    }
    struct Case {
        uid_t owner;
        gid_t group;
        mode_t mode;
    };
    // nobody:nogroup, and a user of the root group whose book the group may read.
    const Case cases[] = {{65534, 65534, 0600}, {65534, 0, 0640}, {1, 65534, 02660}};
    for (const bool bUnnamedFiles : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.owner) + ":" + std::to_string(c.group) + " mode " +
                         std::to_string(c.mode) + (bUnnamedFiles ? "" : ", temporary names"));
            StartAfresh();
            const CString strBook = WriteFile("book.sc1", Hex("00 00 00 00"));
            ASSERT_EQ(::chown(strBook.GetString(), c.owner, c.group), 0);
            ASSERT_EQ(::chmod(strBook.GetString(), c.mode), 0);
            m_app->OpenDocumentFile(strBook);
            Register(kYamada);
            FailingFileSystem fileSystem;
            if (!bUnnamedFiles) {
                fileSystem.RefuseUnnamedFiles();
            }

            Doc().OnFileSave();

            EXPECT_FALSE(Doc().IsModified());
            EXPECT_EQ(ReadFileBytes(strBook), kYamadaBook);
            struct stat st;
            ASSERT_EQ(::stat(strBook.GetString(), &st), 0);
            EXPECT_EQ(st.st_uid, c.owner);
            EXPECT_EQ(st.st_gid, c.group);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
            EXPECT_EQ(m_folder.FileNames(), std::vector<std::string>{"book.sc1"});
        }
    }
}

}  // namespace
