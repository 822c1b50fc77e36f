/*
 * Registers three dialog templates and implements a dialog that records the commands reaching it,
 * while letting a test replace chosen steps. AddTestDialogTemplates has to run before a TestDialog
 * opens, because the dialog finds its layout by template id. The handlers for OK, Cancel and the
 * buttons note the event first, then go on to the base class or to the hook or result the test has
 * set, so the record is complete even when the dialog closes.
 */
#include "framework/ui/windows/TestDialog.h"

#include <algorithm>

#include "framework/ui/windows/CommonDialogs.h"
#include "framework/ui/windows/WindowStyles.h"

void AddTestDialogTemplates() {
    constexpr DWORD kDialog = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
    AfxAddDialog(
        {IDD_TEST_FORM,
         "テスト",
         "ＭＳ Ｐゴシック",
         9,
         0,
         0,
         200,
         120,
         kDialog,
         {
             {ControlClass::staticText, IDC_STATIC, "氏名", 5, 12, 20, 8, SS_LEFT},
             {ControlClass::edit, 101, "", 31, 10, 77, 14, kField},
             {ControlClass::edit, 102, "", 31, 26, 77, 14, kField},
             {ControlClass::edit, 103, "", 31, 42, 77, 14, kField | WS_DISABLED},
             {ControlClass::edit, 104, "", 31, 58, 77, 14, WS_BORDER},
             {ControlClass::edit, 105, "", 31, 74, 77, 14, kField},
             {ControlClass::button, IDOK, "OK", 140, 10, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
             {ControlClass::button, IDCANCEL, "ｷｬﾝｾﾙ", 140, 26, 50, 14, kButton},
             {ControlClass::button, IDC_TEST_DELETE, "削除", 140, 42, 50, 14, kButton},
         }});
    AfxAddDialog({IDD_TEST_PLAIN_OK,
                  "テスト",
                  "ＭＳ Ｐゴシック",
                  9,
                  0,
                  0,
                  200,
                  60,
                  kDialog,
                  {
                      {ControlClass::edit, 101, "", 10, 10, 77, 14, kField},
                      {ControlClass::button, IDOK, "OK", 140, 10, 50, 14, kButton},
                      {ControlClass::button, IDCANCEL, "ｷｬﾝｾﾙ", 140, 26, 50, 14, kButton},
                  }});
    AfxAddDialog({IDD_TEST_OWN_BUTTONS,
                  "テスト",
                  "ＭＳ Ｐゴシック",
                  11,
                  0,
                  0,
                  231,
                  80,
                  kDialog,
                  {
                      {ControlClass::edit, 101, "", 62, 10, 77, 14, kField},
                      {ControlClass::edit, 102, "", 62, 26, 68, 14, kField},
                      {ControlClass::button, 1007, "O K", 63, 50, 37, 14, kButton | BS_NOTIFY},
                      {ControlClass::button, 1008, "ｷｬﾝｾﾙ", 113, 50, 35, 14, kButton | BS_NOTIFY},
                      {ControlClass::button, 3, "削除", 165, 50, 37, 14, kButton | BS_NOTIFY},
                  }});
}

// Single ids are mapped as ranges too, because a range handler is passed the id. That lets one
// OnButton serve every button.
BEGIN_MESSAGE_MAP(TestDialog, CDialog)
ON_COMMAND_RANGE(IDC_TEST_DELETE, IDC_TEST_DELETE, OnButton)
ON_COMMAND_RANGE(1007, 1008, OnButton)
ON_COMMAND_RANGE(3, 3, OnButton)
ON_EN_CHANGE(101, OnNameChange)
END_MESSAGE_MAP()

BOOL TestDialog::PreTranslateMessage(MSG* pMsg) {
    // With an empty list Enter keeps its usual meaning. Otherwise Enter pressed in an edit is
    // turned into Tab, and on a listed button it stays Enter.
    if (!m_enterLeavesAlone.empty() && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CWnd* pFocus = GetFocus();
        const bool bOnButton = std::any_of(m_enterLeavesAlone.begin(), m_enterLeavesAlone.end(),
                                           [&](int nID) { return GetDlgItem(nID) == pFocus; });
        if (!bOnButton) {
            pMsg->wParam = VK_TAB;
        }
    }
    // The base class must come last, since it acts on the key and has to see the replaced one.
    return CDialog::PreTranslateMessage(pMsg);
}

// Runs in both directions, filling the controls on opening and reading them back on OK.
void TestDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 101, m_editName);
    DDX_Text(pDX, 101, m_strName);
    // IDD_TEST_PLAIN_OK has no edit 102. Skipping the exchange there leaves m_strTel as it was.
    if (GetDlgItem(102) != nullptr) {
        DDX_Text(pDX, 102, m_strTel);
    }
}

BOOL TestDialog::OnInitDialog() {
    // The base class goes first so that the hook finds the controls attached and filled. A result
    // of FALSE tells the dialog that the focus has already been set.
    const BOOL bFocusFirst = CDialog::OnInitDialog();
    return m_onInit ? m_onInit(*this) : bFocusFirst;
}

void TestDialog::OnOK() {
    ++m_nOnOK;
    CDialog::OnOK();
}

void TestDialog::OnCancel() {
    ++m_nOnCancel;
    // Zero means no replacement, so a test cannot ask for 0 itself as the result.
    if (m_nCancelResult != 0) {
        EndDialog(m_nCancelResult);
    } else {
        CDialog::OnCancel();
    }
}

void TestDialog::OnButton(UINT nID) {
    // Recorded before the hook runs, so the hook already finds its own press in the list.
    m_pressed.push_back(nID);
    if (m_onButton) {
        m_onButton(*this, nID);
    } else {
        // Without a hook, pressing button 1007 makes 1007 the dialog's result.
        EndDialog(static_cast<int>(nID));
    }
}

void TestDialog::OnNameChange() {
    ++m_nNameChanges;
}
