/*
 * Builds, stores and loads a record's six strings and supplies the memory for records. Serialize
 * uses one field order in both directions, and the class's new and delete share a single pool.
 */
#include "data/CPersonRecord.h"

#include "framework/base/CArchive.h"
#include "framework/base/FixedSizePool.h"

namespace {

// With constinit the pool is initialised before any dynamic initialisation runs, so a record may
// be created even by another global's constructor.
constinit FixedSizePool g_recordPool(sizeof(CPersonRecord), alignof(CPersonRecord));

}  // namespace

// The initialisers follow the declaration order of the members, which is the order C++ runs them
// in, not that of the parameters.
CPersonRecord::CPersonRecord(const CString& strName, const CString& strTel,
                             const CString& strMobile, const CString& strZip,
                             const CString& strAddress1, const CString& strAddress2)
    : m_strZip(strZip),
      m_strAddress2(strAddress2),
      m_strAddress1(strAddress1),
      m_strMobile(strMobile),
      m_strTel(strTel),
      m_strName(strName) {}

void CPersonRecord::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strName << m_strTel << m_strMobile << m_strZip << m_strAddress1 << m_strAddress2;
    } else {
        ar >> m_strName >> m_strTel >> m_strMobile >> m_strZip >> m_strAddress1 >> m_strAddress2;
    }
}

// A class derived from the record may be bigger than the pool's blocks.
void* CPersonRecord::operator new(std::size_t nBytes) {
    return nBytes <= g_recordPool.GetBlockBytes() ? g_recordPool.Allocate()
                                                  : ::operator new(nBytes);
}

void CPersonRecord::operator delete(void* p, std::size_t nBytes) noexcept {
    // This must be the same size test as in operator new, or a block would go back to the wrong
    // allocator.
    if (nBytes <= g_recordPool.GetBlockBytes()) {
        g_recordPool.Free(p);
    } else {
        ::operator delete(p);
    }
}
