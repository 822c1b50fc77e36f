#pragma once
#include <initializer_list>
#include <string>

#include "framework/base/types.h"

class CEdit;

// Refuses what the user typed that code page 932 cannot hold, so that no character turns
// into '?' without a word. The first of the edits (in the order given) holding such
// characters names them in a message box with the exclamation mark and gets the focus; the
// result is then FALSE. TRUE when every edit holds all that was typed into it.
BOOL AfxCheckSavable(std::initializer_list<CEdit*> edits);

// The message of that refusal, for characters (UTF-8) that came from somewhere else than an
// edit, such as a folder the user chose.
void AfxReportUnsavable(const std::string& strUnsavable);
