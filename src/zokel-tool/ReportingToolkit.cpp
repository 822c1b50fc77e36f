#include "zokel-tool/ReportingToolkit.h"

#include "framework/base/CodePage.h"

int ReportingToolkit::MessageBox(const MessageBoxRequest& request) {
    m_messages.push_back(CodePage::ToUtf8(request.strText));
    const UINT buttons = request.nType & MB_TYPEMASK;
    // The only boxes a file flow shows here are reports; a question has no one to answer it.
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDCANCEL : IDOK;
}
