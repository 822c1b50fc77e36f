#pragma once
// The six fields of a person, one row each, in the order the book file holds them and every
// list, page, export and dump shows them.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "data/CPersonRecord.h"
#include "framework/base/CString.h"

struct PersonField {
    CString (CPersonRecord::*pGetText)() const;
    // The texts are UTF-8, converted to code page 932 where they are shown.
    const char* pszListHeading;     // the list's column title, which the CSV export writes as its
                                    // header: files and scripts rely on those bytes
    const char* pszPrintedHeading;  // over the printed table's column
    const char* pszJsonKey;         // in zokel-tool's lines, which scripts read
};

constexpr int kPersonFieldCount = 6;

// The record's constructor takes the texts in this order.
inline constexpr std::array<PersonField, kPersonFieldCount> kPersonFields{{
    {&CPersonRecord::GetName, "氏名", "氏名", "name"},
    {&CPersonRecord::GetTel, "電話番号", "電話番号", "tel"},
    {&CPersonRecord::GetMobile, "携帯№", "携帯№", "mobile"},
    {&CPersonRecord::GetZip, "郵便番号", "郵便番号", "zip"},
    {&CPersonRecord::GetAddress1, "住所１", "住所１", "address1"},
    {&CPersonRecord::GetAddress2, "住所２", "住所２", "address2"},
}};

// A person's six texts in field order.
using PersonTexts = std::array<CString, kPersonFieldCount>;

// Inline and built in place, since the list's full refresh asks for every record's texts.
inline PersonTexts TextsOf(const CPersonRecord& record) {
    return [&record]<std::size_t... f>(std::index_sequence<f...>) {
        return PersonTexts{(record.*kPersonFields[f].pGetText)()...};
    }
    (std::make_index_sequence<kPersonFieldCount>());
}
// A new record holding the texts.
std::unique_ptr<CPersonRecord> RecordOf(const PersonTexts& texts);
