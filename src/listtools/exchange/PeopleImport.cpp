#include "listtools/exchange/PeopleImport.h"

namespace PeopleImport {

Result Read(std::string_view bytes) {
    return ReadCsv(bytes);
}

Result ReadVCard(std::string_view bytes) {
    (void)bytes;
    Result result;
    result.format = Format::VCard;
    return result;
}

Result ReadCsv(std::string_view bytes) {
    (void)bytes;
    return Result{};
}

}  // namespace PeopleImport
