/*
 * Converts between the UTF-8 texts that tests write and the program's records. Texts pass through
 * Cp932 on the way in and Utf8 on the way out, with PersonTexts as the step between. AddRecord
 * builds on MakeRecord, and reading an array repeats the reading of one record.
 */
#include "support/PersonFields.h"

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "data/PersonFieldTable.h"
#include "support/Cp932.h"

std::unique_ptr<CPersonRecord> MakeRecord(const PersonFields& fields) {
    PersonTexts texts;
    for (size_t f = 0; f < texts.size(); ++f) {
        texts[f] = Cp932(fields[f]);
    }
    return RecordOf(texts);
}

PersonFields FieldsOf(const CPersonRecord& record) {
    const PersonTexts texts = TextsOf(record);
    PersonFields fields;
    for (size_t f = 0; f < fields.size(); ++f) {
        fields[f] = Utf8(texts[f]);
    }
    return fields;
}

std::vector<PersonFields> FieldsOf(const CPersonArray& records) {
    std::vector<PersonFields> all;
    for (int i = 0; i < records.GetSize(); ++i) {
        all.push_back(FieldsOf(*records.GetRecord(i)));
    }
    return all;
}

void AddRecord(CPersonArray& records, const PersonFields& fields) {
    std::unique_ptr<CPersonRecord> pRecord = MakeRecord(fields);
    // Add comes before release: if it throws, the unique_ptr still deletes the record.
    records.Add(pRecord.get());
    pRecord.release();
}
