#include "listtools/exchange/VCardWriter.h"

#include "data/CPersonRecord.h"

void VCardWriter::Append(const CPersonRecord& record, std::string& out) {
    (void)record;
    (void)out;
}
