// The view's side of printing: the printer defaults, the job's page count and stamp, and each
// page handed to the address table.
#include "data/CZokelDoc.h"
#include "framework/base/CTime.h"
#include "framework/ui/docview/CWinApp.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/CPrintInfo.h"
#include "print/AddressTablePage.h"
#include "view/CZokelView.h"

void CZokelView::ApplyPrintDefaults() {
    CWinApp* pApp = AfxGetApp();
    PRINTDLG pd;
    if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pd)) {
        return;
    }
    pd.hDevMode->dmPaperSize = DMPAPER_A4;
    pd.hDevMode->dmOrientation = DMORIENT_LANDSCAPE;
    pApp->SelectPrinter(pd.hDevNames, pd.hDevMode, TRUE);
}

BOOL CZokelView::OnPreparePrinting(CPrintInfo* pInfo) {
    const int nRecords = GetDocument()->m_records.GetSize();
    m_nPageCount = (nRecords + m_nRowsPerPage - 1) / m_nRowsPerPage;
    pInfo->SetMaxPage(static_cast<UINT>(m_nPageCount));
    // One stamp for every page of the job, however long a preview stays open.
    const CTime now = CTime::GetCurrentTime();
    m_strPrintDate.Format("%d/%.2d/%.2d", now.GetYear(), now.GetMonth(), now.GetDay());
    m_strPrintTime.Format("%.2d:%.2d:%.2d", now.GetHour(), now.GetMinute(), now.GetSecond());
    return DoPreparePrinting(pInfo);
}

void CZokelView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CZokelView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    const AddressTablePage page(GetDocument()->m_records, m_nRowsPerPage, m_nPageCount,
                                m_strPrintDate, m_strPrintTime);
    page.Draw(*pDC, static_cast<int>(pInfo->m_nCurPage));
    // The base class draws with the font that was selected before the table.
    CListView::OnPrint(pDC, pInfo);
}

void CZokelView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}
