/*
 * Checks that a record is stored as its six strings back to back, and that loading those bytes
 * gives the same strings. Store makes the bytes through an archive over a memory file; a second,
 * loading archive then reads them into a new record.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/CPersonRecord.h"
#include "framework/base/CArchive.h"
#include "framework/base/CMemFile.h"
#include "support/Cp932.h"
#include "support/FileBytes.h"
#include "support/PersonFields.h"

namespace {

Bytes Store(CPersonRecord& record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    // Closed first, so that whatever the archive still buffers reaches the file before its bytes
    // are taken.
    ar.Close();
    return file.Bytes();
}

TEST(PersonRecordTest, ANewRecordHasSixEmptyFields) {
    CPersonRecord record;

    EXPECT_EQ(FieldsOf(record), (PersonFields{"", "", "", "", "", ""}));
    // An empty string is just its length byte, 00.
    EXPECT_EQ(Store(record), Hex("00 00 00 00 00 00"));
}

TEST(PersonRecordTest, TheSixFieldsAreStoredInFileOrderAndReadBackUnchanged) {
    const PersonFields cases[] = {
        {"山田", "012-345", "", "100-0001", "東京都", ""},
        {"name", "tel", "mobile", "zip", "address1", "address2"},
        {"", "", "", "", "", "最後だけ"},
        {std::string("a\0b", 3), " lead", "trail ", "表", "ｶﾅ", "①"},
    };
    for (const PersonFields& fields : cases) {
        SCOPED_TRACE(fields[0]);
        const auto pRecord = MakeRecord(fields);

        const Bytes stored = Store(*pRecord);

        EXPECT_EQ(stored, Concat({Field(fields[0]), Field(fields[1]), Field(fields[2]),
                                  Field(fields[3]), Field(fields[4]), Field(fields[5])}));
        CMemFile file(stored);
        CArchive ar(&file, CArchive::load);
        CPersonRecord loaded;
        loaded.Serialize(ar);
        EXPECT_EQ(FieldsOf(loaded), fields);
    }
}

}  // namespace
