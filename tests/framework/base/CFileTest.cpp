/*
 * Checks a disk file against the real file system: which opens are refused and why, how share
 * modes keep other opens out, and how reading, writing, seeking and status behave. Each CFileTest
 * case works in its own TempFolder, and refused opens go through ExpectOpenFails, which looks at
 * the cause, the path and the closed state together. Errors that are hard to produce for real come
 * from a FailingFileSystem, which also counts system calls so that leaks and repeated calls show.
 * The error table in the first test is what the causes expected later rest on.
 */
#include "framework/base/CFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "ByteHelpers.h"
#include "framework/base/CFileException.h"
#include "support/FailingFileSystem.h"
#include "support/TempFolder.h"
#include "support/WholeFile.h"

namespace {

// Several system errors share one cause, and one without a cause of its own, such as ECONNRESET,
// becomes genericException. EEXIST does too, which is why creating a new file over an existing one
// reports that cause further down. EAGAIN and EWOULDBLOCK may be the same number on a platform, so
// they have to map alike.
TEST(CFileExceptionTest, SystemErrorsMapToTheCauseAUserIsTold) {
    const struct {
        int nErrno;
        int cause;
    } cases[] = {
        {ENOENT, CFileException::fileNotFound},
        {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},
        {ELOOP, CFileException::badPath},
        {EINVAL, CFileException::badPath},
        {EMFILE, CFileException::tooManyOpenFiles},
        {ENFILE, CFileException::tooManyOpenFiles},
        {EACCES, CFileException::accessDenied},
        {EPERM, CFileException::accessDenied},
        {EROFS, CFileException::accessDenied},
        {EISDIR, CFileException::accessDenied},
        {ETXTBSY, CFileException::accessDenied},
        {EBADF, CFileException::invalidFile},
        {EMLINK, CFileException::directoryFull},
        {ESPIPE, CFileException::badSeek},
        {EIO, CFileException::hardIO},
        {ENXIO, CFileException::hardIO},
        {ENODEV, CFileException::hardIO},
        {EAGAIN, CFileException::sharingViolation},
        {EWOULDBLOCK, CFileException::sharingViolation},
        {EBUSY, CFileException::sharingViolation},
        {EDEADLK, CFileException::lockViolation},
        {ENOLCK, CFileException::lockViolation},
        {ENOSPC, CFileException::diskFull},
        {EDQUOT, CFileException::diskFull},
        {EFBIG, CFileException::diskFull},
        {ECONNRESET, CFileException::genericException},
        {EEXIST, CFileException::genericException},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFileException::OsErrorToCause(c.nErrno), c.cause) << strerror(c.nErrno);
    }
}

class CFileTest : public ::testing::Test {
  protected:
    CString PathOf(const char* name) const { return m_folder.PathOf(name); }

    // Opens and expects the failure with its cause and the path it was given.
    void ExpectOpenFails(const CString& path, UINT nFlags, int cause) {
        // Uses the form of Open that returns FALSE and fills in the error object. The checks do
        // not stop at the first mismatch, so one run shows the cause, the path and the state
        // together.
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(path, nFlags, &error)) << path.GetString();
        EXPECT_EQ(error.m_cause, cause) << path.GetString();
        EXPECT_EQ(error.m_strFileName, path);
        EXPECT_FALSE(file.IsOpen());
    }

    TempFolder m_folder;
};

// A missing folder counts as fileNotFound, like a missing file, because the system reports ENOENT
// for both. Going through a regular file as if it were a folder gives ENOTDIR and so badPath.
TEST_F(CFileTest, WhatCannotBeOpenedSaysWhy) {
    mkdir(PathOf("folder").GetString(), 0777);
    WriteFileBytes(PathOf("book.sc1"), Bytes({1, 2, 3}));
    ExpectOpenFails(PathOf("missing.sc1"), CFile::modeRead, CFileException::fileNotFound);
    ExpectOpenFails(PathOf("no-folder/book.sc1"), CFile::modeRead, CFileException::fileNotFound);
    ExpectOpenFails(PathOf("book.sc1/inside"), CFile::modeRead, CFileException::badPath);
    // POSIX lets a directory be opened for reading, so this refusal cannot be left to the system's
    // open call; the class has to notice the folder itself. Opening one for writing already fails
    // with EISDIR.
    ExpectOpenFails(PathOf("folder"), CFile::modeRead | CFile::shareDenyWrite,
                    CFileException::accessDenied);
    ExpectOpenFails(PathOf("folder"), CFile::modeCreate | CFile::modeWrite,
                    CFileException::accessDenied);
    ExpectOpenFails(PathOf("folder"), CFile::modeRead | CFile::shareExclusive,
                    CFileException::accessDenied);
    ExpectOpenFails(PathOf("book.sc1"), CFile::modeCreateNew | CFile::modeWrite,
                    CFileException::genericException);
}

