/*
 * Turns the bytes of a CSV file into people, handed to the sink one row at a time. ReadCsv has
 * ImportTextOf find the text and its encoding, CsvRows cuts that text into rows of raw values, and
 * CsvReader passes each row on to the RecordBuilder by column position. The row values live in
 * buffers that are reused, so a row must be dealt with before the next one is asked for. Damage is
 * entered in the result only after the last row, and people already delivered stay delivered.
 */
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/CodePage.h"
#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/RecordBuilder.h"
#include "listtools/exchange/TextFile.h"

namespace PeopleImport {

namespace {

constexpr int kFields = kPersonFieldCount;

// Reads comma-separated values row by row: a value in double quotes may hold commas, line
// breaks and doubled quotes; a quote inside an unquoted value is taken as it is.
class CsvRows {
  public:
    explicit CsvRows(std::string_view text) : m_text(text) {}

    // The next row's values; false at the end of the text, or at a quote that is never
    // closed (then UnclosedLine() says where it opened).
    bool Next();
    // The span looks into m_values and holds only until the next call of Next, which overwrites
    // the strings.
    std::span<const std::string> Values() const { return {m_values.data(), m_nValues}; }
    int UnclosedLine() const { return m_nUnclosedLine; }
    // Whether the row was an empty line.
    bool IsEmptyLine() const { return m_nValues == 1 && m_values[0].empty() && !m_bQuoted; }

  private:
    std::string& NewValue();
    bool ReadQuoted(std::string& value);

    std::string_view m_text;
    size_t m_pos = 0;
    // The line m_pos stands on, counted from 1; breaks inside quoted values count too, so that
    // reported lines match the file.
    int m_nLine = 1;
    // Grows to the widest row and never shrinks, so the strings keep their memory from row to row.
    // Only the first m_nValues belong to the current row.
    std::vector<std::string> m_values;
    size_t m_nValues = 0;
    bool m_bQuoted = false;
    int m_nUnclosedLine = 0;
};

// The reference lasts until the next call, as growing the vector may move the strings; Next
// therefore takes a new pointer at each comma.
std::string& CsvRows::NewValue() {
    if (m_values.size() <= m_nValues) {
        m_values.emplace_back();
    }
    std::string& value = m_values[m_nValues++];
    value.clear();
    return value;
}

// From after an opening quote to after its closing quote.
bool CsvRows::ReadQuoted(std::string& value) {
    // Kept because m_nLine moves on with the search, while the damage report needs the line of the
    // opening quote.
    const int nOpened = m_nLine;
    while (true) {
        const size_t nQuote = m_text.find('"', m_pos);
        if (nQuote == std::string_view::npos) {
            m_nUnclosedLine = nOpened;
            return false;
        }
        for (size_t i = m_pos; i < nQuote; ++i) {
            if (const size_t nBreak = LineBreakLength(m_text, i); nBreak > 0) {
                ++m_nLine;
                // A break may be two bytes long; the loop's own step covers the last of them, so
                // CR LF counts as one line.
                i += nBreak - 1;
            }
        }
        value.append(m_text.substr(m_pos, nQuote - m_pos));
        m_pos = nQuote + 1;
        // A second quote right after the first stands for one quote in the value: from "a""b" the
        // first round appends a and a quote, the second appends b and ends, giving a"b.
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
            value += '"';
            ++m_pos;
        } else {
            return true;
        }
    }
}

bool CsvRows::Next() {
    if (m_pos >= m_text.size()) {
        return false;
    }
    m_nValues = 0;
    m_bQuoted = false;
    // A row starts with one value and each comma adds one, so "a," gives two values, the second
    // empty.
    std::string* pValue = &NewValue();
    while (m_pos < m_text.size()) {
        // Looking at single bytes works in both encodings: no byte of a longer UTF-8 character and
        // no second byte of a code page 932 character equals a comma, quote, CR or LF.
        const char ch = m_text[m_pos];
        if (const size_t nBreak = LineBreakLength(m_text, m_pos); nBreak > 0) {
            m_pos += nBreak;
            ++m_nLine;
            return true;
        }
        if (ch == ',') {
            ++m_pos;
            pValue = &NewValue();
        } else if (ch == '"' && pValue->empty()) {
            ++m_pos;
            // A row of just "" has one empty value, as an empty line has; this flag tells them
            // apart.
            m_bQuoted = true;
            if (!ReadQuoted(*pValue)) {
                // The unfinished row is given up, while the rows before it have already been
                // delivered.
                return false;
            }
        } else {
            // Quotes do not stop this search, so a"b stays as it is; text after a closing quote is
            // appended as well, and "a"b becomes ab.
            const size_t nEnd = FindFirstOf<',', '\r', '\n'>(m_text, m_pos);
            pValue->append(m_text.substr(m_pos, nEnd - m_pos));
            m_pos = nEnd;
        }
    }
    return true;
}

class CsvReader {
  public:
    CsvReader(bool bUtf8, Result& result, const PersonSink& sink)
        : m_bUtf8(bUtf8), m_builder(result, sink) {}

