#pragma once
#include <string>

class CZokelDoc;

// Writes the document's people to the path as the program writes a book, then deletes them
// from the document.
void SaveBookFile(CZokelDoc& doc, const std::string& strPath);
