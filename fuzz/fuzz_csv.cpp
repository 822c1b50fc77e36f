// Feeds arbitrary bytes to the CSV reader: what it reads must be what a book can hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ReadResultChecks.h"
#include "listtools/exchange/PeopleImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckReadResult(bytes, PeopleImport::ReadCsv(bytes));
    return 0;
}
