#pragma once
// The dialog tests' setting: the headless toolkit with the test templates registered and no
// application, so a dialog has no owner and is centred in the work area.
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/windows/TestDialog.h"
#include "toolkit/headless/HeadlessToolkit.h"

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The id of the control that has the focus; 0 when none does.
    static int FocusedID();

    HeadlessToolkit m_toolkit;
};

// The text of the std::logic_error the call throws; empty when it throws none.
template <typename Call>
std::string LogicErrorOf(Call call) {
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return std::string();
}
