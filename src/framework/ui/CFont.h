#pragma once
#include "framework/base/CObject.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CDC;

enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };
enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };

// A font description a toolkit realises: the face (code page 932 text) at a size, with its
// attributes. Windows hold a pointer to it; the font must outlive them.
class CFont : public CObject {
  public:
    // nPointSize in tenths of a point, for the screen.
    BOOL CreatePointFont(int nPointSize, const CString& strFaceName, CDC* pDC = nullptr);

    BOOL IsCreated() const noexcept { return m_bCreated; }
    const CString& GetFaceName() const noexcept { return m_strFaceName; }
    int GetPointSizeTenths() const noexcept { return m_nPointSize; }
    int GetWeight() const noexcept { return m_nWeight; }
    BOOL IsUnderline() const noexcept { return m_bUnderline; }
    BYTE GetCharSet() const noexcept { return m_nCharSet; }

  private:
    BOOL m_bCreated = FALSE;
    CString m_strFaceName;
    int m_nPointSize = 0;
    int m_nWeight = FW_NORMAL;
    BOOL m_bUnderline = FALSE;
    BYTE m_nCharSet = DEFAULT_CHARSET;
};
