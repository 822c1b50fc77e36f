#pragma once
// Reading back the PNG files the program writes (stored deflate blocks only), and checking
// them as a desktop would.
#include <cstdint>
#include <string>

struct DecodedPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string pixels;  // RGBA, row after row, filter bytes dropped
};

// Reads a PNG of stored deflate blocks, checking signature, chunk checksums and block lengths
// (failures are test failures).
DecodedPng DecodeStoredPng(const std::string& png);

// What desktop-file-validate says about the desktop entry; empty when it has nothing to say.
// Fails the test when the tool cannot run or rejects the entry.
std::string DesktopFileValidateReport(const std::string& strEntryPath);
