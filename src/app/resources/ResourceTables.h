#pragma once
// One function per resource table of the program, each registering its table with the
// framework. AddZokelResources() calls them all.

void AddMainMenu();
void AddPopupMenu();
void AddAccelerators();
void AddToolBar();
void AddToolBarBitmap();
void AddIcons();
void AddAboutDialog();
void AddPersonDialog();
void AddSearchDialog();
void AddColorDialog();
void AddExportDialog();
void AddImportReportDialog();
void AddPostcardDialog();
void AddVersion();
