#include "listtools/exchange/FoldedLines.h"

#include <algorithm>

namespace {

bool IsContinuationByte(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

}  // namespace

void FoldedLines::AppendFolding(std::string_view piece) {
    while (piece.size() > m_nRoom) {
        // The first octet that does not fit, moved back to the start of its character.
        size_t nCut = m_nRoom;
        while (nCut > 0 && IsContinuationByte(piece[nCut])) {
            --nCut;
        }
        Write(piece.substr(0, nCut));
        Write("\r\n ");
        piece.remove_prefix(nCut);
        m_nRoom = kFoldAt - 1;  // the leading space takes one
    }
    Write(piece);
    m_nRoom -= piece.size();
}

void FoldedLines::Write(std::string_view bytes) {
    if (bytes.size() > m_nCapacity - m_nSize) {
        // Not zero-filled: only the bytes written are ever read.
        const size_t nCapacity = std::max({m_nCapacity * 2, m_nSize + bytes.size(), size_t{4096}});
        auto pBuffer = std::make_unique_for_overwrite<char[]>(nCapacity);
        if (m_nSize > 0) {
            std::memcpy(pBuffer.get(), m_pBuffer.get(), m_nSize);
        }
        m_pBuffer = std::move(pBuffer);
        m_nCapacity = nCapacity;
    }
    if (!bytes.empty()) {
        std::memcpy(m_pBuffer.get() + m_nSize, bytes.data(), bytes.size());
        m_nSize += bytes.size();
    }
}
