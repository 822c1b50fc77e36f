#include "toolkit/wx/WxToolkit.h"

#include <sys/stat.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "toolkit/wx/DefaultExtension.h"
#include "toolkit/wx/WxText.h"

namespace {

long MessageBoxStyle(UINT nType) {
    long style = 0;
    switch (nType & MB_TYPEMASK) {
        case MB_OKCANCEL:
            style = wxOK | wxCANCEL;
            break;
        case MB_YESNO:
            style = wxYES_NO;
            break;
        case MB_YESNOCANCEL:
            style = wxYES_NO | wxCANCEL;
            break;
        default:
            style = wxOK;
            break;
    }
    switch (nType & MB_ICONMASK) {
        case MB_ICONSTOP:
            return style | wxICON_ERROR;
        case MB_ICONQUESTION:
            return style | wxICON_QUESTION;
        case MB_ICONEXCLAMATION:
            return style | wxICON_EXCLAMATION;
        case MB_ICONINFORMATION:
            return style | wxICON_INFORMATION;
        default:
            return style | wxICON_NONE;  // wx would otherwise pick an icon of its own
    }
}

// The answer for a box closed without one of its buttons (Escape, the window manager's close):
// the button that changes nothing.
int AnswerWhenDismissed(UINT nType) {
    switch (nType & MB_TYPEMASK) {
        case MB_OK:
            return IDOK;
        case MB_YESNO:
            return IDNO;
        default:
            return IDCANCEL;
    }
}

int Answer(int wxId, UINT nType) {
    switch (wxId) {
        case wxID_OK:
            return IDOK;
        case wxID_YES:
            return IDYES;
        case wxID_NO:
            return IDNO;
        default:
            return AnswerWhenDismissed(nType);
    }
}

// "*.*" means every file to the user, while GTK takes it literally: names with a dot only.
wxString GtkPattern(const CString& pattern) {
    return pattern == "*.*" ? wxString("*") : WxText::FromText(pattern);
}

wxString Wildcard(const std::vector<FileFilter>& filters) {
    wxString wildcard;
    for (const FileFilter& filter : filters) {
        if (!wildcard.empty()) {
            wildcard += '|';
        }
        wildcard += WxText::FromText(filter.strName) + '|' + GtkPattern(filter.strPattern);
    }
    return wildcard;
}

long FileDialogStyle(const FileDialogRequest& request) {
    long style = request.bOpen ? wxFD_OPEN : wxFD_SAVE;
    if (request.dwFlags & OFN_FILEMUSTEXIST) {
        style |= wxFD_FILE_MUST_EXIST;
    }
    if (request.dwFlags & OFN_OVERWRITEPROMPT) {
        style |= wxFD_OVERWRITE_PROMPT;
    }
    return style;
}

bool Exists(const CString& path) {
    struct stat st;
    return ::stat(path.GetString(), &st) == 0;
}

// GTK asked about the name as typed; the extension we added may name another, existing file.
bool ConfirmReplace(wxWindow* parent, const CString& path, const wxString& title) {
    const wxString name = wxFileName(WxText::FromPath(path)).GetFullName();
    wxMessageDialog question(
        parent,
        wxString::Format(wxString::FromUTF8("%s は既に存在します。\n上書きしますか?"), name), title,
        wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
    return question.ShowModal() == wxID_YES;
}

}  // namespace

int WxToolkit::MessageBox(const MessageBoxRequest& request) {
    wxMessageDialog box(nullptr, WxText::FromText(request.strText),
                        WxText::FromText(request.strCaption), MessageBoxStyle(request.nType));
    return Answer(box.ShowModal(), request.nType);
}

BOOL WxToolkit::RunFileDialog(const FileDialogRequest& request, CString& strPath) {
    const wxFileName proposed(WxText::FromPath(request.strFileName));
    wxFileDialog dialog(nullptr, WxText::FromText(request.strTitle), proposed.GetPath(),
                        proposed.GetFullName(), Wildcard(request.filters),
                        FileDialogStyle(request));
    if (request.nFilterIndex >= 0 &&
        request.nFilterIndex < static_cast<int>(request.filters.size())) {
        dialog.SetFilterIndex(request.nFilterIndex);
    }
    for (;;) {
        if (dialog.ShowModal() != wxID_OK) {
            return FALSE;
        }
        const CString chosen = WxText::ToPath(dialog.GetPath());
        const CString path = WithDefaultExtension(chosen, request.strDefaultExt);
        if (path == chosen || !(request.dwFlags & OFN_OVERWRITEPROMPT) || !Exists(path) ||
            ConfirmReplace(&dialog, path, dialog.GetTitle())) {
            strPath = path;
            return TRUE;
        }
    }
}
