#pragma once
// What poppler's tools see in a PDF file: its pages, its text and its pages as pictures.
#include <string>
#include <vector>

#include <wx/image.h>

struct PdfPageSize {
    double dWidth = 0;  // points
    double dHeight = 0;
};

struct PdfWord {
    std::string strText;
    double dLeft = 0;  // points from the page's top-left corner
    double dTop = 0;
    double dRight = 0;
    double dBottom = 0;
};

int PdfPageCount(const std::string& strPath);
PdfPageSize PdfFirstPageSize(const std::string& strPath);
std::string PdfText(const std::string& strPath);
// The words of a page with their boxes.
std::vector<PdfWord> PdfWords(const std::string& strPath, int nPage);
// A printer puts a landscape page onto its portrait sheet turned a quarter to the left: the
// words as they lie on the landscape page, whose top-left corner is the sheet's bottom-left.
std::vector<PdfWord> UprightWords(const std::vector<PdfWord>& words, const PdfPageSize& sheet);
// The page drawn at the resolution, in grey; an invalid image when poppler failed.
wxImage RenderPdfPage(const std::string& strPath, int nPage, int nDotsPerInch);
// Whether the pixel is darker than mid-grey.
bool IsDark(const wxImage& image, int x, int y);
