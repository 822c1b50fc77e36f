#include "support/FileBytes.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "support/Cp932.h"

Bytes Hex(std::string_view hex) {
    Bytes bytes;
    std::string digits;
    for (char ch : hex) {
        if (ch != ' ' && ch != '\n') {
            digits += ch;
        }
    }
    if (digits.size() % 2 != 0) {
        throw std::invalid_argument("odd number of hex digits: " + std::string(hex));
    }
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<BYTE>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes Field(std::string_view utf8) {
    const CString text = Cp932(utf8);
    if (text.GetLength() >= 0xFF) {
        throw std::invalid_argument("a field of one-byte length must be shorter than 255 bytes");
    }
    Bytes bytes(1 + static_cast<size_t>(text.GetLength()));
    bytes[0] = static_cast<BYTE>(text.GetLength());
    std::copy(text.GetString(), text.GetString() + text.GetLength(), bytes.begin() + 1);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

Bytes ReadFileBytes(const CString& strPath) {
    std::ifstream in(strPath.GetString(), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + strPath.ToStdString());
    }
    // In blocks: a byte at a time costs seconds over the big books of the crash tests.
    Bytes bytes;
    char block[64 * 1024];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.insert(bytes.end(), block, block + in.gcount());
    }
    return bytes;
}

void WriteFileBytes(const CString& strPath, const Bytes& bytes) {
    std::ofstream out(strPath.GetString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + strPath.ToStdString());
    }
}
