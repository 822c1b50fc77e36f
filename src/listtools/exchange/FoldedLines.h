#pragma once
// Text made of lines as a vCard holds them: each line folded as it is written, so that no
// line is longer than 75 octets, a fold never falls inside a UTF-8 character and every
// continuation is led by one space; lines end in CR LF. The bytes go straight to their place
// in one buffer that only grows: a book of a million cards costs no allocation per card and
// no copying of a line to fold it.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

class FoldedLines {
  public:
    static constexpr size_t kFoldAt = 75;  // octets per line, line break not counted

    void Clear() noexcept { m_nSize = 0; }
    void BeginLine() noexcept { m_nRoom = kFoldAt; }
    // Bytes of the line begun last. They start at a character boundary (UTF-8 text cut only
    // at ASCII bytes), so that a fold is decided within them.
    void Append(std::string_view piece) {
        if (piece.empty()) {
            return;  // it may point nowhere, as the buffer may too
        }
        if (piece.size() <= m_nRoom && piece.size() <= m_nCapacity - m_nSize) {
            std::memcpy(m_pBuffer.get() + m_nSize, piece.data(), piece.size());
            m_nSize += piece.size();
            m_nRoom -= piece.size();
            return;
        }
        AppendFolding(piece);
    }
    void EndLine() {
        if (m_nCapacity - m_nSize < 2) {
            Write("\r\n");
            return;
        }
        std::memcpy(m_pBuffer.get() + m_nSize, "\r\n", 2);
        m_nSize += 2;
    }
    void AppendLine(std::string_view line) {
        BeginLine();
        Append(line);
        EndLine();
    }

    std::string_view Text() const noexcept { return {m_pBuffer.get(), m_nSize}; }

  private:
    void AppendFolding(std::string_view piece);
    // The bytes as they are, with no fold.
    void Write(std::string_view bytes);

    std::unique_ptr<char[]> m_pBuffer;
    size_t m_nSize = 0;
    size_t m_nCapacity = 0;
    size_t m_nRoom = kFoldAt;  // octets the line being written still takes before a fold
};
