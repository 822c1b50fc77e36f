#pragma once
// Gathers one person's six fields as an import reads them, turning each text into what a record
// can hold and noting every change made on the way.
#include <string>
#include <string_view>
#include <vector>

#include "listtools/exchange/PeopleImport.h"

namespace PeopleImport {

class RecordBuilder {
  public:
    RecordBuilder(Result& result, const PersonSink& sink) : m_result(result), m_sink(sink) {}

    // A UTF-8 text: what code page 932 lacks becomes '?', what is too long is cut.
    void SetUtf8(int field, std::string_view utf8);
    // Code page 932 bytes, kept as they are when they are all good characters.
    void SetCp932(int field, std::string_view bytes);
    // Something of the person this book has no place for.
    void Drop(ChangeKind kind, std::string_view detail, int nColumn = 0);
    // Hands the person on, adds the changes to the result and starts the next person.
    void Finish();
    // Forgets the person begun (the file broke off inside it).
    void Discard();

  private:
    void Set(int field, CString text);
    std::string_view WithoutControlCharacters(std::string_view utf8);
    int RecordNumber() const { return static_cast<int>(m_result.nPeople) + 1; }

    Result& m_result;
    const PersonSink& m_sink;
    Fields m_fields;
    std::vector<Change> m_changes;
    std::string m_lost;
    std::string m_utf8;
    std::string m_clean;
    std::string m_controls;
};

}  // namespace PeopleImport
