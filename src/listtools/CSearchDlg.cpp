/*
 * Offers three radio buttons and a text box, and turns the marked button into a list column when
 * the user confirms. The column is read from the buttons by hand in OnOK, while the text goes
 * through the data exchange.
 */
#include "listtools/CSearchDlg.h"

#include "framework/ui/windows/CDataExchange.h"
#include "framework/ui/windows/SavableText.h"
#include "listtools/ListToolResourceIds.h"

namespace {

// In list column order: name, telephone, mobile.
constexpr int kColumnButtons[] = {IDC_RADIO_NAME, IDC_RADIO_TEL, IDC_RADIO_MOBILE};

}  // namespace

CSearchDlg::CSearchDlg(CWnd* pParent) : CDialog(IDD_SEARCH, pParent) {}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RADIO_NAME, m_radioName);
    DDX_Control(pDX, IDC_SEARCH_TEXT, m_editSearch);
    DDX_Text(pDX, IDC_SEARCH_TEXT, m_strSearch);
}

BOOL CSearchDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_radioName.SendMessage(BM_SETCHECK, BST_CHECKED);
    m_editSearch.SetFocus();
    return FALSE;
}

void CSearchDlg::OnOK() {
    // The position in kColumnButtons is the column, so a marked mobile button gives 2. With none
    // marked, m_nColumn keeps its value.
    for (int nColumn = 0; nColumn < static_cast<int>(std::size(kColumnButtons)); ++nColumn) {
        CWnd* pButton = GetDlgItem(kColumnButtons[nColumn]);
        if (pButton != nullptr && pButton->SendMessage(BM_GETCHECK) == BST_CHECKED) {
            m_nColumn = nColumn;
            break;
        }
    }
    // A text with characters that no list text can hold would match nothing.
    if (!AfxCheckSavable({&m_editSearch})) {
        // The dialog stays open for a correction; the next OK reads the buttons again.
        return;
    }
    CDialog::OnOK();
}
