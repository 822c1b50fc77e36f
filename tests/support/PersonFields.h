#pragma once
// Records as tests think of them: six texts in file order, written in UTF-8.
#include <array>
#include <memory>
#include <string>
#include <vector>

class CPersonArray;
class CPersonRecord;

// name, telephone, mobile, postal code, address 1, address 2
using PersonFields = std::array<std::string, 6>;

// A record holding the fields.
std::unique_ptr<CPersonRecord> MakeRecord(const PersonFields& fields);
PersonFields FieldsOf(const CPersonRecord& record);
std::vector<PersonFields> FieldsOf(const CPersonArray& records);
// Appends a record made of the fields; the array owns it.
void AddRecord(CPersonArray& records, const PersonFields& fields);
