#include "app/resource.h"
#include "app/resources/ResourceTables.h"
#include "framework/ui/commands/VirtualKeys.h"
#include "framework/ui/resources/Resources.h"

// The frame translates these keys before any control sees them. The editing keys lead to
// commands nobody handles, so in this program they do nothing at all.
void AddAccelerators() {
    AfxAddAccelerators({IDR_MAINFRAME,
                        {
                            {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
                            {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
                            {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
                            {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
                            {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
                            {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
                            {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
                            {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
                            {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
                            {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
                            {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
                            {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
                            {FVIRTKEY, VK_F6, ID_NEXT_PANE},
                            {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
                        }});
}
