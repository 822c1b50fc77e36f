#pragma once
// Books for the exchange tests, and the ways to look at what an import gave.
#include <string>
#include <vector>

#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/VCardWriter.h"
#include "support/PersonFields.h"

using People = std::vector<PeopleImport::Fields>;

// Every kind of text code page 932 holds: kanji, half-width kana, the NEC and IBM extensions,
// symbols, bytes whose second half is a backslash, commas, quotes, semicolons, backslashes,
// line breaks, empty fields, an empty name.
People EveryKindOfText();
// nCount people with Japanese names and addresses, some fields empty, as a real book looks.
People RealisticBook(int nCount);

// The people written as a vCard file.
std::string VCardsOf(const People& people, VCardVersion version);

// The fields in UTF-8 for readable failures, and their exact bytes for exact comparisons.
std::vector<PersonFields> Readable(const People& people);
std::vector<std::array<std::string, 6>> ExactBytes(const People& people);

// UTF-8 literals as the six fields' code page 932 bytes.
PeopleImport::Fields Cp932Fields(const PersonFields& utf8);
