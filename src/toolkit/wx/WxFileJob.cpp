#include "toolkit/wx/WxFileJob.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "framework/base/CFileException.h"
#include "framework/base/CSafeSaveFile.h"
#include "framework/base/CStdioFile.h"
#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPrintSurface.h"
#include "toolkit/wx/WxPrintableArea.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

namespace {

using CairoPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// What cairo writes goes to the file; the first failure is kept, so that no more pages are
// drawn for a file that cannot take them, and so that it can be reported with its cause.
struct FileSink {
    CStdioFile& file;
    std::exception_ptr pFailure;
};

cairo_status_t WriteToFile(void* pClosure, const unsigned char* pData, unsigned int nLength) {
    auto* pSink = static_cast<FileSink*>(pClosure);
    if (!pSink->pFailure) {
        // No exception may cross cairo's C frames.
        try {
            pSink->file.Write(pData, nLength);
        } catch (...) {
            pSink->pFailure = std::current_exception();
        }
    }
    return pSink->pFailure ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

// The distance in points from one page's top to the next on an SVG sheet: whole points, so
// that every page starts on a whole device unit.
int SvgPagePitch(const WxPageGeometry::SizeInPoints& sheet) {
    return static_cast<int>(std::ceil(sheet.dHeight));
}

cairo_surface_t* CreateStream(WxFileJob::Format format, FileSink& sink,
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

SurfacePtr CreateSurface(WxFileJob::Format format, FileSink& sink,
                         const WxPageGeometry::SizeInPoints& sheet, UINT nPages) {
    return SurfacePtr(CreateStream(format, sink, sheet, nPages), cairo_surface_destroy);
}

}  // namespace

WxFileJob::WxFileJob(const CString& strPath, const WxPageGeometry::Sheet& sheet, Format format)
    : m_strPath(strPath), m_sheet(sheet), m_format(format) {}

PrintJobResult WxFileJob::Print(PrintPageSource& source, UINT nFromPage, UINT nToPage) {
    try {
        CSafeSaveFile file(m_strPath);
        const PrintJobResult result = WritePages(file.GetFile(), source, nFromPage, nToPage);
        if (result == PrintJobResult::printed) {
            file.Commit();
        }
        return result;
    } catch (const CFileException& e) {
        // Under the name the user chose, not that of the temporary file.
        throw CFileException(e.m_cause, e.m_lOsError, m_strPath);
    }
}

PrintJobResult WxFileJob::WritePages(CStdioFile& file, PrintPageSource& source, UINT nFromPage,
                                     UINT nToPage) {
    FileSink sink{file, nullptr};
    const WxPageGeometry::SizeInPoints sheet = WxPageGeometry::Points(m_sheet);
    const UINT nPages = nToPage >= nFromPage ? nToPage - nFromPage + 1 : 0;
    // Declared before the drawing context, so that they outlive it however the pages end.
    const SurfacePtr pFile = CreateSurface(m_format, sink, sheet, nPages);
    const CairoPtr pCairo(cairo_create(pFile.get()), cairo_destroy);
    bool bCancelled = false;
    {
        wxGCDC dc(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(pCairo.get()));
        const double dPointsPerDot = WxPageGeometry::kPointsPerInch / WxPageGeometry::kDotsPerInch;
        dc.SetUserScale(dPointsPerDot, dPointsPerDot);
        const wxRect area = WxPrintableArea::OfFile(WxPageGeometry::Dots(m_sheet));
        // Device units are points: the layout's origin is the printable area's corner.
        const int nMarginX = wxRound(area.x * dPointsPerDot);
        const int nMarginY = wxRound(area.y * dPointsPerDot);
        dc.SetDeviceOrigin(nMarginX, nMarginY);
        WxPrintSurface surface(dc, area);
        source.BeginPrinting(surface);
        try {
            for (UINT nPage = nFromPage; nPage <= nToPage && !bCancelled && !sink.pFailure;
                 ++nPage) {
                if (m_format == Format::svg) {
                    dc.SetDeviceOrigin(
                        nMarginX,
                        nMarginY + SvgPagePitch(sheet) * static_cast<int>(nPage - nFromPage));
                }
                // Each page from scratch, as on a printer: no font or pen carries over.
                WxPrintSurface page(dc, area);
                bCancelled = !source.DrawPage(page, nPage);
                dc.GetGraphicsContext()->Flush();
                if (m_format != Format::svg) {
                    cairo_show_page(pCairo.get());
                }
            }
        } catch (...) {
            source.EndPrinting();
            throw;
        }
        source.EndPrinting();
    }
    cairo_surface_finish(pFile.get());
    if (sink.pFailure) {
        std::rethrow_exception(sink.pFailure);
    }
    const bool bWritten = cairo_surface_status(pFile.get()) == CAIRO_STATUS_SUCCESS;
    if (bCancelled) {
        return PrintJobResult::cancelled;
    }
    return bWritten ? PrintJobResult::printed : PrintJobResult::failedToStart;
}
