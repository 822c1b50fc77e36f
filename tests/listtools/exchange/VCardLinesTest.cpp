// How the vCard reader takes lines apart where writers differ: folds, quoted-printable soft
// line breaks, and parameters in quotes that hold colons, semicolons and words of their own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "listtools/exchange/ExchangeBooks.h"
#include "listtools/exchange/PeopleImport.h"

namespace {

struct LinesCase {
    const char* pszWhat;
    std::string lines;  // between BEGIN:VCARD and END:VCARD
    PersonFields person;
};

// Without it GoogleTest prints the parameter's raw bytes, padding included.
void PrintTo(const LinesCase& lines, std::ostream* os) {
    *os << lines.pszWhat;
}

const LinesCase kCases[] = {
    {"foldAfterAnEqualsSignOfPlainText",
     "VERSION:4.0\r\nFN:n\r\nADR;LABEL=\"x ENCODING=QUOTED-PRINTABLE: y\":;;a=\r\n b;;;;;\r\n",
     {"n", "", "", "", "a=b", ""}},
    {"quotedParameterWithColonAndSemicolon",
     "VERSION:4.0\r\nFN:n\r\nTEL;TYPE=\"cell\";X-NOTE=\"a:b;c\":090-1\r\n",
     {"n", "", "090-1", "", "", ""}},
    {"softLineBreaksOfQuotedPrintable",
     "VERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:a=\r\n=3Db=\r\n c\r\n",
     {"a=b c", "", "", "", "", ""}},
    {"foldedSoftLineBreak",
     "VERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:=E5=B1=\r\n =B1\r\n",
     {"山", "", "", "", "", ""}},
    {"backslashBeforeADecodedLineBreak",
     "VERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:a\\=0Ab\\=0D=0Ac\r\n",
     {"a\\\r\nb\\\r\nc", "", "", "", "", ""}},
    {"lineFeedsOnlyAndLowerCase",
     "version:3.0\nfn:n\ntel;type=cell:1\n",
     {"n", "", "1", "", "", ""}},
};

class VCardLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(VCardLinesTest, GiveTheValuesTheWriterMeant) {
    const LinesCase& c = GetParam();
    const PeopleImport::Result result =
        PeopleImport::Read("BEGIN:VCARD\r\n" + c.lines + "END:VCARD\r\n");
    EXPECT_EQ(result.damage, PeopleImport::Damage::None) << "line " << result.nLine;
    EXPECT_EQ(Readable(result.people), std::vector<PersonFields>{c.person});
}

INSTANTIATE_TEST_SUITE_P(Forms, VCardLinesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.pszWhat); });

}  // namespace
