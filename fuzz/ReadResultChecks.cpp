/*
 * Checks an import's result for the fuzz targets and ends the process through std::abort at the
 * first broken rule, which a fuzzer records as a crash.
 */
#include "ReadResultChecks.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/base/CodePage.h"

namespace {

void Require(bool bHolds) {
    if (!bHolds) {
        std::abort();
    }
}

bool IsControl(char ch) {
    // Without the cast, where char is signed, code page 932 bytes from 0x80 up would be negative
    // and count as controls.
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 && ch != '\t' && ch != '\r' && ch != '\n') || byte == 0x7F;
}

}  // namespace

void CheckReadResult(std::string_view bytes, const PeopleImport::Result& result) {
    for (const PeopleImport::Fields& fields : result.people) {
        for (const CString& field : fields) {
            const std::string_view text = field.View();
            Require(text.size() <= PeopleImport::kLongestText);
            Require(std::none_of(text.begin(), text.end(), IsControl));
            // EF BF BD is U+FFFD, the replacement character, in UTF-8: finding it means some bytes
            // of the field had no conversion.
            Require(CodePage::ToUtf8(field).find("\xEF\xBF\xBD") == std::string::npos);
        }
    }
    for (const PeopleImport::Change& change : result.changes) {
        // Records count from 1, so nRecord 1 names people[0]; this range test must come before the
        // indexing below.
        Require(change.nRecord >= 1 && static_cast<size_t>(change.nRecord) <= result.people.size());
        Require(change.strName == result.people[static_cast<size_t>(change.nRecord - 1)][0]);
    }
    // An upper bound for any line ending: "a\r\nb" gives 3, though it has two lines.
    const auto nLines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n') +
                                         std::count(bytes.begin(), bytes.end(), '\r') + 1);
    Require((result.damage == PeopleImport::Damage::None) == (result.nLine == 0));
    Require(result.nLine >= 0 && result.nLine <= nLines);
}

bool SameResult(const PeopleImport::Result& a, const PeopleImport::Result& b) {
    const auto sameChange = [](const PeopleImport::Change& x, const PeopleImport::Change& y) {
        return x.nRecord == y.nRecord && x.strName == y.strName && x.kind == y.kind &&
               x.field == y.field && x.detail == y.detail && x.nBytes == y.nBytes &&
               x.nColumn == y.nColumn;
    };
    // The changes must match in order as well, and lists of different lengths compare unequal.
    return a.format == b.format && a.people == b.people && a.nPeople == b.nPeople &&
           std::equal(a.changes.begin(), a.changes.end(), b.changes.begin(), b.changes.end(),
                      sameChange) &&
           a.damage == b.damage && a.nLine == b.nLine && a.nLinesRead == b.nLinesRead;
}
