#pragma once
// wx's print preview, showing one page or two side by side, whose print button ends the
// preview with the request to print (the caller prints, as a new job).
#include <functional>
#include <map>
#include <vector>

#include "framework/ui/print/PrintJob.h"
#include "toolkit/wx/WxPageGeometry.h"

#include <wx/bitmap.h>
#include <wx/print.h>

// What the preview's parts report to the one waiting for the preview to end.
struct WxPreviewOutcome {
    bool bPrint = false;
    UINT nPagesShown = 1;
    std::function<void()> onClosed;
};

class WxPrintPreview : public wxPrintPreview {
  public:
    // Takes the printout (wx deletes it with the preview).
    WxPrintPreview(wxPrintout* pPrintout, wxPrintData& data, PrintPageSource& source,
                   WxPreviewOutcome& outcome);

    bool Print(bool bInteractive) override;
    bool PaintPage(wxPreviewCanvas* pCanvas, wxDC& dc) override;
    void AdjustScrollbars(wxPreviewCanvas* pCanvas) override;

    UINT GetPagesShown() const { return m_outcome.nPagesShown; }
    // The largest of the zoom choices up to 100 % at which one whole page shows in the
    // window (two pages side by side always fit theirs).
    void ZoomToWholePage();
    // One page at the current zoom, as the one-page view shows it, in pixels.
    wxSize OnePagePixels(const wxWindow& canvas) const;
    void SetPagesShown(UINT nPages);
    // The pages whose images of the two-page view are held in memory.
    std::vector<int> GetPagesHeld() const;

  private:
    // A page of the two at the current zoom on this screen, in pixels.
    wxSize PagePixels(const wxWindow& canvas) const;
    // The page drawn by the source at that size; drawn once per size while it is on show.
    const wxBitmap& PageImage(int nPage, wxSize pixels);
    wxSize TwoPagesArea(const wxWindow& canvas) const;

    PrintPageSource& m_source;
    WxPreviewOutcome& m_outcome;
    WxPageGeometry::Sheet m_sheet;
    std::map<int, wxBitmap> m_images;
    wxSize m_imageSize;
};
