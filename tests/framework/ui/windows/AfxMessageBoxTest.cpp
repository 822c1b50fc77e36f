/*
 * Runs AfxMessageBox against a scripted toolkit that supplies the answer and records the request.
 * The answer is queued before the call, since the box is answered while AfxMessageBox runs. The
 * recorded request then shows the text, caption and final type that were asked for.
 */
#include "framework/ui/windows/AfxMessageBox.h"

#include <gtest/gtest.h>

#include "app/ZokelStringTable.h"
#include "support/Cp932.h"
#include "toolkit/headless/HeadlessToolkit.h"

namespace {

TEST(AfxMessageBoxTest, ABoxCarriesTheApplicationTitleAndAnIconAndReturnsTheAnswer) {
    struct Case {
        UINT nType;
        int nAnswer;
        UINT nShownType;
    };
    // The exclamation icon is added when the type names no icon: MB_OK becomes MB_OK |
    // MB_ICONEXCLAMATION, while MB_OK | MB_ICONSTOP stays as it is.
    const Case cases[] = {
        {MB_OK, IDOK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, IDCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNOCANCEL, IDNO, MB_YESNOCANCEL | MB_ICONEXCLAMATION},
        {MB_OK | MB_ICONSTOP, IDOK, MB_OK | MB_ICONSTOP},
        {MB_OKCANCEL | MB_ICONINFORMATION, IDOK, MB_OKCANCEL | MB_ICONINFORMATION},
        {MB_YESNO | MB_ICONQUESTION, IDYES, MB_YESNO | MB_ICONQUESTION},
    };
    AddZokelStringTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        HeadlessToolkit toolkit;
        AfxSetToolkit(&toolkit);
        toolkit.AnswerMessageBox(c.nAnswer);

        const int nResult = AfxMessageBox(Cp932("登録しました。"), c.nType);

        // The toolkit is taken out before the checks because a failed ASSERT returns at once, and
        // the global pointer would then outlive this local object.
        AfxSetToolkit(nullptr);
        EXPECT_EQ(nResult, c.nAnswer);
        ASSERT_EQ(toolkit.GetMessageBoxes().size(), 1u);
        const MessageBoxRequest box = toolkit.GetMessageBoxes()[0];
        EXPECT_EQ(Utf8(box.strText), "登録しました。");
        EXPECT_EQ(Utf8(box.strCaption), "zokel");
        EXPECT_EQ(box.nType, c.nShownType);
    }
}

}  // namespace
