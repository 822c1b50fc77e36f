// A vCard file read a block at a time, or cut into pieces read by several threads, gives
// exactly what it gives read at once, wherever the blocks and pieces end: inside a CR LF,
// before a folded line, in a quoted-printable soft line break, in the byte-order mark, in a
// character whose bytes decide whether the file is UTF-8, before or after damage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "data/PersonFieldTable.h"
#include "framework/base/CodePage.h"
#include "listtools/PeopleFile.h"
#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/ImportChangeText.h"
#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/TextWindow.h"
#include "listtools/exchange/VCardPieces.h"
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

Outcome ReadInPieces(const std::string& bytes, size_t nPiece, unsigned nThreads) {
    const auto fileIsUtf8 = [&] { return PeopleImport::IsUtf8Text(PeopleImport::ReadFrom(bytes)); };
    return OutcomeOf(PeopleImport::ReadVCardInPieces(PeopleImport::ReadFrom(bytes), fileIsUtf8, {},
                                                     nPiece, nThreads));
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
    // Card ends that are no place to cut: the END is a quoted-printable soft break's next line,
    // is followed by a folded line or a byte-order mark, or is no line's start.
    kAnn + "BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:a=\r\nEND:VCARD\r\n" + kAnn,
    kAnn + "END:VCARD\r\n x\r\n" + kAnn,
    kAnn + "\xEF\xBB\xBF" + kAnn,
    "BEGIN:VCARD\r\nFN:x END:VCARD\r\n" + kAnn,
    // Blank lines between cards, and a lowercase end.
    kAnn + "\r\n\r\n" + kAnn + "begin:vcard\r\nfn:Dan\r\nend:vcard\r\n" + kAnn,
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

TEST(VCardBlocksTest, EveryPieceSizeAndNumberOfThreadsGivesWhatTheWholeFileGives) {
    for (const std::string& file : FilesToRead()) {
        SCOPED_TRACE(file.substr(0, 200));
        const Outcome whole = OutcomeOf(PeopleImport::ReadVCard(file));
        for (size_t nPiece = 1; nPiece <= 70; ++nPiece) {
            ASSERT_EQ(ReadInPieces(file, nPiece, 1 + nPiece % 3), whole) << "pieces of " << nPiece;
        }
        ASSERT_EQ(ReadInPieces(file, PeopleImport::kPieceBytes, 0), whole);
    }
}

// Where a file may be cut: after the break of an END line that nothing joins to its
// neighbours, and only once the next line has begun.
TEST(VCardBlocksTest, AFileIsCutOnlyWhereACardEndsForGood) {
    struct Case {
        std::string text;
        size_t nFrom;
        size_t nCut;
    };
    const std::string kEnds = "FN:a\r\nEND:VCARD\r\n";  // 17 bytes
    const Case cases[] = {
        {kEnds + "BEGIN", 0, 17},
        {"FN:a\nEND:VCARD\nB", 0, 15},
        {kEnds + "B" + kEnds + "B", 0, 35},
        {kEnds + "B" + kEnds + "B", 24, 35},
        {kEnds + "B" + kEnds + "B", 25, 0},  // the second end begins before nFrom
        {kEnds, 0, 0},                       // the next line has not begun
        {"FN:a\r\nEND:VCARD\r", 0, 0},       // a CR LF may be coming
        {"FN:a\r\nEND:VCARD", 0, 0},
        {kEnds + " folded", 0, 0},
        {kEnds + "\tfolded", 0, 0},
        {kEnds + "\xEF\xBB\xBF", 0, 0},
        {"NOTE;ENCODING=QUOTED-PRINTABLE:a=\r\nEND:VCARD\r\nB", 0, 0},
        {"NOTE;ENCODING=QUOTED-PRINTABLE:a=\nEND:VCARD\nB", 0, 0},
        {"FN:a END:VCARD\r\nB", 0, 0},
        {"FN:a\r\nEND:VCARDS\r\nB", 0, 0},
        {"END:VCARD\r\nB", 0, 11},
        {kEnds + "B" + "FN:b=\r\nEND:VCARD\r\nB", 0, 17},  // the last end is joined
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PeopleImport::LastCardEnd(c.text, c.nFrom), c.nCut) << c.text;
    }
}

// A file of many pieces read from the disk by several threads: for the version that needs it,
// whether the file is UTF-8 is found by reading it once more from one of them, and the reading
// goes on where it was, whichever the answer.
TEST(VCardBlocksTest, AFileOfManyPiecesGivesTheBookItsBytesGive) {
    const TempFolder folder;
    const People people = RealisticBook(30000);
    const std::string v3 = VCardsOf(people, VCardVersion::V3_0);
    // The last as an old phone writes it: code page 932 without a word of its charset.
    for (const std::string& bytes :
         {VCardsOf(people, VCardVersion::V4_0), v3, std::string(CodePage::FromUtf8(v3).View())}) {
        ASSERT_GT(bytes.size(), 3 * PeopleImport::kPieceBytes);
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
