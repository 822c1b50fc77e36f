#include "data/CPersonRecord.h"

#include "framework/base/CArchive.h"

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
