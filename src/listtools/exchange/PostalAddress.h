#pragma once
// A vCard's structured address laid out as the book's postal code and two address lines.
#include <span>
#include <string>
#include <string_view>

namespace PeopleImport {

// "123-4567" for seven digits, written with or without a hyphen or space after the third;
// any other text as it is.
std::string NormalisedPostalCode(std::string_view code);

// From the components post office box; extended address; street; locality; region; postal
// code; country: the street with its town and region (in Japanese order for Japanese text)
// as address 1, the extended address, box and a country other than Japan as address 2.
struct BookAddress {
    std::string zip;
    std::string address1;
    std::string address2;
};
void LayOutAddress(std::span<const std::string> components, BookAddress& address);

// A postal address written out as lines ("〒123-4567", then the address): the code from a
// first line that is one, the next line as address 1, the rest as address 2.
void LayOutLabel(std::string_view label, BookAddress& address);

}  // namespace PeopleImport
