#pragma once
#include <cstddef>  // before CArray.h, which uses size_t without including it

#include "framework/base/CArray.h"
#include "framework/base/types.h"

class CPersonRecord;

// The document's records in list order. The array owns them: what it discards through DeleteAll
// or RemoveAt it deletes. Its destructor releases only the pointer storage; the document deletes
// the records when it closes.
class CPersonArray : public CObArray {
  public:
    CPersonArray() = default;
    // Two owners of the same records would delete them twice.
    CPersonArray(const CPersonArray&) = delete;
    CPersonArray& operator=(const CPersonArray&) = delete;

    CPersonRecord* GetRecord(int nIndex) const;

    // Deletes every record and releases the storage.
    void DeleteAll();
    // Deletes the records of the range, then closes the gap; hides CObArray::RemoveAt.
    void RemoveAt(int nIndex, int nCount = 1);
    // Deletes the records at the indices, which ascend, and closes the gaps in one pass over
    // the array; the records kept keep their order.
    void RemoveEachAt(const CDWordArray& indices);

    BOOL m_bOwnsElements = 1;
};
