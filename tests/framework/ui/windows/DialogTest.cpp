/*
 * Installs the headless toolkit around each dialog test and fails a test that ends with scripted
 * steps still waiting to be played.
 */
#include "framework/ui/windows/DialogTest.h"

#include "framework/ui/windows/CWnd.h"

void DialogTest::SetUp() {
    AfxSetToolkit(&m_toolkit);
    AddTestDialogTemplates();
}

void DialogTest::TearDown() {
    EXPECT_TRUE(m_toolkit.ScriptFinished()) << "steps were queued that no dialog played";
    AfxSetToolkit(nullptr);
}

int DialogTest::FocusedID() {
    CWnd* pFocus = CWnd::GetFocus();
    return pFocus == nullptr ? 0 : pFocus->GetDlgCtrlID();
}
