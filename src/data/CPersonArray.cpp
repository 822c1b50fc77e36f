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
