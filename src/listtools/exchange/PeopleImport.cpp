/*
 * Picks a reader from the first bytes alone and passes bytes and sink on unchanged: the mark and
 * blanks are skipped only for the test.
 */
#include "listtools/exchange/PeopleImport.h"

#include "listtools/exchange/TextFile.h"
#include "listtools/exchange/VCardProperty.h"

namespace PeopleImport {

bool StartsAsVCard(std::string_view bytes) {
    bool bMark = false;
    std::string_view text = WithoutByteOrderMark(bytes, bMark);
    // Blank text gives npos, more than remove_prefix may take: min makes it the size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    constexpr std::string_view kBegin = "BEGIN:VCARD";
    return EqualsIgnoringCase(text.substr(0, kBegin.size()), kBegin);
}

Result Read(std::string_view bytes, const PersonSink& sink) {
    return StartsAsVCard(bytes) ? ReadVCard(bytes, sink) : ReadCsv(bytes, sink);
}

}  // namespace PeopleImport
