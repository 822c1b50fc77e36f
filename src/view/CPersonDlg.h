#pragma once
#include "data/PersonFieldTable.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CEdit.h"
#include "framework/ui/windows/CStatic.h"

// The record entry dialog, for registering a new person (m_nMode 1) or changing or deleting
// one (any other mode). It never touches the document: it ends with the id of the button that
// closed it (IDC_PERSON_OK, IDC_PERSON_CANCEL or IDC_PERSON_DELETE) and the caller reads the
// six strings. Enter in a field moves to the next one, as Tab does.
class CPersonDlg : public CDialog {
  public:
    explicit CPersonDlg(CWnd* pParent = nullptr);

    // The six strings in field order.
    PersonTexts GetTexts() const;
    void SetTexts(const PersonTexts& texts);

    int m_nMode;
    CStatic m_staticMessage;
    CEdit m_editAddress2;
    CEdit m_editAddress1;
    CEdit m_editZip;
    CEdit m_editMobile;
    CEdit m_editTel;
    CEdit m_editName;
    CButton m_btnDelete;
    CString m_strName;
    CString m_strMobile;
    CString m_strZip;
    CString m_strAddress1;
    CString m_strAddress2;
    CString m_strTel;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    // The standard accept command never closes this dialog: only its own three buttons do.
    void OnOK() override;
    // Cancel, Escape and the close box.
    void OnCancel() override;

    void OnPersonDelete();
    void OnPersonOk();
    void OnPersonCancel();

    DECLARE_MESSAGE_MAP()
};
