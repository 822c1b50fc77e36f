#pragma once
#include "framework/base/types.h"
#include "framework/ui/windows/CWnd.h"
#include "framework/ui/windows/ColorRef.h"
#include "framework/ui/windows/WindowChange.h"

struct IconResource;

// A label (SS_LEFT, SS_CENTER; "&" marks a mnemonic unless SS_NOPREFIX) or, with SS_ICON,
// an icon. It takes no input and never has the focus. A field given a fill colour shows its
// whole client area in that colour instead of its text, through every repaint.
class CStatic : public CWnd {
  public:
    static constexpr const char* kClassName = "Static";

    using CWnd::Create;  // the generic creation stays available beside this one
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID = 0xFFFF);

    // The icon of an SS_ICON static; returns the one shown before.
    const IconResource* SetIcon(const IconResource* pIcon);
    const IconResource* GetIcon() const noexcept { return CWnd::GetIcon(TRUE); }
    // CLR_NONE (the start): the field shows its text.
    COLORREF GetFillColor() const noexcept { return m_crFill; }
    void SetFillColor(COLORREF cr);
    static constexpr DWORD kFillChanged = WindowChange::classFirst;

    using CWnd::GetIcon;
    using CWnd::SetIcon;

  private:
    COLORREF m_crFill = CLR_NONE;
};