TEST_F(CFileTest, AReadOnlyFileCannotBeOpenedForWriting) {
    // The superuser may write a file with mode 0444, so the opens below would succeed and the test
    // would fail for no fault of the class.
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop the superuser";
    }
    const CString path = PathOf("locked.sc1");
    WriteFileBytes(path, Bytes({1, 2, 3}));
    chmod(path.GetString(), 0444);
    ExpectOpenFails(path, CFile::modeWrite | CFile::shareExclusive, CFileException::accessDenied);
    ExpectOpenFails(path, CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied);
    // The refused modeCreate must not have emptied the file.
    EXPECT_EQ(ReadFileBytes(path), Bytes({1, 2, 3}));

    // Reading exclusively needs no write permission: such a file is still opened.
    CFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeRead | CFile::shareExclusive));
}

// Runs three kinds of holder against three kinds of second open. Both opens happen in one process,
// so the lock has to belong to the open file and not to the process, or the second open would get
// in.
TEST_F(CFileTest, AnExclusiveHolderKeepsEveryOtherOpenOutAndItsBytesIntact) {
    const CString path = PathOf("book.sc1");
    WriteFileBytes(path, Bytes({1, 2, 3}));
    for (UINT nHolderFlags :
         {CFile::modeWrite | CFile::shareExclusive, CFile::modeReadWrite | CFile::shareExclusive,
          CFile::modeRead | CFile::shareExclusive}) {
        SCOPED_TRACE(nHolderFlags);
        // Lives for one round only: its destructor has to release the lock, or the next holder
        // could not open the file.
        CFile holder;
        ASSERT_TRUE(holder.Open(path, nHolderFlags));
        for (UINT nFlags : {CFile::modeRead | CFile::shareDenyWrite,
                            CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive,
                            CFile::modeWrite | CFile::shareDenyWrite}) {
            // One of these flag sets includes modeCreate. Truncation must therefore wait until the
            // lock is held; emptying the file as part of the open would destroy the holder's bytes
            // before the refusal.
            ExpectOpenFails(path, nFlags, CFileException::sharingViolation);
        }
        EXPECT_EQ(ReadFileBytes(path), Bytes({1, 2, 3}));  // not truncated
    }
}

