#pragma once
// The 16 colours every bitmap and icon of the program is drawn in, as 0xRRGGBB; a picture's
// characters '0'-'9' and 'a'-'f' index this table.
#include <cstdint>
#include <vector>

inline const std::vector<std::uint32_t> kClassicPalette = {
    0x000000,  // 0 black
    0x800000,  // 1 dark red
    0x008000,  // 2 dark green
    0x808000,  // 3 olive
    0x000080,  // 4 navy
    0x800080,  // 5 purple
    0x008080,  // 6 teal
    0xC0C0C0,  // 7 silver
    0x808080,  // 8 grey
    0xFF0000,  // 9 red
    0x00FF00,  // a green
    0xFFFF00,  // b yellow
    0x0000FF,  // c blue
    0xFF00FF,  // d magenta
    0x00FFFF,  // e cyan
    0xFFFFFF,  // f white
};
