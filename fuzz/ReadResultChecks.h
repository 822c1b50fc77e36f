#pragma once
// What every import must give, whatever the file: fields a book can hold (good code page 932,
// no control characters but tabs and line breaks, none too long), changes that name a person
// read, and a damaged line inside the file.
#include <string_view>

#include "listtools/exchange/PeopleImport.h"

// Aborts when the result breaks one of these.
void CheckReadResult(std::string_view bytes, const PeopleImport::Result& result);

// Whether two readings gave the same people, changes and damage.
bool SameResult(const PeopleImport::Result& a, const PeopleImport::Result& b);
