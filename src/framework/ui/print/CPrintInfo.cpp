/*
 * Keeps the page limits within the dialog data's WORD fields and answers the chosen range from its
 * flags.
 */
#include "framework/ui/print/CPrintInfo.h"

#include <algorithm>

CPrintInfo::CPrintInfo() : m_pPD(&m_pd) {
    m_pd.Flags = PD_ALLPAGES | PD_NOSELECTION;
    m_pd.nMaxPage = static_cast<WORD>(kUnknownPage);
}

void CPrintInfo::SetMinPage(UINT nMinPage) {
    m_pPD->nMinPage = static_cast<WORD>(std::max(nMinPage, 1u));
    // Raises a maximum that now lies below the minimum: minimum 5 with maximum 3 gives maximum 5.
    SetMaxPage(m_pPD->nMaxPage);
}

void CPrintInfo::SetMaxPage(UINT nMaxPage) {
    const UINT nLimited = std::min(nMaxPage, kUnknownPage);
    m_pPD->nMaxPage = static_cast<WORD>(std::max<UINT>(nLimited, m_pPD->nMinPage));
}

UINT CPrintInfo::GetFromPage() const noexcept {
    return (m_pPD->Flags & PD_PAGENUMS) != 0 ? m_pPD->nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const noexcept {
    return (m_pPD->Flags & PD_PAGENUMS) != 0 ? m_pPD->nToPage : GetMaxPage();
}
