/*
 * Plays back queued answers to message boxes and to the file, folder and colour choosers. The
 * queueing methods append steps to m_script, a queue used strictly from the front, so they must be
 * called in the order in which the program will show its dialogs. Each dialog method first records
 * the request, then checks that the front step is of a kind it accepts, and only then removes the
 * step and returns its answer. A front step of the wrong kind stays queued when the method throws.
 */
#include "toolkit/headless/HeadlessToolkit.h"

#include <stdexcept>
#include <string>

#include "framework/base/CodePage.h"

namespace {

std::string Describe(const MessageBoxRequest& request) {
    return "message box \"" + CodePage::ToUtf8(request.strText) + request.strUnicodeTail +
           "\" (caption \"" + CodePage::ToUtf8(request.strCaption) + "\")";
}

std::string Describe(const FileDialogRequest& request) {
    return std::string(request.bOpen ? "open" : "save") + " dialog \"" +
           CodePage::ToUtf8(request.strTitle) + "\" proposing \"" +
           CodePage::ToUtf8(CodePage::PathToText(request.strFileName)) + "\"";
}

// Masks off the icon and default-button bits before comparing: MB_YESNO with a question icon still
// offers IDYES and IDNO, but not IDCANCEL. A type without a case here offers no button, so
// MessageBox() throws whatever the script answers.
bool Offers(UINT nType, int nButton) {
    switch (nType & MB_TYPEMASK) {
        case MB_OK:
            return nButton == IDOK;
        case MB_OKCANCEL:
            return nButton == IDOK || nButton == IDCANCEL;
        case MB_YESNO:
            return nButton == IDYES || nButton == IDNO;
        case MB_YESNOCANCEL:
            return nButton == IDYES || nButton == IDNO || nButton == IDCANCEL;
        default:
            return false;
    }
}

}  // namespace

void HeadlessToolkit::AnswerMessageBox(int nButton) {
    m_script.push_back({Step::answerBox, nButton, CString()});
}

void HeadlessToolkit::PickFile(const CString& strPath) {
    m_script.push_back({Step::pickFile, 0, strPath});
}

void HeadlessToolkit::CancelFileDialog() {
    m_script.push_back({Step::cancelFile, 0, CString()});
}

void HeadlessToolkit::PickFolder(const CString& strPath) {
    m_script.push_back({Step::pickFolder, 0, strPath});
}

void HeadlessToolkit::CancelFolderBrowser() {
    m_script.push_back({Step::cancelFolder, 0, CString()});
}

void HeadlessToolkit::DefineCustomColor(int nIndex, COLORREF cr) {
    // The step's nButton field carries the slot index here; ChooseColor() reads it back as such.
    Step step(Step::defineColor, nIndex, CString());
    step.crColor = cr;
    m_script.push_back(step);
}

void HeadlessToolkit::PickColor(COLORREF cr) {
    Step step(Step::pickColor, 0, CString());
    step.crColor = cr;
    m_script.push_back(step);
}

void HeadlessToolkit::CancelColorDialog() {
    m_script.push_back({Step::cancelColor, 0, CString()});
}

// Filters the mixed m_shown record and returns copies, so boxes shown later do not appear in a
// list already fetched.
std::vector<MessageBoxRequest> HeadlessToolkit::GetMessageBoxes() const {
    std::vector<MessageBoxRequest> boxes;
    for (const Shown& shown : m_shown) {
        if (const auto* pBox = std::get_if<MessageBoxRequest>(&shown)) {
            boxes.push_back(*pBox);
        }
    }
    return boxes;
}

std::vector<FileDialogRequest> HeadlessToolkit::GetFileDialogs() const {
    std::vector<FileDialogRequest> dialogs;
    for (const Shown& shown : m_shown) {
        if (const auto* pDialog = std::get_if<FileDialogRequest>(&shown)) {
            dialogs.push_back(*pDialog);
        }
    }
    return dialogs;
}

int HeadlessToolkit::MessageBox(const MessageBoxRequest& request) {
    // Recorded before the checks, so the box can still be read back after a throw.
    m_shown.emplace_back(request);
    if (m_script.empty() || m_script.front().kind != Step::answerBox) {
        throw std::logic_error("unexpected " + Describe(request));
    }
    const int nButton = m_script.front().nButton;
    if (!Offers(request.nType, nButton)) {
        throw std::logic_error("the script answers " + std::to_string(nButton) + " to " +
                               Describe(request) + ", which has no such button");
    }
    m_script.pop_front();
    return nButton;
}

BOOL HeadlessToolkit::RunFileDialog(const FileDialogRequest& request, CString& strPath) {
    m_shown.emplace_back(request);
    if (m_script.empty() ||
        (m_script.front().kind != Step::pickFile && m_script.front().kind != Step::cancelFile)) {
        throw std::logic_error("unexpected " + Describe(request));
    }
    // Copied, because pop_front() destroys the element that front() refers to.
    const Step step = m_script.front();
    m_script.pop_front();
    // On a cancel the caller's strPath keeps the value it came with.
    if (step.kind == Step::cancelFile) {
        return FALSE;
    }
    strPath = step.strPath;
    return TRUE;
}

BOOL HeadlessToolkit::BrowseForFolder(const CString& strTitle, CString& strFolder) {
    // strFolder still holds the folder the chooser opens on; it is overwritten below only when a
    // folder is picked.
    m_folderBrowsers.emplace_back(strTitle, strFolder);
    if (m_script.empty() || (m_script.front().kind != Step::pickFolder &&
                             m_script.front().kind != Step::cancelFolder)) {
        throw std::logic_error("unexpected folder chooser \"" + CodePage::ToUtf8(strTitle) + "\"");
    }
    const Step step = m_script.front();
    m_script.pop_front();
    if (step.kind == Step::cancelFolder) {
        return FALSE;
    }
    strFolder = step.strPath;
    return TRUE;
}

BOOL HeadlessToolkit::ChooseColor(ColorDialogRequest& request) {
    // Kept before the steps below change the request, so the record has the colours as the program
    // passed them.
    m_colorDialogs.push_back(request);
    // Slots set here stay set even if the chooser is then cancelled: a define of slot 3 followed
    // by a cancel changes customColors[3], leaves crColor alone and returns FALSE.
    while (!m_script.empty() && m_script.front().kind == Step::defineColor) {
        const Step step = m_script.front();
        m_script.pop_front();
        request.customColors.at(static_cast<size_t>(step.nButton)) = step.crColor;
    }
    if (m_script.empty() ||
        (m_script.front().kind != Step::pickColor && m_script.front().kind != Step::cancelColor)) {
        throw std::logic_error("unexpected colour chooser");
    }
    const Step step = m_script.front();
    m_script.pop_front();
    if (step.kind == Step::cancelColor) {
        return FALSE;
    }
    request.crColor = step.crColor;
    return TRUE;
}
