/*
 * Moves six texts between the caller, the dialog's strings and its edit boxes, and ends with the
 * id of the button pressed. The caller sets m_nMode and the strings before DoModal and reads the
 * strings after it. kFieldStrings ties the field order of PersonTexts to the members, so GetTexts
 * and SetTexts cannot disagree about which text is which.
 */
#include "view/CPersonDlg.h"

#include <array>

#include "framework/ui/commands/Messages.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/CDataExchange.h"
#include "framework/ui/windows/SavableText.h"
#include "view/ViewResourceIds.h"

BEGIN_MESSAGE_MAP(CPersonDlg, CDialog)
ON_BN_CLICKED(IDC_PERSON_DELETE, OnPersonDelete)
ON_BN_CLICKED(IDC_PERSON_OK, OnPersonOk)
ON_BN_CLICKED(IDC_PERSON_CANCEL, OnPersonCancel)
END_MESSAGE_MAP()

namespace {

// The dialog's string of each field, in field order.
constexpr std::array<CString CPersonDlg::*, kPersonFieldCount> kFieldStrings{
    &CPersonDlg::m_strName, &CPersonDlg::m_strTel,      &CPersonDlg::m_strMobile,
    &CPersonDlg::m_strZip,  &CPersonDlg::m_strAddress1, &CPersonDlg::m_strAddress2};

}  // namespace

// The six strings start empty.
CPersonDlg::CPersonDlg(CWnd* pParent) : CDialog(IDD_PERSON, pParent), m_nMode(0) {}

PersonTexts CPersonDlg::GetTexts() const {
    PersonTexts texts;
    for (size_t f = 0; f < texts.size(); ++f) {
        texts[f] = this->*kFieldStrings[f];
    }
    return texts;
}

void CPersonDlg::SetTexts(const PersonTexts& texts) {
    for (size_t f = 0; f < texts.size(); ++f) {
        this->*kFieldStrings[f] = texts[f];
    }
}

void CPersonDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PERSON_MESSAGE, m_staticMessage);
    DDX_Control(pDX, IDC_ADDRESS2, m_editAddress2);
    DDX_Control(pDX, IDC_ADDRESS1, m_editAddress1);
    DDX_Control(pDX, IDC_ZIP, m_editZip);
    DDX_Control(pDX, IDC_MOBILE, m_editMobile);
    DDX_Control(pDX, IDC_TEL, m_editTel);
    DDX_Control(pDX, IDC_NAME, m_editName);
    DDX_Control(pDX, IDC_PERSON_DELETE, m_btnDelete);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_MOBILE, m_strMobile);
    DDX_Text(pDX, IDC_ZIP, m_strZip);
    DDX_Text(pDX, IDC_ADDRESS1, m_strAddress1);
    DDX_Text(pDX, IDC_ADDRESS2, m_strAddress2);
    DDX_Text(pDX, IDC_TEL, m_strTel);
}

BOOL CPersonDlg::PreTranslateMessage(MSG* pMsg) {
    // Runs ahead of the base class, so that the base translates the message as already changed.
    TurnEnterIntoTab(pMsg, {IDC_PERSON_OK, IDC_PERSON_CANCEL, IDC_PERSON_DELETE});
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CPersonDlg::OnInitDialog() {
    // The base call comes first: its data exchange attaches the control members, and without that
    // EnableWindow and SetFocus below would have no window to act on.
    CDialog::OnInitDialog();
    const char* pszMessage = "個人情報の修正・削除を行います。";
    if (m_nMode == 1) {
        m_btnDelete.EnableWindow(FALSE);
        pszMessage = "個人情報を新規に登録します。";
    }
    m_staticMessage.SetWindowText(AfxResourceText(pszMessage));
    m_editName.SetFocus();
    return FALSE;  // the focus is set
}

void CPersonDlg::OnOK() {}

void CPersonDlg::OnCancel() {
    // The strings take the edited texts even on cancel, so a caller must go by the result of
    // DoModal and not by whether the strings changed.
    UpdateData(TRUE);
    EndDialog(IDC_PERSON_CANCEL);
}

void CPersonDlg::OnPersonDelete() {
    if (AfxMessageBox(AfxResourceText("該当の情報を削除してよろしいですか？"), MB_OKCANCEL, 0) ==
        IDOK) {
        // No UpdateData here: deleting needs the record's index, which the caller has, and not the
        // texts.
        EndDialog(IDC_PERSON_DELETE);
    }
}

void CPersonDlg::OnPersonOk() {
    UpdateData(TRUE);
    if (m_strName == "") {
        AfxMessageBox(AfxResourceText("氏名を入力して下さい。"), MB_OK, 0);
        // The dialog stays open with the focus back on the empty name.
        m_editName.SetFocus();
        return;
    }
    // On a false result the dialog stays open, so texts that fail the check never leave with
    // IDC_PERSON_OK.
    if (!AfxCheckSavable({&m_editName, &m_editTel, &m_editMobile, &m_editZip, &m_editAddress1,
                          &m_editAddress2})) {
        return;
    }
    EndDialog(IDC_PERSON_OK);
}

void CPersonDlg::OnPersonCancel() {
    OnCancel();
}
