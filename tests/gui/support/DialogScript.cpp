/*
 * Keeps a queue of scripted answers and hooks into wx so that each modal dialog consumes the next
 * one. The Expect methods append steps, Enter takes them from the front, and the destructor
 * reports those left over. Steps must be queued before the code that opens the dialogs runs.
 */
#include "gui/support/DialogScript.h"

#include <gtest/gtest.h>

#include <chrono>

#include <wx/app.h>
#include <wx/utils.h>

namespace {

// Wraps a step for one dialog class so that it fits the common queue. A dialog of another class
// fails the test and is cancelled without running the step.
template <class Dialog>
std::function<int(wxDialog&)> Typed(std::function<int(Dialog&)> step, const char* kind) {
    return [step = std::move(step), kind](wxDialog& dialog) {
        auto* typed = dynamic_cast<Dialog*>(&dialog);
        if (typed == nullptr) {
            ADD_FAILURE() << "expected a " << kind << ", got \"" << dialog.GetTitle().utf8_str()
                          << "\"";
            // The cast gives both returns of the lambda the type int, which its deduced return
            // type requires.
            return static_cast<int>(wxID_CANCEL);
        }
        return step(*typed);
    };
}

}  // namespace

DialogScript::DialogScript() {
    Register();
}

DialogScript::~DialogScript() {
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " expected dialog(s) never appeared";
    Unregister();
}

void DialogScript::ExpectMessageBox(std::function<int(wxMessageDialog&)> step) {
    m_steps.push_back(Typed(std::move(step), "message box"));
}

void DialogScript::ExpectFileDialog(std::function<int(wxFileDialog&)> step) {
    m_steps.push_back(Typed(std::move(step), "file dialog"));
}

void DialogScript::ExpectDialog(std::function<int(wxDialog&)> step) {
    m_steps.push_back(std::move(step));
}

int DialogScript::Enter(wxDialog* dialog) {
    if (m_steps.empty()) {
        ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle().utf8_str() << "\"";
        return wxID_CANCEL;
    }
    // The step leaves the queue before it runs, so a dialog opened inside it meets the next step.
    // wx skips showing the dialog unless the result is wxID_NONE.
    auto step = std::move(m_steps.front());
    m_steps.pop_front();
    return step(*dialog);
}

void ChooseFile(wxFileDialog& dialog, const wxString& path) {
    dialog.SetPath(path);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dialog.GetPath() != path && std::chrono::steady_clock::now() < deadline) {
        // Yielding lets GTK's pending events run, without which the path could not change.
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    EXPECT_EQ(dialog.GetPath(), path) << "the file dialog did not take the path";
}
