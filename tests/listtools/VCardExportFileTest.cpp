// The vCard file as the export makes it: cards are held back and written in blocks, so the
// file must still come out whole when there is nothing, or less than a block, to write.
#include <gtest/gtest.h>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "listtools/CVCardExportFile.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

TEST(VCardExportFileTest, NoRecordsOrFewerThanABlockGiveTheWholeFile) {
    TempFolder folder;
    for (const int nRecords : {0, 1, 3}) {
        SCOPED_TRACE(nRecords);
        CPersonArray records;
        const People people = RealisticBook(nRecords);
        for (const PeopleImport::Fields& f : people) {
            records.Add(new CPersonRecord(f[0], f[1], f[2], f[3], f[4], f[5]));
        }
        const CString strPath = folder.PathOf("book.vcf");
        EXPECT_EQ(CVCardExportFile::Export(records, strPath, VCardVersion::V4_0), nRecords);
        const std::string cards = VCardsOf(people, VCardVersion::V4_0);
        EXPECT_EQ(ReadFileBytes(strPath), Bytes(cards.begin(), cards.end()));
        records.DeleteAll();
    }
}

}  // namespace
