#pragma once
// wx refuses menu and tool ids from 0x7FFF up, while the program's commands lie above 32767;
// every command gets a wx id of its own here, the same in every menu and toolbar, for good.
#include <map>

#include "framework/base/types.h"

class WxCommandIds {
  public:
    static int ToWx(UINT nCommand);
    // 0 when the wx id belongs to no command.
    static UINT ToCommand(int nWxId);

  private:
    static std::map<UINT, int>& WxIds();
    static std::map<int, UINT>& Commands();
};
