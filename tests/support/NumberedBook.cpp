/*
 * Makes numbered people in two forms: records appended to an array, and the bytes of a file that
 * holds them. Both take their texts from NumberedPerson, so equal arguments describe the same book
 * and a test can check one form against the other.
 */
#include "support/NumberedBook.h"

#include <array>
#include <string>

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"

namespace {

using NumberedFields = std::array<std::string, 6>;

NumberedFields NumberedPerson(int i, std::string_view tag, int nAddressBytes) {
    const std::string strNumber = std::to_string(i);
    std::string strAddress = std::string(tag) + " street " + strNumber + " ";
    // Pads with dots or cuts to the exact size: for tag "A", person 7 and 40 bytes, "A street 7 "
    // takes 11 and 29 dots follow.
    strAddress.resize(static_cast<size_t>(nAddressBytes), '.');
    // Some fields are empty on purpose of the pattern: the third for multiples of 3, the sixth for
    // even numbers. Person 6 lacks both, person 7 neither.
    return {std::string(tag) + " person " + strNumber,
            "03-" + strNumber,
            i % 3 == 0 ? std::string() : "090-" + strNumber,
            "100-" + strNumber,
            strAddress,
            i % 2 == 0 ? std::string() : "room " + strNumber};
}

}  // namespace

void AddNumberedPeople(CPersonArray& records, int nCount, std::string_view tag, int nAddressBytes) {
    for (int i = 0; i < nCount; ++i) {
        const NumberedFields f = NumberedPerson(i, tag, nAddressBytes);
        records.Add(new CPersonRecord(CString(f[0]), CString(f[1]), CString(f[2]), CString(f[3]),
                                      CString(f[4]), CString(f[5])));
    }
}

Bytes NumberedBookBytes(int nCount, std::string_view tag, int nAddressBytes) {
    Bytes bytes;
    // The count comes first, in four bytes with the lowest in front: 300 gives 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<BYTE>(static_cast<unsigned>(nCount) >> shift));
    }
    for (int i = 0; i < nCount; ++i) {
        for (const std::string& strField : NumberedPerson(i, tag, nAddressBytes)) {
            // Every field is shorter than 255 bytes: a one-byte length.
            bytes.push_back(static_cast<BYTE>(strField.size()));
            bytes.insert(bytes.end(), strField.begin(), strField.end());
        }
    }
    return bytes;
}
