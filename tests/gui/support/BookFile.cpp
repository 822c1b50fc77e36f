/*
 * Builds address books through the program's own document and archive classes and stores them on
 * disk as input for GUI tests. WriteNumberedBook fills a document and hands it to SaveBookFile,
 * which serializes the records and then deletes them.
 */
#include "gui/support/BookFile.h"

#include <gtest/gtest.h>

#include "data/CPersonRecord.h"
#include "data/CZokelDoc.h"
#include "framework/base/CArchive.h"
#include "framework/base/CFile.h"
#include "framework/base/CodePage.h"

void SaveBookFile(CZokelDoc& doc, const std::string& strPath) {
    CFile file;
    EXPECT_TRUE(file.Open(CString(strPath.c_str()), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    file.Close();
    doc.m_records.DeleteAll();
}

void WriteNumberedBook(const std::string& strPath, int nPeople) {
    CZokelDoc doc;
    for (int i = 0; i < nPeople; ++i) {
        // Counting from 1000 keeps four digits for up to 9000 people, so i = 1 gives "1001".
        const std::string strNumber = std::to_string(1000 + i);
        doc.m_records.Add(new CPersonRecord(CodePage::FromUtf8(("山田 " + strNumber).c_str()),
                                            CString(("03-5555-" + strNumber).c_str()),
                                            "090-1111-2222", "100-0001",
                                            CodePage::FromUtf8("東京都千代田区"), ""));
    }
    SaveBookFile(doc, strPath);
}
