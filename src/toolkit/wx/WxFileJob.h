#pragma once
// A print job written into a file (the port "FILE:<path>"): pages of the sheet drawn through wx's
// cairo renderer, which embeds the fonts, so that Japanese text survives. The file appears
// only once the whole job is written; a failed or cancelled job leaves no file behind.
#include "framework/base/CString.h"
#include "framework/ui/print/PrintJob.h"
#include "toolkit/wx/WxPageGeometry.h"

class CStdioFile;

class WxFileJob {
  public:
    // PDF unless the print dialog's file printer asked for another. SVG has no pages: its
    // one sheet holds the job's pages one below the other.
    enum class Format { pdf, ps, svg };

    WxFileJob(const CString& strPath, const WxPageGeometry::Sheet& sheet,
              Format format = Format::pdf);

    // failedToStart when cairo fails; CFileException, under the job's path, when the file
    // cannot be created or written.
    PrintJobResult Print(PrintPageSource& source, UINT nFromPage, UINT nToPage);

  private:
    // Writes the pages into the open file: printed, cancelled by the source, or failedToStart
    // when cairo failed; what the file threw is thrown again once cairo is done with it.
    PrintJobResult WritePages(CStdioFile& file, PrintPageSource& source, UINT nFromPage,
                              UINT nToPage);

    CString m_strPath;
    WxPageGeometry::Sheet m_sheet;
    Format m_format;
};
