#pragma once
// A printer that takes Japanese postcards, for a queue of the test's print server: the generic
// PDF printer with the postcard (PPD name "Postcard", 100 x 148 mm) among its papers, as the
// PPD of a printer with a postcard tray lists it.
#include <filesystem>

// Writes the PPD into the folder; the path, empty when the generic PPD could not be read.
std::filesystem::path WritePostcardPrinterPpd(const std::filesystem::path& folder);
