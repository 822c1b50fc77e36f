#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CEdit.h"

// Asks for the text to search for and the list column to compare it with: name (0),
// telephone (1) or mobile (2). A new dialog is made for every search, so it starts on the
// name column with an empty text.
class CSearchDlg : public CDialog {
  public:
    explicit CSearchDlg(CWnd* pParent = nullptr);
    ~CSearchDlg() override;

    // The column chosen; read after IDOK.
    int GetColumn() const noexcept { return m_nColumn; }

    CButton m_radioName;
    CEdit m_editSearch;
    CString m_strSearch;
    int m_nColumn = 0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Marks the name column and puts the focus in the text box.
    BOOL OnInitDialog() override;
    // Takes the column of the marked radio button, then the text.
    void OnOK() override;
};
