#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "framework/base/CObject.h"
#include "framework/base/CString.h"

class CArchive;

// One person of the address book. A record never changes once built: an edit replaces it.
class CPersonRecord : public CObject {
  public:
    CPersonRecord() = default;
    // The six fields in file order.
    CPersonRecord(const CString& strName, const CString& strTel, const CString& strMobile,
                  const CString& strZip, const CString& strAddress1, const CString& strAddress2);

    CString GetName() const { return m_strName; }
    CString GetTel() const { return m_strTel; }
    CString GetMobile() const { return m_strMobile; }
    CString GetZip() const { return m_strZip; }
    CString GetAddress1() const { return m_strAddress1; }
    CString GetAddress2() const { return m_strAddress2; }
    // The six fields' bytes in file order, not copied: for writers that go through a whole
    // book. Valid as long as the record.
    std::array<std::string_view, 6> GetFieldBytes() const noexcept {
        return {m_strName.View(), m_strTel.View(),      m_strMobile.View(),
                m_strZip.View(),  m_strAddress1.View(), m_strAddress2.View()};
    }

    // The six fields in file order: name, telephone, mobile, postal code, address 1, address 2.
    virtual void Serialize(CArchive& ar);

    // A book holds records by the million, so they come from a pool of their own.
    static void* operator new(std::size_t nBytes);
    static void operator delete(void* p, std::size_t nBytes) noexcept;

  private:
    // Declared in this order; every other use takes them in the file order above.
    CString m_strZip;
    CString m_strAddress2;
    CString m_strAddress1;
    CString m_strMobile;
    CString m_strTel;
    CString m_strName;
};
