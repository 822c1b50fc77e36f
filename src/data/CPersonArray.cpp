/*
 * Deletes records together with their slots as long as m_bOwnsElements is 1; otherwise only the
 * pointers go. Records are deleted first and the base class then drops the slots.
 */
#include "data/CPersonArray.h"

#include "data/CPersonRecord.h"

CPersonRecord* CPersonArray::GetRecord(int nIndex) const {
    return static_cast<CPersonRecord*>(GetAt(nIndex));
}

void CPersonArray::DeleteAll() {
    if (m_bOwnsElements == 1) {
        for (int i = 0; i < GetSize(); ++i) {
            delete GetAt(i);
        }
    }
    RemoveAll();
}

void CPersonArray::RemoveAt(int nIndex, int nCount) {
    if (m_bOwnsElements == 1) {
        for (int i = nIndex; i < nIndex + nCount; ++i) {
            delete GetAt(i);
        }
    }
    CObArray::RemoveAt(nIndex, nCount);
}

void CPersonArray::RemoveEachAt(const CDWordArray& indices) {
    if (indices.IsEmpty()) {
        return;
    }
    int nKept = static_cast<int>(indices[0]);
    int nNext = 0;  // the next index of indices to meet
    for (int i = nKept; i < GetSize(); ++i) {
        // With five records and indices 1 and 3, record 2 moves to slot 1 and record 4 to slot 2,
        // leaving nKept at 3. A repeated index would never be met again and would block those
        // after it.
        if (nNext < indices.GetSize() && indices[nNext] == static_cast<DWORD>(i)) {
            if (m_bOwnsElements == 1) {
                delete GetAt(i);
            }
            ++nNext;
        } else {
            (*this)[nKept++] = GetAt(i);
        }
    }
    // The base version is called because the tail slots hold pointers already deleted or moved
    // down; this class's RemoveAt would delete them again.
    CObArray::RemoveAt(nKept, GetSize() - nKept);
}
