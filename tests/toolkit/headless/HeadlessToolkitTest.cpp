/*
 * Tests that the headless toolkit answers boxes and dialogs from a queue in order, keeps what it
 * was asked to show, and throws a logic_error when the next answer is missing or does not fit.
 * Small builders make the requests, and the exception is turned into its text so that one table
 * can check all the failing cases.
 */
#include "toolkit/headless/HeadlessToolkit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/Cp932.h"

namespace {

MessageBoxRequest Box(const char* pszUtf8, UINT nType) {
    MessageBoxRequest request;
    request.strText = Cp932(pszUtf8);
    request.strCaption = "zokel";
    request.nType = nType;
    return request;
}

FileDialogRequest SaveDialog() {
    FileDialogRequest request;
    request.bOpen = FALSE;
    request.strTitle = Cp932("名前を付けて保存");
    return request;
}

// The text of the logic_error the call throws, or "" when it throws none.
template <typename Call>
std::string FailureOf(Call call) {
    try {
        call();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return std::string();
}

TEST(HeadlessToolkitTest, TheScriptAnswersBoxesAndDialogsInTurnAndKeepsWhatWasShown) {
    HeadlessToolkit toolkit;
    toolkit.AnswerMessageBox(IDNO);
    toolkit.PickFile("/tmp/a.sc1");
    toolkit.CancelFileDialog();
    // Three answers are queued and none has been used yet.
    EXPECT_FALSE(toolkit.ScriptFinished());

    EXPECT_EQ(toolkit.MessageBox(Box("保存しますか?", MB_YESNOCANCEL)), IDNO);
    CString strPath;
    EXPECT_TRUE(toolkit.RunFileDialog(SaveDialog(), strPath));
    EXPECT_EQ(strPath, "/tmp/a.sc1");
    // A marker value: a cancelled dialog must leave the caller's path alone.
    strPath = "unchanged";
    EXPECT_FALSE(toolkit.RunFileDialog(SaveDialog(), strPath));
    EXPECT_EQ(strPath, "unchanged");

    EXPECT_TRUE(toolkit.ScriptFinished());
    // One box and two dialogs make three; the two getters below split the same history by kind.
    ASSERT_EQ(toolkit.GetShown().size(), 3u);
    EXPECT_EQ(toolkit.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.GetFileDialogs().size(), 2u);
    EXPECT_EQ(Utf8(toolkit.GetMessageBoxes()[0].strText), "保存しますか?");
}

TEST(HeadlessToolkitTest, WhatTheScriptDidNotExpectFailsLoudlyWithItsText) {
    struct Case {
        const char* pszStory;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*script)(HeadlessToolkit&);
        bool bBox;  // a box is shown, else a save dialog
        const char* pszNamed;
    };
    // The queue is either empty, holds an answer of the other kind, or holds IDYES for a box that
    // has just an OK button.
    const Case cases[] = {
        {"a box with nothing queued", [](HeadlessToolkit&) {}, true, "予期しないﾌｧｲﾙ形式です。"},
        {"a box where a file was to be picked",
         [](HeadlessToolkit& toolkit) { toolkit.PickFile("/tmp/a.sc1"); }, true,
         "予期しないﾌｧｲﾙ形式です。"},
        {"an answer the box does not offer",
         [](HeadlessToolkit& toolkit) { toolkit.AnswerMessageBox(IDYES); }, true,
         "予期しないﾌｧｲﾙ形式です。"},
        {"a dialog with nothing queued", [](HeadlessToolkit&) {}, false, "名前を付けて保存"},
        {"a dialog where a box was to be answered",
         [](HeadlessToolkit& toolkit) { toolkit.AnswerMessageBox(IDOK); }, false,
         "名前を付けて保存"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStory);
        // A new toolkit for each case keeps leftover answers out of the next one and lets the
        // count of shown items below be 1.
        HeadlessToolkit toolkit;
        c.script(toolkit);

        const std::string strFailure = FailureOf([&] {
            if (c.bBox) {
                toolkit.MessageBox(Box("予期しないﾌｧｲﾙ形式です。", MB_OK | MB_ICONEXCLAMATION));
            } else {
                CString strPath;
                toolkit.RunFileDialog(SaveDialog(), strPath);
            }
        });

        // The failure has to contain the text of the box or the title of the dialog. If nothing
        // was thrown, strFailure is empty, the search finds nothing and the check fails as well.
        EXPECT_NE(strFailure.find(c.pszNamed), std::string::npos) << strFailure;
        EXPECT_EQ(toolkit.GetShown().size(), 1u) << "the unexpected box is kept too";
    }
}

}  // namespace
