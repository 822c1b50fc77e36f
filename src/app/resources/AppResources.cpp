/*
 * Registers the program's resource tables with the framework, one Add function per table, from a
 * single call.
 */
#include "app/resources/AppResources.h"

#include "app/ZokelStringTable.h"
#include "app/resources/ResourceTables.h"

void AddZokelResources() {
    // A local static's initialiser runs once, so a second call registers no table twice.
    static const bool bAdded = [] {
        AddZokelStringTable();
        AddMainMenu();
        AddPopupMenu();
        AddAccelerators();
        AddToolBarBitmap();
        AddToolBar();
        AddIcons();
        AddAboutDialog();
        AddPersonDialog();
        AddSearchDialog();
        AddColorDialog();
        AddExportDialog();
        AddImportReportDialog();
        AddPostcardDialog();
        AddVersion();
        return true;
    }();
    (void)bAdded;
}
