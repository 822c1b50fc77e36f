#include "gui/support/BookFile.h"

#include <gtest/gtest.h>

#include "data/CZokelDoc.h"
#include "framework/base/CArchive.h"
#include "framework/base/CFile.h"

void SaveBookFile(CZokelDoc& doc, const std::string& strPath) {
    CFile file;
    EXPECT_TRUE(file.Open(CString(strPath.c_str()), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    file.Close();
    doc.m_records.DeleteAll();
}
