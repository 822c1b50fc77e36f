// A book written out as vCard 4.0, vCard 3.0 or through the CSV export, and read back as an
// import reads a file: every kind of text the book holds comes back byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "data/CPersonRecord.h"
#include "framework/base/CodePage.h"
#include "listtools/CListExporter.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/PeopleImport.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "view/ZokelViewFixture.h"

namespace {

struct Route {
    const char* pszName;
    PeopleImport::Format format;
};

// Without it GoogleTest prints the parameter's raw bytes, padding included.
void PrintTo(const Route& route, std::ostream* os) {
    *os << route.pszName;
}

class ExchangeRoundTripTest : public ZokelViewFixture, public ::testing::WithParamInterface<Route> {
  protected:
    // The book written the route's way into a file, and the file's bytes.
    std::string WriteFile(const People& people) {
        const CString strPath = m_folder.PathOf(std::string("book.") + GetParam().pszName);
        const std::string name = GetParam().pszName;
        if (name == "csv") {
            m_doc.m_records.DeleteAll();
            for (const PeopleImport::Fields& f : people) {
                m_doc.m_records.Add(new CPersonRecord(f[0], f[1], f[2], f[3], f[4], f[5]));
            }
            m_pView->OnInitialUpdate();
            EXPECT_EQ(CListExporter::Export(List(), strPath), static_cast<int>(people.size()));
        } else {
            const std::string text =
                VCardsOf(people, name == "vcf4" ? VCardVersion::V4_0 : VCardVersion::V3_0);
            WriteFileBytes(strPath, Bytes(text.begin(), text.end()));
        }
        const Bytes bytes = ReadFileBytes(strPath);
        return std::string(bytes.begin(), bytes.end());
    }

    TempFolder m_folder;
};

TEST_P(ExchangeRoundTripTest, EveryKindOfTextComesBackAsItWas) {
    const People book = EveryKindOfText();
    const PeopleImport::Result result = PeopleImport::Read(WriteFile(book));
    EXPECT_EQ(result.format, GetParam().format);
    EXPECT_EQ(result.damage, PeopleImport::Damage::None);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(Readable(result.people), Readable(book));
    EXPECT_EQ(ExactBytes(result.people), ExactBytes(book));
}

TEST_P(ExchangeRoundTripTest, ARealisticBookComesBackAsItWas) {
    const People book = RealisticBook(3000);
    const PeopleImport::Result result = PeopleImport::Read(WriteFile(book));
    EXPECT_EQ(result.damage, PeopleImport::Damage::None);
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(ExactBytes(result.people), ExactBytes(book));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExchangeRoundTripTest,
                         ::testing::Values(Route{"vcf4", PeopleImport::Format::VCard},
                                           Route{"vcf3", PeopleImport::Format::VCard},
                                           Route{"csv", PeopleImport::Format::Csv}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