    // Whether the row is the header line this program's export writes.
    bool IsHeader(std::span<const std::string> values) const;
    void AddRow(std::span<const std::string> values);

  private:
    CString AsCp932(std::string_view value) const {
        return m_bUtf8 ? CodePage::FromUtf8(value) : CString(value);
    }

    bool m_bUtf8;
    RecordBuilder m_builder;
    std::string m_utf8;
};

// A header must have exactly the known columns in their order. Both sides are compared in code
// page 932, so one table of UTF-8 headings serves files in either encoding.
bool CsvReader::IsHeader(std::span<const std::string> values) const {
    if (values.size() != kFields) {
        return false;
    }
    for (size_t c = 0; c < kFields; ++c) {
        if (AsCp932(values[c]) != CodePage::FromUtf8(kPersonFields[c].pszListHeading)) {
            return false;
        }
    }
    return true;
}

// A row with fewer values than there are fields simply leaves the later fields unset; a longer one
// has its extra values reported, except empty ones, such as those made by trailing commas.
void CsvReader::AddRow(std::span<const std::string> values) {
    for (size_t c = 0; c < values.size(); ++c) {
        const std::string& value = values[c];
        if (c < kFields) {
            if (m_bUtf8) {
                m_builder.SetUtf8(static_cast<int>(c), value);
            } else {
                m_builder.SetCp932(static_cast<int>(c), value);
            }
        } else if (!value.empty()) {
            m_utf8.clear();
            if (m_bUtf8) {
                m_utf8 = value;
            } else {
                CodePage::AppendUtf8Of(value, m_utf8);
            }
            // The detail of a change is UTF-8 whatever the file's encoding, and columns are
            // numbered from 1, so index 7 is reported as column 8.
            m_builder.Drop(ChangeKind::ExtraColumn, m_utf8, static_cast<int>(c) + 1);
        }
    }
    m_builder.Finish();
}

}  // namespace

Result ReadCsv(std::string_view bytes, const PersonSink& sink) {
    Result result;
    result.format = Format::Csv;
    const ImportText part = ImportTextOf(bytes);
    CsvReader reader(part.IsUtf8(), result, sink);
    CsvRows rows(part.text);
    bool bFirst = true;
    while (rows.Next()) {
        if (rows.IsEmptyLine()) {
            continue;
        }
        // The header counts only as the first row that is not an empty line; the same words
        // further down are imported as a person.
        if (!(bFirst && reader.IsHeader(rows.Values()))) {
            reader.AddRow(rows.Values());
        }
        bFirst = false;
    }
    // Both kinds of damage can be present at once; the binary data is then the one reported.
    if (part.nBinaryLine > 0) {
        result.damage = Damage::BinaryData;
        result.nLine = part.nBinaryLine;
    } else if (rows.UnclosedLine() > 0) {
        result.damage = Damage::UnclosedQuote;
        result.nLine = rows.UnclosedLine();
    }
    return result;
}

}  // namespace PeopleImport
