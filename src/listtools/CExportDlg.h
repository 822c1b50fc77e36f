#pragma once
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CEdit.h"

// Asks for the export file's name and folder. It ends with IDOK only when both are given,
// the name ends in ".csv" (in any case) and the user agreed to replace an existing file.
// Enter in a box moves to the next control, as Tab does.
class CExportDlg : public CDialog {
  public:
    explicit CExportDlg(CWnd* pParent = nullptr);
    ~CExportDlg() override;

    // The export file's path: the folder, a separator, the name.
    static CString JoinPath(const CString& strFolder, const CString& strFileName);

    CEdit m_editFolder;
    CEdit m_editFileName;
    CString m_strFolder;
    CString m_strFileName;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnBrowse();

    DECLARE_MESSAGE_MAP()
};
