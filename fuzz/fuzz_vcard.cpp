// Feeds arbitrary bytes to the vCard reader. What it reads must be what a book can hold, must
// be what the file gives cut into small pieces (on this thread: threads cost more than the
// readings, and the pieces' tests read them on several), and must come back
// unchanged when written as vCard 4.0 and read again, without a word of change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ReadResultChecks.h"
#include "data/CPersonRecord.h"
#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/TextWindow.h"
#include "listtools/exchange/VCardPieces.h"
#include "listtools/exchange/VCardWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PeopleImport::Result result = PeopleImport::ReadVCard(bytes);
    CheckReadResult(bytes, result);

    const PeopleImport::Result inPieces = PeopleImport::ReadVCardInPieces(
        PeopleImport::ReadFrom(bytes),
        [bytes] { return PeopleImport::IsUtf8Text(PeopleImport::ReadFrom(bytes)); }, {}, 64, 1);
    if (!SameResult(inPieces, result)) {
        std::abort();  // the pieces were not cut where the file reads on
    }

    VCardWriter writer(VCardVersion::V4_0);
    std::string written;
    for (const PeopleImport::Fields& f : result.people) {
        writer.Append(CPersonRecord(f[0], f[1], f[2], f[3], f[4], f[5]), written);
    }
    const PeopleImport::Result again = PeopleImport::ReadVCard(written);
    if (again.people != result.people || !again.changes.empty() ||
        again.damage != PeopleImport::Damage::None) {
        std::abort();  // what was read did not survive being written and read again
    }
    return 0;
}
