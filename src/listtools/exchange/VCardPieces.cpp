#include "listtools/exchange/VCardPieces.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "framework/base/TaskThreads.h"

namespace PeopleImport {

namespace {

constexpr std::string_view kEnd = "END:VCARD";

// Whether the line that ends before pos (its line break included) ends in '='.
bool LineBeforeEndsInEquals(std::string_view text, size_t pos) {
    if (pos > 0 && text[pos - 1] == '\n') {
        --pos;
    }
    if (pos > 0 && text[pos - 1] == '\r') {
        --pos;
    }
    return pos > 0 && text[pos - 1] == '=';
}

bool IsCut(std::string_view text, size_t nEnd) {
    if (nEnd > 0 && text[nEnd - 1] != '\n' && text[nEnd - 1] != '\r') {
        return false;  // not the start of a line
    }
    const std::string_view after = text.substr(nEnd + kEnd.size());
    const size_t nBreak = after.starts_with("\r\n") ? 2 : after.starts_with('\n') ? 1 : 0;
    if (nBreak == 0 || after.size() == nBreak) {
        return false;
    }
    const char next = after[nBreak];
    return next != ' ' && next != '\t' && next != '\xEF' && !LineBeforeEndsInEquals(text, nEnd);
}

// Bytes read from the file and not yet handed on.
class PieceBuffer {
  public:
    explicit PieceBuffer(size_t nPiece) : m_nPiece(nPiece) { Reserve(m_nPiece); }

    // Reads up to a piece more; false at the file's end.
    bool ReadMore(const ReadBytes& read) {
        // A card longer than a piece (a photo) doubles the room, so that it is copied a few
        // times only, however long it is.
        if (m_nCapacity - m_nFilled < m_nPiece) {
            Reserve(std::max(m_nFilled + m_nPiece, 2 * m_nCapacity));
        }
        const size_t nGot = read(m_pBytes.get() + m_nFilled, m_nPiece);
        m_nFilled += nGot;
        return nGot == m_nPiece;
    }
    std::string_view Text() const { return {m_pBytes.get(), m_nFilled}; }
    // The first n bytes, taken out; the rest start the next piece.
    std::unique_ptr<char[]> Take(size_t n) {
        std::unique_ptr<char[]> pTaken = std::move(m_pBytes);
        const size_t nRest = m_nFilled - n;
        m_nFilled = 0;
        Reserve(nRest + m_nPiece);
        std::memcpy(m_pBytes.get(), pTaken.get() + n, nRest);
        m_nFilled = nRest;
        return pTaken;
    }

  private:
    // Room for nCapacity bytes, the bytes filled kept.
    void Reserve(size_t nCapacity) {
        std::unique_ptr<char[]> pBytes = std::make_unique_for_overwrite<char[]>(nCapacity);
        if (m_nFilled > 0) {
            std::memcpy(pBytes.get(), m_pBytes.get(), m_nFilled);
        }
        m_pBytes = std::move(pBytes);
        m_nCapacity = nCapacity;
    }

    size_t m_nPiece;
    std::unique_ptr<char[]> m_pBytes;
    size_t m_nCapacity = 0;
    size_t m_nFilled = 0;
};

// The pieces' results in file order, up to the first damage.
class PieceJoiner {
  public:
    PieceJoiner(Result& total, const PersonSink& sink) : m_total(total), m_sink(sink) {}

    bool Damaged() const { return m_total.damage != Damage::None; }

    // A piece ends with a line break: the lines of those before it count those it read.
    void Add(Result&& result) {
        if (Damaged()) {
            return;  // read on only because it was already under way
        }
        for (Change& change : result.changes) {
            change.nRecord += static_cast<int>(m_total.nPeople);
            m_total.changes.push_back(std::move(change));
        }
        for (Fields& person : result.people) {
            if (m_sink) {
                m_sink(std::move(person));
            } else {
                m_total.people.push_back(std::move(person));
            }
        }
        m_total.nPeople += result.nPeople;
        if (result.damage != Damage::None) {
            m_total.damage = result.damage;
            m_total.nLine = result.nLine + m_total.nLinesRead;
        }
        m_total.nLinesRead += result.nLinesRead;
    }

  private:
    Result& m_total;
    const PersonSink& m_sink;
};

unsigned ThreadsToUse(unsigned nThreads) {
    if (nThreads == 0) {
        nThreads = std::min(8u, std::thread::hardware_concurrency());
    }
    return std::max(1u, nThreads);
}

}  // namespace

size_t LastCardEnd(std::string_view text, size_t nFrom) {
    size_t pos = text.size();
    while (pos > nFrom) {
        const size_t nEnd = text.rfind(kEnd, pos - 1);
        if (nEnd == std::string_view::npos || nEnd < nFrom) {
            return 0;
        }
        if (IsCut(text, nEnd)) {
            return nEnd + kEnd.size() + (text[nEnd + kEnd.size()] == '\r' ? 2 : 1);
        }
        pos = nEnd;
    }
    return 0;
}

Result ReadVCardInPieces(const ReadBytes& read, const std::function<bool()>& fileIsUtf8,
                         const PersonSink& sink, size_t nPiece, unsigned nThreads) {
    Result total;
    total.format = Format::VCard;
    PieceJoiner joiner(total, sink);
    std::once_flag asked;
    bool bFileIsUtf8 = false;
    const std::function<bool()> askOnce = [&] {
        std::call_once(asked, [&] { bFileIsUtf8 = fileIsUtf8(); });
        return bFileIsUtf8;
    };
    const unsigned nReaders = ThreadsToUse(nThreads);
    // After what the readings use, so that every reading has ended before it goes. A single
    // reader is this thread.
    TaskThreads<Result> readers(nReaders > 1 ? nReaders : 0);
    std::deque<std::future<Result>> readings;
    PieceBuffer buffer(std::max<size_t>(nPiece, 1));
    bool bMore = true;
    size_t nSearched = 0;
    while (bMore && !joiner.Damaged()) {
        bMore = buffer.ReadMore(read);
        const std::string_view text = buffer.Text();
        // A cut may have waited for the byte after a line break: a card's end is searched
        // for again from a little before what was new.
        const size_t nCut = bMore ? LastCardEnd(text, nSearched) : text.size();
        nSearched = text.size() - std::min(text.size(), kEnd.size() + 3);
        if (nCut == 0) {
            continue;  // no card ends in what was read: read on
        }
        nSearched = 0;
        readings.push_back(readers.Run([nCut, &askOnce, pBytes = buffer.Take(nCut)]() {
            const std::string_view piece(pBytes.get(), nCut);
            // A small piece is read in one block no bigger than itself.
            return ReadVCard(ReadFrom(piece), askOnce, {}, std::min(piece.size() + 1, kBlockBytes));
        }));
        while (readings.size() > nReaders) {
            joiner.Add(readings.front().get());
            readings.pop_front();
        }
    }
    for (std::future<Result>& reading : readings) {
        joiner.Add(reading.get());
    }
    return total;
}

}  // namespace PeopleImport
