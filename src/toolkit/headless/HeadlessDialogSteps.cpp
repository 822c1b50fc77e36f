// The headless toolkit's modal loop and the input steps for an open dialog. A modal loop
// plays the script's input steps until its window ends it; the answers to message boxes
// that those steps bring up wait in the same script, in the order the user gives them.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/base/CodePage.h"
#include "framework/ui/windows/CDialog.h"
#include "framework/ui/windows/CEdit.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

std::string DescribeWindow(const CWnd& wnd) {
    return "\"" + CodePage::ToUtf8(wnd.GetWindowText()) + "\"";
}

[[noreturn]] void Fail(const CWnd& dialog, const std::string& strStep, const std::string& strWhy) {
    throw std::logic_error(strStep + " in the dialog " + DescribeWindow(dialog) + ": " + strWhy);
}

// Called while a step plays, not when it is queued, so a script can be written before its dialog
// exists. The step's description goes into the error, as the throw happens far from the test line
// that queued it.
CDialog& ActiveDialog(const HeadlessToolkit& toolkit, const std::string& strStep) {
    CWnd& active = toolkit.GetActiveWindow();
    auto* pDialog = dynamic_cast<CDialog*>(&active);
    if (pDialog == nullptr) {
        throw std::logic_error(strStep + ", but no dialog is open");
    }
    return *pDialog;
}

// What a user can act on: the dialog's own control, on screen and enabled.
CWnd& UsableControl(CDialog& dialog, CWnd* pControl, const std::string& strStep) {
    // A null pointer and a control of some other window get the same answer. This check has to
    // come first, since the next two call the control.
    if (pControl == nullptr || !dialog.IsChild(pControl)) {
        Fail(dialog, strStep, "there is no such control");
    }
    if (!pControl->IsWindowVisible()) {
        Fail(dialog, strStep, "the control is hidden");
    }
    if (!pControl->IsWindowEnabled()) {
        Fail(dialog, strStep, "the control is disabled");
    }
    return *pControl;
}

CEdit& UsableEdit(CDialog& dialog, CWnd* pControl, const std::string& strStep) {
    auto* pEdit = dynamic_cast<CEdit*>(&UsableControl(dialog, pControl, strStep));
    if (pEdit == nullptr) {
        Fail(dialog, strStep, "the control is not an edit control");
    }
    return *pEdit;
}

std::string Quoted(const CString& strText) {
    return "\"" + CodePage::ToUtf8(strText) + "\"";
}

}  // namespace

// Plays script steps until EndModalLoop has named this window. The condition is tested between
// steps, so the step that ends the dialog still runs to its end, and a window that was ended
// beforehand plays none.
void HeadlessToolkit::RunModalLoop(CWnd& wnd) {
    m_modalWindows.push_back(&wnd);
    // However the loop ends (a script that ran out throws), the window is no longer modal.
    struct Leave {
        // Both lists are cleared of the window. If it stayed among the ended ones, the next loop
        // for the same window would stop before its first step.
        HeadlessToolkit& toolkit;
        CWnd& wnd;
        ~Leave() {
            std::erase(toolkit.m_modalWindows, &wnd);
            std::erase(toolkit.m_endedModalWindows, &wnd);
        }
    } leave{*this, wnd};
    // Looks for this window in particular: with one dialog open over another, ending the outer one
    // leaves the inner loop running and is remembered until the outer loop looks again.
    auto ended = [this, &wnd] {
        return std::find(m_endedModalWindows.begin(), m_endedModalWindows.end(), &wnd) !=
               m_endedModalWindows.end();
    };
    while (!ended()) {
        if (!PlayNextInput()) {
            throw std::logic_error(std::string(m_script.empty()
                                                   ? "the script ran out"
                                                   : "the script's next step is not input") +
                                   " while the dialog " + DescribeWindow(wnd) + " is open");
        }
    }
}

