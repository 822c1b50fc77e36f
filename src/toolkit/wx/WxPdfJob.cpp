/*
 * Prints a range of pages into an A4 PDF file. Print owns the temporary file and its descriptor,
 * and WritePages has the page source draw through a wx device context onto a cairo PDF surface,
 * whose output WriteToFile puts into that file. A failed write is remembered in the FileSink,
 * which stops the page loop and decides the result. The target is replaced only after all pages
 * are written, synced and closed.
 */
#include "toolkit/wx/WxPdfJob.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPrintSurface.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace {

// What cairo writes goes to the file; the first failure is kept for the end.
struct FileSink {
    int fd;
    bool bFailed = false;
};

// A write may take only part of the data, so the loop goes on from where it stopped. A result of 0
// counts as failure, as the loop might otherwise never end.
cairo_status_t WriteToFile(void* pClosure, const unsigned char* pData, unsigned int nLength) {
    auto* pSink = static_cast<FileSink*>(pClosure);
    while (nLength > 0 && !pSink->bFailed) {
        const ssize_t nWritten = ::write(pSink->fd, pData, nLength);
        if (nWritten < 0 && errno == EINTR) {
            continue;
        }
        if (nWritten <= 0) {
            pSink->bFailed = true;
            break;
        }
        pData += nWritten;
        nLength -= static_cast<unsigned int>(nWritten);
    }
    return pSink->bFailed ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

// mkstemp makes the file for its owner alone; a finished PDF gets the usual permissions.
void GiveUsualPermissions(int fd) {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

}  // namespace

WxPdfJob::WxPdfJob(const CString& strPath, bool bLandscape)
    : m_strPath(strPath), m_bLandscape(bLandscape) {}

PrintJobResult WxPdfJob::Print(PrintPageSource& source, UINT nFromPage, UINT nToPage) {
    // Written beside the target and renamed over it at the end, so the target is never half
    // a file.
    std::string strTemporary = std::string(m_strPath.GetString()) + ".XXXXXX";
    // Replaces the X's in the string itself, so strTemporary then holds the real name for the
    // rename or the unlink.
    const int fd = ::mkstemp(strTemporary.data());
    if (fd < 0) {
        return PrintJobResult::failedToStart;
    }
    GiveUsualPermissions(fd);
    PrintJobResult result = WritePages(fd, source, nFromPage, nToPage);
    // Failures here and below change only a printed result, so a cancelled job is still reported
    // as cancelled.
    if (::fsync(fd) != 0 && result == PrintJobResult::printed) {
        result = PrintJobResult::failedToStart;
    }
    if (::close(fd) != 0 && result == PrintJobResult::printed) {
        result = PrintJobResult::failedToStart;
    }
    if (result == PrintJobResult::printed &&
        std::rename(strTemporary.c_str(), m_strPath.GetString()) != 0) {
        result = PrintJobResult::failedToStart;
    }
    if (result != PrintJobResult::printed) {
        ::unlink(strTemporary.c_str());
    }
    return result;
}

PrintJobResult WxPdfJob::WritePages(int fd, PrintPageSource& source, UINT nFromPage, UINT nToPage) {
    FileSink sink{fd};
    const WxPageGeometry::SizeInPoints sheet = WxPageGeometry::A4Points(m_bLandscape);
    cairo_surface_t* pPdf =
        cairo_pdf_surface_create_for_stream(WriteToFile, &sink, sheet.dWidth, sheet.dHeight);
    cairo_t* pCairo = cairo_create(pPdf);
    bool bCancelled = false;
    {
        // The block ends the device context before the cairo context it draws on is destroyed.
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo));
        // 72 / 360 = 0.2 points per dot, so the source can draw in dots on a surface measured in
        // points.
        const double dPointsPerDot = WxPageGeometry::kPointsPerInch / WxPageGeometry::kDotsPerInch;
        dc.SetUserScale(dPointsPerDot, dPointsPerDot);
        const wxSize pageDots = WxPageGeometry::A4Dots(m_bLandscape);
        WxPrintSurface surface(dc, pageDots);
        source.BeginPrinting(surface);
        for (UINT nPage = nFromPage; nPage <= nToPage && !bCancelled && !sink.bFailed; ++nPage) {
            // Each page from scratch, as on a printer: no font or pen carries over.
            WxPrintSurface page(dc, pageDots);
            bCancelled = !source.DrawPage(page, nPage);
            dc.GetGraphicsContext()->Flush();
            cairo_show_page(pCairo);
        }
        // Reached after a cancel or a failed write too, so each BeginPrinting gets its end.
        source.EndPrinting();
    }
    cairo_destroy(pCairo);
    // Finishing writes the rest of the PDF through the sink, so success can be judged only after
    // it.
    cairo_surface_finish(pPdf);
    const bool bWritten = cairo_surface_status(pPdf) == CAIRO_STATUS_SUCCESS && !sink.bFailed;
    cairo_surface_destroy(pPdf);
    if (bCancelled) {
        return PrintJobResult::cancelled;
    }
    return bWritten ? PrintJobResult::printed : PrintJobResult::failedToStart;
}
