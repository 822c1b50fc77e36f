#include "listtools/PeopleFile.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"

namespace PeopleFile {

PeopleImport::Result Read(const CString& strPath, CPersonArray& records) {
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        throw error;
    }
    // Read, not mapped: a file another program shortens meanwhile would end a mapping's reader
    // with a bus error. The buffer is not cleared first, as a phone's whole address book can
    // be hundreds of megabytes. A file that grows meanwhile is taken as far as it was.
    const auto nLength = static_cast<size_t>(file.GetLength());
    const std::unique_ptr<char[]> pBytes = std::make_unique_for_overwrite<char[]>(nLength);
    size_t nRead = 0;
    while (nRead < nLength) {
        const size_t nChunk = std::min<size_t>(nLength - nRead, size_t{1} << 30);
        const UINT nGot = file.Read(pBytes.get() + nRead, static_cast<UINT>(nChunk));
        if (nGot == 0) {
            break;  // it was shortened meanwhile
        }
        nRead += nGot;
    }
    file.Close();
    return PeopleImport::Read(std::string_view(pBytes.get(), nRead),
                              [&records](PeopleImport::Fields&& person) {
                                  records.Add(new CPersonRecord(person[0], person[1], person[2],
                                                                person[3], person[4], person[5]));
                              });
}

}  // namespace PeopleFile
