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

namespace {

int ReportFileError(const CFileException& e) {
    std::cerr << CodePage::ToUtf8(e.GetErrorMessage()) << '\n';
    return 1;
}

// A book made here, outside the program's template, deletes its records itself.
struct NewBook : CZokelDoc {
    ~NewBook() override { m_records.DeleteAll(); }
};

}  // namespace

// One reading of the book, each record written as it is read, so that the book is never held
// whole. The file is made at the first record: a book that cannot be read is reported as such,
// and an empty one is refused as the CSV export refuses it, without either touching OUT.
int ExportVCard(ReportingToolkit& toolkit, const char* pszIn, const char* pszOut,
                VCardVersion version) {
    std::optional<CVCardExportFile> file;
    // A failed write ends the export; the reading is left to finish, since a failure thrown
    // into it would be taken for a damaged book.
    std::optional<CFileException> failure;
    int nRecords = 0;
    CZokelDoc doc;
    doc.m_onRecordRead = [&](const CPersonRecord& record) {
        ++nRecords;
        if (failure) {
            return;
        }
        try {
            if (!file) {
                file.emplace(CString(pszOut), version);
            }
            file->WriteRecord(record);
        } catch (const CFileException& e) {
            failure = e;
        }
    };
    if (!doc.OnOpenDocument(PathName::MakeFull(CString(pszIn)))) {
        return toolkit.Fail();
    }
    if (failure) {
        return ReportFileError(*failure);
    }
    if (nRecords == 0) {
        std::cerr << CodePage::ToUtf8(AfxResourceText("データ件数が、０件です。")) << '\n';
        return 1;
    }
    try {
        file->Commit();
    } catch (const CFileException& e) {
        return ReportFileError(e);
    }
    return 0;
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
