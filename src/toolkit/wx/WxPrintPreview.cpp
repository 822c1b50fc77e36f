/*
 * Shows a print job on the screen as one page, which is left to wx, or as two side by side, which
 * are drawn here. The number of pages lives in the shared outcome, and painting and scrolling both
 * branch on it. Sizes go from the sheet in dots through OnePagePixels, which applies zoom and
 * screen resolution, to PagePixels, which shrinks the pair into the window. PageImage has the
 * source draw a page into a bitmap and keeps it for later paints.
 */
#include "toolkit/wx/WxPrintPreview.h"

#include <algorithm>

#include "toolkit/wx/WxPageGeometry.h"
#include "toolkit/wx/WxPrintSurface.h"
#include "toolkit/wx/WxPrintableArea.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

namespace {

// Around and between the pages, in pixels.
constexpr int kMargin = 20;
constexpr int kShadow = 4;
// The scroll bars move in steps of this many pixels.
constexpr int kScrollStep = 10;
// The bar's zoom choices up to 100 % go in steps of 5 from 10.
constexpr int kZoomStep = 5;
constexpr int kSmallestZoom = 10;
constexpr int kWholeZoom = 100;

}  // namespace

// wx gets no second printout for printing, as Print is overridden to leave that to the caller. The
// source and the outcome are held by reference and must outlive the preview.
WxPrintPreview::WxPrintPreview(wxPrintout* pPrintout, wxPrintData& data, PrintPageSource& source,
                               WxPreviewOutcome& outcome)
    : wxPrintPreview(pPrintout, nullptr, &data),
      m_source(source),
      m_outcome(outcome),
      m_sheet(WxPageGeometry::SheetOf(data)) {}

// The request is noted before the frame closes, so it is already there when onClosed runs.
bool WxPrintPreview::Print(bool /*bInteractive*/) {
    m_outcome.bPrint = true;
    // Not at once: the preview goes with its frame, and the button that asked is still busy.
    if (wxFrame* pFrame = GetFrame()) {
        pFrame->CallAfter([pFrame] { pFrame->Close(); });
    }
    return true;
}

void WxPrintPreview::SetPagesShown(UINT nPages) {
    m_outcome.nPagesShown = nPages;
    if (wxPreviewCanvas* pCanvas = GetCanvas()) {
        // The two views differ in extent, so the scroll range is set anew before the repaint.
        AdjustScrollbars(pCanvas);
        pCanvas->Refresh();
    }
}

std::vector<int> WxPrintPreview::GetPagesHeld() const {
    std::vector<int> pages;
    for (const auto& [nPage, image] : m_images) {
        pages.push_back(nPage);
    }
    return pages;
}

bool WxPrintPreview::PaintPage(wxPreviewCanvas* pCanvas, wxDC& dc) {
    if (m_outcome.nPagesShown < 2) {
        return wxPrintPreview::PaintPage(pCanvas, dc);
    }
    const wxSize page = PagePixels(*pCanvas);
    const wxSize area = TwoPagesArea(*pCanvas);
    const wxSize client = pCanvas->GetClientSize();
    // Centres the pair and the gap between: with pages 508 wide in a window of 1400, (1400 - 1036)
    // / 2 = 182. It never goes below the margin.
    int x = std::max(kMargin, (std::max(area.x, client.x) - (2 * page.x + kMargin)) / 2);
    const int y = std::max(kMargin, (std::max(area.y, client.y) - page.y) / 2);
    const int nFirstShown = GetCurrentPage();
    const int nLastShown = nFirstShown + 1;
    // Only the pages on show are kept: paging through a long book would keep them all.
    std::erase_if(m_images, [&](const auto& image) {
        return image.first < nFirstShown || image.first > nLastShown;
    });
    for (int nPage = nFirstShown; nPage <= nLastShown; ++nPage) {
        // With the last page current there is no second one, and that page stays in the left
        // place.
        if (!GetPrintout()->HasPage(nPage)) {
            break;
        }
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        // Back to front: the shadow, then a black rectangle one pixel larger on each side, of
        // which the page image leaves only a frame.
        dc.DrawRectangle(x + kShadow, y + kShadow, page.x, page.y);
        dc.DrawRectangle(x - 1, y - 1, page.x + 2, page.y + 2);
        dc.DrawBitmap(PageImage(nPage, page), x, y);
        x += page.x + kMargin;
    }
    return true;
}

void WxPrintPreview::AdjustScrollbars(wxPreviewCanvas* pCanvas) {
    if (m_outcome.nPagesShown < 2) {
        wxPrintPreview::AdjustScrollbars(pCanvas);
        return;
    }
    const wxSize area = TwoPagesArea(*pCanvas);
    int nX = 0;
    int nY = 0;
    // The position is in scroll steps, as SetScrollbars takes it, so the view stays where it was.
    pCanvas->GetViewStart(&nX, &nY);
    pCanvas->SetScrollbars(kScrollStep, kScrollStep, area.x / kScrollStep, area.y / kScrollStep, nX,
                           nY, true);
}

