#pragma once
#include <string>
#include <vector>

#include "toolkit/headless/HeadlessToolkit.h"

// The headless toolkit for a command-line run: nobody is there to answer, so every message box
// is taken as the user's OK and its text kept to be printed. A file dialog is never expected.
class ReportingToolkit : public HeadlessToolkit {
  public:
    int MessageBox(const MessageBoxRequest& request) override;

    // The texts of the boxes shown, in UTF-8.
    const std::vector<std::string>& Messages() const noexcept { return m_messages; }

  private:
    std::vector<std::string> m_messages;
};
