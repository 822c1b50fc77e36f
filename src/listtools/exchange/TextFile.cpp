#include "listtools/exchange/TextFile.h"

namespace PeopleImport {

namespace {

bool IsBinary(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 && ch != '\t' && ch != '\r' && ch != '\n') || byte == 0x7F;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view bytes, bool& bHadMark) {
    bHadMark = bytes.starts_with("\xEF\xBB\xBF");
    return bHadMark ? bytes.substr(3) : bytes;
}

TextPart TextBeforeBinaryData(std::string_view bytes) {
    int nLine = 1;
    size_t nLineStart = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (const size_t nBreak = LineBreakLength(bytes, i); nBreak > 0) {
            i += nBreak - 1;
            ++nLine;
            nLineStart = i + 1;
        } else if (IsBinary(bytes[i])) {
            return {bytes.substr(0, nLineStart), nLine};
        }
    }
    return {bytes, 0};
}

}  // namespace PeopleImport
