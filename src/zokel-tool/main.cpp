// zokel-tool: the address book's own open and save code, for scripts and terminals.
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CZokelApp.h"
#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "data/PersonFieldTable.h"
#include "framework/base/CFileException.h"
#include "framework/base/CodePage.h"
#include "framework/base/PathName.h"
#include "framework/ui/resources/ResourceText.h"
#include "listtools/CExportFile.h"
#include "view/CZokelView.h"
#include "zokel-tool/JsonLines.h"
#include "zokel-tool/PeopleCommands.h"
#include "zokel-tool/PostcardsCommand.h"
#include "zokel-tool/RecordExport.h"
#include "zokel-tool/ReportingToolkit.h"

namespace {

const char kUsage[] =
    "Usage:\n"
    "  zokel-tool dump FILE.sc1         print the records as JSON Lines (UTF-8), one object\n"
    "                                   per record: name, tel, mobile, zip, address1, address2\n"
    "  zokel-tool copy IN.sc1 OUT.sc1   open IN and save it as OUT, as the program would\n"
    "  zokel-tool csv IN.sc1 OUT.csv    write IN's list as the export command does (code\n"
    "                                   page 932, CR LF); OUT is replaced, an empty book fails\n"
    "  zokel-tool vcard IN.sc1 OUT.vcf [--version 3.0]\n"
    "                                   write IN's records in list order as vCard 4.0 (or\n"
    "                                   3.0 for older phones), UTF-8, CR LF; OUT is replaced,\n"
    "                                   an empty book fails\n"
    "  zokel-tool import IN OUT.sc1     make the book OUT of the people of IN, a vCard (2.1,\n"
    "                                   3.0, 4.0) or CSV file; each thing that could not be\n"
    "                                   kept as it was is one line on standard error (record\n"
    "                                   number, name, field, what happened), and the status\n"
    "                                   stays 0; a damaged IN gives the book of the people\n"
    "                                   before the damage, the line where reading stopped on\n"
    "                                   standard error, and status 1\n"
    "  zokel-tool postcards IN.sc1 OUT.pdf [--rows 1,5-9] [--honorific 様|殿|御中|\"\"]\n"
    "             [--horizontal] [--sender-name T] [--sender-zip T] [--sender-address1 T]\n"
    "             [--sender-address2 T]\n"
    "                                   write the address sides of postcards (100 x 148 mm),\n"
    "                                   one a row (all rows without --rows), set vertically\n"
    "                                   unless --horizontal, with 様 unless --honorific says\n"
    "                                   otherwise (\"\" for none); the sender is printed when\n"
    "                                   it has a name. Texts are UTF-8. Cards to look at (a\n"
    "                                   postal code that is not seven digits, ...) are named\n"
    "                                   on standard error.\n"
    "  zokel-tool --help                show this text\n"
    "\n"
    "Paths are taken as they are. On success the exit status is 0; on failure the program's\n"
    "own message is printed on standard error and the status is 1; wrong arguments give\n"
    "this text on standard error and status 2.\n";

// The records are the document's to delete when it closes; a book the tool opened without the
// program's template closes here.
struct BookCloser {
    void operator()(CZokelDoc* pDoc) const {
        pDoc->m_records.DeleteAll();
        delete pDoc;
    }
};
using OpenedBook = std::unique_ptr<CZokelDoc, BookCloser>;

// The book read by the document's own open flow, without the window and its list, which a
// dump or a copy never shows; null when it could not be read.
OpenedBook OpenBook(const char* path) {
    OpenedBook doc(new CZokelDoc);
    if (!doc->OnOpenDocument(PathName::MakeFull(CString(path))))
        return nullptr;
    return doc;
}

// The list the main window would show for the book, written as the export command writes it,
// without its questions. Row i of the list shows record i, so the rows come from the records.
int ExportCsv(const ReportingToolkit& toolkit, const char* pszIn, const char* pszOut) {
    CString headings[CExportFile::kColumns];
    for (int c = 0; c < CExportFile::kColumns; ++c)
        headings[c] = CZokelView::GetColumnTitle(c);
    return ExportRecords<CExportFile>(
        toolkit, pszIn, [&](auto& file) { file.emplace(CString(pszOut), headings); },
        [](CExportFile& file, const CPersonRecord& record) {
            file.WriteRow(TextsOf(record).data());
        });
}

// The book goes through the document's own open flow twice: the first reading only checks that
// all of it reads, so that a damaged book prints nothing but the message; the second prints
// each record as it is read, so that the book is never held whole. (A book changed between
// the two and damaged then is reported after what was printed.)
int Dump(const ReportingToolkit& toolkit, const char* path) {
    const CString strPath = PathName::MakeFull(CString(path));
    CZokelDoc doc;
    doc.m_onRecordRead = [](const CPersonRecord&) {};
    if (!doc.OnOpenDocument(strPath))
        return toolkit.Fail();
    JsonLinesWriter writer(std::cout);
    doc.m_onRecordRead = [&writer](const CPersonRecord& record) { writer.Write(record); };
    const BOOL bRead = doc.OnOpenDocument(strPath);
    writer.Flush();
    std::cout.flush();
    if (!bRead)
        return toolkit.Fail();
    return std::cout ? 0 : 1;
}

int Run(CZokelApp& app, ReportingToolkit& toolkit, const std::vector<const char*>& args) {
    // Only the documents: the desktop part of the program's start-up (settings, recent files,
    // the desktop's registration of books, the command line, the window) is not the tool's.
    app.InitDocuments();
    if (args.size() == 2 && std::strcmp(args[0], "dump") == 0) {
        return Dump(toolkit, args[1]);
    }
    if (args.size() == 3 && std::strcmp(args[0], "copy") == 0) {
        const OpenedBook doc = OpenBook(args[1]);
        if (doc == nullptr || !doc->DoSave(CString(args[2])))
            return toolkit.Fail();
        return 0;
    }
    if (args.size() == 3 && std::strcmp(args[0], "csv") == 0) {
        return ExportCsv(toolkit, args[1], args[2]);
    }
    if (!args.empty() && std::strcmp(args[0], "vcard") == 0) {
        if (args.size() == 3) {
            return ExportVCard(toolkit, args[1], args[2], VCardVersion::V4_0);
        }
        if (args.size() == 5 && std::strcmp(args[3], "--version") == 0) {
            if (std::strcmp(args[4], "4.0") == 0) {
                return ExportVCard(toolkit, args[1], args[2], VCardVersion::V4_0);
            }
            if (std::strcmp(args[4], "3.0") == 0) {
                return ExportVCard(toolkit, args[1], args[2], VCardVersion::V3_0);
            }
        }
    }
    if (args.size() == 3 && std::strcmp(args[0], "import") == 0) {
        return ImportPeople(toolkit, args[1], args[2]);
    }
    if (!args.empty() && std::strcmp(args[0], "postcards") == 0) {
        return WritePostcards(toolkit, std::vector<std::string>(args.begin() + 1, args.end()));
    }
    std::cerr << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<const char*> args(argv + 1, argv + argc);
    if (args.size() == 1 &&
        (std::strcmp(args[0], "--help") == 0 || std::strcmp(args[0], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    ReportingToolkit toolkit;
    AfxSetToolkit(&toolkit);
    CZokelApp app;
    int status = Run(app, toolkit, args);
    app.CloseAllDocuments();
    return status;
}