// Two shareDenyWrite readers get along, and together they keep an exclusive writer out without
// losing a byte. An open with no share mode takes no part in this.
TEST_F(CFileTest, ReadersShareAFileAndKeepWritersOut) {
    const CString path = PathOf("book.sc1");
    WriteFileBytes(path, Bytes({1, 2, 3}));
    CFile first, second, unshared;
    ASSERT_TRUE(first.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_TRUE(second.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_TRUE(unshared.Open(path, CFile::modeRead));  // no share mode: no lock
    ExpectOpenFails(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive,
                    CFileException::sharingViolation);
    EXPECT_EQ(ReadFileBytes(path), Bytes({1, 2, 3}));

    first.Close();
    second.Close();
    // Gets in although unshared is still open, because that one holds no lock. Both locking
    // readers had to be closed first.
    CFile writer;
    EXPECT_TRUE(writer.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
}

// With modeNoTruncate the three bytes survive modeCreate; without it the same open leaves a length
// of 0.
TEST_F(CFileTest, CreateTruncatesUnlessToldNotTo) {
    const CString path = PathOf("book.sc1");
    WriteFileBytes(path, Bytes({1, 2, 3}));
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
        EXPECT_EQ(file.GetLength(), 3u);
    }
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(CFileTest, BytesWrittenAreReadBackAndSeekMovesAround) {
    const CString path = PathOf("book.sc1");
    {
        CFile file;
        ASSERT_TRUE(
            file.Open(path, CFile::modeCreateNew | CFile::modeWrite | CFile::shareExclusive));
        file.Write("0123456789", 10);
        file.Flush();
        file.Close();
        EXPECT_FALSE(file.IsOpen());
        file.Close();  // closing twice does nothing
    }
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    EXPECT_EQ(file.GetFilePath(), path);
    EXPECT_EQ(file.GetLength(), 10u);
    // Zero-filled and larger than the file, so the four bytes read are followed by a terminator
    // for the string comparison.
    char buffer[16] = {};
    // Seek returns the new position counted from the start: 10 - 4 is 6, which leaves four bytes
    // to read. Further down, 2 and then 3 from there gives 5.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    EXPECT_EQ(file.Read(buffer, 16), 4u);  // fewer only at the end
    EXPECT_STREQ(buffer, "6789");
    EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
    EXPECT_EQ(file.Seek(3, CFile::current), 5u);
    EXPECT_EQ(file.GetPosition(), 5u);
    try {
        // The cause must be badSeek, although the table above maps EINVAL, which lseek gives for a
        // negative position, to badPath.
        file.Seek(-1, CFile::begin);
        ADD_FAILURE() << "seeking before the start went through";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }
}

// Each case names the system call to fail, the error it gives, the cause expected and the
// operation that reaches the call. The exception has to carry the raw error number as well as the
// cause, and the path too, even though the operations are not given one.
TEST_F(CFileTest, FailuresOfTheSystemReachTheCallerWithThePath) {
    const CString path = PathOf("book.sc1");
    const struct {
        const char* what;
        FailingFileSystem::Call call;
        int nErrno;
        int cause;
        std::function<void(CFile&)> act;
    } cases[] = {
        {"write", FailingFileSystem::write, ENOSPC, CFileException::diskFull,
         [](CFile& f) { f.Write("abc", 3); }},
        {"write", FailingFileSystem::write, EIO, CFileException::hardIO,
         [](CFile& f) { f.Write("abc", 3); }},
        {"read", FailingFileSystem::read, EIO, CFileException::hardIO,
         [](CFile& f) {
             char c;
             f.Read(&c, 1);
         }},
        {"flush", FailingFileSystem::fsync, EIO, CFileException::hardIO,
         [](CFile& f) { f.Flush(); }},
        {"close", FailingFileSystem::close, EDQUOT, CFileException::diskFull,
         [](CFile& f) { f.Close(); }},
        {"permissions", FailingFileSystem::fchmod, EPERM, CFileException::accessDenied,
         [](CFile& f) { f.SetPermissions(0600); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CFile file;
        // Opened before the failing file system exists, so the open itself goes through. Read and
        // write access together let one way of opening serve all the cases.
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
        FailingFileSystem fs;
        fs.Fail(c.call, c.nErrno);
        try {
            c.act(file);
            ADD_FAILURE() << "the failure went unnoticed";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
            EXPECT_EQ(e.m_lOsError, c.nErrno);
            EXPECT_EQ(e.m_strFileName, path);
        }
        // One call means the failed operation was not tried again. It is counted before Abort,
        // which could add a close of its own.
        EXPECT_EQ(fs.Count(c.call), 1);
        file.Abort();
    }
}

// The file is already open at system level when the lock or the truncation fails, so Open has to
// close the descriptor before it returns FALSE. The count of one close checks that in both halves.
TEST_F(CFileTest, OpenReportsALockThatCannotBeTakenAndATruncationThatFails) {
    const CString path = PathOf("book.sc1");
    WriteFileBytes(path, Bytes({1, 2, 3}));
    {
        FailingFileSystem fs;
        fs.Fail(FailingFileSystem::lock, ENOLCK);
        ExpectOpenFails(path, CFile::modeRead | CFile::shareDenyWrite,
                        CFileException::lockViolation);
        EXPECT_EQ(fs.Count(FailingFileSystem::close), 1);  // no descriptor left behind
    }
    {
        FailingFileSystem fs;
        fs.Fail(FailingFileSystem::ftruncate, EIO);
        ExpectOpenFails(path, CFile::modeCreate | CFile::modeWrite, CFileException::hardIO);
        EXPECT_EQ(fs.Count(FailingFileSystem::close), 1);
    }
}

TEST_F(CFileTest, GetStatusDescribesAPathWithoutOpeningIt) {
    const CString path = PathOf("book.sc1");
    WriteFileBytes(path, Bytes({1, 2, 3, 4}));
    chmod(path.GetString(), 0640);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path, status));
    EXPECT_EQ(status.m_size, 4u);
    // The mask removes the file type bits, which m_mode carries too; the next line checks those.
    EXPECT_EQ(status.m_mode & 07777, 0640u);
    EXPECT_TRUE(S_ISREG(status.m_mode));
    EXPECT_FALSE(status.m_bReadOnly);
    struct stat st;
    stat(path.GetString(), &st);
    // Device and inode together identify a file whatever path leads to it, so they are compared
    // with what stat reports.
    EXPECT_EQ(status.m_dev, st.st_dev);
    EXPECT_EQ(status.m_ino, st.st_ino);

    EXPECT_FALSE(CFile::GetStatus(PathOf("missing.sc1"), status));

    // Whether this process may write decides, not the bits: the superuser may write anything.
    chmod(path.GetString(), 0444);
    ASSERT_TRUE(CFile::GetStatus(path, status));
    // Asks the system the same question instead of expecting TRUE, so the test holds for an
    // ordinary user and for the superuser.
    EXPECT_EQ(status.m_bReadOnly, access(path.GetString(), W_OK) != 0 ? TRUE : FALSE);
}

TEST_F(CFileTest, SetPermissionsChangesTheOpenFile) {
    const CString path = PathOf("book.sc1");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.SetPermissions(0604);
    struct stat st;
    // Looks at the mode through the path while the file is still open, so the change must already
    // be in place without a Close.
    stat(path.GetString(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

// An empty name gives the folder itself: it is synced once and its descriptor closed. The missing
// path must add no second sync, and an exception from it would fail the test.
TEST_F(CFileTest, FlushDirectoryTakesAFolderAndIgnoresEverythingElse) {
    FailingFileSystem fs;
    CFile::FlushDirectory(PathOf(""));
    EXPECT_EQ(fs.Count(FailingFileSystem::fsync), 1);
    EXPECT_EQ(fs.Count(FailingFileSystem::close), 1);
    CFile::FlushDirectory(PathOf("missing"));  // nothing to do, nothing thrown
    EXPECT_EQ(fs.Count(FailingFileSystem::fsync), 1);
}

}  // namespace
