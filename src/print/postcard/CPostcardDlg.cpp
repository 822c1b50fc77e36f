/*
 * Moves the postcard options from the caller into the controls and back. The sender texts travel
 * through DoDataExchange, while the button choices are set in OnInitDialog and read in
 * TakeChoices. Print and preview both go through TakeChoices, which makes its checks before it
 * writes a member, so a refused attempt keeps the dialog open with the options unchanged. The two
 * differ only in the code they end with.
 */
#include "print/postcard/CPostcardDlg.h"

#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CDataExchange.h"
#include "framework/ui/windows/SavableText.h"
#include "print/postcard/PostcardResourceIds.h"

namespace {

struct HonorificButton {
    int nID;
    const char* pszText;  // UTF-8; empty for none
};

// The first entry is also the constructor's default, so reordering the table changes that default.
constexpr HonorificButton kHonorifics[] = {
    {IDC_POSTCARD_SAMA, "様"},
    {IDC_POSTCARD_DONO, "殿"},
    {IDC_POSTCARD_ONCHU, "御中"},
    {IDC_POSTCARD_NO_HONORIFIC, ""},
};

}  // namespace

BEGIN_MESSAGE_MAP(CPostcardDlg, CDialog)
ON_BN_CLICKED(IDC_POSTCARD_PREVIEW, OnPreview)
END_MESSAGE_MAP()

CPostcardDlg::CPostcardDlg(int nSelectedRows, int nRows, CWnd* pParent)
    : CDialog(IDD_POSTCARD, pParent),
      m_bSelectedOnly(nSelectedRows > 0),
      m_nSelectedRows(nSelectedRows),
      m_nRows(nRows) {
    m_options.strHonorific = AfxResourceText(kHonorifics[0].pszText);
}

CPostcardDlg::~CPostcardDlg() = default;

void CPostcardDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The edit controls are attached as well as their texts because TakeChoices hands the controls
    // themselves to AfxCheckSavable.
    DDX_Control(pDX, IDC_POSTCARD_SENDER_NAME, m_editSenderName);
    DDX_Control(pDX, IDC_POSTCARD_SENDER_ZIP, m_editSenderZip);
    DDX_Control(pDX, IDC_POSTCARD_SENDER_ADDRESS1, m_editSenderAddress1);
    DDX_Control(pDX, IDC_POSTCARD_SENDER_ADDRESS2, m_editSenderAddress2);
    DDX_Text(pDX, IDC_POSTCARD_SENDER_NAME, m_options.strSenderName);
    DDX_Text(pDX, IDC_POSTCARD_SENDER_ZIP, m_options.strSenderZip);
    DDX_Text(pDX, IDC_POSTCARD_SENDER_ADDRESS1, m_options.strSenderAddress1);
    DDX_Text(pDX, IDC_POSTCARD_SENDER_ADDRESS2, m_options.strSenderAddress2);
}

BOOL CPostcardDlg::PreTranslateMessage(MSG* pMsg) {
    // Runs before the base class, since normal dialog handling would take Enter in an edit box as
    // a press of the default button.
    TurnEnterIntoTab(pMsg, {IDOK, IDC_POSTCARD_PREVIEW, IDCANCEL});
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CPostcardDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Check(m_bSelectedOnly ? IDC_POSTCARD_SELECTED : IDC_POSTCARD_ALL);
    // Stays in force when the stored honorific matches no entry; printing then stores that
    // button's text in its place. Both sides of the comparison have gone through AfxResourceText.
    int nHonorific = IDC_POSTCARD_NO_HONORIFIC;
    for (const HonorificButton& button : kHonorifics) {
        if (AfxResourceText(button.pszText) == m_options.strHonorific) {
            nHonorific = button.nID;
            break;
        }
    }
    Check(nHonorific);
    Check(m_options.bVertical ? IDC_POSTCARD_VERTICAL : IDC_POSTCARD_HORIZONTAL);
    GotoDlgCtrl(GetDlgItem(IDOK));
    return FALSE;  // the focus is set
}

void CPostcardDlg::OnOK() {
    if (TakeChoices()) {
        EndDialog(IDOK);
    }
}

void CPostcardDlg::OnPreview() {
    if (TakeChoices()) {
        EndDialog(IDC_POSTCARD_PREVIEW);
    }
}

BOOL CPostcardDlg::TakeChoices() {
    const BOOL bSelectedOnly = IsChecked(IDC_POSTCARD_SELECTED);
    if (bSelectedOnly && m_nSelectedRows == 0) {
        AfxMessageBox(AfxResourceText("選択されている個人情報が、０件です。"), MB_OK);
        return FALSE;
    }
    static_assert(kMaxCards == 65535, "the message names the number");
    // Exactly 65535 cards pass and 65536 are refused. Only the count for the chosen range matters,
    // so a small selection from a larger book is accepted.
    if ((bSelectedOnly ? m_nSelectedRows : m_nRows) > kMaxCards) {
        AfxMessageBox(AfxResourceText("一度に印刷できるはがきは、６５５３５枚までです。"), MB_OK);
        return FALSE;
    }
    // The sender is kept in the settings and printed: '?' in place of what was typed would
    // do for neither.
    if (!AfxCheckSavable(
            {&m_editSenderName, &m_editSenderZip, &m_editSenderAddress1, &m_editSenderAddress2})) {
        return FALSE;
    }
    UpdateData(TRUE);
    m_bSelectedOnly = bSelectedOnly;
    // With no honorific button checked, the earlier value stays.
    for (const HonorificButton& button : kHonorifics) {
        if (IsChecked(button.nID)) {
            m_options.strHonorific = AfxResourceText(button.pszText);
        }
    }
    // Vertical is the fallback: it also results when neither layout button is checked.
    m_options.bVertical = !IsChecked(IDC_POSTCARD_HORIZONTAL);
    return TRUE;
}

// Sets one button and clears no other, so OnInitDialog calls it once for each group.
void CPostcardDlg::Check(int nID) {
    if (CWnd* pButton = GetDlgItem(nID)) {
        pButton->SendMessage(BM_SETCHECK, BST_CHECKED);
    }
}

// A control that does not exist counts as unchecked.
BOOL CPostcardDlg::IsChecked(int nID) const {
    CWnd* pButton = GetDlgItem(nID);
    return pButton != nullptr && pButton->SendMessage(BM_GETCHECK) == BST_CHECKED;
}
