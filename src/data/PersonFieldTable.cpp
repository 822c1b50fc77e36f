/*
 * Unpacks the six texts, in order, into the record constructor's arguments.
 */
#include "data/PersonFieldTable.h"

#include <tuple>

std::unique_ptr<CPersonRecord> RecordOf(const PersonTexts& texts) {
    return std::apply([](const auto&... text) { return std::make_unique<CPersonRecord>(text...); },
                      texts);
}
