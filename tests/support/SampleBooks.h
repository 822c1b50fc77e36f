#pragma once
// The people and small books the file-flow tests share, and the story most of them start from.
#include "support/FileBytes.h"
#include "support/PersonFields.h"
#include "support/ZokelAppTest.h"

extern const PersonFields kYamada;
extern const PersonFields kSato;
extern const PersonFields kSuzuki;
// Each book as the program writes it: the count, then each person's six fields.
extern const Bytes kYamadaBook;
extern const Bytes kSuzukiBook;
extern const Bytes kYamadaAndSatoBook;

// The user has opened book.sc1, which holds 山田, and registered 佐藤 without saving.
class BookWithUnsavedSatoTest : public ZokelAppTest {
  protected:
    void OpenBookAndRegisterSato();

    CString m_strBook;
};
