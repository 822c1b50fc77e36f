#include "listtools/PeopleFile.h"

#include <limits>
#include <string>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "framework/base/CFile.h"
#include "framework/base/CFileException.h"

namespace PeopleFile {

PeopleImport::Result Read(const CString& strPath) {
    CFile file;
    CFileException error;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        throw error;
    }
    // A file that grows while it is read is taken as far as it was at the start.
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    for (size_t nRead = 0; nRead < bytes.size();) {
        const size_t nChunk =
            std::min<size_t>(bytes.size() - nRead, std::numeric_limits<int>::max());
        const UINT nGot = file.Read(bytes.data() + nRead, static_cast<UINT>(nChunk));
        if (nGot == 0) {
            bytes.resize(nRead);  // it shrank meanwhile
            break;
        }
        nRead += nGot;
    }
    file.Close();
    return PeopleImport::Read(bytes);
}

void AppendRecords(const PeopleImport::Result& result, CPersonArray& records) {
    for (const PeopleImport::Fields& person : result.people) {
        records.Add(
            new CPersonRecord(person[0], person[1], person[2], person[3], person[4], person[5]));
    }
}

}  // namespace PeopleFile
