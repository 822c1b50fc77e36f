/*
 * Builds a complete PNG in memory from a palette picture. RgbaRows expands the picture into
 * filtered scanlines, StoredZlib wraps them in a zlib stream without compressing, and AppendChunk
 * frames each part with its length and checksum. Two checksums are involved: Adler-32 over the raw
 * rows inside the stream, and CRC-32 over each chunk.
 */
#include "framework/ui/desktop/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace PngEncoder {

namespace {

// A stored deflate block holds at most this many bytes.
constexpr size_t kMaxStoredBlock = 65535;

std::uint32_t Crc32(std::string_view bytes) {
    // The table is built once, on the first call; each entry is the CRC step for one byte value,
    // so the loop below handles a byte at a time rather than a bit.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char ch : bytes) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result. Empty input gives 1.
        a = (a + static_cast<unsigned char>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The length counts the data alone, while the CRC covers type and data together, hence the
    // joined string.
    std::string typed(type);
    typed += data;
    out += typed;
    AppendBigEndian(out, Crc32(typed));
}

// A zlib stream of stored blocks.
std::string StoredZlib(std::string_view raw) {
    std::string out = "\x78\x01";
    size_t offset = 0;
    // The body runs at least once, so empty input still gets the final block a deflate stream must
    // end with. 70000 bytes become a block of 65535 that is not final and a final one of 4465.
    do {
        const size_t length = std::min(kMaxStoredBlock, raw.size() - offset);
        const bool bFinal = offset + length == raw.size();
        out += static_cast<char>(bFinal ? 1 : 0);
        // Deflate stores the block length low byte first, followed by its ones' complement, unlike
        // the big-endian numbers elsewhere in a PNG.
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw.substr(offset, length));
        offset += length;
    } while (offset < raw.size());
    AppendBigEndian(out, Adler32(raw));
    return out;
}

int PaletteIndex(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    return -1;  // transparent
}

// Each row: filter type 0 (none), then red, green, blue and alpha per pixel; every picture
// pixel becomes nScale by nScale pixels.
std::string RgbaRows(const BitmapResource& bitmap, int nScale) {
    std::string raw;
    for (int y = 0; y < bitmap.nHeight; ++y) {
        std::string line;
        const std::string_view row = bitmap.rows[static_cast<size_t>(y)];
        for (int x = 0; x < bitmap.nWidth; ++x) {
            // A row shorter than the width, a character that is no hex digit in lower case and an
            // index past the palette all end as a transparent pixel.
            const int nIndex = static_cast<size_t>(x) < row.size() ? PaletteIndex(row[x]) : -1;
            std::string pixel(4, '\0');
            if (nIndex >= 0 && static_cast<size_t>(nIndex) < bitmap.palette.size()) {
                const std::uint32_t rgb = bitmap.palette[static_cast<size_t>(nIndex)];
                pixel = {static_cast<char>((rgb >> 16) & 0xFF),
                         static_cast<char>((rgb >> 8) & 0xFF), static_cast<char>(rgb & 0xFF),
                         '\xFF'};
            }
            for (int i = 0; i < nScale; ++i) {
                line += pixel;
            }
        }
        // The finished line is repeated whole, each copy with its own filter byte. At scale 3, a
        // row 16 pixels wide gives three lines of 1 + 16 * 3 * 4 = 193 bytes.
        for (int i = 0; i < nScale; ++i) {
            raw += '\0';
            raw += line;
        }
    }
    return raw;
}

}  // namespace

std::string Encode(const BitmapResource& bitmap, int nScale) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    // The header must state the scaled size, since a reader works out the row length from it.
    AppendBigEndian(header, static_cast<std::uint32_t>(bitmap.nWidth * nScale));
    AppendBigEndian(header, static_cast<std::uint32_t>(bitmap.nHeight * nScale));
    header += '\x08';        // bit depth
    header += '\x06';        // colour type RGBA
    header.append(3, '\0');  // deflate, adaptive filtering, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", StoredZlib(RgbaRows(bitmap, nScale)));
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace PngEncoder
