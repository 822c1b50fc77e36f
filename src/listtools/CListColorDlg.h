#pragma once
#include "framework/base/types.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/ColorRef.h"

class CZokelView;

// Lets the user pick the record list's background and text colours. The dialog works on
// copies taken from the list when it opens and shows each in its sample field; the view
// applies them after IDOK. Nothing reaches the list before that.
class CListColorDlg : public CDialog {
  public:
    explicit CListColorDlg(CWnd* pParent = nullptr);
    ~CListColorDlg() override;

    CZokelView* m_pView = nullptr;  // not owned; set before DoModal
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the working colours from the list and shows them.
    BOOL OnInitDialog() override;
    void OnChangeBkColor();
    void OnChangeTextColor();
    // White background, black text; the list is left alone until OK.
    void OnDefaultColor();

    DECLARE_MESSAGE_MAP()

  private:
    // Opens the chooser on the colour; the colour changes only when the user confirms.
    void ChooseInto(COLORREF& crWorking);
    void ShowSamples();
};
