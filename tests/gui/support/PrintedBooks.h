#pragma once
// Address books for printing tests, written as ".sc1" files: people with texts of the kinds
// and lengths people really keep, and people whose every text is as long as a column can
// hold in bytes.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

// name, telephone, mobile, postal code, address 1, address 2, in UTF-8
using PrintedPerson = std::array<std::string, 6>;

// nCount people with Japanese names and addresses and the telephone forms in use (city,
// free-dial, mobile numbers); person n's name ends in n (from 1), so pages can be checked.
std::vector<PrintedPerson> RealisticPeople(int nCount);
// nCount people whose six texts are each 60 bytes of code page 932: full-width characters,
// half-width digits and half-width katakana in turn.
std::vector<PrintedPerson> LongTextPeople(int nCount);

class CPersonArray;

// Appends records of the people; the array owns them.
void AddPrintedPeople(CPersonArray& records, const std::vector<PrintedPerson>& people);
// Writes the people as a book; false when the file could not be written.
bool WritePrintedBook(const std::filesystem::path& path, const std::vector<PrintedPerson>& people);
