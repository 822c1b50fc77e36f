/*
 * Shows which document and page are being printed and lets the user stop the job between pages.
 * Create fills in the fixed texts once, then the job is expected to call SetPage and
 * ContinueAfterPage for its pages. Cancelling only sets a flag, which ContinueAfterPage reports
 * once pending input has been handled.
 */
#include "framework/ui/print/CPrintingDialog.h"

#include "framework/ui/resources/Resources.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/ControlStyles.h"
#include "framework/ui/windows/WindowStyles.h"

namespace {

void AddPrintingDialogTemplate() {
    using Self = CPrintingDialog;
    AfxAddDialog(
        {Self::IDD,
         "印刷中",
         "ＭＳ Ｐゴシック",
         9,
         0,
         0,
         133,
         95,
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         {
             {ControlClass::staticText, Self::IDC_PRINT_DOCNAME, "", 8, 8, 117, 8, SS_CENTER},
             {ControlClass::staticText, IDC_STATIC, "ﾌﾟﾘﾝﾀ:", 8, 22, 30, 8, SS_LEFT},
             {ControlClass::staticText, Self::IDC_PRINT_PRINTERNAME, "", 40, 22, 85, 8, SS_LEFT},
             {ControlClass::staticText, IDC_STATIC, "ﾎﾟｰﾄ:", 8, 34, 30, 8, SS_LEFT},
             {ControlClass::staticText, Self::IDC_PRINT_PORTNAME, "", 40, 34, 85, 8, SS_LEFT},
             {ControlClass::staticText, IDC_STATIC, "ページ", 8, 50, 30, 8, SS_LEFT},
             {ControlClass::staticText, Self::IDC_PRINT_PAGENUM, "", 40, 50, 85, 8, SS_LEFT},
             {ControlClass::button, IDCANCEL, "ｷｬﾝｾﾙ", 42, 70, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
         }});
}

}  // namespace

CPrintingDialog::CPrintingDialog(CWnd* pParentWnd) : CDialog(IDD, pParentWnd) {
    // The static's initialiser runs once per process, so further dialogs don't add the template
    // again, and it is there before Create can need it.
    static const bool bAdded = (AddPrintingDialogTemplate(), true);
    (void)bAdded;
}

BOOL CPrintingDialog::Create(const CString& strDocName, const CString& strPrinter,
                             const CString& strPort) {
    // A dialog created a second time must not start out cancelled.
    m_bCancelled = FALSE;
    if (!CDialog::Create()) {
        return FALSE;
    }
    SetItemText(IDC_PRINT_DOCNAME, strDocName);
    SetItemText(IDC_PRINT_PRINTERNAME, strPrinter);
    SetItemText(IDC_PRINT_PORTNAME, strPort);
    return TRUE;
}

void CPrintingDialog::SetPage(UINT nPage) {
    CString strPage;
    strPage.Format("%u", nPage);
    SetItemText(IDC_PRINT_PAGENUM, strPage);
}

BOOL CPrintingDialog::ContinueAfterPage() {
    // Must come before the test: a click still waiting in the queue would otherwise be noticed
    // only a page later.
    AfxGetToolkit().ProcessPendingInput();
    return !IsCancelled();
}

void CPrintingDialog::SetItemText(int nID, const CString& strText) {
    // Without the window (it could not be made) the job prints on with nothing to show.
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->SetWindowText(strText);
    }
}

// Doesn't call the base class, so the cancel button alone doesn't end the dialog here.
void CPrintingDialog::OnCancel() {
    m_bCancelled = TRUE;
}
