// What an address book file holds, and what the program makes of good, odd and damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/AllocationLimit.h"
#include "support/LastOf.h"
#include "support/ZokelAppTest.h"

namespace {

const char* const kUnexpectedFormat = "予期しないﾌｧｲﾙ形式です。";

// One record: 山田, 012-345, no mobile, 100-0001, 東京都, no address 2.
const Bytes kWorkedExample =
    Hex("01 00 00 00"
        "04 8E 52 93 63"
        "07 30 31 32 2D 33 34 35"
        "00"
        "08 31 30 30 2D 30 30 30 31"
        "06 93 8C 8B 9E 93 73"
        "00");
// The same record as text: 山田 is the four bytes 8E 52 93 63 in kWorkedExample, after their length
// 04.
const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};

// Drives the application as a user would. Picked file names and message box answers are queued on
// m_toolkit before the call that asks for them.
class ZokelDocFileTest : public ZokelAppTest {
  protected:
    // The user saves under a new name through the save dialog.
    void SaveAs(const CString& strPath) {
        m_toolkit.PickFile(strPath);
        Doc().OnFileSaveAs();
    }

    // A book with a record and a file behind it, so that a later failure shows what it clears.
    void OpenSomeBook() {
        StartAfresh();
        m_app->OpenDocumentFile(WriteFile("some.sc1", kWorkedExample));
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_EQ(Records().size(), 1u);
    }

    // The empty path and the default title tell this state from a file that opened without
    // records, which keeps its own name and path.
    void ExpectNewUntitledBook() {
        EXPECT_TRUE(Records().empty());
        EXPECT_TRUE(Path().IsEmpty());
        EXPECT_EQ(Title(), "無題");
        EXPECT_FALSE(Doc().IsModified());
    }
};

TEST_F(ZokelDocFileTest, AnEmptyBookIsSavedAsFourZeroBytesAndOpensEmptyAgain) {
    const CString strPath = PathOf("empty.sc1");
    SaveAs(strPath);

    // The file is only the record count, a four-byte 0.
    EXPECT_EQ(ReadFileBytes(strPath), Hex("00 00 00 00"));

    // Starts a new book, so that the title checked below can come only from opening the file.
    m_app->OnFileNew();
    m_app->OpenDocumentFile(strPath);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(Title(), "empty.sc1");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ZokelDocFileTest, TheWorkedExampleIsWrittenByteForByteAndReadBack) {
    Register(kYamada);
    const CString strPath = PathOf("yamada.sc1");
    SaveAs(strPath);

    EXPECT_EQ(ReadFileBytes(strPath), kWorkedExample);
    // 4 bytes of count, then 5 + 8 + 1 + 9 + 7 + 1 for the six strings with their length bytes.
    EXPECT_EQ(ReadFileBytes(strPath).size(), 35u);

    m_app->OnFileNew();
    m_app->OpenDocumentFile(strPath);
    EXPECT_EQ(Records(), std::vector<PersonFields>{kYamada});
}

