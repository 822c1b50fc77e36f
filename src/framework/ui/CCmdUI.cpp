/*
 * Stores what a handler proposes, turning any nonzero enable flag into TRUE.
 */
#include "framework/ui/CCmdUI.h"

void CCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn ? TRUE : FALSE;
}

void CCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
}
