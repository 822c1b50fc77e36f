#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"

// The main toolbar: buttons left to right, 0 for a separator. Bitmap 128 holds one 16 by 16
// image per button, in this order, without gaps for the separators.
void AddToolBar() {
    AfxAddToolBar({IDR_MAINFRAME,
                   16,
                   16,
                   {
                       ID_FILE_NEW,
                       ID_FILE_OPEN,
                       ID_FILE_SAVE,
                       ID_SEPARATOR,
                       ID_PERSON_NEW,
                       ID_PERSON_MODIFY,
                       ID_SEPARATOR,
                       ID_TOOL_SEARCH,
                       ID_TOOL_COLOR,
                       ID_TOOL_EXPORT,
                       ID_SEPARATOR,
                       ID_FILE_PRINT,
                       ID_APP_ABOUT,
                   },
                   IDR_MAINFRAME});
}
