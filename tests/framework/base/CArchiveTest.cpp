/*
 * Checks the byte format an archive writes, the forms it accepts when loading, and how it fails.
 * The CArchiveTest cases stay in memory: Store runs a writing lambda and hands back the bytes,
 * which are compared with literal ones or loaded again through a CMemFile. Truncated input goes
 * through ExpectEndOfFile, and LoadStringBeforeSentinel checks where a string read stopped. The
 * on-disk cases add a real path and a file system that can fail, to see what the exceptions carry.
 * A storing archive keeps bytes in its buffer, so Close or Flush has to come before the file's
 * content is looked at.
 */
#include "framework/base/CArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AllocationLimit.h"
#include "ByteHelpers.h"
#include "framework/base/CArchiveException.h"
#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "framework/base/CMemFile.h"
#include "framework/base/CodePage.h"
#include "support/FailingFileSystem.h"
#include "support/TempFolder.h"
#include "support/WholeFile.h"

namespace {

std::vector<BYTE> Store(const std::function<void(CArchive&)>& write, int nBufSize = 4096) {
    CMemFile file;
    CArchive ar(&file, CArchive::store, nBufSize);
    write(ar);
    // Without this the last bytes would still sit in the archive's buffer and be missing from the
    // result.
    ar.Close();
    return file.Bytes();
}

CString ReadString(CArchive& ar) {
    CString text;
    ar >> text;
    return text;
}

// Reads one string and then the one-byte string "Z" that follows it, which proves the first
// read took exactly its own bytes.
CString LoadStringBeforeSentinel(std::vector<BYTE> bytes) {
    bytes.insert(bytes.end(), {0x01, 'Z'});
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    const CString text = ReadString(ar);
    EXPECT_EQ(ReadString(ar), "Z");
    return text;
}

// Passes only if the read throws CArchiveException with the endOfFile cause. A read that returns
// normally is recorded as a failure, and an exception of another type is not caught here, so it
// fails the calling test.
void ExpectEndOfFile(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& read) {
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    try {
        read(ar);
        ADD_FAILURE() << "the archive read past the end of " << Hex(file.Bytes());
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << Hex(file.Bytes());
    }
}

// One person: 山田, 012-345, no mobile, 100-0001, 東京都, no second address line.
const std::vector<BYTE> kWorkedExample = Bytes({
    0x01, 0x00, 0x00, 0x00,                                // one record
    0x04, 0x8E, 0x52, 0x93, 0x63,                          // 山田
    0x07, 0x30, 0x31, 0x32, 0x2D, 0x33, 0x34, 0x35,        // 012-345
    0x00,                                                  // no mobile
    0x08, 0x31, 0x30, 0x30, 0x2D, 0x30, 0x30, 0x30, 0x31,  // 100-0001
    0x06, 0x93, 0x8C, 0x8B, 0x9E, 0x93, 0x73,              // 東京都
    0x00,                                                  // no second address line
});

// The six strings of kWorkedExample in the same order, without the record count. The Japanese ones
// are converted from UTF-8 first, because the archive stores narrow text in the program's code
// page: 山田 has to come out as 8E 52 93 63.
std::vector<CString> WorkedExampleFields() {
    return {CodePage::FromUtf8("山田"),   "012-345", "", "100-0001",
            CodePage::FromUtf8("東京都"), ""};
}

// Reads the count and then exactly six strings, whatever the count says, and drops the values. It
// serves the truncation test, where only the exception matters.
void ReadWorkedExample(CArchive& ar) {
    LONG nRecords = 0;
    ar >> nRecords;
    for (int i = 0; i < 6; ++i) {
        ReadString(ar);
    }
}

TEST(CArchiveTest, TheWorkedExampleIsWrittenByteForByteAndReadBack) {
    const std::vector<BYTE> bytes = Store([](CArchive& ar) {
        ar << LONG{1};
        for (const CString& field : WorkedExampleFields()) {
            ar << field;
        }
    });
    // 4 bytes of count, then 5 + 8 + 1 + 9 + 7 + 1 for the strings, each with its one-byte length.
    // The size is asserted apart from the content, so a lost or extra byte stops the test early.
    ASSERT_EQ(bytes.size(), 35u);
    EXPECT_EQ(Hex(bytes), Hex(kWorkedExample));

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    LONG nRecords = 0;
    ar >> nRecords;
    EXPECT_EQ(nRecords, 1);
    for (const CString& field : WorkedExampleFields()) {
        EXPECT_EQ(Hex(ReadString(ar)), Hex(field));
    }
}

TEST(CArchiveTest, EveryTruncationOfTheWorkedExampleIsTheEndOfFileFailure) {
    // The full 35 bytes are left out because they load without failing. With 0 to 3 bytes the
    // count itself is cut short; with 34 only the last zero length is missing, and that alone must
    // still be an error, not an empty string.
    for (size_t nKept = 0; nKept < kWorkedExample.size(); ++nKept) {
        SCOPED_TRACE(nKept);
        ExpectEndOfFile(std::vector<BYTE>(kWorkedExample.begin(), kWorkedExample.begin() + nKept),
                        ReadWorkedExample);
    }
}

// A length up to 254 takes one byte. From 255 on, FF is followed by two bytes, low byte first: 300
// is 0x012C, so FF 2C 01. The two-byte form ends at 65533, since 65534 would give FF FE FF, the
// marker for wide text; from there FF FF FF and four bytes are used, so 70000, or 0x11170, ends in
// 70 11 01 00.
TEST(CArchiveTest, LengthPrefixesChangeFormAt255And65534) {
    const struct {
        int nLength;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {300, Bytes({0xFF, 0x2C, 0x01})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLength);
        std::string bytes(static_cast<size_t>(c.nLength), '\0');
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Gives values from 0x81 to 0xBC, all outside ASCII, so a conversion of the text on
            // its way through the archive would show.
            bytes[i] = static_cast<char>(0x81 + i % 60);
        }
        const CString text(bytes);
        const std::vector<BYTE> stored = Store([&](CArchive& ar) { ar << text; });

        std::vector<BYTE> expected = c.prefix;
        expected.insert(expected.end(), bytes.begin(), bytes.end());
        // Must stop the test on a mismatch: the next check takes the first prefix.size() bytes of
        // stored and would run past the end of a shorter result.
        ASSERT_EQ(stored.size(), expected.size());
        EXPECT_EQ(Hex(std::vector<BYTE>(stored.begin(), stored.begin() + c.prefix.size())),
                  Hex(c.prefix));
        EXPECT_TRUE(stored == expected);
        EXPECT_TRUE(LoadStringBeforeSentinel(stored) == text);
    }
}

