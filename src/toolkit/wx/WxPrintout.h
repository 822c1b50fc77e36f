#pragma once
// The pages of a job or a preview as wx's print system asks for them, drawn by the
// framework's page source at 360 dots per inch from the corner of the sheet's printable
// area.
#include <memory>

#include "framework/ui/print/PrintJob.h"
#include "toolkit/wx/WxPrintSurface.h"

#include <wx/print.h>

class WxPrintout : public wxPrintout {
  public:
    // In a preview the owner begins and ends the source once for the whole preview: wx begins
    // and ends its printout for every page it renders.
    enum class Use { printing, preview };

    // A preview's pages have a file's margins, a job's those of its printer.
    WxPrintout(PrintPageSource& source, const wxString& title, UINT nFromPage, UINT nToPage,
               Use use, const wxString& printer = wxString());

    bool HasPage(int nPage) override;
    void GetPageInfo(int* pMinPage, int* pMaxPage, int* pFromPage, int* pToPage) override;
    void OnBeginPrinting() override;
    void OnEndPrinting() override;
    bool OnPrintPage(int nPage) override;

    // Ends the source when it was begun and not ended yet (wx skips the end after a failure).
    void EndSource();
    bool WasCancelled() const { return m_bCancelled; }

  private:
    // Begins a print job's source once; a preview's owner begins its own.
    void BeginSource();
    // Maps the page onto the paper and gives the surface over it.
    std::unique_ptr<WxPrintSurface> PreparePage();

    PrintPageSource& m_source;
    UINT m_nFromPage;
    UINT m_nToPage;
    Use m_use;
    wxString m_printer;
    // The printable area of the sheets of that size, asked of the print server once a job.
    wxSize m_areaSheet;
    wxRect m_area;
    bool m_bBegun = false;
    bool m_bCancelled = false;
};
