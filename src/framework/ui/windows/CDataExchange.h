#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CDialog;
class CWnd;

// One exchange between a dialog's controls and its members: into the controls when the
// dialog opens (m_bSaveAndValidate FALSE), out of them when the dialog reads what the user
// entered (TRUE). A dialog's DoDataExchange lists the pairs with the DDX_ functions.
class CDataExchange {
  public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The dialog's child window with the control id; a missing one is a fault of the
    // program (std::logic_error naming the id).
    CWnd& PrepareCtrl(int nIDC) const;

    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
};

// Makes the member control object the dialog's child window with the id: from then on,
// calls on the member act on the control the user sees. Binding the same member again does
// nothing.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// The control's text and the string, byte for byte, in the exchange's direction.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
