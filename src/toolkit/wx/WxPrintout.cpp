/*
 * Each page gets a fresh surface from PreparePage, which scales the context to the sheet in dots
 * and moves its origin to the printable area, and the page source then draws on it. A job's source
 * is begun once, at the start if a context exists by then and otherwise at the first page, and
 * m_bBegun pairs that with a single end. In a preview the flag stays false, so neither step
 * reaches the source.
 */
#include "toolkit/wx/WxPrintout.h"

#include "toolkit/wx/WxLandscapeShift.h"
#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPrintableArea.h"

WxPrintout::WxPrintout(PrintPageSource& source, const wxString& title, UINT nFromPage, UINT nToPage,
                       Use use, const wxString& printer)
    : wxPrintout(title),
      m_source(source),
      m_nFromPage(nFromPage),
      m_nToPage(nToPage),
      m_use(use),
      m_printer(printer) {}

bool WxPrintout::HasPage(int nPage) {
    return nPage >= static_cast<int>(m_nFromPage) && nPage <= static_cast<int>(m_nToPage);
}

void WxPrintout::GetPageInfo(int* pMinPage, int* pMaxPage, int* pFromPage, int* pToPage) {
    *pMinPage = *pFromPage = static_cast<int>(m_nFromPage);
    *pMaxPage = *pToPage = static_cast<int>(m_nToPage);
}

void WxPrintout::OnBeginPrinting() {
    // Without a context yet, the first page begins the source.
    if (GetDC() != nullptr) {
        BeginSource();
    }
}

void WxPrintout::BeginSource() {
    if (m_use == Use::printing && !m_bBegun) {
        m_bBegun = true;
        // The surface lives only until this statement ends, so the source must not keep a
        // reference to it after BeginPrinting returns.
        m_source.BeginPrinting(*PreparePage());
    }
}

void WxPrintout::OnEndPrinting() {
    if (m_use == Use::printing) {
        EndSource();
    }
}

// May be called repeatedly: OnEndPrinting and the job's owner both call it, and whichever comes
// second finds the flag cleared.
void WxPrintout::EndSource() {
    if (m_bBegun) {
        m_bBegun = false;
        m_source.EndPrinting();
    }
}

bool WxPrintout::OnPrintPage(int nPage) {
    BeginSource();
    const std::unique_ptr<WxPrintSurface> pSurface = PreparePage();
    if (!m_source.DrawPage(*pSurface, static_cast<UINT>(nPage))) {
        m_bCancelled = true;
        // False makes wx stop the job, and the flag lets the owner tell this from a printer's
        // failure.
        return false;
    }
    return true;
}

std::unique_ptr<WxPrintSurface> WxPrintout::PreparePage() {
    int nWidthMm = 0;
    int nHeightMm = 0;
    GetPageSizeMM(&nWidthMm, &nHeightMm);
    const bool bLandscape = nWidthMm > nHeightMm;
    const wxSize sheetDots = WxPageGeometry::Dots(
        WxPageGeometry::Sheet{static_cast<double>(nWidthMm), static_cast<double>(nHeightMm)});
    // The whole sheet at 360 dots per inch, then the origin moved to its printable area's
    // corner.
    FitThisSizeToPaper(sheetDots);
    if (m_use == Use::printing && bLandscape && WxLandscapeShift::AffectsThisLibrary()) {
        WxLandscapeShift::Correct(*GetDC(), sheetDots);
    }
    // m_areaSheet starts as an empty size, so the first page always fills the cache; a sheet of
    // another size, or the same one turned, fills it anew.
    if (m_areaSheet != sheetDots) {
        m_areaSheet = sheetDots;
        m_area = m_use == Use::printing
                     ? WxPrintableArea::OfPrinter(m_printer, sheetDots, bLandscape)
                     : WxPrintableArea::OfFile(sheetDots);
    }
    const wxRect area = m_area;
    // Has to follow the fitting, which sets the scale and origin afresh: the offset is in the dots
    // established there.
    OffsetLogicalOrigin(area.x, area.y);
    return std::make_unique<WxPrintSurface>(
        *GetDC(), area,
        m_use == Use::preview ? WxPrintSurface::Medium::screen : WxPrintSurface::Medium::paper);
}
