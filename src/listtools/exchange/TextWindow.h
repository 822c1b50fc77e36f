#pragma once
// A text file read a block at a time, so that a big file is never held whole: the text read
// and not yet taken, without the byte-order mark, ending before a line with binary data.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace PeopleImport {

// Reads up to n more bytes of a file to p and says how many: fewer only at its end.
using ReadBytes = std::function<size_t(char* p, size_t n)>;

// What a reader reads at a time: small enough to stay in the processor's cache.
inline constexpr size_t kBlockBytes = size_t{1} << 18;

// ReadBytes over bytes in memory.
ReadBytes ReadFrom(std::string_view bytes);

class TextWindow {
  public:
    TextWindow(ReadBytes read, size_t nBlock = kBlockBytes);

    // The text read and not yet taken.
    std::string_view Text() const { return {m_buffer.data() + m_nBegin, m_nEnd - m_nBegin}; }
    // Whether Text() goes on to the end of the text: the file's end or its binary data.
    bool AtEnd() const { return m_bAtEnd; }
    // Whether the text stops before binary data.
    bool StoppedAtBinary() const { return m_bBinary; }
    // Whether the file began with a byte-order mark; known once More has been called.
    bool HadMark() const { return m_bMark; }

    // Drops the first n bytes of Text().
    void Take(size_t n) { m_nBegin += n; }
    // Reads a block after Text() (the buffer grows only for a line longer than a block);
    // false when the end had been reached already.
    bool More();

  private:
    void StopBeforeBinary(size_t nFrom);

    ReadBytes m_read;
    size_t m_nBlock;
    std::vector<char> m_buffer;
    size_t m_nBegin = 0;
    size_t m_nEnd = 0;
    bool m_bStarted = false;
    bool m_bAtEnd = false;
    bool m_bBinary = false;
    bool m_bMark = false;
};

// Whether the text is UTF-8: the file has the mark, or all of its text is well-formed UTF-8.
bool IsUtf8Text(ReadBytes read, size_t nBlock = kBlockBytes);

}  // namespace PeopleImport
