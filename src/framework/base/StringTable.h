#pragma once
// The string resources. Tables are written in UTF-8 and converted to code page 932 once,
// the first time a string is asked for. The program's table is searched first, then the
// framework's own standard texts.
#include <initializer_list>
#include <utility>

#include "framework/base/CString.h"
#include "framework/base/types.h"

struct StringResource {
    UINT nID;
    const char* pszUtf8;
};

// Adds the program's string table; its entries take precedence over the framework's.
void AfxAddStringTable(std::initializer_list<StringResource> table);

// The string, or an empty one when no table has it.
CString AfxLoadString(UINT nID);

// Field nSubString (from 0) of a string whose fields are separated by chSeparator; empty
// when it has fewer fields.
CString AfxExtractSubString(const CString& strFull, int nSubString, char chSeparator = '\n');

// Framework string identifiers used by the base layer and the document flows.
enum : UINT {
    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,
    // The desktop entry's texts: its name in Japanese, a comment in English, the comment in
    // Japanese and the menu categories, separated by "\n".
    AFX_IDS_DESKTOP_ENTRY = 57360,
    AFX_IDS_OPENFILE = 61440,
    AFX_IDS_SAVEFILE = 61441,
    AFX_IDS_ALLFILTER = 61442,
    AFX_IDS_UNTITLED = 61443,
    AFX_IDP_FAILED_TO_OPEN_DOC = 61697,
    AFX_IDP_FAILED_TO_SAVE_DOC = 61698,
    AFX_IDP_ASK_TO_SAVE = 61699,
    AFX_IDP_FAILED_TO_CREATE_DOC = 61700,
    AFX_IDP_FAILED_TO_START_PRINT = 61702,
    AFX_IDP_UNREG_DONE = 61707,
    AFX_IDP_FILE_CHANGED_ELSEWHERE = 61709,
    AFX_IDP_FAILED_INVALID_FORMAT = 61728,
    AFX_IDP_UNSAVABLE_TEXT = 61740,  // followed by the characters, in Unicode
    AFX_IDP_FILE_NONE = 61856,       // + CFileException cause, 0 to 14
};
