/*
 * Moves data between a dialog's controls and members, one pair per DDX_ call; PrepareCtrl looks up
 * the control first, so a bad id throws before that pair is touched.
 */
#include "framework/ui/windows/CDataExchange.h"

#include <stdexcept>
#include <string>

#include "framework/ui/windows/CDialog.h"

CWnd& CDataExchange::PrepareCtrl(int nIDC) const {
    CWnd* pControl = m_pDlgWnd->GetDlgItem(nIDC);
    if (pControl == nullptr) {
        throw std::logic_error("the dialog has no control " + std::to_string(nIDC));
    }
    return *pControl;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // Binding ignores the exchange's direction.
    pDX->m_pDlgWnd->BindControl(pDX->PrepareCtrl(nIDC), rControl);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    CWnd& control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = control.GetWindowText();
    } else {
        control.SetWindowText(value);
    }
}
