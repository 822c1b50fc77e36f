#pragma once
// Builds address books of any size with realistic Japanese fields, the same every run.
#include "data/CPersonArray.h"

namespace bench {

// Appends nCount generated records to the array.
void GenerateBook(CPersonArray& records, int nCount);

}  // namespace bench
