#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CDialog.h"

// The framework's modeless progress dialog while a job prints: the document, the printer and
// its port, the page being printed, and a Cancel button the print loop looks at after each
// page.
class CPrintingDialog : public CDialog {
  public:
    enum : UINT { IDD = 30722 };
    enum : int {
        IDC_PRINT_DOCNAME = 101,
        IDC_PRINT_PRINTERNAME = 102,
        IDC_PRINT_PORTNAME = 103,
        IDC_PRINT_PAGENUM = 104,
    };

    explicit CPrintingDialog(CWnd* pParentWnd = nullptr);

    // Builds the window showing the document's title, the printer and the port. When it
    // cannot be built, SetPage does nothing and the job is never cancelled.
    BOOL Create(const CString& strDocName, const CString& strPrinter, const CString& strPort);
    using CDialog::Create;
    void SetPage(UINT nPage);
    BOOL IsCancelled() const noexcept { return m_bCancelled; }
    // After a page: lets in the user's Cancel, which waits as input until the page is done.
    // FALSE when the job is to end.
    BOOL ContinueAfterPage();

  protected:
    // Cancel (its button, Escape or the close box) only marks the job; the print loop ends it.
    void OnCancel() override;

  private:
    void SetItemText(int nID, const CString& strText);

    BOOL m_bCancelled = FALSE;
};