// A length may use a longer prefix than it needs. FF FE FF announces wide text: a count of 16-bit
// units follows, in any of the three length forms, then the units, low byte first, which are
// converted to the code page. 71 5C 30 75 is U+5C71 U+7530 and becomes 8E 52 93 63; é and the
// emoji's surrogate pair each become one question mark. A zero unit ends wide text, yet the units
// after it are still consumed, as the sentinel shows. Narrow text keeps its zero bytes.
TEST(CArchiveTest, TheReaderAcceptsFormsTheWriterNeverProduces) {
    const struct {
        const char* what;
        std::vector<BYTE> bytes;
        std::vector<BYTE> text;
    } cases[] = {
        {"a 3-byte prefix with a small length", Bytes({0xFF, 0x05, 0x00, 'a', 'b', 'c', 'd', 'e'}),
         Bytes({'a', 'b', 'c', 'd', 'e'})},
        {"a 7-byte prefix with a small length",
         Bytes({0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'x', 'y', 'z'}), Bytes({'x', 'y', 'z'})},
        {"wide 山田", Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x71, 0x5C, 0x30, 0x75}),
         Bytes({0x8E, 0x52, 0x93, 0x63})},
        {"wide text ending at a zero unit",
         Bytes({0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x00, 0x00, 0x42, 0x00}), Bytes({'A'})},
        {"wide é", Bytes({0xFF, 0xFE, 0xFF, 0x02, 0xE9, 0x00, 0x41, 0x00}), Bytes({'?', 'A'})},
        {"wide emoji pair", Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x3D, 0xD8, 0x00, 0xDE}), Bytes({'?'})},
        {"wide with a 3-byte count", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0x41, 0x00}),
         Bytes({'A'})},
        {"wide with a 7-byte count",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x41, 0x00}),
         Bytes({'A'})},
        {"wide and empty", Bytes({0xFF, 0xFE, 0xFF, 0x00}), Bytes({})},
        {"narrow text with zero bytes", Bytes({0x03, 0x00, 0x41, 0x00}), Bytes({0x00, 0x41, 0x00})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hex(LoadStringBeforeSentinel(c.bytes)), Hex(c.text)) << c.what;
    }
}

// Each input promises more than it holds or repeats the wide marker. A wide count of 2 needs four
// bytes, so three are too few; a narrow length of 4 followed by three letters fails as well. No
// shortened text may be returned.
TEST(CArchiveTest, BrokenPrefixesAreTheEndOfFileFailure) {
    const struct {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"a second wide marker", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01, 0x41, 0x00})},
        {"the wide marker alone", Bytes({0xFF, 0xFE, 0xFF})},
        {"half a wide unit missing", Bytes({0xFF, 0xFE, 0xFF, 0x02, 0x71, 0x5C, 0x30})},
        {"a 3-byte prefix cut short", Bytes({0xFF, 0x05})},
        {"a 7-byte prefix cut short", Bytes({0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00})},
        {"text one byte short", Bytes({0x04, 'a', 'b', 'c'})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectEndOfFile(c.bytes, [](CArchive& ar) { ReadString(ar); });
    }
}

