#pragma once
#include <array>

#include "framework/base/types.h"
#include "framework/ui/windows/ColorRef.h"
#include "framework/ui/windows/CommonDialogs.h"

class CWnd;

// The system's colour chooser. A colour other than black asks it to start on that colour
// (CC_RGBINIT); black is where it starts anyway. The 16 custom colours are shared by every
// chooser for the program's run: white at first, then as the user last left them, whether
// the chooser was confirmed or cancelled.
class CColorDialog {
  public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    // IDOK with the choice in GetColor, or IDCANCEL with the initial colour there.
    int DoModal();
    COLORREF GetColor() const noexcept { return m_cc.crColor; }

    static std::array<COLORREF, 16>& GetSavedCustomColors();

    // What the chooser is opened with; the flags and the colour may be changed before DoModal.
    ColorDialogRequest m_cc;
};
