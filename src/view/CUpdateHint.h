#pragma once
#include <cstddef>  // before CArray.h, which uses size_t without including it

#include "framework/base/CArray.h"
#include "framework/base/CObject.h"

// Kinds of change a hint names.
enum : int {
    HINT_MODIFY = 0,  // the records at the indices were replaced
    HINT_DELETE = 1,  // the records at the indices (ascending, as numbered before) were removed
    HINT_INSERT = 2,  // records were added at the indices
};

// What changed in the records, for the views: the kind of change and the rows it names. The
// sender owns both the hint and the index array and deletes them once UpdateAllViews returns.
class CUpdateHint : public CObject {
  public:
    CUpdateHint(int nKind, CDWordArray* pIndices) : m_nKind(nKind), m_pIndices(pIndices) {}

    int m_nKind;
    // 32-bit row indices: 16 bits would wrap past row 65535 and name the wrong record.
    CDWordArray* m_pIndices;
};
