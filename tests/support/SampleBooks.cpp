/*
 * Defines the sample people and the bytes of the books that hold them, and plays the opening scene
 * that leaves a book with one unsaved person.
 */
#include "support/SampleBooks.h"

const PersonFields kYamada{"山田", "012-345", "", "100-0001", "東京都", ""};
const PersonFields kSato{"佐藤", "06-111", "", "", "大阪府", ""};
const PersonFields kSuzuki{"鈴木", "", "080-3333-4444", "", "大阪府", "2-3"};
// The count takes four bytes, low byte first, so 01 00 00 00 is one person. Empty fields are
// written too, since a field is known by its position.
const Bytes kYamadaBook = Concat({Hex("01 00 00 00"), Field("山田"), Field("012-345"), Field(""),
                                  Field("100-0001"), Field("東京都"), Field("")});
const Bytes kSuzukiBook =
    Concat({Hex("01 00 00 00"), Field("鈴木"), Field(""), Field("080-3333-4444"), Field(""),
            Field("大阪府"), Field("2-3")});
const Bytes kYamadaAndSatoBook =
    Concat({Hex("02 00 00 00"), Field("山田"), Field("012-345"), Field(""), Field("100-0001"),
            Field("東京都"), Field(""), Field("佐藤"), Field("06-111"), Field(""), Field(""),
            Field("大阪府"), Field("")});

void BookWithUnsavedSatoTest::OpenBookAndRegisterSato() {
    StartAfresh();
    m_strBook = WriteFile("book.sc1", kYamadaBook);
    m_app->OpenDocumentFile(m_strBook);
    Register(kSato);
}
