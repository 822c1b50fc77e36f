#pragma once
// Books of numbered people, as big as a test needs, with the exact bytes of their file. The
// texts are plain ASCII, which code page 932 stores unchanged, so no conversion slows a big
// book down.
#include <string_view>

#include "support/FileBytes.h"

class CPersonArray;

// Appends people 0 to nCount - 1 of the book named by the tag; a longer address makes every
// record, and so the file, bigger.
void AddNumberedPeople(CPersonArray& records, int nCount, std::string_view tag,
                       int nAddressBytes = 40);
// The file the document writes for that book.
Bytes NumberedBookBytes(int nCount, std::string_view tag, int nAddressBytes = 40);
