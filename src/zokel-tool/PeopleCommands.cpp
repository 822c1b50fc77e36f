#include "zokel-tool/PeopleCommands.h"

#include <iostream>
#include <optional>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/base/PathName.h"
#include "framework/ui/resources/ResourceText.h"
#include "listtools/CVCardExportFile.h"
#include "listtools/PeopleFile.h"
#include "listtools/exchange/ImportChangeText.h"
#include "zokel-tool/RecordExport.h"

namespace {

// A book made here, outside the program's template, deletes its records itself.
struct NewBook : CZokelDoc {
    ~NewBook() override { m_records.DeleteAll(); }
};

}  // namespace

int ExportVCard(const ReportingToolkit& toolkit, const char* pszIn, const char* pszOut,
                VCardVersion version) {
    return ExportRecords<CVCardExportFile>(
        toolkit, pszIn, [&](auto& file) { file.emplace(CString(pszOut), version); },
        [](CVCardExportFile& file, const CPersonRecord& record) { file.WriteRecord(record); });
}

// A damaged file still gives the book of the people before the damage, but the status says
// that the book is not the whole file.
int ImportPeople(ReportingToolkit& toolkit, const char* pszIn, const char* pszOut) {
    const CString strIn = PathName::MakeFull(CString(pszIn));
    NewBook book;
    PeopleImport::Result result;
    try {
        result = PeopleFile::Read(strIn, book.m_records);
    } catch (const CFileException& e) {
        book.ReportReadFailure(strIn, e);
        return toolkit.Fail();
    }
    for (const PeopleImport::Change& change : result.changes) {
        std::cerr << ImportChangeText::English(change) << '\n';
    }
    if (!book.DoSave(CString(pszOut))) {
        return toolkit.Fail();
    }
    if (result.damage != PeopleImport::Damage::None) {
        std::cerr << ImportChangeText::EnglishDamage(result) << '\n';
        return 1;
    }
    return 0;
}
