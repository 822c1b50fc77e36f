#pragma once
#include "framework/base/CObject.h"
#include "framework/base/CString.h"
#include "framework/base/types.h"

class CDC;

enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };
enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };
enum : BYTE { OUT_DEFAULT_PRECIS = 0, CLIP_DEFAULT_PRECIS = 0, DEFAULT_QUALITY = 0 };
enum : BYTE { DEFAULT_PITCH = 0, FF_DONTCARE = 0 };

// What a font asks the device for. lfHeight > 0 is the character cell's height in device
// units, < 0 the characters' height without internal leading, 0 the device's default size.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;  // tenths of a degree
    LONG lfOrientation = 0;
    LONG lfWeight = FW_NORMAL;
    BYTE lfItalic = FALSE;
    BYTE lfUnderline = FALSE;
    BYTE lfStrikeOut = FALSE;
    BYTE lfCharSet = DEFAULT_CHARSET;
    BYTE lfOutPrecision = OUT_DEFAULT_PRECIS;
    BYTE lfClipPrecision = CLIP_DEFAULT_PRECIS;
    BYTE lfQuality = DEFAULT_QUALITY;
    BYTE lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    CString lfFaceName;  // code page 932
};

// A font description a toolkit realises: the face (code page 932 text) at a size, with its
// attributes. Windows and device contexts hold a pointer to it; the font must outlive them.
// A point font (CreatePointFont) is sized for the screen; a font made by CreateFont is sized
// in the units of the device it is drawn on (its GetPointSizeTenths is 0).
class CFont : public CObject {
  public:
    // nPointSize in tenths of a point, for the screen.
    BOOL CreatePointFont(int nPointSize, const CString& strFaceName, CDC* pDC = nullptr);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                    const CString& strFacename);
    BOOL CreateFontIndirect(const LOGFONT& logFont);
    // Forgets the font; FALSE when there was none.
    BOOL DeleteObject();

    BOOL IsCreated() const noexcept { return m_bCreated; }
    const LOGFONT& GetLogFont() const noexcept { return m_logFont; }
    const CString& GetFaceName() const noexcept { return m_logFont.lfFaceName; }
    int GetPointSizeTenths() const noexcept { return m_nPointSize; }
    int GetWeight() const noexcept { return m_logFont.lfWeight; }
    BOOL IsUnderline() const noexcept { return m_logFont.lfUnderline; }
    BYTE GetCharSet() const noexcept { return m_logFont.lfCharSet; }

  private:
    BOOL m_bCreated = FALSE;
    LOGFONT m_logFont;
    int m_nPointSize = 0;
};
