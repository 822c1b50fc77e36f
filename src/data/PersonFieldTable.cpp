#include "data/PersonFieldTable.h"

#include <tuple>

PersonTexts TextsOf(const CPersonRecord& record) {
    PersonTexts texts;
    for (size_t f = 0; f < kPersonFields.size(); ++f) {
        texts[f] = (record.*kPersonFields[f].pGetText)();
    }
    return texts;
}

std::unique_ptr<CPersonRecord> RecordOf(const PersonTexts& texts) {
    return std::apply([](const auto&... text) { return std::make_unique<CPersonRecord>(text...); },
                      texts);
}
