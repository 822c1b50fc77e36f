#include "listtools/exchange/ImportChangeText.h"

namespace ImportChangeText {

std::string English(const PeopleImport::Change& change) {
    (void)change;
    return {};
}

CString Japanese(const PeopleImport::Change& change) {
    (void)change;
    return {};
}

std::string EnglishDamage(const PeopleImport::Result& result) {
    (void)result;
    return {};
}

CString JapaneseDamage(const PeopleImport::Result& result) {
    (void)result;
    return {};
}

}  // namespace ImportChangeText
