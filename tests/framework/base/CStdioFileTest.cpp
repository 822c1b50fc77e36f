// A buffered file as its writers use it: pieces of every size, in any order, reach the disk as
// the same bytes, in as few system writes as the buffer allows, and what could not be sent is
// reported once and not sent again.
#include "framework/base/CStdioFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/CFileException.h"
#include "support/FailingFileSystem.h"
#include "support/TempFolder.h"
#include "support/WholeFile.h"

namespace {

constexpr UINT kWriteFlags = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary;
constexpr UINT kBuffer = CStdioFile::kBufferBytes;

// Bytes that show where each one belongs.
std::string Pattern(size_t nCount, size_t nFrom) {
    std::string bytes(nCount, '\0');
    for (size_t i = 0; i < nCount; ++i) {
        bytes[i] = static_cast<char>((nFrom + i) * 131 % 251);
    }
    return bytes;
}

// Writes pieces of the given sizes, one after another; returns the bytes written.
std::string WritePieces(CStdioFile& file, const std::vector<size_t>& sizes) {
    std::string written;
    for (const size_t nSize : sizes) {
        const std::string piece = Pattern(nSize, written.size());
        file.Write(piece.data(), static_cast<UINT>(piece.size()));
        written += piece;
    }
    return written;
}

class CStdioFileTest : public ::testing::Test {
  protected:
    std::string OnDisk() const {
        const std::vector<BYTE> onDisk = ReadFileBytes(m_path);
        return std::string(onDisk.begin(), onDisk.end());
    }

    // Writes pieces of the given sizes, one after another, and closes the file; returns what
    // reached the disk next to what was written.
    std::pair<std::string, std::string> WriteInPieces(const std::vector<size_t>& sizes) {
        CStdioFile file;
        EXPECT_TRUE(file.Open(m_path, kWriteFlags));
        const std::string written = WritePieces(file, sizes);
        file.Close();
        return {OnDisk(), written};
    }

    TempFolder m_folder;
    const CString m_path = m_folder.PathOf("out.bin");
};

TEST_F(CStdioFileTest, PiecesOfEverySizeReachTheDiskInTheirOrder) {
    const std::vector<std::vector<size_t>> pieceRuns = {
        {},
        {0, 1, 0},
        {kBuffer - 1, 1, 1},            // fills the buffer exactly, then starts the next
        {kBuffer - 1, 2},               // one that does not fit beside the rest
        {3, kBuffer},                   // a whole buffer's worth goes past it
        {kBuffer + 5, 7, 3 * kBuffer},  // larger ones after and between small ones
        {40, 75, 60, 1000, 12, kBuffer / 2, kBuffer / 2 + 1},
    };
    for (const std::vector<size_t>& sizes : pieceRuns) {
        const auto [onDisk, written] = WriteInPieces(sizes);
        ASSERT_EQ(onDisk.size(), written.size()) << "pieces: " << sizes.size();
        EXPECT_TRUE(onDisk == written) << "pieces: " << sizes.size();
    }
}

TEST_F(CStdioFileTest, SmallPiecesAreSentABufferAtATime) {
    FailingFileSystem fileSystem;
    std::vector<size_t> lines(20000, 75);  // 1.5 MB of lines

    WriteInPieces(lines);

    EXPECT_EQ(fileSystem.Count(FailingFileSystem::write),
              static_cast<int>((20000 * 75 + kBuffer - 1) / kBuffer));
}

TEST_F(CStdioFileTest, APieceThatFillsTheBufferGoesOutAtOnceInOneWrite) {
    struct FillCase {
        const char* pszStory;
        std::vector<size_t> sizes;
        int nWritesBeforeClose;
        int nWritesInAll;
    };
    const FillCase cases[] = {
        {"a whole buffer's worth into an empty buffer", {kBuffer}, 1, 1},
        {"the last byte of the buffer", {kBuffer - 1, 1}, 1, 1},
        {"halves that pair up", {kBuffer / 2, kBuffer / 2, kBuffer / 2, kBuffer / 2}, 2, 2},
        {"a full buffer, then one byte held", {1, kBuffer - 1, 1}, 1, 2},
        {"one byte too many is held", {kBuffer - 1, 2}, 1, 2},
        {"a whole buffer's worth beside a few bytes", {3, kBuffer}, 2, 2},
    };
    for (const FillCase& c : cases) {
        FailingFileSystem fileSystem;
        CStdioFile file;
        ASSERT_TRUE(file.Open(m_path, kWriteFlags));
        const std::string written = WritePieces(file, c.sizes);
        EXPECT_EQ(fileSystem.Count(FailingFileSystem::write), c.nWritesBeforeClose) << c.pszStory;
        file.Close();
        EXPECT_EQ(fileSystem.Count(FailingFileSystem::write), c.nWritesInAll) << c.pszStory;
        EXPECT_TRUE(OnDisk() == written) << c.pszStory;
    }
}

TEST_F(CStdioFileTest, AFailedSendIsReportedOnceAndTheBytesAreNotSentAgain) {
    FailingFileSystem fileSystem;
    CStdioFile file;
    ASSERT_TRUE(file.Open(m_path, kWriteFlags));
    const std::string bytes = Pattern(kBuffer - 10, 0);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    fileSystem.Fail(FailingFileSystem::write, ENOSPC);

    EXPECT_THROW(file.Write(bytes.data(), 20), CFileException) << "the full buffer goes out";
    const int nWrites = fileSystem.Count(FailingFileSystem::write);
    EXPECT_NO_THROW(file.Close()) << "nothing is left to send";
    EXPECT_EQ(fileSystem.Count(FailingFileSystem::write), nWrites);
}

TEST_F(CStdioFileTest, AbortDropsWhatWasNotSent) {
    CStdioFile file;
    ASSERT_TRUE(file.Open(m_path, kWriteFlags));
    file.Write("sent", 4);
    file.Flush();
    file.Write("dropped", 7);

    file.Abort();

    EXPECT_EQ(ReadFileBytes(m_path), (std::vector<BYTE>{'s', 'e', 'n', 't'}));
}

}  // namespace