void WxPrintPreview::ZoomToWholePage() {
    const wxPreviewCanvas* pCanvas = GetCanvas();
    if (pCanvas == nullptr) {
        return;
    }
    // Measured at the current zoom, so the fit found below is a factor on that zoom.
    const wxSize page = OnePagePixels(*pCanvas);
    const wxSize client = pCanvas->GetClientSize();
    if (page.x <= 0 || page.y <= 0) {
        return;
    }
    // Page pixels grow in proportion to the zoom.
    const double dFit = std::min(static_cast<double>(client.x - 2 * kMargin) / page.x,
                                 static_cast<double>(client.y - 2 * kMargin) / page.y) *
                        GetZoom();
    // Rounded down to a step so that the page still fits: a page of 555 x 785 at 70 % in a window
    // of 1000 x 760 fits at 64.2, which gives 60. A window smaller than its margins gives a
    // negative fit, raised to 10.
    const int nZoom =
        std::clamp(static_cast<int>(dFit) / kZoomStep * kZoomStep, kSmallestZoom, kWholeZoom);
    SetZoom(nZoom);
    // SetZoom leaves the bar's choice alone, so it is brought into line here.
    if (auto* pFrame = dynamic_cast<wxPreviewFrame*>(GetFrame())) {
        if (wxPreviewControlBar* pBar = pFrame->GetControlBar()) {
            pBar->SetZoomControl(nZoom);
        }
    }
}

wxSize WxPrintPreview::OnePagePixels(const wxWindow& canvas) const {
    const wxSize dots = WxPageGeometry::Dots(m_sheet);
    const wxSize ppi = canvas.GetDPI();
    // Zoom and dots per inch in one factor: upright A4, 2976 dots wide, is 793 pixels at 100 % and
    // 96 pixels per inch.
    const double dScale = GetZoom() / 100.0 / WxPageGeometry::kDotsPerInch;
    return wxSize(static_cast<int>(dots.x * ppi.x * dScale),
                  static_cast<int>(dots.y * ppi.y * dScale));
}

wxSize WxPrintPreview::PagePixels(const wxWindow& canvas) const {
    const wxSize one = OnePagePixels(canvas);
    // Two pages side by side fit the window: zooming in beyond that is for one page.
    const wxSize client = canvas.GetClientSize();
    // Three margins across (left, middle, right) and two down. A window of 1000 x 760 leaves 470 x
    // 720 for each page, so one of 793 x 1122 is scaled by about 0.59, the width deciding.
    const double dFitWidth = (client.x - 3.0 * kMargin) / 2 / one.x;
    const double dFitHeight = (client.y - 2.0 * kMargin) / one.y;
    // At most 1, so a small zoom is not enlarged to fill the window; at least 0.05, so a tiny
    // window gives no negative size.
    const double dScale = std::clamp(std::min(dFitWidth, dFitHeight), 0.05, 1.0);
    return wxSize(static_cast<int>(one.x * dScale), static_cast<int>(one.y * dScale));
}

wxSize WxPrintPreview::TwoPagesArea(const wxWindow& canvas) const {
    const wxSize page = PagePixels(canvas);
    return wxSize(2 * page.x + 3 * kMargin, page.y + 2 * kMargin);
}

const wxBitmap& WxPrintPreview::PageImage(int nPage, wxSize pixels) {
    // All held images share one size, so a new zoom or window size drops them together.
    if (pixels != m_imageSize) {
        m_images.clear();
        m_imageSize = pixels;
    }
    auto it = m_images.find(nPage);
    if (it != m_images.end()) {
        return it->second;
    }
    wxBitmap image(pixels);
    {
        // The block releases the bitmap from the memory context before it goes into the map.
        wxMemoryDC dc(image);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxSize dots = WxPageGeometry::Dots(m_sheet);
        const double dScaleX = static_cast<double>(pixels.x) / dots.x;
        const double dScaleY = static_cast<double>(pixels.y) / dots.y;
        dc.SetUserScale(dScaleX, dScaleY);
        // As the one-page view shows it: from the corner of a file's printable area.
        const wxRect area = WxPrintableArea::OfFile(dots);
        // The origin is in pixels, not in dots, so the area's corner is scaled by hand.
        dc.SetDeviceOrigin(wxRound(area.x * dScaleX), wxRound(area.y * dScaleY));
        WxPrintSurface surface(dc, area, WxPrintSurface::Medium::screen);
        m_source.DrawPage(surface, static_cast<UINT>(nPage));
    }
    // The reference holds until the page is erased or the size changes; PaintPage draws from it at
    // once.
    return m_images.emplace(nPage, image).first->second;
}
