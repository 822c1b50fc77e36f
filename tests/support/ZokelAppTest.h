#pragma once
// The program as a user meets it, without a display: the headless toolkit answers what the
// test scripted, the application runs with a new address book, and a fresh folder holds the
// test's files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CZokelDoc.h"
#include "framework/ui/toolkit.h"
#include "support/Cp932.h"
#include "support/FileBytes.h"
#include "support/PersonFields.h"
#include "support/RecordingZokelApp.h"
#include "support/TempFolder.h"
#include "toolkit/headless/HeadlessToolkit.h"

// The file types, their order and the default extension the open and save dialogs offer.
void ExpectBookFileTypes(const FileDialogRequest& dialog);

class ZokelAppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    CZokelDoc& Doc();
    // As if the program had been closed without saving and started again.
    void StartAfresh();
    // The user registers a person: the record is appended and the book is modified.
    void Register(const PersonFields& fields);
    std::vector<PersonFields> Records() { return FieldsOf(Doc().m_records); }
    BOOL SaveEnabled();

    // A file in the test's folder holding the bytes; returns its full path.
    CString WriteFile(const std::string& strName, const Bytes& bytes);
    CString PathOf(const std::string& strName) const { return m_folder.PathOf(strName); }
    std::string Title() { return Utf8(Doc().GetTitle()); }
    const CString& Path() { return Doc().GetPathName(); }
    // The user opens a file through the open dialog.
    void OpenThroughDialog(const CString& strPath);

    // The texts of the message boxes shown so far, in UTF-8.
    std::vector<std::string> MessageTexts() const;
    // The one message box shown so far (fails the test when there was not exactly one).
    std::string OnlyMessage() const;

    TempFolder m_folder;
    HeadlessToolkit m_toolkit;
    std::unique_ptr<RecordingZokelApp> m_app;
};
