#include "toolkit/wx/WxFileJob.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPrintSurface.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace {

// What cairo writes goes to the file; the first failure is kept for the end.
struct FileSink {
    int fd;
    bool bFailed = false;
};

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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

// The distance in points from one page's top to the next on an SVG sheet: whole points, so
// that every page starts on a whole device unit.
int SvgPagePitch(const WxPageGeometry::SizeInPoints& sheet) {
    return static_cast<int>(std::ceil(sheet.dHeight));
}

cairo_surface_t* CreateSurface(WxFileJob::Format format, FileSink& sink,
                               const WxPageGeometry::SizeInPoints& sheet, UINT nPages) {
    switch (format) {
        case WxFileJob::Format::ps:
            return cairo_ps_surface_create_for_stream(WriteToFile, &sink, sheet.dWidth,
                                                      sheet.dHeight);
        case WxFileJob::Format::svg:
            return cairo_svg_surface_create_for_stream(
                WriteToFile, &sink, sheet.dWidth,
                static_cast<double>(SvgPagePitch(sheet)) * std::max(nPages, 1u));
        case WxFileJob::Format::pdf:
            break;
    }
    return cairo_pdf_surface_create_for_stream(WriteToFile, &sink, sheet.dWidth, sheet.dHeight);
}

}  // namespace

WxFileJob::WxFileJob(const CString& strPath, bool bLandscape, Format format)
    : m_strPath(strPath), m_bLandscape(bLandscape), m_format(format) {}

PrintJobResult WxFileJob::Print(PrintPageSource& source, UINT nFromPage, UINT nToPage) {
    // Written beside the target and renamed over it at the end, so the target is never half
    // a file.
    std::string strTemporary = std::string(m_strPath.GetString()) + ".XXXXXX";
    const int fd = ::mkstemp(strTemporary.data());
    if (fd < 0) {
        return PrintJobResult::failedToStart;
    }
    GiveUsualPermissions(fd);
    PrintJobResult result = WritePages(fd, source, nFromPage, nToPage);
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

PrintJobResult WxFileJob::WritePages(int fd, PrintPageSource& source, UINT nFromPage,
                                     UINT nToPage) {
    FileSink sink{fd};
    const WxPageGeometry::SizeInPoints sheet = WxPageGeometry::A4Points(m_bLandscape);
    const UINT nPages = nToPage >= nFromPage ? nToPage - nFromPage + 1 : 0;
    cairo_surface_t* pFile = CreateSurface(m_format, sink, sheet, nPages);
    cairo_t* pCairo = cairo_create(pFile);
    bool bCancelled = false;
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo));
        const double dPointsPerDot = WxPageGeometry::kPointsPerInch / WxPageGeometry::kDotsPerInch;
        dc.SetUserScale(dPointsPerDot, dPointsPerDot);
        const wxSize pageDots = WxPageGeometry::A4Dots(m_bLandscape);
        WxPrintSurface surface(dc, pageDots);
        source.BeginPrinting(surface);
        for (UINT nPage = nFromPage; nPage <= nToPage && !bCancelled && !sink.bFailed; ++nPage) {
            if (m_format == Format::svg) {
                dc.SetDeviceOrigin(0, SvgPagePitch(sheet) * static_cast<int>(nPage - nFromPage));
            }
            // Each page from scratch, as on a printer: no font or pen carries over.
            WxPrintSurface page(dc, pageDots);
            bCancelled = !source.DrawPage(page, nPage);
            dc.GetGraphicsContext()->Flush();
            if (m_format != Format::svg) {
                cairo_show_page(pCairo);
            }
        }
        source.EndPrinting();
    }
    cairo_destroy(pCairo);
    cairo_surface_finish(pFile);
    const bool bWritten = cairo_surface_status(pFile) == CAIRO_STATUS_SUCCESS && !sink.bFailed;
    cairo_surface_destroy(pFile);
    if (bCancelled) {
        return PrintJobResult::cancelled;
    }
    return bWritten ? PrintJobResult::printed : PrintJobResult::failedToStart;
}
