#pragma once
// A small dialog for the framework's dialog tests, built from templates the tests register,
// that remembers what reached it: the buttons pressed, OnOK and OnCancel, EN_CHANGE.
#include <functional>
#include <vector>

#include "framework/base/CString.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/windows/CDataExchange.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CEdit.h"

// The test templates. Every one has the caption "テスト"; template order is Tab order.
enum : UINT {
    // A label, edits 101-105 (103 disabled, 104 without a tab stop, 105 hidden on opening by
    // the tests that say so), then OK (the default button), Cancel and 106 "削除".
    IDD_TEST_FORM = 9101,
    // Edit 101, then OK as a plain push button and Cancel.
    IDD_TEST_PLAIN_OK = 9102,
    // Edits 101 and 102, then the buttons 1007, 1008 and 3: no default button, no IDOK and
    // no IDCANCEL, like a dialog that closes only through its own buttons.
    IDD_TEST_OWN_BUTTONS = 9103,
};

enum : UINT { IDC_TEST_DELETE = 106 };

void AddTestDialogTemplates();

class TestDialog : public CDialog {
  public:
    explicit TestDialog(UINT nIDTemplate = IDD_TEST_FORM, CWnd* pParentWnd = nullptr)
        : CDialog(nIDTemplate, pParentWnd) {}

    // Run in OnInitDialog after the base class's; its result is OnInitDialog's.
    std::function<BOOL(TestDialog&)> m_onInit;
    // When set, Enter becomes Tab unless the focus is on one of these buttons.
    std::vector<int> m_enterLeavesAlone;
    // When set, a button command calls this instead of ending the dialog with its id.
    std::function<void(TestDialog&, UINT)> m_onButton;
    // When set, Cancel ends the dialog with this instead of IDCANCEL.
    int m_nCancelResult = 0;

    CEdit m_editName;
    CString m_strName;
    CString m_strTel;

    std::vector<UINT> m_pressed;  // every button command that reached the dialog, in order
    int m_nOnOK = 0;
    int m_nOnCancel = 0;
    int m_nNameChanges = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnButton(UINT nID);
    void OnNameChange();

    DECLARE_MESSAGE_MAP()
};
