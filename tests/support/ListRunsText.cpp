/*
 * Writes runs of rows as one line of text; the comma waits until something precedes it, so no runs
 * give an empty string.
 */
#include "support/ListRunsText.h"

std::string ListRunsText(std::span<const ListRowRun> runs) {
    std::string text;
    for (const ListRowRun& run : runs) {
        text += (text.empty() ? "" : ", ") + std::to_string(run.nFirst) + "+" +
                std::to_string(run.nCount);
    }
    return text;
}