// Takes note of the window and returns; RunModalLoop does the leaving once the current step is
// done.
void HeadlessToolkit::EndModalLoop(CWnd& wnd) {
    m_endedModalWindows.push_back(&wnd);
}

// What FromUtf8 puts into strUnsavable travels beside the converted text until OnUserEdit receives
// both.
void HeadlessToolkit::TypeText(const char* pszUtf8) {
    std::string strUnsavable;
    const CString strText = CodePage::FromUtf8(pszUtf8, strUnsavable);
    TypeText(strText, std::move(strUnsavable));
}

void HeadlessToolkit::TypeText(const CString& strText) {
    TypeText(strText, std::string());
}

void HeadlessToolkit::TypeText(const CString& strText, std::string strUnsavable) {
    const std::string strStep = "typing " + Quoted(strText);
    // The text and the description are captured by value, because the step runs after this call
    // has returned and its locals are gone.
    QueueInput(strStep, [this, strText, strUnsavable, strStep] {
        CDialog& dialog = ActiveDialog(*this, strStep);
        // The focus is read when the step plays, so it follows whatever the earlier steps did to
        // it.
        UsableEdit(dialog, CWnd::GetFocus(), strStep + " into the focused control")
            .OnUserEdit(strText, strUnsavable);
    });
}

void HeadlessToolkit::TypeTextInto(int nID, const char* pszUtf8) {
    std::string strUnsavable;
    const CString strText = CodePage::FromUtf8(pszUtf8, strUnsavable);
    TypeTextInto(nID, strText, std::move(strUnsavable));
}

void HeadlessToolkit::TypeTextInto(int nID, const CString& strText) {
    TypeTextInto(nID, strText, std::string());
}

void HeadlessToolkit::TypeTextInto(int nID, const CString& strText, std::string strUnsavable) {
    const std::string strStep =
        "typing " + Quoted(strText) + " into control " + std::to_string(nID);
    QueueInput(strStep, [this, nID, strText, strUnsavable, strStep] {
        CDialog& dialog = ActiveDialog(*this, strStep);
        CEdit& edit = UsableEdit(dialog, dialog.GetDlgItem(nID), strStep);
        // The focus moves after the control has proved usable and before the text arrives, so a
        // step that fails leaves it where it was.
        edit.SetFocus();
        edit.OnUserEdit(strText, strUnsavable);
    });
}

void HeadlessToolkit::ClickButton(int nID) {
    const std::string strStep = "clicking button " + std::to_string(nID);
    QueueInput(strStep, [this, nID, strStep] {
        CDialog& dialog = ActiveDialog(*this, strStep);
        CWnd& button = UsableControl(dialog, dialog.GetDlgItem(nID), strStep);
        CRect client;
        button.GetClientRect(&client);
        // Both halves of the click carry this one point, the middle of the client area, taken
        // before the button can react.
        const LPARAM lParam = client.CenterPoint().ToLParam();
        Input(MSG{&button, WM_LBUTTONDOWN, MK_LBUTTON, lParam});
        // Handling the press may already have destroyed the window, and then there is nothing left
        // to release the button over.
        if (button.IsWindowCreated()) {
            Input(MSG{&button, WM_LBUTTONUP, 0, lParam});
        }
    });
}

void HeadlessToolkit::CloseDialog() {
    const std::string strStep = "the close box";
    QueueInput(strStep, [this, strStep] {
        // The dialog decides what WM_CLOSE means. If it does not end its loop, the script simply
        // goes on with the next step.
        Input(MSG{&ActiveDialog(*this, strStep), WM_CLOSE, 0, 0});
    });
}

// The check takes its turn in the script like any input step, so it sees the dialog as the steps
// queued before it left it, and the loop continues afterwards.
void HeadlessToolkit::Inspect(std::function<void(CDialog&)> check) {
    const std::string strStep = "inspecting";
    QueueInput(strStep,
               [this, check = std::move(check), strStep] { check(ActiveDialog(*this, strStep)); });
}
