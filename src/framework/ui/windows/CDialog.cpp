/*
 * Runs template-based dialogs, modal or modeless. Both forms find the template, build a hidden
 * window with its controls, let OnInitDialog fill them and then show the result; the modal form
 * also runs the toolkit's loop until EndDialog. Buttons, Escape and the close box all arrive as
 * WM_COMMAND, so OnOK and OnCancel are the common way out. m_bEnded and m_bInModalLoop together
 * tell EndDialog whether there is a loop to stop.
 */
#include "framework/ui/windows/CDialog.h"

#include <algorithm>

#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/resources/Resources.h"
#include "framework/ui/toolkit.h"
#include "framework/ui/windows/CButton.h"
#include "framework/ui/windows/CDataExchange.h"
#include "framework/ui/windows/DialogUnits.h"

namespace {

// The dialog manager looks at a control's own style: while the dialog opens, nothing is on
// screen yet, but its controls are already "visible".
bool CanTabTo(const CWnd& control) {
    const DWORD dwStyle = control.GetStyle();
    return (dwStyle & WS_TABSTOP) != 0 && (dwStyle & WS_VISIBLE) != 0 &&
           (dwStyle & WS_DISABLED) == 0;
}

// Compares pointers only: pWnd may be a window that went away while the dialog ran.
bool IsSelfOrDescendant(const CWnd& root, const CWnd* pWnd) {
    if (&root == pWnd) {
        return true;
    }
    return std::any_of(root.GetChildren().begin(), root.GetChildren().end(),
                       [pWnd](const CWnd* pChild) { return IsSelfOrDescendant(*pChild, pWnd); });
}

bool IsShiftDown() {
    return (AfxGetToolkit().GetKeyState(VK_SHIFT) & KEY_STATE_DOWN) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    // Done here while m_items still exists; it is gone by the time the base destructor runs.
    DestroyDialogWindow();
}

// --- the modal run ------------------------------------------------------------------------------

int CDialog::DoModal() {
    const DialogTemplate* pTemplate = AfxFindDialog(m_nIDTemplate);
    if (pTemplate == nullptr || IsWindowCreated()) {
        return -1;
    }
    // A dialog is owned by a top-level window, even when a child window asked for it.
    CWnd* pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (pOwner != nullptr) {
        pOwner = pOwner->GetTopLevelParent();
    }
    // Read before the window is built, because opening the dialog moves the focus.
    CWnd* pOldFocus = GetFocus();
    // Reset so that the same object can be run again.
    m_nModalResult = -1;
    m_bEnded = FALSE;
    // Whatever way the run ends, a script that ran out included, the window goes with it.
    struct WindowCloser {
        CDialog& dialog;
        ~WindowCloser() { dialog.DestroyDialogWindow(); }
    } closer{*this};
    if (!CreateFromTemplate(*pTemplate, pOwner)) {
        return -1;
    }
    if (OnInitDialog()) {
        GotoDlgCtrl(GetNextDlgTabItem(nullptr));
    }
    // OnInitDialog may already have called EndDialog. The dialog is then not shown, no loop is
    // started, and the result given there is returned.
    if (!m_bEnded) {
        ShowWindow(SW_SHOW);
        m_bInModalLoop = TRUE;
        AfxGetToolkit().RunModalLoop(*this);
        m_bInModalLoop = FALSE;
    }
    // Closes the window before the focus goes back. The closer calls this again on return, so
    // destroying a closed dialog must stay harmless.
    DestroyDialogWindow();
    // The focus goes back where it was, when that window is still the owner or in it.
    if (pOwner != nullptr && pOwner->IsWindowCreated() && IsSelfOrDescendant(*pOwner, pOldFocus)) {
        pOldFocus->SetFocus();
    }
    return m_nModalResult;
}

BOOL CDialog::Create(CWnd* pParentWnd) {
    const DialogTemplate* pTemplate = AfxFindDialog(m_nIDTemplate);
    if (pTemplate == nullptr || IsWindowCreated()) {
        return FALSE;
    }
    if (pParentWnd != nullptr) {
        m_pParentWnd = pParentWnd;
    }
    CWnd* pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (pOwner != nullptr) {
        pOwner = pOwner->GetTopLevelParent();
    }
    m_bEnded = FALSE;
    if (!CreateFromTemplate(*pTemplate, pOwner)) {
        // The window may exist even though its controls failed, so it is taken down here; DoModal
        // leaves this to its closer.
        DestroyDialogWindow();
        return FALSE;
    }
    if (OnInitDialog()) {
        GotoDlgCtrl(GetNextDlgTabItem(nullptr));
    }
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::DestroyWindow() {
    const BOOL bDestroyed = CWnd::DestroyWindow();
    m_items.Clear();
    m_pTemplate = nullptr;
    return bDestroyed;
}

// WS_VISIBLE is masked out so the dialog stays hidden until its controls are filled, and WS_CHILD
// because it is an owned top-level window. On failure the window may be partly built, and the
// caller must destroy it.
BOOL CDialog::CreateFromTemplate(const DialogTemplate& dialogTemplate, CWnd* pOwner) {
    Toolkit& toolkit = AfxGetToolkit();
    const CSize baseUnits = toolkit.GetDialogBaseUnits(AfxResourceText(dialogTemplate.pszFontFace),
                                                       dialogTemplate.nPointSize);
    // The template gives the client area; the window adds its frame and caption.
    const DWORD dwStyle = dialogTemplate.dwStyle & ~(WS_VISIBLE | WS_CHILD);
    const CRect client =
        DialogUnitsToPixels(CRect(0, 0, dialogTemplate.cx, dialogTemplate.cy), baseUnits);
    const CRect insets = toolkit.GetClientInsets(dwStyle, 0, FALSE);
    // The insets are four thicknesses, not a rectangle: a 300 x 200 client with insets 4, 24, 4, 4
    // (left, top, right, bottom) needs a 308 x 228 window.
    const CRect window(0, 0, client.Width() + insets.left + insets.right,
                       client.Height() + insets.top + insets.bottom);
    // Set before CreateEx so that GetTemplate already answers while the window is being created.
    m_pTemplate = &dialogTemplate;
    if (!CreateEx(0, "Dialog", AfxResourceText(dialogTemplate.pszCaption).GetString(), dwStyle,
                  window, pOwner, 0)) {
        return FALSE;
    }
    if (!m_items.Create(*this, dialogTemplate, baseUnits)) {
        return FALSE;
    }
    CenterWindow(pOwner);
    return TRUE;
}

void CDialog::DestroyDialogWindow() {
    m_bInModalLoop = FALSE;
    DestroyWindow();
}

void CDialog::EndDialog(int nResult) {
    // Stored before the ended test, so a second call still replaces the result, though the loop is
    // stopped just once.
    m_nModalResult = nResult;
    if (m_bEnded) {
        return;
    }
    m_bEnded = TRUE;
    // With no loop running there is nothing to stop: DoModal checks m_bEnded after OnInitDialog,
    // and a modeless dialog stays open until DestroyWindow.
    if (m_bInModalLoop) {
        AfxGetToolkit().EndModalLoop(*this);
    }
}

// --- data and the standard buttons
// -----------------------------------------------------------------

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // The controls must be read while they still exist, before the dialog ends.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::BindControl(CWnd& current, CWnd& rControl) {
    // DoDataExchange runs on each UpdateData, so DDX_Control comes here again with a member that
    // is already bound.
    if (&current != &rControl) {
        m_items.Rebind(*this, current, rControl);
    }
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        SendCancel();
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// --- keys
// -----------------------------------------------------------------------------------------

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    return IsDialogMessage(pMsg);
}

BOOL CDialog::IsDialogMessage(MSG* pMsg) {
    if (pMsg->pWnd != this && !IsChild(pMsg->pWnd)) {
        return FALSE;
    }
    if (pMsg->message == WM_CHAR) {
        // The characters of the keys handled below are not typed into the controls.
        return pMsg->wParam == '\t' || pMsg->wParam == '\r' || pMsg->wParam == 0x1B;
    }
    if (pMsg->message != WM_KEYDOWN) {
        return FALSE;
    }
    switch (pMsg->wParam) {
        case VK_TAB:
            if (IsShiftDown()) {
                PrevDlgCtrl();
            } else {
                NextDlgCtrl();
            }
            return TRUE;
        case VK_RETURN:
            PressEnterButton();
            return TRUE;
        case VK_ESCAPE:
            SendCancel();
            return TRUE;
        default:
            return FALSE;
    }
}

void CDialog::PressEnterButton() {
    CWnd* pFocus = GetFocus();
    // A focused push button takes Enter even when it is disabled: Press then sends nothing, and
    // the default button is not tried.
    if (pFocus != nullptr && IsChild(pFocus) && CButton::IsPushButton(*pFocus)) {
        CButton::Press(*pFocus);
    } else if (CWnd* pDefault = GetDefaultButton()) {
        CButton::Press(*pDefault);
    }
}

void CDialog::SendCancel() {
    CWnd* pCancel = GetDlgItem(IDCANCEL);
    // A dialog without a Cancel control can still be cancelled; the command then carries a null
    // control.
    if (pCancel != nullptr && !pCancel->IsWindowEnabled()) {
        return;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(pCancel));
}

CWnd* CDialog::GetDefaultButton() const {
    const std::vector<CWnd*>& controls = GetControls();
    const auto it = std::find_if(controls.begin(), controls.end(), [](const CWnd* p) {
        return CButton::IsPushButton(*p) &&
               (p->GetStyle() & CButton::kTypeMask) == BS_DEFPUSHBUTTON;
    });
    // IDOK stands in when no control has the default style. A disabled default button gives
    // nullptr rather than falling back to IDOK.
    CWnd* pDefault = it != controls.end() ? *it : GetDlgItem(IDOK);
    return pDefault != nullptr && pDefault->IsWindowEnabled() ? pDefault : nullptr;
}

CWnd* CDialog::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    const std::vector<CWnd*>& controls = GetControls();
    const int nCount = static_cast<int>(controls.size());
    const auto it = std::find(controls.begin(), controls.end(), pWndCtl);
    // Not one of ours: start just outside the list, so the first step lands on an end.
    int nIndex =
        it != controls.end() ? static_cast<int>(it - controls.begin()) : (bPrevious ? nCount : -1);
    const int nStep = bPrevious ? -1 : 1;
    // The last try comes back to the starting control, so a lone tab stop finds itself. An empty
    // list skips the loop, and with it the division by nCount.
    for (int nTried = 0; nTried < nCount; ++nTried) {
        // Adding nCount keeps the remainder from going negative. With 5 controls, forward from 4
        // gives 0 and back from 0 gives 4; from outside the list, -1 steps to 0 and 5 steps back
        // to 4.
        nIndex = ((nIndex + nStep) % nCount + nCount) % nCount;
        if (CanTabTo(*controls[nIndex])) {
            return controls[nIndex];
        }
    }
    return nullptr;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtl) {
    // Accepts nullptr so that callers can pass a search result straight in.
    if (pWndCtl != nullptr && pWndCtl->IsWindowEnabled()) {
        pWndCtl->SetFocus();
    }
}

void CDialog::NextDlgCtrl() {
    GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), FALSE));
}

void CDialog::PrevDlgCtrl() {
    GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), TRUE));
}

void CDialog::TurnEnterIntoTab(MSG* pMsg, std::initializer_list<int> buttonIDs) const {
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_RETURN) {
        return;
    }
    const CWnd* pFocus = GetFocus();
    for (const int nID : buttonIDs) {
        // Without the null test, no focus and an id with no control would compare equal as
        // nullptr, and Enter would stay Enter.
        if (pFocus != nullptr && pFocus == GetDlgItem(nID)) {
            return;
        }
    }
    // Must happen before IsDialogMessage sees the message. That method also swallows the '\r'
    // character, so the Enter key's WM_CHAR does not reach the control.
    pMsg->wParam = VK_TAB;
}
