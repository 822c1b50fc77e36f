/*
 * Wraps the toolkit's modal colour chooser: DoModal lends the shared custom colours to the request
 * and copies them back before it reports the result.
 */
#include "framework/ui/windows/CColorDialog.h"

#include "framework/ui/toolkit.h"

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) {
    m_cc.pOwner = pParentWnd;
    m_cc.crColor = clrInit;
    m_cc.dwFlags = dwFlags | (clrInit != 0 ? DWORD{CC_RGBINIT} : DWORD{0});
}

std::array<COLORREF, 16>& CColorDialog::GetSavedCustomColors() {
    // Filled once, on the first call; colors{} alone would start as black.
    static std::array<COLORREF, 16> customColors = [] {
        std::array<COLORREF, 16> colors{};
        colors.fill(RGB(255, 255, 255));
        return colors;
    }();
    return customColors;
}

int CColorDialog::DoModal() {
    m_cc.customColors = GetSavedCustomColors();
    const BOOL bChosen = AfxGetToolkit().ChooseColor(m_cc);
    GetSavedCustomColors() = m_cc.customColors;
    return bChosen ? IDOK : IDCANCEL;
}
