#pragma once
#include "framework/base/CString.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CEdit.h"

// Shows the details of an import, one change a line, in a read-only text that has the focus,
// so that the user can select and copy them at once; OK, Enter and Escape close it.
class CImportReportDlg : public CDialog {
  public:
    explicit CImportReportDlg(const CString& strDetails, CWnd* pParent = nullptr);
    ~CImportReportDlg() override;

    CEdit m_editDetails;
    CString m_strDetails;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
