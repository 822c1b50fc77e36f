/*
 * Checks that a file held in memory reads, writes and seeks by the rules of a disk file, in one
 * run of calls where each step starts from the position the last one left.
 */
#include "framework/base/CMemFile.h"

#include <gtest/gtest.h>

#include "ByteHelpers.h"
#include "framework/base/CFileException.h"

namespace {

TEST(CMemFileTest, ReadsWritesAndSeeksInMemory) {
    CMemFile file(Bytes({1, 2, 3, 4}));
    BYTE buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(file.Read(buffer, 8), 1u);  // fewer only at the end
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(file.Read(buffer, 8), 0u);

    EXPECT_EQ(file.Seek(1, CFile::begin), 1u);
    file.Write("\x09\x09", 2);  // overwrites in place
    EXPECT_EQ(file.Bytes(), Bytes({1, 9, 9, 4}));
    EXPECT_EQ(file.Seek(2, CFile::end), 6u);
    file.Write("\x07", 1);  // past the end: the gap holds zero bytes
    EXPECT_EQ(file.Bytes(), Bytes({1, 9, 9, 4, 0, 0, 7}));
    EXPECT_EQ(file.Seek(-3, CFile::current), 4u);
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_EQ(file.GetLength(), 7u);
    // Five back from position 4 would be -1, before the start.
    EXPECT_THROW(file.Seek(-5, CFile::current), CFileException);
}

TEST(CMemFileTest, HasNothingToOpen) {
    CMemFile file;
    CFileException error;
    // Refused through the return value and the error object, without an exception.
    EXPECT_FALSE(file.Open("/tmp/anything", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::genericException);
}

}  // namespace
