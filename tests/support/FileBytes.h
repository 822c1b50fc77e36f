#pragma once
// Bytes on disk, as the tests write and check them.
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "support/WholeFile.h"

using Bytes = std::vector<BYTE>;

// "01 00 00 00 04 8E 52" to bytes; blanks between the pairs are optional.
Bytes Hex(std::string_view hex);
// The bytes of a short field as a record stores it: a one-byte length, then the text in code
// page 932 (written here in UTF-8).
Bytes Field(std::string_view utf8);
// The bytes one after another.
Bytes Concat(std::initializer_list<Bytes> parts);
