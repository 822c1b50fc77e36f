/*
 * Runs the application on the headless toolkit for each test and drives it through its document
 * and scripted dialogs. The toolkit is set before the application is made and unset after it is
 * gone. Registering and the check on saving act on whichever document is open at that moment.
 */
#include "support/ZokelAppTest.h"

#include <stdexcept>

#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/commands/CommandIds.h"
#include "framework/ui/docview/CDocTemplate.h"

void ZokelAppTest::SetUp() {
    AfxSetToolkit(&m_toolkit);
    m_app = std::make_unique<RecordingZokelApp>();
    ASSERT_TRUE(m_app->InitInstance());
}

void ZokelAppTest::TearDown() {
    EXPECT_TRUE(m_toolkit.ScriptFinished()) << "answers were queued for dialogs never shown";
    // The application goes first, while its toolkit is still set.
    m_app.reset();
    AfxSetToolkit(nullptr);
}

CZokelDoc& ZokelAppTest::Doc() {
    // The cast gives null both when no document is open and when it is of another type. A throw
    // reports it, because an ASSERT cannot be used in a function that returns a value.
    auto* pDoc = dynamic_cast<CZokelDoc*>(m_app->GetFirstDocTemplate()->GetOpenDocument());
    if (pDoc == nullptr) {
        throw std::logic_error("no address book is open");
    }
    return *pDoc;
}

void ZokelAppTest::StartAfresh() {
    m_app->CloseAllDocuments();
    m_app->OnFileNew();
}

void ZokelAppTest::Register(const PersonFields& fields) {
    AddRecord(Doc().m_records, fields);
    // The record went straight into the array, so the flag is set here by hand.
    Doc().SetModifiedFlag(TRUE);
}

BOOL ZokelAppTest::SaveEnabled() {
    CCmdUI state(ID_FILE_SAVE);
    Doc().OnUpdateFileSave(&state);
    return state.IsEnabled();
}

CString ZokelAppTest::WriteFile(const std::string& strName, const Bytes& bytes) {
    const CString strPath = PathOf(strName);
    WriteFileBytes(strPath, bytes);
    return strPath;
}

std::vector<std::string> ZokelAppTest::MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : m_toolkit.GetMessageBoxes()) {
        texts.push_back(Utf8(box.strText));
    }
    return texts;
}

std::string ZokelAppTest::OnlyMessage() const {
    const std::vector<std::string> texts = MessageTexts();
    // EXPECT does not stop the function, so the empty case still needs an answer below.
    EXPECT_EQ(texts.size(), 1u);
    return texts.empty() ? std::string() : texts.front();
}

void ZokelAppTest::OpenThroughDialog(const CString& strPath) {
    // The answer is queued first, because the dialog takes it while OnFileOpen runs.
    m_toolkit.PickFile(strPath);
    m_app->OnFileOpen();
}

void ExpectBookFileTypes(const FileDialogRequest& dialog) {
    // ASSERT leaves here on a wrong count, before the filters are indexed.
    ASSERT_EQ(dialog.filters.size(), 2u);
    EXPECT_EQ(Utf8(dialog.filters[0].strName), "Zokel ﾌｧｲﾙ (*.sc1)");
    EXPECT_EQ(Utf8(dialog.filters[0].strPattern), "*.sc1");
    EXPECT_EQ(Utf8(dialog.filters[1].strName), "すべてのﾌｧｲﾙ (*.*)");
    EXPECT_EQ(Utf8(dialog.filters[1].strPattern), "*.*");
    EXPECT_EQ(dialog.nFilterIndex, 0);
    EXPECT_EQ(Utf8(dialog.strDefaultExt), "sc1");
}
