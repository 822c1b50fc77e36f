#pragma once
#include "framework/base/CString.h"
#include "listtools/exchange/PeopleImport.h"

class CPersonArray;

namespace PeopleFile {

// The people of a vCard or CSV file, read whole while it is held against writers, as Open
// holds a book. The path is in the file system's bytes. A file that cannot be opened or read
// throws CFileException with the cause the system gave and the path.
PeopleImport::Result Read(const CString& strPath);

// Appends a record for each person read, in file order.
void AppendRecords(const PeopleImport::Result& result, CPersonArray& records);

}  // namespace PeopleFile
