// The cards drawn by the wx toolkit into a "FILE:" job stand exactly where zokel-tool's own
// PDF has them: the wx surface turns the marks of a vertical line as the escapement asks and
// counts the card from the sheet's corner, not from the printable area's.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/CPersonRecord.h"
#include "framework/base/CodePage.h"
#include "framework/ui/print/CDC.h"
#include "framework/ui/print/PrintJob.h"
#include "gui/support/PdfTools.h"
#include "gui/support/PrintedBooks.h"
#include "print/postcard/PostcardPages.h"
#include "support/TempFolder.h"
#include "support/ToolRunner.h"
#include "toolkit/wx/WxFileJob.h"

namespace {

// The cards as the pages of a print job.
class CardSource : public PrintPageSource {
  public:
    // Only a reference is kept, so the PostcardPages must outlive the source and the job that
    // prints from it.
    explicit CardSource(PostcardPages& pages) : m_pages(pages) {}
    void BeginPrinting(DrawingSurface&) override {}
    // The job's page number goes through unchanged, so page 1 of the job is page 1 of the cards.
    BOOL DrawPage(DrawingSurface& surface, UINT nPage) override {
        CDC dc(surface, TRUE);
        m_pages.DrawPage(dc, static_cast<int>(nPage));
        return TRUE;
    }
    void EndPrinting() override {}

  private:
    PostcardPages& m_pages;
};

TEST(WxPostcardFileTest, AFileJobPutsEveryTextWhereTheToolsPdfHasIt) {
    // The fields are reached by index below: 0 is the name, 3 the postal code, 4 and 5 the address
    // lines. The text mixes half-width kana, brackets, hyphens, a comma and a small kana, whose
    // marks a vertical line has to turn or shift.
    const PrintedPerson person{
        "高橋 ｹﾝｲﾁ", "", "", "105-0011", "東京都港区芝公園4-2-8", "（株）「ﾃｽﾄ」ビル、ァ"};
    TempFolder folder;
    const std::string strBook = folder.PathOf("book.sc1").ToStdString();
    const std::string strToolPdf = folder.PathOf("tool.pdf").ToStdString();
    const std::string strWxPdf = folder.PathOf("wx.pdf").ToStdString();
    ASSERT_TRUE(WritePrintedBook(strBook, {person}));
    // Both passes write to the same two PDF paths, so each pass has to read its files before the
    // next begins.
    for (const bool bVertical : {true, false}) {
        std::vector<std::string> args{"postcards", strBook,        strToolPdf, "--sender-name",
                                      "差出 花子", "--sender-zip", "999-9999"};
        // The tool lays cards out vertically unless told otherwise, so only the horizontal pass
        // adds an argument.
        if (!bVertical) {
            args.push_back("--horizontal");
        }
        const ToolOutcome outcome = RunZokelTool(args);
        ASSERT_EQ(outcome.nStatus, 0) << outcome.strErr;

        // The record repeats by hand what the tool reads from the book; a field that differed
        // would show up as a missing word.
        const CPersonRecord record(CodePage::FromUtf8(person[0]), CString(), CString(),
                                   CodePage::FromUtf8(person[3]), CodePage::FromUtf8(person[4]),
                                   CodePage::FromUtf8(person[5]));
        // These options must match the tool's arguments. The honorific is not among those, so it
        // has to equal the one the tool uses by itself.
        PostcardOptions options;
        options.strHonorific = CodePage::FromUtf8("様");
        options.bVertical = bVertical;
        options.strSenderName = CodePage::FromUtf8("差出 花子");
        options.strSenderZip = CString("999-9999");
        PostcardPages pages({&record}, options);
        CardSource source(pages);
        WxFileJob job(CString(strWxPdf.c_str()), WxPageGeometry::Sheet{100.0, 148.0});
        ASSERT_EQ(job.Print(source, 1, 1), PrintJobResult::printed);

        const std::vector<PdfWord> expected = PdfWords(strToolPdf, 1);
        const std::vector<PdfWord> drawn = PdfWords(strWxPdf, 1);
        ASSERT_EQ(drawn.size(), expected.size()) << (bVertical ? "vertical" : "horizontal");
        // Two PDFs without text would agree on everything, so a minimum number of words is
        // required.
        ASSERT_GT(expected.size(), 20u);
        for (const PdfWord& want : expected) {
            bool bFound = false;
            for (const PdfWord& word : drawn) {
                // Words are matched in any order, by text and all four edges: for a left edge of
                // 100.0, 100.4 matches and 100.5 does not.
                bFound = bFound ||
                         (word.strText == want.strText && std::abs(word.dLeft - want.dLeft) < 0.5 &&
                          std::abs(word.dTop - want.dTop) < 0.5 &&
                          std::abs(word.dRight - want.dRight) < 0.5 &&
                          std::abs(word.dBottom - want.dBottom) < 0.5);
            }
            EXPECT_TRUE(bFound) << want.strText << " at " << want.dLeft << ", " << want.dTop
                                << (bVertical ? " vertical" : " horizontal");
        }
    }
}

}  // namespace
