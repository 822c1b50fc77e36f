/*
 * Registers the program's version record by passing one braced value to AfxSetVersion when
 * AddVersion is called.
 */
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"

// The version record, in Japanese with UTF-16 strings.
void AddVersion() {
    // The version stands here twice as numbers and twice as text, and nothing derives one from the
    // other, so a new version number means changing all four.
    AfxSetVersion({0x0411,
                   1200,
                   {1, 0, 0, 1},
                   {1, 0, 0, 1},
                   {
                       {"Comments", ""},
                       {"CompanyName", ""},
                       {"FileDescription", "zokel MFC ｱﾌﾟﾘｹｰｼｮﾝ"},
                       {"FileVersion", "1, 0, 0, 1"},
                       {"InternalName", "zokel"},
                       {"LegalTrademarks", ""},
                       {"OriginalFilename", "zokel.EXE"},
                       {"PrivateBuild", ""},
                       {"ProductName", "zokel ｱﾌﾟﾘｹｰｼｮﾝ"},
                       {"ProductVersion", "1, 0, 0, 1"},
                       {"SpecialBuild", ""},
                   }});
}
