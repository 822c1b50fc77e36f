#include "app/resource.h"
#include "app/resources/MenuItems.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/resources/Resources.h"

// The list's context menu: the first pop-up is shown; its own title never is.
void AddPopupMenu() {
    AfxAddMenu({IDR_POPUP,
                {
                    MenuPopup("POPUP",
                              {
                                  MenuItem(ID_POPUP_NEW, "登録"),
                                  MenuItem(ID_POPUP_MODIFY, "修正"),
                                  MenuItem(ID_POPUP_DELETE, "削除"),
                              }),
                }});
}
