// The address table on its own, as any caller hands it a book: page n shows the records of its
// slice of the array, the stamp and page count it was given, and nothing of a view or a job.
#include "print/AddressTablePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CPersonArray.h"
#include "framework/ui/print/CDC.h"
#include "print/PrintTest.h"
#include "support/PersonFields.h"
#include "toolkit/headless/RecordingSurface.h"

namespace {

struct SliceCase {
    int nRecords;
    int nRowsPerPage;
    int nPage;
    std::vector<std::string> names;
    int nLastRule;  // where the columns' rules end
};

TEST(AddressTablePage, EachPageShowsItsOwnSliceOfTheRecordsAndTheStampItWasGiven) {
    const SliceCase cases[] = {
        {7, 3, 1, {"人0", "人1", "人2"}, 610},
        {7, 3, 2, {"人3", "人4", "人5"}, 610},
        {7, 3, 3, {"人6"}, 410},
        // A page past the last has the head and the headings over an empty table.
        {7, 3, 4, {}, 300},
        {30, 24, 2, {"人24", "人25", "人26", "人27", "人28", "人29"}, 910},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nRecords) + " records, " + std::to_string(c.nRowsPerPage) +
                     " a page, page " + std::to_string(c.nPage));
        CPersonArray records;
        for (int i = 0; i < c.nRecords; ++i) {
            AddRecord(records, {"人" + std::to_string(i), "", "", "", "", ""});
        }
        const CString strDate("1999/12/31");
        const CString strTime("23:59:58");
        const AddressTablePage page(records, c.nRowsPerPage, 9, strDate, strTime);
        DEVMODE mode;
        mode.dmOrientation = DMORIENT_LANDSCAPE;
        RecordingSurface surface(mode);
        CDC dc(surface, TRUE);

        page.Draw(dc, c.nPage);

        const RecordedPage& drawn = surface.GetPage();
        EXPECT_EQ(Names(drawn), c.names);
        EXPECT_EQ(TextsAt(drawn, 70),
                  (std::vector<std::string>{"作成日", "1999/12/31", "作成時間", "23:59:58"}));
        EXPECT_EQ(Footer(drawn), "ページ " + std::to_string(c.nPage) + " / 9");
        const std::vector<RecordedLine> rules = VerticalRules(drawn);
        ASSERT_EQ(rules.size(), 7u);
        EXPECT_EQ(rules.front().y2, c.nLastRule);
        records.DeleteAll();
    }
}

}  // namespace
