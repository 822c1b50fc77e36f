#pragma once

// Registers every resource of the program (menus, accelerators, toolbar, bitmaps, icons,
// dialog templates, version record and string table) with the framework; later calls change
// nothing.
void AddZokelResources();
