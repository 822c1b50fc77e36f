// The page range of a print job: the maximum page never falls below 1 nor below the minimum
// page, and the pages printed are the dialog's range or else every page.
#include <gtest/gtest.h>

#include "framework/ui/print/CPrintInfo.h"

namespace {

struct PageCase {
    UINT nMin;
    UINT nMax;
    UINT nExpectedMin;
    UINT nExpectedMax;
};

TEST(CPrintInfo, TheMaximumPageNeverFallsBelowOneOrTheMinimum) {
    const PageCase cases[] = {
        {1, 3, 1, 3}, {1, 0, 1, 1},  // an empty book still has its one page
        {0, 0, 1, 1}, {4, 2, 4, 4}, {2, 5, 2, 5}, {1, 70000, 1, CPrintInfo::kUnknownPage},
    };
    for (const PageCase& c : cases) {
        CPrintInfo info;
        info.SetMinPage(c.nMin);
        info.SetMaxPage(c.nMax);
        EXPECT_EQ(info.GetMinPage(), c.nExpectedMin) << c.nMin << ".." << c.nMax;
        EXPECT_EQ(info.GetMaxPage(), c.nExpectedMax) << c.nMin << ".." << c.nMax;
    }
}

TEST(CPrintInfo, RaisingTheMinimumLiftsAMaximumBelowIt) {
    CPrintInfo info;
    info.SetMaxPage(2);
    info.SetMinPage(3);
    EXPECT_EQ(info.GetMaxPage(), 3u);
}

TEST(CPrintInfo, ThePagesPrintedAreTheDialogsRangeOrElseEveryPage) {
    CPrintInfo info;
    EXPECT_FALSE(info.IsMaxPageKnown());
    info.SetMaxPage(5);
    EXPECT_TRUE(info.IsMaxPageKnown());
    EXPECT_EQ(info.GetFromPage(), 1u);
    EXPECT_EQ(info.GetToPage(), 5u);
    info.m_pPD->Flags |= PD_PAGENUMS;
    info.m_pPD->nFromPage = 2;
    info.m_pPD->nToPage = 4;
    EXPECT_EQ(info.GetFromPage(), 2u);
    EXPECT_EQ(info.GetToPage(), 4u);
    EXPECT_NE(info.m_pPD->Flags & PD_NOSELECTION, 0u);
}

}  // namespace
