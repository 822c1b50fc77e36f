#pragma once

// Adds the program's strings to the framework's; later calls change nothing.
void AddZokelStringTable();
