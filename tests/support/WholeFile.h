#pragma once
// A file's bytes, read or written whole, as the tests set up and check what lies on the disk.
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"

std::vector<BYTE> ReadFileBytes(const CString& strPath);
void WriteFileBytes(const CString& strPath, const std::vector<BYTE>& bytes);
