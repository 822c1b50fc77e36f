#pragma once
// Steps a user takes in the print preview once it is on the screen, one at a time with time
// to draw in between. A preview that never opens, or steps that leave it open, fail the test,
// and the preview is closed so that the test goes on.
#include <deque>
#include <functional>

#include <wx/prntbase.h>
#include <wx/timer.h>

class PreviewScript {
  public:
    using Step = std::function<void(wxPreviewFrame& frame)>;

    explicit PreviewScript(std::deque<Step> steps);
    ~PreviewScript();

    bool Finished() const { return m_steps.empty(); }

  private:
    void OnTick(wxTimerEvent& event);

    std::deque<Step> m_steps;
    wxTimer m_timer;
    int m_nTicks = 0;
};

// The open preview frame, or nullptr.
wxPreviewFrame* FindPreviewFrame();
// Presses the bar's button as a click would.
void PressPreviewButton(wxPreviewFrame& frame, int nId);
