#include "toolkit/wx/WxCommandIds.h"

#include <wx/defs.h>

int WxCommandIds::ToWx(UINT nCommand) {
    auto [it, bNew] = WxIds().try_emplace(nCommand, 0);
    if (bNew) {
        // Above wx's own stock ids, which the menus must not take over by accident.
        it->second = wxID_HIGHEST + 1 + static_cast<int>(Commands().size());
        Commands().emplace(it->second, nCommand);
    }
    return it->second;
}

UINT WxCommandIds::ToCommand(int nWxId) {
    const auto it = Commands().find(nWxId);
    return it == Commands().end() ? 0 : it->second;
}

std::map<UINT, int>& WxCommandIds::WxIds() {
    static std::map<UINT, int> ids;
    return ids;
}

std::map<int, UINT>& WxCommandIds::Commands() {
    static std::map<int, UINT> commands;
    return commands;
}
