#include "gui/support/PdfTools.h"

#include <unistd.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace {

std::string Quoted(const std::string& strText) {
    std::string strQuoted = "'";
    for (char c : strText) {
        strQuoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return strQuoted + "'";
}

std::string Output(const std::string& strCommand) {
    std::string strOutput;
    if (FILE* pPipe = ::popen(strCommand.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pPipe)) > 0;) {
            strOutput.append(buffer, n);
        }
        ::pclose(pPipe);
    }
    return strOutput;
}

std::string Info(const std::string& strPath) {
    return Output("pdfinfo " + Quoted(strPath) + " 2>/dev/null");
}

// pdftotext writes entities in its box listing.
std::string Unescaped(std::string strText) {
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
    return Output("pdftotext -layout " + Quoted(strPath) + " - 2>/dev/null");
}

std::vector<PdfWord> PdfWords(const std::string& strPath, int nPage) {
    const std::string strPage = std::to_string(nPage);
    const std::string strBoxes = Output("pdftotext -bbox -f " + strPage + " -l " + strPage + " " +
                                        Quoted(strPath) + " - 2>/dev/null");
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(strBoxes.begin(), strBoxes.end(), word);
         it != std::sregex_iterator(); ++it) {
        words.push_back(PdfWord{Unescaped((*it)[3]), std::stod((*it)[1]), std::stod((*it)[2])});
    }
    return words;
}

wxImage RenderPdfPage(const std::string& strPath, int nPage, int nDotsPerInch) {
    char szFolder[] = "/tmp/zokel-pdf-XXXXXX";
    if (::mkdtemp(szFolder) == nullptr) {
        return wxImage();
    }
    const std::string strPrefix = std::string(szFolder) + "/page";
    const std::string strPage = std::to_string(nPage);
    Output("pdftoppm -gray -png -singlefile -r " + std::to_string(nDotsPerInch) + " -f " + strPage +
           " -l " + strPage + " " + Quoted(strPath) + " " + Quoted(strPrefix));
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxImage image;
    image.LoadFile(wxString::FromUTF8(strPrefix + ".png"), wxBITMAP_TYPE_PNG);
    ::unlink((strPrefix + ".png").c_str());
    ::rmdir(szFolder);
    return image;
}

bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 128;
}
