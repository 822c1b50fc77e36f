#pragma once
// Where a printed postcard's postal code stands: the seven boxes of the address side, measured
// from the card's own edges, whatever printable area the printer has.
#include <string>

// The page of the PDF holds, in the top 25 mm of the card, exactly the postal code's seven
// digits (a hyphen dropped), one in each box, inside its lines.
void ExpectZipDigitsInTheirBoxes(const std::string& strPdf, int nPage, std::string strZip);

// The words of the page's lower half that are single digits, left to right: the sender's
// postal code in its small boxes (a vertical card's address sets its digits as kanji).
std::string DigitsInTheLowerHalf(const std::string& strPdf, int nPage);
