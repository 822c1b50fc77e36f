#pragma once
#include <deque>
#include <variant>
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"
#include "framework/ui/toolkit.h"

// A toolkit without a display that plays a script of the user's answers. Every message box and
// file dialog shown is kept with its full request, in order. A box or dialog that the script
// did not expect, or an answer the box does not offer, throws std::logic_error naming the box's
// text: it is a fault of the program or the script, never a failure the program should handle.
class HeadlessToolkit : public Toolkit {
  public:
    using Shown = std::variant<MessageBoxRequest, FileDialogRequest>;

    // The script: each call queues the answer to the next box or dialog.
    void AnswerMessageBox(int nButton);
    void PickFile(const CString& strPath);
    void CancelFileDialog();
    // Whether every queued answer has been used.
    BOOL ScriptFinished() const noexcept { return m_script.empty(); }

    // What the user has been shown so far, in order.
    const std::vector<Shown>& GetShown() const noexcept { return m_shown; }
    std::vector<MessageBoxRequest> GetMessageBoxes() const;
    std::vector<FileDialogRequest> GetFileDialogs() const;

    int MessageBox(const MessageBoxRequest& request) override;
    BOOL RunFileDialog(const FileDialogRequest& request, CString& strPath) override;

  private:
    struct Step {
        enum Kind { answerBox, pickFile, cancelFile } kind;
        int nButton = 0;
        CString strPath;
    };

    std::deque<Step> m_script;
    std::vector<Shown> m_shown;
};
