#pragma once
#include <functional>

#include "data/CPersonArray.h"
#include "framework/base/types.h"
#include "framework/ui/docview/CDocument.h"

class CArchive;
class CCmdUI;
class CPersonRecord;

// The address book: the records, in list order, and their ".sc1" file.
class CZokelDoc : public CDocument {
  public:
    CZokelDoc() = default;

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    void OnCloseDocument() override;
    // Save is offered only while there is something to save.
    void OnUpdateFileSave(CCmdUI* pCmdUI);

    CPersonArray m_records;
    BOOL m_bListReady = FALSE;  // set by the view once its columns exist
    // While set, a file read hands its records to it one by one, in file order, instead of
    // keeping them in m_records: for a reader that goes through a book once. The record is
    // valid during the call only.
    std::function<void(const CPersonRecord&)> m_onRecordRead;

  protected:
    // The records go before a file is read, also when the file turns out to be empty.
    void DeleteContents() override;

    DECLARE_MESSAGE_MAP()

  private:
    void StoreRecords(CArchive& ar) const;
    void LoadRecords(CArchive& ar);
};
