#pragma once
// Answers the modal dialogs a test expects, in the order it expects them, without showing
// them; a dialog the test did not expect fails the test with its title and is cancelled.
#include <deque>
#include <functional>

// Before wx, which defines TRUE and FALSE as macros over the framework's constants.
#include "framework/base/types.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

class DialogScript : public wxModalDialogHook {
  public:
    DialogScript();
    ~DialogScript() override;  // fails the test when an expected dialog never came

    // Each step looks at the dialog and returns what its ShowModal returns.
    void ExpectMessageBox(std::function<int(wxMessageDialog&)> step);
    void ExpectFileDialog(std::function<int(wxFileDialog&)> step);
    // Any other kind of dialog (print, page setup), which the step looks at itself.
    void ExpectDialog(std::function<int(wxDialog&)> step);

  protected:
    int Enter(wxDialog* dialog) override;

  private:
    std::deque<std::function<int(wxDialog&)>> m_steps;
};

// What the user does in a file dialog: pick or type the path. GTK takes it in asynchronously,
// so this waits until the dialog reports it.
void ChooseFile(wxFileDialog& dialog, const wxString& path);
