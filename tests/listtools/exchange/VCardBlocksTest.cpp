// A vCard file read a block at a time gives exactly what it gives read at once, wherever the
// blocks end: inside a CR LF, before a folded line, in a quoted-printable soft line break, in
// the byte-order mark, in a character whose bytes decide whether the file is UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "data/PersonFieldTable.h"
#include "listtools/PeopleFile.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/ImportChangeText.h"
#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/TextWindow.h"
#include "support/TempFolder.h"
#include "support/WholeFile.h"

namespace {

using namespace std::string_literals;  // texts with zero bytes inside

// What a result says, in a form that compares exactly and prints readably.
struct Outcome {
    std::vector<std::array<std::string, 6>> people;
    std::vector<std::string> changes;
    std::string damage;

    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const PeopleImport::Result& result) {
    Outcome outcome{ExactBytes(result.people), {}, ImportChangeText::EnglishDamage(result)};
    for (const PeopleImport::Change& change : result.changes) {
        outcome.changes.push_back(ImportChangeText::English(change));
    }
    return outcome;
}

Outcome ReadInBlocks(const std::string& bytes, size_t nBlock) {
    const auto fileIsUtf8 = [&] {
        return PeopleImport::IsUtf8Text(PeopleImport::ReadFrom(bytes), nBlock);
    };
    return OutcomeOf(
        PeopleImport::ReadVCard(PeopleImport::ReadFrom(bytes), fileIsUtf8, {}, nBlock));
}

const std::string kAnn = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL:1\r\nEND:VCARD\r\n";

// Files whose lines end and go on in every way a reader must not lose at a block's end.
const std::vector<std::string> kTrickyFiles = {
    "BEGIN:VCARD\rVERSION:3.0\rFN:Ann\rTEL:1\rEND:VCARD\rBEGIN:VCARD\rFN:Bob\rEND:VCARD\r",
    "BEGIN:VCARD\nVERSION:4.0\nFN:An\n n\n\tna\nTEL;TYPE=cell:090\n -1\nEND:VCARD\n",
    "\xEF\xBB\xBF"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\xE5\xB1\xB1\xE7\x94\xB0\r\nEND:VCARD\r\n",
    // Quoted-printable soft line breaks, folded and not, one at the very end of the file.
    "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E5=B1=\r\n=B1=\r\n"
    " =E7=94=B0\r\nADR;ENCODING=QUOTED-PRINTABLE:;;a=\r\nb;c;;;123=\r\n4567;\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:x=",
    // Code page 932 without a charset: the last line makes the file no UTF-8.
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\xE5\xB1\xB1\r\nEND:VCARD\r\n" + kAnn +
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\x8E\x52\x93\x63\r\nEND:VCARD\r\n",
    // Damage found at a block's end or beyond it.
    kAnn + "BEGIN:VCARD\r\nFN:B\x00\x01ob\r\nEND:VCARD\r\n"s + kAnn,
    kAnn + "\r\x00"s,
    kAnn + "BEGIN:VCARD\r\nFN:Cid\r\n",
    kAnn + "hello\r\n" + kAnn,
};

std::vector<std::string> FilesToRead() {
    std::vector<std::string> files = kTrickyFiles;
    for (const auto& entry :
         std::filesystem::directory_iterator(ZOKEL_TEST_DATA_DIR "/exchange/vcard")) {
        const std::vector<BYTE> bytes = ReadFileBytes(CString(entry.path().c_str()));
        files.emplace_back(bytes.begin(), bytes.end());
    }
    return files;
}

TEST(VCardBlocksTest, EveryBlockSizeGivesWhatTheWholeFileGives) {
    for (const std::string& file : FilesToRead()) {
        SCOPED_TRACE(file.substr(0, 200));
        const Outcome whole = OutcomeOf(PeopleImport::ReadVCard(file));
        ASSERT_FALSE(whole.people.empty() && whole.damage.empty());
        for (size_t nBlock = 1; nBlock <= 70; ++nBlock) {
            ASSERT_EQ(ReadInBlocks(file, nBlock), whole) << "blocks of " << nBlock;
        }
    }
}

// A file of many blocks read from the disk: for the version that needs it, whether the file
// is UTF-8 is found by reading it once more, and the reading goes on where it was.
TEST(VCardBlocksTest, AFileOfManyBlocksGivesTheBookItsBytesGive) {
    const TempFolder folder;
    const People people = RealisticBook(4000);
    for (const VCardVersion version : {VCardVersion::V4_0, VCardVersion::V3_0}) {
        const std::string bytes = VCardsOf(people, version);
        ASSERT_GT(bytes.size(), 3 * PeopleImport::kBlockBytes);
        const CString strPath = folder.PathOf("book.vcf");
        WriteFileBytes(strPath, std::vector<BYTE>(bytes.begin(), bytes.end()));
        CPersonArray records;
        const PeopleImport::Result result = PeopleFile::Read(strPath, records);
        People read;
        for (int i = 0; i < records.GetSize(); ++i) {
            read.push_back(TextsOf(*records.GetRecord(i)));
        }
        records.DeleteAll();
        EXPECT_EQ(result.nPeople, people.size());
        EXPECT_EQ(ExactBytes(read), ExactBytes(people));
        EXPECT_EQ(OutcomeOf(result).changes, OutcomeOf(PeopleImport::Read(bytes)).changes);
    }
}

}  // namespace
