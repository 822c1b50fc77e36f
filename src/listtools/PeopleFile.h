#pragma once
#include "framework/base/CString.h"
#include "listtools/exchange/PeopleImport.h"

class CPersonArray;

namespace PeopleFile {

// The people of a vCard or CSV file, read whole while it is held against writers, as Open
// holds a book, appended to records in file order as they are read; the result tells the
// changes and damage. The path is in the file system's bytes. A file that cannot be opened or
// read throws CFileException with the cause the system gave and the path, adding nobody.
PeopleImport::Result Read(const CString& strPath, CPersonArray& records);

}  // namespace PeopleFile
