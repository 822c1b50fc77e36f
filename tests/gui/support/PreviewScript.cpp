/*
 * Plays queued steps on the print preview from a timer, so they run inside whatever event loop the
 * preview is using. Each tick looks for the frame afresh and runs at most one step. The time limit
 * counts from construction, whether or not the preview has opened.
 */
#include "gui/support/PreviewScript.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/toplevel.h>

namespace {

constexpr int kStepIntervalMs = 150;
// Ten seconds for the preview to open and the steps to end.
constexpr int kMaxTicks = 10000 / kStepIntervalMs;

}  // namespace

PreviewScript::PreviewScript(std::deque<Step> steps) : m_steps(std::move(steps)) {
    m_timer.Bind(wxEVT_TIMER, &PreviewScript::OnTick, this);
    m_timer.Start(kStepIntervalMs);
}

PreviewScript::~PreviewScript() {
    m_timer.Stop();
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " preview steps never ran";
}

void PreviewScript::OnTick(wxTimerEvent& /*event*/) {
    wxPreviewFrame* pFrame = FindPreviewFrame();
    if (++m_nTicks > kMaxTicks) {
        m_timer.Stop();
        ADD_FAILURE() << (pFrame == nullptr ? "the preview never opened"
                                            : "the preview is still open after its steps");
        if (pFrame != nullptr) {
            pFrame->Close();
        }
        return;
    }
    if (pFrame == nullptr || !pFrame->IsShown() || m_steps.empty()) {
        return;
    }
    // The step leaves the queue before it runs: if it opens a loop of its own, the next tick must
    // not find it there again.
    const Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(*pFrame);
}

wxPreviewFrame* FindPreviewFrame() {
    for (wxWindow* pWindow : wxTopLevelWindows) {
        // A closed frame stays in the window list until wxWidgets deletes it, so one already due
        // for destruction is passed over.
        if (auto* pFrame = wxDynamicCast(pWindow, wxPreviewFrame);
            pFrame != nullptr && !wxTheApp->IsScheduledForDestruction(pFrame)) {
            return pFrame;
        }
    }
    return nullptr;
}

// The handler runs before this returns. A failed assertion leaves only this function, and the
// calling step goes on.
void PressPreviewButton(wxPreviewFrame& frame, int nId) {
    auto* pButton = wxDynamicCast(frame.GetControlBar()->FindWindow(nId), wxButton);
    ASSERT_NE(pButton, nullptr) << "no button " << nId << " on the preview's bar";
    ASSERT_TRUE(pButton->IsEnabled()) << "button " << nId << " is disabled";
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
}
