#pragma once
// The three kinds of menu entries, so that a menu table reads like a menu resource.
#include <utility>
#include <vector>

#include "framework/ui/resources/Resources.h"

inline MenuItemResource MenuItem(UINT nID, const char* pszText, UINT nFlags = MF_STRING) {
    return {nID, pszText, nFlags, {}};
}

inline MenuItemResource MenuSeparator() {
    return {0, "", MF_SEPARATOR, {}};
}

inline MenuItemResource MenuPopup(const char* pszText, std::vector<MenuItemResource> items) {
    return {0, pszText, MF_POPUP, std::move(items)};
}
