/*
 * Runs poppler's command line tools on a PDF and turns what they print into numbers, words and
 * pictures. Nothing is kept between calls, so asking twice runs the tool twice. The text queries
 * drop the tools' error output: a file that cannot be read shows up as a missing match, which
 * gives -1 pages, a 0 x 0 size or no words.
 */
#include "gui/support/PdfTools.h"

#include "gui/support/ShellCommand.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <regex>
#include <sstream>

namespace {

std::string Info(const std::string& strPath) {
    return CommandOutput("pdfinfo " + ShellQuoted(strPath) + " 2>/dev/null");
}

// pdftotext writes entities in its box listing.
std::string Unescaped(std::string strText) {
    // The ampersand comes last, so that "&amp;lt;" ends as the text "&lt;" and not as "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [pszEntity, pszText] : entities) {
        for (size_t at; (at = strText.find(pszEntity)) != std::string::npos;) {
            strText.replace(at, std::string(pszEntity).size(), pszText);
        }
    }
    return strText;
}

}  // namespace

int PdfPageCount(const std::string& strPath) {
    std::smatch match;
    const std::string strInfo = Info(strPath);
    if (std::regex_search(strInfo, match, std::regex(R"(Pages:\s+(\d+))"))) {
        return std::stoi(match[1]);
    }
    return -1;
}

PdfPageSize PdfFirstPageSize(const std::string& strPath) {
    std::smatch match;
    const std::string strInfo = Info(strPath);
    if (std::regex_search(strInfo, match, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
        return PdfPageSize{std::stod(match[1]), std::stod(match[2])};
    }
    return PdfPageSize{};
}

std::string PdfText(const std::string& strPath) {
    return CommandOutput("pdftotext -layout " + ShellQuoted(strPath) + " - 2>/dev/null");
}

// Pages count from 1. The four numbers of a match stand in PdfWord's own order: left, top, right,
// bottom.
std::vector<PdfWord> PdfWords(const std::string& strPath, int nPage) {
    const std::string strPage = std::to_string(nPage);
    const std::string strBoxes = CommandOutput("pdftotext -bbox -f " + strPage + " -l " + strPage +
                                               " " + ShellQuoted(strPath) + " - 2>/dev/null");
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(strBoxes.begin(), strBoxes.end(), word);
         it != std::sregex_iterator(); ++it) {
        words.push_back(PdfWord{Unescaped((*it)[5]), std::stod((*it)[1]), std::stod((*it)[2]),
                                std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return words;
}

// On a sheet 842 points high, a word at left 100, top 700, right 110, bottom 742 comes out at left
// 100, top 100, right 142, bottom 110.
std::vector<PdfWord> UprightWords(const std::vector<PdfWord>& words, const PdfPageSize& sheet) {
    std::vector<PdfWord> upright;
    for (const PdfWord& word : words) {
        upright.push_back(PdfWord{word.strText, sheet.dHeight - word.dBottom, word.dLeft,
                                  sheet.dHeight - word.dTop, word.dRight});
    }
    return upright;
}

wxImage RenderPdfPage(const std::string& strPath, int nPage, int nDotsPerInch) {
    const TempFolder folder;
    const std::string strPrefix = folder.PathOf("page").ToStdString();
    const std::string strPage = std::to_string(nPage);
    // With -singlefile the page number stays out of the file name, so the picture is exactly the
    // prefix plus ".png".
    CommandOutput("pdftoppm -gray -png -singlefile -r " + std::to_string(nDotsPerInch) + " -f " +
                  strPage + " -l " + strPage + " " + ShellQuoted(strPath) + " " +
                  ShellQuoted(strPrefix));
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxImage image;
    image.LoadFile(wxString::FromUTF8(strPrefix + ".png"), wxBITMAP_TYPE_PNG);
    return image;
}

// In a grey picture the three channels are equal, so red alone decides: 127 is dark, 128 is not.
bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 128;
}