// The lengths claimed are 0x7FFFFFFF and 0xFFFFFFFF bytes, then 0x7FFFFFFF and 0x8000 wide units,
// with at most four bytes behind them. The reader has to compare the claim with what the file has
// left before it makes room for the text.
TEST(CArchiveTest, AHugeLengthInATinyFileFailsWithoutReservingMemory) {
    const std::vector<BYTE> files[] = {
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c'}),
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'}),
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
        Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x80, 'a', 'b', 'c', 'd'}),
    };
    for (const std::vector<BYTE>& bytes : files) {
        SCOPED_TRACE(Hex(bytes));
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        // Created after the file and the archive, so that only the read is under the limit of 1
        // MiB.
        AllocationLimit limit(1 << 20);
        EXPECT_THROW(ReadString(ar), CArchiveException);
        // Needed beside the exception check: a refused allocation that was caught and turned into
        // a CArchiveException would pass the line above.
        EXPECT_FALSE(limit.Exceeded());
    }
}

// The low byte goes first and nothing pads the fields: 1 + 2 + 4 + 4 bytes make the eleven shown,
// with -2 stored as FE FF FF FF. Three bytes are not enough for a LONG, and that is the same
// end-of-file failure as for a string.
TEST(CArchiveTest, IntegersAreLittleEndian) {
    const std::vector<BYTE> bytes = Store(
        [](CArchive& ar) { ar << BYTE{0xAB} << WORD{0x1234} << LONG{-2} << DWORD{0x89ABCDEF}; });
    EXPECT_EQ(Hex(bytes), "AB 34 12 FE FF FF FF EF CD AB 89");

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    BYTE by = 0;
    WORD w = 0;
    LONG l = 0;
    DWORD dw = 0;
    ar >> by >> w >> l >> dw;
    EXPECT_EQ(by, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(dw, 0x89ABCDEFu);
    ExpectEndOfFile(Bytes({0x01, 0x02, 0x03}), [](CArchive& a) {
        LONG n = 0;
        a >> n;
    });
}

// The same stream of fields in any buffer size: across refills, and longer than the buffer.
TEST(CArchiveTest, AnyBufferSizeGivesTheSameBytesAndTheSameFields) {
    std::vector<CString> fields;
    for (int nLength : {0,  1,  2,   3,   4,   7,    8,    15,   16,   17,   31,
                        32, 33, 100, 254, 255, 4095, 4096, 4097, 9000, 70000}) {
        std::string bytes(static_cast<size_t>(nLength), '\0');
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Stepping by 7 modulo 256 reaches every byte value once a text has 256 bytes, so
            // zeros and FF occur inside the texts and must not be taken for an end or a prefix.
            // Adding the length makes neighbouring fields differ.
            bytes[i] = static_cast<char>((i * 7 + static_cast<size_t>(nLength)) % 256);
        }
        fields.emplace_back(bytes);
    }
    const auto write = [&](CArchive& ar) {
        for (const CString& field : fields) {
            // The length after each text acts as a check mark: if a text took one byte too many or
            // too few, this number comes out wrong.
            ar << field << LONG{static_cast<LONG>(field.GetLength())};
        }
    };
    const std::vector<BYTE> reference = Store(write);

    // With a buffer of 1 to 3 bytes even a single LONG spans several refills. At 100000 the whole
    // stream of 92187 bytes fits at once.
    for (int nBufSize : {1, 2, 3, 5, 64, 4096, 100000}) {
        SCOPED_TRACE(nBufSize);
        EXPECT_TRUE(Store(write, nBufSize) == reference);

        CMemFile file(reference);
        CArchive ar(&file, CArchive::load, nBufSize);
        for (const CString& field : fields) {
            LONG nLength = 0;
            EXPECT_TRUE(ReadString(ar) == field);
            ar >> nLength;
            EXPECT_EQ(nLength, field.GetLength());
        }
        BYTE extra = 0;
        // Read returns 0 at the end, where the extraction operators throw, so this shows that
        // nothing is left over without needing a catch.
        EXPECT_EQ(ar.Read(&extra, 1), 0u);
    }
}

