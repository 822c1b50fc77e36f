#pragma once
#include <ostream>

class CPersonArray;

// Writes each record as one JSON object on a line of its own, in UTF-8, with the keys name,
// tel, mobile, zip, address1 and address2 in that order.
void WriteJsonLines(const CPersonArray& records, std::ostream& out);
