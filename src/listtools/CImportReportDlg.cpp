/*
 * Puts the details given to the constructor into a text box and moves the focus there.
 */
#include "listtools/CImportReportDlg.h"

#include "framework/ui/windows/CDataExchange.h"
#include "listtools/ListToolResourceIds.h"

CImportReportDlg::CImportReportDlg(const CString& strDetails, CWnd* pParent)
    : CDialog(IDD_IMPORT_REPORT, pParent), m_strDetails(strDetails) {}

CImportReportDlg::~CImportReportDlg() = default;

void CImportReportDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMPORT_REPORT_TEXT, m_editDetails);
    DDX_Text(pDX, IDC_IMPORT_REPORT_TEXT, m_strDetails);
}

BOOL CImportReportDlg::OnInitDialog() {
    // Comes first: the base class runs the data exchange, which ties m_editDetails to its control,
    // and SetFocus needs that.
    CDialog::OnInitDialog();
    m_editDetails.SetFocus();
    return FALSE;  // the focus is set
}
