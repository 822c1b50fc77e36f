#include "listtools/exchange/EscapedBytes.h"

#include "listtools/exchange/TextFile.h"

namespace {

// The bytes of either set, as the search below names them.
constexpr std::string_view kEither = "\\,;\r\n\"^";
static_assert([] {
    for (int i = 0; i < 256; ++i) {
        const auto ch = static_cast<char>(i);
        const bool bEither = kTextSpecials.Has(ch) || kParameterSpecials.Has(ch);
        if (bEither != (kEither.find(ch) != std::string_view::npos)) {
            return false;
        }
    }
    return true;
}());

}  // namespace

SpecialsFound FindSpecials(std::string_view text) noexcept {
    // One search for the bytes of either set, since nearly every field holds none of them; a
    // field that does is looked at again byte by byte.
    if (PeopleImport::FindFirstOf<'\\', ',', ';', '\r', '\n', '"', '^'>(text, 0) == text.size()) {
        return {};
    }
    SpecialsFound found;
    for (const char ch : text) {
        found.bText |= kTextSpecials.Has(ch);
        found.bParameter |= kParameterSpecials.Has(ch);
    }
    return found;
}
