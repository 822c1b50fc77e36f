#pragma once
// Reading people from another address book's file: a vCard file (2.1, 3.0 or 4.0) or a CSV
// file (this program's own export or any six columns). Nothing that does not fit a record is
// dropped or changed without a word: every such change is listed with the record it touched.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PersonFieldTable.h"
#include "framework/base/CString.h"
#include "listtools/exchange/TextWindow.h"

namespace PeopleImport {

// The six texts of one person in the record's field order (name, telephone, mobile, postal
// code, address 1, address 2), code page 932, ready for CPersonRecord's six-field constructor.
using Fields = PersonTexts;

// A field of the record, by its index in Fields.
enum Field : int { kName = 0, kTel, kMobile, kZip, kAddress1, kAddress2 };
inline constexpr int kNoField = -1;

// The longest text a record keeps, in bytes.
inline constexpr std::size_t kLongestText = 65534;

enum class ChangeKind {
    // Characters code page 932 cannot hold became '?' in `field`; `detail` lists them.
    UnsavableCharacters,
    // The text of `field` was cut to kLongestText bytes; `nBytes` is its length before.
    TooLong,
    // A mobile number after the first was not imported; `detail` is the number.
    SecondMobile,
    // A telephone number that is neither the first voice number nor a mobile (a second voice
    // number, a fax, a pager) was not imported; `detail` is the number.
    OtherTelephone,
    // An e-mail address was not imported; `detail` is the address.
    EmailAddress,
    // An address after the first was not imported; `detail` is its text on one line.
    OtherAddress,
    // A CSV value beyond the sixth column was not imported; `nColumn` (1-based) says where,
    // `detail` is the value.
    ExtraColumn,
};

struct Change {
    int nRecord = 0;  // 1-based, counting the people read
    CString strName;  // the record's name as imported (code page 932)
    ChangeKind kind = ChangeKind::UnsavableCharacters;
    int field = kNoField;  // the field changed; kNoField for what was not imported
    std::string detail;    // UTF-8
    std::size_t nBytes = 0;
    int nColumn = 0;
};

enum class Format { VCard, Csv };

enum class Damage {
    None,
    // A vCard began and the file ended, or another began, before its END: `nLine` is where the
    // unfinished vCard began.
    MissingEnd,
    // A line inside a vCard that is no property (no name and colon).
    NotAProperty,
    // Text between vCards that begins none.
    OutsideVCard,
    // A CSV value opened a double quote that no quote closes: `nLine` is where it opened.
    UnclosedQuote,
    // Control characters no text file holds (binary data).
    BinaryData,
};

struct Result {
    Format format = Format::Csv;
    std::vector<Fields> people;   // in file order, unless a PersonSink took them
    std::size_t nPeople = 0;      // the people read, wherever they went
    std::vector<Change> changes;  // in record order, each record's in field order
    // Where reading stopped for a damaged file (1-based line), with the people before it kept;
    // None and 0 when the whole file was read.
    Damage damage = Damage::None;
    int nLine = 0;
    // The lines a vCard file's reading went through, to its end or to the damage.
    int nLinesRead = 0;
};

// Takes each person as it is read, in file order, instead of Result::people: a big file's
// people are then never held twice, once as texts and once as records.
using PersonSink = std::function<void(Fields&&)>;

// Whether a file starting with these bytes is a vCard file: its first text is "BEGIN:VCARD"
// (any case, after a byte-order mark and blank lines).
bool StartsAsVCard(std::string_view bytes);

// The bytes of a whole file, vCard when its first text is "BEGIN:VCARD" (any case, after a
// byte-order mark and blank lines), CSV otherwise.
Result Read(std::string_view bytes, const PersonSink& sink = {});
// The two readers on their own.
Result ReadVCard(std::string_view bytes, const PersonSink& sink = {});
// A vCard file read a block at a time; fileIsUtf8 says whether all of its text is UTF-8, and
// is asked only when a value's charset depends on that.
Result ReadVCard(const ReadBytes& read, const std::function<bool()>& fileIsUtf8,
                 const PersonSink& sink, size_t nBlock = kBlockBytes);
Result ReadCsv(std::string_view bytes, const PersonSink& sink = {});

}  // namespace PeopleImport
