#include "app/ZokelStringTable.h"

#include "app/resource.h"
#include "framework/base/StringTable.h"

void AddZokelStringTable() {
    static const bool bAdded = [] {
        AfxAddStringTable({
            {AFX_IDS_APP_TITLE, "zokel"},
            {IDR_MAINFRAME,
             "Zokel\n\nZokel\nZokel ﾌｧｲﾙ (*.sc1)\n.sc1\nZokel.Document\nZokel Document"},
        });
        return true;
    }();
    (void)bAdded;
}
