/*
 * Draws the program's two icons as text pictures and registers each in two sizes. A picture is a
 * list of strings, one per pixel row, and each character is either '.' for transparent or an index
 * into kClassicPalette. In the small address book, ".000000000000..." is one transparent pixel,
 * twelve black ones and three transparent ones. The vectors check neither the number of rows nor
 * their length, so an edited picture must keep its 32 or 16 rows of as many characters. They are
 * filled during static initialisation, so AddIcons must not run before that is done.
 */
#include <vector>

#include "app/resource.h"
#include "app/resources/ClassicPalette.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"

namespace {

// One picture row per line; '.' is transparent.
// clang-format off

// The program: an address book with index tabs.
const std::vector<const char*> kAddressBook32 = {
    "................................",
    "................................",
    "...00000000000000000000000......",
    "...044440cccccccccccccccc0......",
    "...044440cccccccccccccccc000....",
    "...047740cccccccccccccccc0f0....",
    "...047740cc000000000000cc000000.",
    "...044440cc0fff1111fff0cc009990.",
    "...044440cc0ff111111ff0cc009990.",
    "...047740cc0ff111111ff0cc000000.",
    "...047740cc0ff111111ff0cc080....",
    "...044440cc0fff1111fff0cc000000.",
    "...044440cc0ffffffffff0cc00bbb0.",
    "...047740cc0ff111111ff0cc00bbb0.",
    "...047740cc0ff111111ff0cc000000.",
    "...044440cc0f11111111f0cc0f0....",
    "...044440cc0f11111111f0cc000000.",
    "...047740cc0f11111111f0cc00aaa0.",
    "...047740cc000000000000cc00aaa0.",
    "...044440cccccccccccccccc000000.",
    "...044440cccccccccccccccc080....",
    "...047740ccffffffffffffcc000000.",
    "...047740cccccccccccccccc00eee0.",
    "...044440cccccccccccccccc00eee0.",
    "...044440ccfffffffffccccc000000.",
    "...047740cccccccccccccccc0f0....",
    "...047740cccccccccccccccc080....",
    "...044440cccccccccccccccc0f0....",
    "...0000000000000000000000080....",
    ".....0f8f8f8f8f8f8f8f8f8f8f0....",
    ".....00000000000000000000000....",
    "................................",
};

// The same at 16 by 16.
const std::vector<const char*> kAddressBook16 = {
    "................",
    ".000000000000...",
    ".044cccccccc00..",
    ".074c000000c0000",
    ".044c0f11f0c0990",
    ".044c0f11f0c0000",
    ".074c0ffff0c0000",
    ".044c011110c0bb0",
    ".044c011110c0000",
    ".074c000000c0000",
    ".044cccccccc0aa0",
    ".044cffffffc0000",
    ".074cccccccc0000",
    ".044cccccccc0ee0",
    ".000000000000000",
    "..000000000000..",
};

// A person's record: a red spiral notebook.
const std::vector<const char*> kSpiralNotebook32 = {
    "................................",
    ".....00..00..00..00..00.........",
    "....07700770077007700770........",
    "....0..80..80..80..80..8........",
    "..000008000800080008000800......",
    "..09999999999999999999911000....",
    "..099009900990099009900110f000..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099990000000000000099110f0f0..",
    "..099990ffffffffffff099110f0f0..",
    "..099990f8888888888f099110f0f0..",
    "..099990ffffffffffff099110f0f0..",
    "..099990f8888888ffff099110f0f0..",
    "..099990ffffffffffff099110f0f0..",
    "..099990000000000000099110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..099999999999999999999110f0f0..",
    "..011111111111111111111110f0f0..",
    "..011111111111111111111110f0f0..",
    "..000000000000000000000000f0f0..",
    "....000000000000000000000000f0..",
    "......000000000000000000000000..",
    "................................",
};

// The same at 16 by 16.
const std::vector<const char*> kSpiralNotebook16 = {
    "...0..0..0......",
    "...70.70.70.....",
    ".0000000000000..",
    ".090990990991000",
    ".0999999999910f0",
    ".0999999999910f0",
    ".0990000000910f0",
    ".0990fffff0910f0",
    ".0990fffff0910f0",
    ".0990000000910f0",
    ".0999999999910f0",
    ".0999999999910f0",
    ".0999999999910f0",
    ".0111111111110f0",
    ".0000000000000f0",
    "...0000000000000",
};

// clang-format on

}  // namespace

// The program's icon (title bar, task switching, About box) and the record icon (every row
// of the list, and address book files in the shell), each at 32 by 32 and 16 by 16.
void AddIcons() {
    // Both sizes belong to one icon number, and each image repeats that number with its own width
    // and height, which must match the picture passed with it. The menu, accelerators, toolbar and
    // its bitmap use IDR_MAINFRAME too, but go in through other Add functions. The About box names
    // the same number for its icon control, so a new number here has to be carried over there.
    AfxAddIcon({IDR_MAINFRAME,
                {{IDR_MAINFRAME, 32, 32, kClassicPalette, kAddressBook32},
                 {IDR_MAINFRAME, 16, 16, kClassicPalette, kAddressBook16}}});
    // The small notebook is a drawing of its own, not a reduction of the large one, so a change to
    // one picture has to be repeated by hand in the other. In its row ".0999999999910f0" the ten
    // 9s are the red cover, the 1 its dark red edge and "0f0" the pages seen from the side.
    AfxAddIcon({IDI_PERSON,
                {{IDI_PERSON, 32, 32, kClassicPalette, kSpiralNotebook32},
                 {IDI_PERSON, 16, 16, kClassicPalette, kSpiralNotebook16}}});
}
