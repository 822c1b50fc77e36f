/*
 * Runs the postcards command from arguments to finished PDF. WritePostcards parses the arguments,
 * opens the book, lets RecordsOf pick the records and hands them to PostcardPages, whose pages
 * WritePdf draws into the output file. The status is 2 for bad arguments or rows beyond the book,
 * and 1 when the book cannot be opened, is empty or the PDF cannot be written. The records stay
 * owned by the document, so they are deleted only after the pages are done with.
 */
#include "zokel-tool/PostcardsCommand.h"

#include <iostream>
#include <optional>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CFileException.h"
#include "framework/base/CSafeSaveFile.h"
#include "framework/base/CodePage.h"
#include "framework/base/PathName.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/resources/ResourceText.h"
#include "print/postcard/PostcardPages.h"
#include "toolkit/pdf/PdfSurface.h"
#include "zokel-tool/PostcardArguments.h"
#include "zokel-tool/ReportingToolkit.h"

namespace {

// The records of the rows asked for, in that order; nothing when a row is beyond the book.
std::optional<std::vector<const CPersonRecord*>> RecordsOf(const CPersonArray& records,
                                                           const std::vector<RowRange>& rows) {
    std::vector<const CPersonRecord*> people;
    if (rows.empty()) {
        for (int i = 0; i < records.GetSize(); ++i) {
            people.push_back(records.GetRecord(i));
        }
        return people;
    }
    for (const RowRange& range : rows) {
        // Checking nLast is enough, because ParseRowList lets through only ranges that start at 1
        // or later and do not descend.
        if (range.nLast > records.GetSize()) {
            return std::nullopt;
        }
        for (int nRow = range.nFirst; nRow <= range.nLast; ++nRow) {
            // Rows count from 1 and records from 0: range 5-9 takes records 4 to 8. A row named
            // twice is added twice.
            people.push_back(records.GetRecord(nRow - 1));
        }
    }
    return people;
}

// The cards drawn into a PDF that replaces strOut only once it is complete.
void WritePdf(PostcardPages& pages, const std::string& strOut) {
    CSafeSaveFile file{CString(strOut.c_str())};
    std::optional<CFileException> failure;
    PdfSurface surface(
        [&](std::string_view bytes) {
            // A write error is kept and reported to the surface as false, so that no exception
            // passes through the PDF code; it is thrown again after Finish.
            try {
                file.GetFile().Write(bytes.data(), static_cast<UINT>(bytes.size()));
                return true;
            } catch (const CFileException& e) {
                failure = e;
                return false;
            }
        },
        PostcardPages::kPaperWidthTenthsMm, PostcardPages::kPaperHeightTenthsMm);
    for (int nPage = 1; nPage <= pages.GetPageCount(); ++nPage) {
        CDC dc(surface, TRUE);
        pages.DrawPage(dc, nPage);
        surface.EndPage();
    }
    const bool bFinished = surface.Finish();
    // The stored error goes first because it names the actual cause; the generic one covers a
    // Finish that failed without a write error. Either throw skips Commit, so the target is not
    // replaced.
    if (failure) {
        throw *failure;
    }
    if (!bFinished) {
        throw CFileException(CFileException::genericException, -1, CString(strOut.c_str()));
    }
    file.Commit();
}

}  // namespace

int WritePostcards(const ReportingToolkit& toolkit, const std::vector<std::string>& args) {
    std::string strError;
    const std::optional<PostcardArguments> parsed = ParsePostcardArguments(args, strError);
    if (!parsed) {
        std::cerr << "zokel-tool postcards: " << strError << '\n';
        return 2;
    }
    CZokelDoc doc;
    if (!doc.OnOpenDocument(PathName::MakeFull(CString(parsed->strIn.c_str())))) {
        for (const std::string& message : toolkit.Messages()) {
            std::cerr << message << '\n';
        }
        return 1;
    }
    int nStatus = 0;
    const int nRecords = doc.m_records.GetSize();
    const std::optional<std::vector<const CPersonRecord*>> people =
        RecordsOf(doc.m_records, parsed->rows);
    // Tested before the rows: in an empty book any --rows is out of range too, and the message
    // about no data is the one wanted.
    if (nRecords == 0) {
        std::cerr << CodePage::ToUtf8(AfxResourceText("データ件数が、０件です。")) << '\n';
        nStatus = 1;
    } else if (!people) {
        std::cerr << "zokel-tool postcards: --rows: the book has " << nRecords << " rows\n";
        nStatus = 2;
    } else {
        PostcardPages pages(*people, parsed->options);
        try {
            WritePdf(pages, parsed->strOut);
            // Reached only once the PDF is committed; the status stays 0 whatever the notices say.
            for (const PostcardNotice& notice : pages.GetNotices()) {
                std::cerr << CodePage::ToUtf8(PostcardNoticeText(notice)) << '\n';
            }
        } catch (const CFileException& e) {
            std::cerr << CodePage::ToUtf8(e.GetErrorMessage()) << '\n';
            nStatus = 1;
        }
    }
    // The pages and the people list hold bare pointers to these records, so this must stay after
    // their last use.
    doc.m_records.DeleteAll();
    return nStatus;
}
