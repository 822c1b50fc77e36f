#pragma once
// The tool's exports of a book to another file kind (CSV, vCard).
#include <iostream>
#include <optional>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/base/PathName.h"
#include "framework/ui/resources/ResourceText.h"
#include "zokel-tool/ReportingToolkit.h"

// One reading of the book IN, each record written as it is read, so that the book is never
// held whole. `make(file)` emplaces the export file at the first record: a book that cannot be
// read is reported as such, and an empty one is refused as the window's export refuses it,
// without either touching the file. The file replaces its target only once the whole book has
// been read and written. Returns the exit status.
template <class File, class Make, class Write>
int ExportRecords(const ReportingToolkit& toolkit, const char* pszIn, Make make, Write write) {
    std::optional<File> file;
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
                make(file);
            }
            write(*file, record);
        } catch (const CFileException& e) {
            failure = e;
        }
    };
    if (!doc.OnOpenDocument(PathName::MakeFull(CString(pszIn)))) {
        return toolkit.Fail();
    }
    try {
        if (failure) {
            throw *failure;
        }
        if (nRecords == 0) {
            std::cerr << CodePage::ToUtf8(AfxResourceText("データ件数が、０件です。")) << '\n';
            return 1;
        }
        file->Commit();
    } catch (const CFileException& e) {
        std::cerr << CodePage::ToUtf8(e.GetErrorMessage()) << '\n';
        return 1;
    }
    return 0;
}
