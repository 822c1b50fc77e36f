#pragma once
// A big vCard file read by several threads at once. It is cut into pieces that each end after
// a card, every piece is read as a file of its own, and their people, changes and damage are
// put together in file order: exactly what one reading of the whole file gives.
#include <cstddef>
#include <functional>
#include <string_view>

#include "listtools/exchange/PeopleImport.h"
#include "listtools/exchange/TextWindow.h"

namespace PeopleImport {

// What is read from the file at a time and handed to a thread when a card ends in it.
inline constexpr size_t kPieceBytes = size_t{1} << 21;

// As ReadVCard; fileIsUtf8 is asked once at most, from any of the threads. The sink is given
// the people on the calling thread. nThreads 0 reads with as many threads as the processor
// runs at once, up to eight; 1 reads every piece on the calling thread.
Result ReadVCardInPieces(const ReadBytes& read, const std::function<bool()>& fileIsUtf8,
                         const PersonSink& sink, size_t nPiece = kPieceBytes,
                         unsigned nThreads = 0);

// Where text may be cut so that both sides read as they do in one: right after the line break
// of the last line "END:VCARD" that begins at nFrom or later, where the line before it does
// not go on into it (a quoted-printable soft break) and the line after it has begun and
// neither goes on from it (a fold) nor could be taken for a byte-order mark; 0 when there is
// no such place.
size_t LastCardEnd(std::string_view text, size_t nFrom);

}  // namespace PeopleImport
