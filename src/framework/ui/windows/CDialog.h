#pragma once
#include <initializer_list>
#include <vector>

#include "framework/base/types.h"
#include "framework/ui/windows/CWnd.h"
#include "framework/ui/windows/DialogItems.h"

class CDataExchange;
struct DialogTemplate;

// A modal dialog made from a dialog template. DoModal builds the window and its controls,
// lets OnInitDialog fill them, runs the toolkit's modal loop until EndDialog and returns the
// number EndDialog was given.
//
// The dialog's keys (IsDialogMessage, run by PreTranslateMessage): Tab and Shift+Tab move
// the focus through the enabled, visible controls with WS_TABSTOP in template order,
// wrapping; Enter presses the focused push button, otherwise the default one (the
// BS_DEFPUSHBUTTON, else the IDOK control), and does nothing when there is none; Escape
// and the close box send IDCANCEL. A derived PreTranslateMessage may rewrite the key in the
// message (its wParam) and then call this class's, which handles the key as rewritten.
class CDialog : public CWnd {
  public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // The EndDialog result; -1 when the template is missing or the window cannot be made.
    virtual int DoModal();
    // Ends the modal loop; the window goes when DoModal returns nResult.
    void EndDialog(int nResult);
    // The modeless form: builds and shows the window, which stays until DestroyWindow. FALSE
    // when the template is missing or the window is already there.
    BOOL Create(CWnd* pParentWnd = nullptr);
    using CWnd::Create;
    BOOL DestroyWindow() override;

    // Runs DoDataExchange: into the controls (FALSE) or out of them (TRUE).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // Fills the controls (UpdateData(FALSE)). TRUE: the framework then gives the focus to
    // the first control in Tab order; FALSE: the dialog has set the focus itself.
    virtual BOOL OnInitDialog();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The dialog's handling of a key for one of its windows; TRUE when it took the key.
    BOOL IsDialogMessage(MSG* pMsg);

    // The next (or previous) control after pWndCtl that can take the focus by Tab, wrapping;
    // the first (or last) one when pWndCtl is none of them. nullptr when no control can.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // Moves the focus to the control, when it can take it.
    void GotoDlgCtrl(CWnd* pWndCtl);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    // The enabled button Enter presses when the focus is not on a push button; nullptr when
    // there is none.
    CWnd* GetDefaultButton() const;

    UINT GetTemplateID() const noexcept { return m_nIDTemplate; }
    // The template the open dialog was made from (its font and size); nullptr when closed.
    const DialogTemplate* GetTemplate() const noexcept { return m_pTemplate; }
    // The controls in template order.
    const std::vector<CWnd*>& GetControls() const noexcept { return m_items.InOrder(); }

    // DDX_Control's work: makes rControl the control now shown as current.
    void BindControl(CWnd& current, CWnd& rControl);

  protected:
    // For forms walked with Enter: a WM_KEYDOWN of Enter becomes Tab in place (Shift+Enter then
    // moves back), unless the focus is on one of the buttons, where Enter presses it.
    void TurnEnterIntoTab(MSG* pMsg, std::initializer_list<int> buttonIDs) const;
    virtual void DoDataExchange(CDataExchange* pDX);
    // IDOK: reads the controls (UpdateData(TRUE)) and ends with IDOK.
    virtual void OnOK();
    // IDCANCEL: ends with IDCANCEL.
    virtual void OnCancel();
    // WM_CLOSE (the close box) becomes IDCANCEL.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()

  private:
    BOOL CreateFromTemplate(const DialogTemplate& dialogTemplate, CWnd* pOwner);
    void DestroyDialogWindow();
    // Escape and the close box: IDCANCEL, unless the dialog's Cancel control is disabled.
    void SendCancel();
    // Enter: the focused push button, else the default button.
    void PressEnterButton();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    const DialogTemplate* m_pTemplate = nullptr;
    DialogItems m_items;
    int m_nModalResult = -1;
    BOOL m_bEnded = FALSE;
    BOOL m_bInModalLoop = FALSE;
};