TEST_F(ZokelDocFileTest, FilesWithoutRecordsOpenAsEmptyBooksWithoutAMessage) {
    struct Case {
        const char* pszName;
        Bytes bytes;
    };
    // The count is a signed little-endian number: FF FF FF FF is -1 and 00 00 00 80 is
    // -2147483648, and both mean no records. A file of no bytes at all also opens as an empty
    // book, while one to three bytes, a count cut short, are reported as damage in the next test.
    const Case cases[] = {
        {"zero.sc1", Hex("00 00 00 00")},
        {"minus-one.sc1", Hex("FF FF FF FF 12 34 56")},  // nothing after a negative count is read
        {"most-negative.sc1", Hex("00 00 00 80 FF")},
        {"zero-bytes.sc1", Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        OpenSomeBook();

        m_app->OpenDocumentFile(WriteFile(c.pszName, c.bytes));

        EXPECT_TRUE(Records().empty()) << "the records held before are gone";
        EXPECT_EQ(Title(), c.pszName);
        EXPECT_EQ(Path(), PathOf(c.pszName));
        EXPECT_FALSE(Doc().IsModified());
    }
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ZokelDocFileTest, ADamagedFileIsReportedAndLeavesANewUntitledBook) {
    struct Case {
        const char* pszName;
        Bytes bytes;
    };
    // Each file promises more than it holds. In cut-in-a-string a length of 5 is followed by two
    // bytes; in cut-in-a-prefix FF announces a two-byte length but only one byte follows. In
    // huge-length the prefix FF, FF FF, FF FF FF 7F claims 2147483647 bytes and one is there.
    const Case cases[] = {
        {"one-byte.sc1", Hex("01")},
        {"two-bytes.sc1", Hex("01 00")},
        {"three-bytes.sc1", Hex("01 00 00")},
        {"count-two-one-record.sc1",
         Concat({Hex("02 00 00 00"), Bytes(kWorkedExample.begin() + 4, kWorkedExample.end())})},
        {"cut-in-a-string.sc1", Hex("01 00 00 00 05 41 42")},
        {"cut-in-a-prefix.sc1", Hex("01 00 00 00 FF 05")},
        {"huge-length.sc1", Hex("01 00 00 00 FF FF FF FF FF FF 7F 41")},
        {"huge-count.sc1",
         Concat({Hex("FF FF FF 7F"), Bytes(kWorkedExample.begin() + 4, kWorkedExample.end())})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        OpenSomeBook();
        const CString strPath = WriteFile(c.pszName, c.bytes);
        // Counted after OpenSomeBook, so that only the effect of the damaged file is measured.
        const size_t nRecentBefore = m_app->m_recentFiles.size();
        const size_t nShownBefore = MessageTexts().size();
        m_toolkit.AnswerMessageBox(IDOK);

        m_app->OpenDocumentFile(strPath);

        ASSERT_EQ(MessageTexts().size(), nShownBefore + 1);
        EXPECT_EQ(LastOf(MessageTexts()), kUnexpectedFormat);
        ExpectNewUntitledBook();
        EXPECT_EQ(m_app->m_recentFiles.size(), nRecentBefore) << "a damaged file is not recent";
    }
}

TEST_F(ZokelDocFileTest, ACountTheFileCannotHoldReservesNoMemoryForIt) {
    const CString strPath = WriteFile(
        "huge-count.sc1",
        Concat({Hex("FF FF FF 7F"), Bytes(kWorkedExample.begin() + 4, kWorkedExample.end())}));
    m_toolkit.AnswerMessageBox(IDOK);
    // 1 MiB, set up after the file is written so that it covers just the open. That is ample for a
    // 35-byte file but far too little for room for the 2147483647 records its count claims.
    const AllocationLimit limit(1 << 20);

    m_app->OpenDocumentFile(strPath);

    EXPECT_FALSE(limit.Exceeded());
    EXPECT_EQ(OnlyMessage(), kUnexpectedFormat);
}

TEST_F(ZokelDocFileTest, BytesAfterTheLastRecordAreIgnoredAndNotWrittenBack) {
    m_app->OpenDocumentFile(WriteFile("tail.sc1", Concat({kWorkedExample, Hex("DE AD BE EF")})));
    EXPECT_EQ(Records(), std::vector<PersonFields>{kYamada});
    EXPECT_TRUE(MessageTexts().empty());

    const CString strCopy = PathOf("copy.sc1");
    // 39 bytes were opened and 35 are written, because the save works from the records and not
    // from the bytes of the opened file.
    SaveAs(strCopy);

    EXPECT_EQ(ReadFileBytes(strCopy), kWorkedExample);
}

TEST_F(ZokelDocFileTest, StringsInTheLongerFormsAreWrittenBackInTheShortestForm) {
    struct Case {
        const char* pszForm;
        Bytes name;  // the name as the file holds it
        Bytes written;
    };
    // FF puts the length in the next two bytes, so 05 00 is 5; FF FF FF puts it in the four after
    // that, so 02 00 00 00 is 2. FF FE FF marks wide text, whose 02 counts UTF-16 units and not
    // bytes: 71 5C 30 75 is 山田, written back as four bytes of Japanese multibyte text.
    const Case cases[] = {
        {"3-byte prefix for 5 bytes", Hex("FF 05 00 41 42 43 44 45"), Hex("05 41 42 43 44 45")},
        {"7-byte prefix for 2 bytes", Hex("FF FF FF 02 00 00 00 41 42"), Hex("02 41 42")},
        {"wide", Hex("FF FE FF 02 71 5C 30 75"), Hex("04 8E 52 93 63")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszForm);
        // The other five fields, all empty, so that input and output differ only in the name.
        const Bytes rest = Hex("00 00 00 00 00");
        const CString strPath = WriteFile("form.sc1", Concat({Hex("01 00 00 00"), c.name, rest}));
        m_app->OpenDocumentFile(strPath);
        ASSERT_EQ(Records().size(), 1u);

        SaveAs(PathOf("written.sc1"));

        EXPECT_EQ(ReadFileBytes(PathOf("written.sc1")),
                  Concat({Hex("01 00 00 00"), c.written, rest}));
    }
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ZokelDocFileTest, FieldLengthsAtThePrefixBoundariesAreWrittenWithTheRightPrefix) {
    struct Case {
        int nLength;
        Bytes prefix;
    };
    // One byte holds lengths up to 254, since FF announces the longer form; 255 therefore takes
    // three bytes. The two-byte length stops at 65533: 65534 would be written FF FE FF, the mark
    // of wide text, so it moves on to the seven-byte form.
    const Case cases[] = {
        {254, Hex("FE")},
        {255, Hex("FF FF 00")},
        {300, Hex("FF 2C 01")},
        {65533, Hex("FF FD FF")},
        {65534, Hex("FF FF FF FE FF 00 00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLength);
        // The previous case leaves its record in the open book, and the expected bytes have a
        // count of 1.
        m_app->OnFileNew();
        const std::string strName(static_cast<size_t>(c.nLength), 'x');
        Register({strName, "", "", "", "", ""});
        const CString strPath = PathOf("long.sc1");

        SaveAs(strPath);

        const Bytes expected =
            Concat({Hex("01 00 00 00"), c.prefix, Bytes(strName.begin(), strName.end()),
                    Hex("00 00 00 00 00")});
        EXPECT_EQ(ReadFileBytes(strPath), expected);
        m_app->OnFileNew();
        // Reading the file back shows that the reader takes each prefix for the same length the
        // writer meant.
        m_app->OpenDocumentFile(strPath);
        ASSERT_EQ(Records().size(), 1u);
        EXPECT_EQ(Records()[0][0], strName);
    }
}

}  // namespace
