#include "listtools/CExportDlg.h"

#include <string_view>

#include "framework/base/CFile.h"
#include "framework/base/CodePage.h"
#include "framework/ui/commands/Messages.h"
#include "framework/ui/resources/ResourceText.h"
#include "framework/ui/windows/AfxMessageBox.h"
#include "framework/ui/windows/CDataExchange.h"
#include "framework/ui/windows/CFolderBrowser.h"
#include "framework/ui/windows/SavableText.h"
#include "listtools/ListToolResourceIds.h"

namespace {

// The extension of the path's last component, from its last dot, lower-cased in the
// single-byte letters only; empty without a dot. The second byte of a double-byte character
// is never taken for a separator or a dot (表 is 0x95 0x5C).
CString LowerExtension(const CString& strPath) {
    const std::string_view path = strPath.View();
    size_t nComponent =
        path.size() >= 2 && path[1] == ':' && !CodePage::IsLeadByte(path[0]) ? 2 : 0;
    size_t nDot = std::string_view::npos;
    for (size_t i = 0; i < path.size(); ++i) {
        if (CodePage::IsLeadByte(path[i])) {
            ++i;
        } else if (path[i] == '\\' || path[i] == '/') {
            nComponent = i + 1;
            nDot = std::string_view::npos;
        } else if (path[i] == '.') {
            nDot = i;
        }
    }
    CString strExtension;
    if (nDot == std::string_view::npos || nDot < nComponent) {
        return strExtension;
    }
    for (size_t i = nDot; i < path.size(); ++i) {
        const char ch = path[i];
        if (CodePage::IsLeadByte(ch) && i + 1 < path.size()) {
            strExtension += ch;
            strExtension += path[++i];
        } else {
            strExtension += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
        }
    }
    return strExtension;
}

}  // namespace

BEGIN_MESSAGE_MAP(CExportDlg, CDialog)
ON_BN_CLICKED(IDC_EXPORT_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CExportDlg::CExportDlg(CWnd* pParent) : CDialog(IDD_EXPORT, pParent) {}

CExportDlg::~CExportDlg() = default;

CString CExportDlg::JoinPath(const CString& strFolder, const CString& strFileName) {
    // Exactly one separator, whatever the folder ends with: a root gives two in a row.
    CString strPath = strFolder;
    strPath += '/';
    strPath += strFileName;
    return strPath;
}

void CExportDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXPORT_FOLDER, m_editFolder);
    DDX_Control(pDX, IDC_EXPORT_FILENAME, m_editFileName);
    DDX_Text(pDX, IDC_EXPORT_FOLDER, m_strFolder);
    DDX_Text(pDX, IDC_EXPORT_FILENAME, m_strFileName);
}

BOOL CExportDlg::PreTranslateMessage(MSG* pMsg) {
    TurnEnterIntoTab(pMsg, {IDOK, IDCANCEL, IDC_EXPORT_BROWSE});
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CExportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_editFileName.SetFocus();
    return FALSE;  // the focus is set
}

void CExportDlg::OnOK() {
    UpdateData(TRUE);
    if (m_strFileName.IsEmpty()) {
        AfxMessageBox(AfxResourceText("ファイル名を指定して下さい。"), MB_OK);
        m_editFileName.SetFocus();
        return;
    }
    if (m_strFolder.IsEmpty()) {
        AfxMessageBox(AfxResourceText("ディレクトリーを指定して下さい。"), MB_OK);
        m_editFolder.SetFocus();
        return;
    }
    // Before the path is looked at: with '?' in place of what was typed, it names a
    // different file, which could even exist and be offered for replacing.
    if (!AfxCheckSavable({&m_editFileName, &m_editFolder})) {
        return;
    }
    const CString strPath = JoinPath(m_strFolder, m_strFileName);
    if (LowerExtension(strPath) != ".csv") {
        AfxMessageBox(AfxResourceText("ファイルの拡張子は、csv を指定して下さい。"), MB_OK);
        m_editFileName.SetFocus();
        return;
    }
    // Held unshared while the question is asked; let go when this returns, before the export
    // creates the file. A file that cannot be opened now (missing, refused, in use) is no
    // reason to ask.
    CFile probe;
    if (!probe.Open(CodePage::TextToPath(strPath), CFile::modeRead | CFile::shareExclusive)) {
        EndDialog(IDOK);
        return;
    }
    if (AfxMessageBox(AfxResourceText("このファイルは既に存在します。\r\n\r\n上書きしますか？"),
                      MB_OKCANCEL) == IDOK) {
        EndDialog(IDOK);
        return;
    }
    m_editFileName.SetFocus();
}

void CExportDlg::OnBrowse() {
    CFolderBrowser browser(AfxResourceText("フォルダを選択してください"), CString(),
                           AfxGetMainWnd());
    if (browser.Browse() != 1) {
        return;
    }
    if (!browser.GetUnsavableText().empty()) {
        // With '?' in place of its characters the box would name another folder: it keeps
        // what it had.
        AfxReportUnsavable(browser.GetUnsavableText());
        m_editFolder.SetFocus();
        return;
    }
    UpdateData(TRUE);  // keeps what was typed as the file name
    m_strFolder = browser.GetPath();
    UpdateData(FALSE);
}
