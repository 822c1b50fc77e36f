#include "listtools/exchange/RecordBuilder.h"

#include <algorithm>

#include "framework/base/CodePage.h"
#include "listtools/exchange/TextFile.h"

namespace PeopleImport {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// The length of the longest start of text within kLongestText bytes that ends between
// characters.
int CutLength(std::string_view text) {
    size_t n = 0;
    while (n < text.size()) {
        const size_t nChar = CodePage::IsLeadByte(text[n]) ? 2 : 1;
        if (n + nChar > kLongestText) {
            break;
        }
        n += nChar;
    }
    return static_cast<int>(std::min(n, text.size()));
}

}  // namespace

void RecordBuilder::SetUtf8(int field, std::string_view utf8) {
    CString text = CodePage::FromUtf8(WithoutControlCharacters(utf8), m_lost);
    m_lost.insert(0, m_controls);
    if (!m_lost.empty()) {
        Change change;
        change.kind = ChangeKind::UnsavableCharacters;
        change.field = field;
        change.detail = m_lost;
        m_changes.push_back(std::move(change));
    }
    Set(field, std::move(text));
}

// Decoded values (quoted-printable "=00") may hold what no text holds: such characters become
// '?' like the characters the code page lacks, and are named in m_controls.
std::string_view RecordBuilder::WithoutControlCharacters(std::string_view utf8) {
    m_controls.clear();
    size_t nControl = FirstBinary(utf8);
    if (nControl == utf8.size()) {
        return utf8;
    }
    m_clean.assign(utf8);
    while (nControl < m_clean.size()) {
        char& ch = m_clean[nControl];
        if (m_controls.find(ch) == std::string::npos) {
            m_controls += ch;
        }
        ch = CodePage::kDefaultChar;
        ++nControl;
        nControl += FirstBinary(std::string_view(m_clean).substr(nControl));
    }
    return m_clean;
}

void RecordBuilder::SetCp932(int field, std::string_view bytes) {
    m_utf8.clear();
    CodePage::AppendUtf8Of(bytes, m_utf8);
    // Good code page 932 never converts to U+FFFD: only then are the bytes not kept.
    if (m_utf8.find(kReplacementUtf8) != std::string::npos) {
        SetUtf8(field, m_utf8);
    } else {
        Set(field, CString(bytes));
    }
}

void RecordBuilder::Set(int field, CString text) {
    if (static_cast<size_t>(text.GetLength()) > kLongestText) {
        Change change;
        change.kind = ChangeKind::TooLong;
        change.field = field;
        change.nBytes = static_cast<size_t>(text.GetLength());
        m_changes.push_back(std::move(change));
        text = text.Left(CutLength(text.View()));
    }
    m_fields[static_cast<size_t>(field)] = std::move(text);
}

void RecordBuilder::Drop(ChangeKind kind, std::string_view detail, int nColumn) {
    Change change;
    change.kind = kind;
    change.detail = std::string(detail);
    change.nColumn = nColumn;
    m_changes.push_back(std::move(change));
}

void RecordBuilder::Finish() {
    // The fields' changes in field order, then what was not imported, in file order.
    std::stable_sort(m_changes.begin(), m_changes.end(), [](const Change& a, const Change& b) {
        const auto rank = [](const Change& c) { return c.field == kNoField ? 6 : c.field; };
        return rank(a) < rank(b);
    });
    for (Change& change : m_changes) {
        change.nRecord = RecordNumber();
        change.strName = m_fields[kName];
        m_result.changes.push_back(std::move(change));
    }
    m_changes.clear();
    ++m_result.nPeople;
    if (m_sink) {
        m_sink(std::move(m_fields));
    } else {
        m_result.people.push_back(std::move(m_fields));
    }
    m_fields = Fields();
}

void RecordBuilder::Discard() {
    m_changes.clear();
    m_fields = Fields();
}

}  // namespace PeopleImport