// After 3 of the 4 buffered bytes are taken, the next call has to join the one left over with data
// from later refills: it returns 7 bytes, 4 to 10. Asking for more than is there gives a short
// count, not an exception.
TEST(CArchiveTest, ReadStopsAtTheEndOfTheFile) {
    CMemFile file(Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    CArchive ar(&file, CArchive::load, 4);
    BYTE buffer[20] = {};
    EXPECT_EQ(ar.Read(buffer, 3), 3u);
    EXPECT_EQ(ar.Read(buffer, 20), 7u);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[6], 10);
    EXPECT_EQ(ar.Read(buffer, 20), 0u);
}

TEST(CArchiveTest, LoadingStartsWhereTheFileStands) {
    // The file's own position counts: the length check uses what is left after it.
    CMemFile file(Bytes({0xEE, 0xEE, 0x03, 'a', 'b', 'c'}));
    file.Seek(2, CFile::begin);
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ReadString(ar), "abc");
}

// The three letters and their length wait in the buffer until Flush. Bytes still waiting when an
// archive is destroyed or aborted never reach the file, so its four bytes stay as they were
// through both.
TEST(CArchiveTest, AStoreWritesNothingUntilFlushOrClose) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString("abc");
        EXPECT_TRUE(file.Bytes().empty());
        ar.Flush();
        EXPECT_EQ(Hex(file.Bytes()), "03 61 62 63");
        ar << BYTE{0x01};
        // Destroyed without Close: the buffered byte is dropped.
    }
    EXPECT_EQ(Hex(file.Bytes()), "03 61 62 63");

    CArchive aborted(&file, CArchive::store);
    aborted << BYTE{0x02};
    aborted.Abort();
    EXPECT_EQ(file.Bytes().size(), 4u);
}

class CArchiveOnDiskTest : public ::testing::Test {
  protected:
    // Must stay above m_path, whose initializer uses it: members are initialized in the order of
    // their declaration.
    TempFolder m_folder;
    const CString m_path = m_folder.PathOf("book.sc1");
};

TEST_F(CArchiveOnDiskTest, AShortFileNamesItsPathInTheFailure) {
    // A count of 2, then a string that claims 5 bytes and has one.
    WriteFileBytes(m_path, Bytes({0x02, 0x00, 0x00, 0x00, 0x05, 'a'}));
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeRead | CFile::shareDenyWrite));
    CArchive ar(&file, CArchive::load);
    LONG nRecords = 0;
    ar >> nRecords;
    try {
        ReadString(ar);
        ADD_FAILURE() << "a 5-byte text was read from one byte";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e.m_strFileName, m_path);
    }
}

TEST_F(CArchiveOnDiskTest, AFullDiskIsReportedWhenTheBufferIsPassedOn) {
    const struct {
        const char* what;
        std::function<void(CArchive&)> act;
    } cases[] = {
        {"Close", [](CArchive& ar) { ar.Close(); }},
        {"Flush", [](CArchive& ar) { ar.Flush(); }},
        {"a text longer than the buffer",
         [](CArchive& ar) { ar << CString(std::string(9000, 'x')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingFileSystem fs;
        fs.Fail(FailingFileSystem::write, ENOSPC);
        CFile file;
        ASSERT_TRUE(
            file.Open(m_path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
        CArchive ar(&file, CArchive::store);
        // These 8 bytes only go into the buffer, so the failing write is not reached yet. If it
        // were, the exception would be thrown outside the try block below.
        ar << LONG{1} << CString("abc");
        try {
            c.act(ar);
            ADD_FAILURE() << "the full disk went unnoticed";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::diskFull);
            EXPECT_EQ(e.m_lOsError, ENOSPC);
            EXPECT_EQ(e.m_strFileName, m_path);
        }
        // The disk is still set to fail, so both are given up instead of closed. The archive goes
        // first because it works on the file.
        ar.Abort();
        file.Abort();
    }
}

TEST_F(CArchiveOnDiskTest, ABookSurvivesShortTransfersOfTheSystem) {
    FailingFileSystem fs;
    // Far less than the 5000-byte field, so writing and reading both have to carry on after a
    // partial transfer.
    fs.LimitTransfers(7);
    const CString longField(std::string(5000, 'y'));
    {
        CFile file;
        ASSERT_TRUE(
            file.Open(m_path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive));
        CArchive ar(&file, CArchive::store);
        ar << LONG{2} << longField << CString("abc");
        // The archive is closed before its file, since it still has buffered bytes to hand over.
        // Closing the file then ends the exclusive hold before the file is opened for reading.
        ar.Close();
        file.Close();
    }
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeRead | CFile::shareDenyWrite));
    CArchive ar(&file, CArchive::load);
    LONG nRecords = 0;
    ar >> nRecords;
    EXPECT_EQ(nRecords, 2);
    EXPECT_TRUE(ReadString(ar) == longField);
    EXPECT_EQ(ReadString(ar), "abc");
}

}  // namespace
