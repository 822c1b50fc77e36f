#include "support/PersonFields.h"

#include "data/CPersonArray.h"
#include "data/CPersonRecord.h"
#include "support/Cp932.h"

std::unique_ptr<CPersonRecord> MakeRecord(const PersonFields& fields) {
    return std::make_unique<CPersonRecord>(Cp932(fields[0]), Cp932(fields[1]), Cp932(fields[2]),
                                           Cp932(fields[3]), Cp932(fields[4]), Cp932(fields[5]));
}

PersonFields FieldsOf(const CPersonRecord& record) {
    return {Utf8(record.GetName()), Utf8(record.GetTel()),      Utf8(record.GetMobile()),
            Utf8(record.GetZip()),  Utf8(record.GetAddress1()), Utf8(record.GetAddress2())};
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
    records.Add(pRecord.get());
    pRecord.release();
}
