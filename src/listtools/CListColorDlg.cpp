/*
 * Edits two working colours, one for the background and one for the text, which start as the
 * list's current ones. Each button handler changes a working colour and then calls ShowSamples, so
 * the samples follow the members. The list is only read here; the chosen colours stay in the
 * members for the caller.
 */
#include "listtools/CListColorDlg.h"

#include "framework/ui/commands/MessageMap.h"
#include "framework/ui/list/CListCtrl.h"
#include "framework/ui/windows/CColorDialog.h"
#include "framework/ui/windows/CStatic.h"
#include "listtools/ListToolResourceIds.h"
#include "view/CZokelView.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

BEGIN_MESSAGE_MAP(CListColorDlg, CDialog)
ON_BN_CLICKED(IDC_BKCOLOR_CHANGE, OnChangeBkColor)
ON_BN_CLICKED(IDC_TEXTCOLOR_CHANGE, OnChangeTextColor)
ON_BN_CLICKED(IDC_COLOR_DEFAULT, OnDefaultColor)
END_MESSAGE_MAP()

CListColorDlg::CListColorDlg(CWnd* pParent) : CDialog(IDD_LISTCOLOR, pParent) {}

CListColorDlg::~CListColorDlg() = default;

// Nothing to exchange: the colours are plain members, and ShowSamples looks its controls up by id.
void CListColorDlg::DoDataExchange(CDataExchange* /*pDX*/) {}

BOOL CListColorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The view's window is its list.
    m_crBack = static_cast<COLORREF>(m_pView->SendMessage(LVM_GETBKCOLOR));
    m_crText = static_cast<COLORREF>(m_pView->SendMessage(LVM_GETTEXTCOLOR));
    ShowSamples();
    return TRUE;
}

void CListColorDlg::OnChangeBkColor() {
    ChooseInto(m_crBack);
    ShowSamples();
}

void CListColorDlg::OnChangeTextColor() {
    ChooseInto(m_crText);
    ShowSamples();
}

void CListColorDlg::OnDefaultColor() {
    m_crBack = kWhite;
    m_crText = kBlack;
    ShowSamples();
}

// Works on a reference, so both buttons share it; on cancel the colour stays and the caller merely
// shows it again.
void CListColorDlg::ChooseInto(COLORREF& crWorking) {
    CColorDialog dlg(crWorking, CC_FULLOPEN, this);
    if (dlg.DoModal() == IDOK) {
        crWorking = dlg.GetColor();
    }
}

// A control that is missing or not a CStatic gives null, and its sample is skipped.
void CListColorDlg::ShowSamples() {
    // The samples hold their colours, so every repaint of the dialog shows them again.
    if (auto* pSample = dynamic_cast<CStatic*>(GetDlgItem(IDC_BKCOLOR_SAMPLE))) {
        pSample->SetFillColor(m_crBack);
    }
    if (auto* pSample = dynamic_cast<CStatic*>(GetDlgItem(IDC_TEXTCOLOR_SAMPLE))) {
        pSample->SetFillColor(m_crText);
    }
}
