#include "toolkit/wx/WxPrintout.h"

#include "toolkit/wx/WxLandscapeShift.h"
#include "toolkit/wx/WxPageGeometry.h"

WxPrintout::WxPrintout(PrintPageSource& source, const wxString& title, UINT nFromPage, UINT nToPage,
                       Use use)
    : wxPrintout(title), m_source(source), m_nFromPage(nFromPage), m_nToPage(nToPage), m_use(use) {}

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
        m_source.BeginPrinting(*PreparePage());
    }
}

void WxPrintout::OnEndPrinting() {
    if (m_use == Use::printing) {
        EndSource();
    }
}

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
        return false;
    }
    return true;
}

std::unique_ptr<WxPrintSurface> WxPrintout::PreparePage() {
    int nWidthMm = 0;
    int nHeightMm = 0;
    GetPageSizeMM(&nWidthMm, &nHeightMm);
    const bool bLandscape = nWidthMm > nHeightMm;
    const wxSize pageDots = WxPageGeometry::A4Dots(bLandscape);
    // The whole sheet, not its printable area: the layout's dots count from the sheet's corner.
    FitThisSizeToPaper(pageDots);
    if (m_use == Use::printing && bLandscape && WxLandscapeShift::AffectsThisLibrary()) {
        WxLandscapeShift::Correct(*GetDC(), pageDots);
    }
    return std::make_unique<WxPrintSurface>(
        *GetDC(), pageDots,
        m_use == Use::preview ? WxPrintSurface::Medium::screen : WxPrintSurface::Medium::paper);
}
