#include "listtools/exchange/TextWindow.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/base/CodePage.h"
#include "listtools/exchange/TextFile.h"

namespace PeopleImport {

ReadBytes ReadFrom(std::string_view bytes) {
    return [bytes](char* p, size_t n) mutable {
        // An empty text may have no bytes at all to copy from.
        const size_t nCopied = std::min(n, bytes.size());
        if (nCopied > 0) {
            std::memcpy(p, bytes.data(), nCopied);
            bytes.remove_prefix(nCopied);
        }
        return nCopied;
    };
}

// The mark is three bytes, and a block is never shorter.
TextWindow::TextWindow(ReadBytes read, size_t nBlock)
    : m_read(std::move(read)), m_nBlock(std::max<size_t>(nBlock, 3)) {}

bool TextWindow::More() {
    if (m_bAtEnd) {
        return false;
    }
    // Before the first block the buffer has no storage, which memmove may not be given.
    if (m_nEnd > m_nBegin) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_nBegin, m_nEnd - m_nBegin);
    }
    m_nEnd -= m_nBegin;
    m_nBegin = 0;
    if (m_buffer.size() < m_nEnd + m_nBlock) {
        m_buffer.resize(m_nEnd + m_nBlock);
    }
    size_t nNew = m_nEnd;
    const size_t nGot = m_read(m_buffer.data() + m_nEnd, m_nBlock);
    m_nEnd += nGot;
    m_bAtEnd = nGot < m_nBlock;
    if (!m_bStarted) {
        m_bStarted = true;
        m_nBegin = WithoutByteOrderMark(Text(), m_bMark).data() - m_buffer.data();
        nNew = m_nBegin;
    }
    StopBeforeBinary(nNew);
    return true;
}

// The text ends at the start of the line holding the first byte no text holds.
void TextWindow::StopBeforeBinary(size_t nFrom) {
    const std::string_view read(m_buffer.data() + nFrom, m_nEnd - nFrom);
    const size_t nBinary = nFrom + FirstBinary(read);
    if (nBinary == m_nEnd) {
        return;
    }
    // The text not yet taken starts at a line's start: the line starts there at the latest.
    size_t nLineStart = nBinary;
    while (nLineStart > m_nBegin && m_buffer[nLineStart - 1] != '\n' &&
           m_buffer[nLineStart - 1] != '\r') {
        --nLineStart;
    }
    m_nEnd = nLineStart;
    m_bAtEnd = true;
    m_bBinary = true;
}

bool IsUtf8Text(ReadBytes read, size_t nBlock) {
    TextWindow window(std::move(read), nBlock);
    while (window.More()) {
        if (window.HadMark()) {
            return true;
        }
        // Up to the last line break read, so that no character is split between two checks.
        const std::string_view text = window.Text();
        const size_t nBreak = text.find_last_of("\r\n");
        const size_t nWhole = window.AtEnd()                     ? text.size()
                              : nBreak == std::string_view::npos ? 0
                                                                 : nBreak + 1;
        if (!CodePage::IsUtf8(text.substr(0, nWhole))) {
            return false;
        }
        window.Take(nWhole);
    }
    return true;
}

}  // namespace PeopleImport
