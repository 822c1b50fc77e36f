#include "support/WholeFile.h"

#include <fstream>
#include <stdexcept>

std::vector<BYTE> ReadFileBytes(const CString& strPath) {
    std::ifstream in(strPath.GetString(), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + strPath.ToStdString());
    }
    // In blocks: a byte at a time costs seconds over the big books of the crash tests.
    std::vector<BYTE> bytes;
    char block[64 * 1024];
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.insert(bytes.end(), block, block + in.gcount());
    }
    return bytes;
}

void WriteFileBytes(const CString& strPath, const std::vector<BYTE>& bytes) {
    std::ofstream out(strPath.GetString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + strPath.ToStdString());
    }
}
