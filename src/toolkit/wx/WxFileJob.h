#pragma once
// A print job written into a file (the port "FILE:<path>"): A4 pages drawn through wx's
// cairo renderer, which embeds the fonts, so that Japanese text survives. The file appears
// only once the whole job is written; a failed or cancelled job leaves no file behind.
#include "framework/base/CString.h"
#include "framework/ui/PrintJob.h"

class CStdioFile;

class WxFileJob {
  public:
    // PDF unless the print dialog's file printer asked for another. SVG has no pages: its
    // one sheet holds the job's pages one below the other.
    enum class Format { pdf, ps, svg };

    WxFileJob(const CString& strPath, bool bLandscape, Format format = Format::pdf);

    // failedToStart when cairo fails; CFileException, under the job's path, when the file
    // cannot be created or written.
    PrintJobResult Print(PrintPageSource& source, UINT nFromPage, UINT nToPage);

  private:
    // Writes the pages into the open file: printed, cancelled by the source, or failedToStart
    // when cairo failed; what the file threw is thrown again once cairo is done with it.
    PrintJobResult WritePages(CStdioFile& file, PrintPageSource& source, UINT nFromPage,
                              UINT nToPage);

    CString m_strPath;
    bool m_bLandscape;
    Format m_format;
};
