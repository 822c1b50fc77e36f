#pragma once
#include <string>

class CZokelDoc;

// Writes the document's people to the path as the program writes a book, then deletes them
// from the document.
void SaveBookFile(CZokelDoc& doc, const std::string& strPath);

// Writes a book of nPeople people to the path: "山田 1000", "山田 1001" and so on, in that order,
// each with a telephone number that ends in the same digits.
void WriteNumberedBook(const std::string& strPath, int nPeople);
