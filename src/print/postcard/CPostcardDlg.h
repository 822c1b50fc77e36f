#pragma once
#include <limits>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CEdit.h"
#include "print/postcard/PostcardOptions.h"

// Asks for whom the postcards are printed (the selected rows or everyone), the honorific after
// the name, the layout and the sender. It ends with IDOK (print), IDC_POSTCARD_PREVIEW or
// IDCANCEL and never touches the document. The selected rows with none selected are refused
// with a message, as are more cards than one print job can count and sender texts that could
// not be kept as typed. Enter in a box moves to the next control, as Tab does.
class CPostcardDlg : public CDialog {
  public:
    // The most pages a print dialog counts (a WORD's worth); one card is one page.
    static constexpr int kMaxCards = std::numeric_limits<WORD>::max();

    // The selected rows are the default choice when there are any; 様 and the vertical layout
    // are the default options.
    CPostcardDlg(int nSelectedRows, int nRows, CWnd* pParent = nullptr);
    ~CPostcardDlg() override;

    // In: what the dialog shows first; out, after print or preview: what the user chose.
    BOOL m_bSelectedOnly;
    PostcardOptions m_options;

    CEdit m_editSenderName;
    CEdit m_editSenderZip;
    CEdit m_editSenderAddress1;
    CEdit m_editSenderAddress2;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPreview();

    DECLARE_MESSAGE_MAP()

  private:
    // Reads the choices; FALSE, with the user told why, when the dialog is to stay open.
    BOOL TakeChoices();
    void Check(int nID);
    BOOL IsChecked(int nID) const;

    int m_nSelectedRows;
    int m_nRows;
};
