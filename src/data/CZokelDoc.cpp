#include "data/CZokelDoc.h"

#include <algorithm>
#include <memory>

#include "data/CPersonRecord.h"
#include "framework/base/CArchive.h"
#include "framework/base/CFile.h"
#include "framework/ui/commands/CCmdUI.h"
#include "framework/ui/commands/CommandIds.h"

BEGIN_MESSAGE_MAP(CZokelDoc, CDocument)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
END_MESSAGE_MAP()

namespace {

// The smallest record on disk: six empty strings of one prefix byte each.
constexpr ULONGLONG kMinRecordBytes = 6;

}  // namespace

void CZokelDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreRecords(ar);
    } else {
        LoadRecords(ar);
    }
}

void CZokelDoc::StoreRecords(CArchive& ar) const {
    ar << static_cast<LONG>(m_records.GetSize());
    for (int i = 0; i < m_records.GetSize(); ++i) {
        m_records.GetRecord(i)->Serialize(ar);
    }
}

void CZokelDoc::LoadRecords(CArchive& ar) {
    m_records.DeleteAll();
    LONG nCount = 0;
    ar >> nCount;
    if (nCount <= 0) {
        return;
    }
    if (m_onRecordRead) {
        CPersonRecord record;
        for (LONG i = 0; i < nCount; ++i) {
            record.Serialize(ar);  // a record that cannot be read completely is never handed on
            m_onRecordRead(record);
        }
        return;
    }
    // The count is only a claim: reserve no more than the rest of the file could hold.
    const ULONGLONG nLength = ar.GetFile()->GetLength();
    const ULONGLONG nRoom = (nLength > sizeof(LONG) ? nLength - sizeof(LONG) : 0) / kMinRecordBytes;
    m_records.Reserve(static_cast<int>(std::min<ULONGLONG>(static_cast<ULONGLONG>(nCount), nRoom)));
    for (LONG i = 0; i < nCount; ++i) {
        auto pRecord = std::make_unique_for_overwrite<CPersonRecord>();
        pRecord->Serialize(ar);  // a record that cannot be read completely is never added
        m_records.Add(pRecord.get());
        pRecord.release();
    }
}

BOOL CZokelDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return FALSE;
    }
    m_records.DeleteAll();
    return TRUE;
}

void CZokelDoc::OnCloseDocument() {
    if (m_records.GetSize() > 0) {
        m_records.DeleteAll();
    }
    CDocument::OnCloseDocument();
}

void CZokelDoc::OnUpdateFileSave(CCmdUI* pCmdUI) {
    if (!IsModified()) {
        pCmdUI->Enable(FALSE);
    }
}

void CZokelDoc::DeleteContents() {
    m_records.DeleteAll();
}
