#include "listtools/PeopleFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"
#include "listtools/exchange/VCardPieces.h"

namespace PeopleFile {

namespace {

// Up to n bytes of the file from where it stands, no further than nLength from its start: a
// file that grows meanwhile is taken as far as it was when it was opened.
size_t ReadUpTo(CFile& file, ULONGLONG nLength, char* p, size_t n) {
    const ULONGLONG nPosition = file.GetPosition();
    const size_t nWanted = nPosition >= nLength ? 0 : std::min<ULONGLONG>(n, nLength - nPosition);
    size_t nRead = 0;
    while (nRead < nWanted) {
        const size_t nChunk = std::min<size_t>(nWanted - nRead, size_t{1} << 30);
        const UINT nGot = file.Read(p + nRead, static_cast<UINT>(nChunk));
        if (nGot == 0) {
            break;  // it was shortened meanwhile
        }
        nRead += nGot;
    }
    return nRead;
}

// A vCard file is read a piece at a time by several threads, so that it is never held whole;
// the question whether all of it is UTF-8, asked from one of them, reads it once more from the
// start, then lets the reading go on where it was.
PeopleImport::Result ReadVCardFile(CFile& file, ULONGLONG nLength,
                                   const PeopleImport::PersonSink& sink) {
    file.Seek(0, CFile::begin);
    std::mutex fileUse;
    const auto readBlock = [&file, nLength](char* p, size_t n) {
        return ReadUpTo(file, nLength, p, n);
    };
    const auto readPiece = [&fileUse, &readBlock](char* p, size_t n) {
        const std::lock_guard<std::mutex> lock(fileUse);
        return readBlock(p, n);
    };
    const auto fileIsUtf8 = [&file, &fileUse, &readBlock] {
        const std::lock_guard<std::mutex> lock(fileUse);
        const ULONGLONG nPosition = file.GetPosition();
        file.Seek(0, CFile::begin);
        const bool bUtf8 = PeopleImport::IsUtf8Text(readBlock);
        file.Seek(static_cast<LONGLONG>(nPosition), CFile::begin);
        return bUtf8;
    };
    return PeopleImport::ReadVCardInPieces(readPiece, fileIsUtf8, sink);
}

}  // namespace

PeopleImport::Result Read(const CString& strPath, CPersonArray& records) {
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        throw error;
    }
    const PeopleImport::PersonSink addRecord = [&records](PeopleImport::Fields&& person) {
        records.Add(
            new CPersonRecord(person[0], person[1], person[2], person[3], person[4], person[5]));
    };
    const int nFirst = records.GetSize();
    try {
        // Read, not mapped: a file another program shortens meanwhile would end a mapping's
        // reader with a bus error. The buffer is not cleared first, as a CSV file can be
        // hundreds of megabytes.
        const ULONGLONG nLength = file.GetLength();
        std::unique_ptr<char[]> pBytes =
            std::make_unique_for_overwrite<char[]>(PeopleImport::kBlockBytes);
        size_t nRead = ReadUpTo(file, nLength, pBytes.get(), PeopleImport::kBlockBytes);
        const std::string_view start(pBytes.get(), nRead);
        if (nRead == PeopleImport::kBlockBytes && PeopleImport::StartsAsVCard(start)) {
            return ReadVCardFile(file, nLength, addRecord);
        }
        if (nRead == PeopleImport::kBlockBytes) {
            std::unique_ptr<char[]> pWhole = std::make_unique_for_overwrite<char[]>(nLength);
            std::memcpy(pWhole.get(), pBytes.get(), nRead);
            nRead += ReadUpTo(file, nLength, pWhole.get() + nRead, nLength - nRead);
            pBytes = std::move(pWhole);
        }
        return PeopleImport::Read(std::string_view(pBytes.get(), nRead), addRecord);
    } catch (const CFileException&) {
        // A file that fails midway adds nobody.
        records.RemoveAt(nFirst, records.GetSize() - nFirst);
        throw;
    }
}

}  // namespace PeopleFile
