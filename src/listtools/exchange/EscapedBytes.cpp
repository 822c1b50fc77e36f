#include "listtools/exchange/EscapedBytes.h"

#include <cstdint>
#include <cstring>

namespace {

// Sixteen bytes compared at once, in the compiler's portable vectors: GCC does not vectorize
// the plain loop, and a field is looked at on every record of a book.
using Block = unsigned char __attribute__((vector_size(16)));
using Halves = uint64_t __attribute__((vector_size(16)));
constexpr size_t kBlock = sizeof(Block);

// Each byte of the result not zero where the block holds a byte of the set.
Block Matches(const Block& block, const EscapedBytes& set) {
    Block found{};
    for (const char ch : set.Bytes()) {
        found |= reinterpret_cast<Block>(block == static_cast<unsigned char>(ch));
    }
    return found;
}

bool AnyByte(const Block& block) {
    const auto halves = reinterpret_cast<Halves>(block);
    return (halves[0] | halves[1]) != 0;
}

}  // namespace

SpecialsFound FindSpecials(std::string_view text) noexcept {
    Block inText{};
    Block inParameter{};
    const auto look = [&](const Block& block) {
        inText |= Matches(block, kTextSpecials);
        inParameter |= Matches(block, kParameterSpecials);
    };
    const auto blockAt = [&](size_t nAt) {
        Block block;
        std::memcpy(&block, text.data() + nAt, kBlock);
        return block;
    };
    constexpr size_t kHalf = kBlock / 2;
    if (text.size() >= kBlock) {
        size_t i = 0;
        for (; i + kBlock <= text.size(); i += kBlock) {
            look(blockAt(i));
        }
        // The last bytes in a block that overlaps the one before.
        if (i < text.size()) {
            look(blockAt(text.size() - kBlock));
        }
    } else if (text.size() >= kHalf) {
        // Phone numbers and postal codes: the first and the last half block, overlapping.
        uint64_t first = 0;
        uint64_t last = 0;
        std::memcpy(&first, text.data(), kHalf);
        std::memcpy(&last, text.data() + text.size() - kHalf, kHalf);
        // Made in registers: written to memory as halves, the block would be read back slowly.
        look(reinterpret_cast<Block>(Halves{first, last}));
    } else {
        SpecialsFound found;
        for (const char ch : text) {
            found.bText |= kTextSpecials.Has(ch);
            found.bParameter |= kParameterSpecials.Has(ch);
        }
        return found;
    }
    return {AnyByte(inText), AnyByte(inParameter)};
}
