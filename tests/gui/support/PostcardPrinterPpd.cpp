#include "gui/support/PostcardPrinterPpd.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr char kGenericPpd[] = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// Each paper's entry follows its A6 entry of the same keyword. 100 x 148 mm is 283 x 420
// points; the margins are the generic printer's own for A6.
struct PaperLine {
    const char* pszAfter;
    const char* pszLine;
};

constexpr PaperLine kPostcardLines[] = {
    {"*PageSize A6/A6:", "*PageSize Postcard/Postcard: \"@PJL SET PAPER=POSTCARD<0A>\""},
    {"*PageRegion A6/A6:", "*PageRegion Postcard/Postcard: \"@PJL SET PAPER=POSTCARD<0A>\""},
    {"*ImageableArea A6/A6:", "*ImageableArea Postcard/Postcard: \"18 36 265 384\""},
    {"*PaperDimension A6/A6:", "*PaperDimension Postcard/Postcard: \"283 420\""},
};

}  // namespace

std::filesystem::path WritePostcardPrinterPpd(const std::filesystem::path& folder) {
    std::ifstream generic(kGenericPpd);
    if (!generic) {
        return {};
    }
    std::ostringstream text;
    for (std::string strLine; std::getline(generic, strLine);) {
        text << strLine << '\n';
        for (const PaperLine& paper : kPostcardLines) {
            if (strLine.rfind(paper.pszAfter, 0) == 0) {
                text << paper.pszLine << '\n';
            }
        }
    }
    const std::filesystem::path ppd = folder / "Postcard-PDF_Printer.ppd";
    std::ofstream(ppd) << text.str();
    return ppd;
}
