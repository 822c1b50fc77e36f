#pragma once
// The last item of a list the test collected (messages shown, calls made, jobs printed). An
// empty list fails the test and gives a default item, so that a fault fails this one test
// instead of crashing the test program and every test after it.
#include <gtest/gtest.h>

#include <vector>

template <typename Item>
Item LastOf(const std::vector<Item>& items) {
    if (items.empty()) {
        ADD_FAILURE() << "the list is empty: nothing was shown, called or printed";
        return Item{};
    }
    return items.back();
}
