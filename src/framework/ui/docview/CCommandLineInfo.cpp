/*
 * Sorts command-line arguments into a command, a file name and printer details. IsFlag decides
 * what an argument is and strips its mark; ParseParam then takes the arguments one by one and adds
 * each to the members. Order matters, because plain arguments are told apart by position and by
 * the command set so far.
 */
#include "framework/ui/docview/CCommandLineInfo.h"

#include <strings.h>

#include <cstring>

#include "framework/base/CFile.h"

namespace {

bool Is(const char* pszName, const char* pszFlag) {
    return std::strcmp(pszName, pszFlag) == 0;
}

bool IsNoCase(const char* pszName, const char* pszFlag) {
    return strcasecmp(pszName, pszFlag) == 0;
}

// These names and their letter-case rules match those in ParseFlag. A name added only there would
// work with "-" but not with "/".
bool IsKnownFlag(const char* pszName) {
    return Is(pszName, "p") || Is(pszName, "pt") || Is(pszName, "dde") ||
           IsNoCase(pszName, "Unregister") || IsNoCase(pszName, "Unregserver") ||
           IsNoCase(pszName, "Embedding") || IsNoCase(pszName, "Automation");
}

}  // namespace

BOOL CCommandLineInfo::IsFlag(const CString& strArgument, CString& strName) {
    if (strArgument.IsEmpty() || (strArgument[0] != '-' && strArgument[0] != '/')) {
        return FALSE;
    }
    const CString strRest = strArgument.Mid(1);
    // So "/p" is a flag, while "/home/a.sc1" is not and leaves strName untouched.
    if (strArgument[0] == '/' && !IsKnownFlag(strRest.GetString())) {
        return FALSE;  // an absolute path
    }
    strName = strRest;
    return TRUE;
}

CString CCommandLineInfo::FileTakenForFlag(const std::vector<CString>& arguments) {
    for (const CString& strArgument : arguments) {
        // Tested before IsFlag, which would read "--" as a flag named "-".
        if (strArgument == kEndOfFlags) {
            break;
        }
        CString strName;
        CFileStatus status;
        // Only arguments with "-" can pass both tests, since IsFlag accepts "/" just for known
        // names. The file is looked up under the whole argument, mark included.
        if (IsFlag(strArgument, strName) && !IsKnownFlag(strName.GetString()) &&
            CFile::GetStatus(strArgument, status)) {
            return strArgument;
        }
    }
    return CString();
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
    if (bFlag) {
        ParseFlag(pszParam);
    } else {
        ParseNotFlag(pszParam);
    }
    // Waits for the last argument so that flags on either side of the file count. Only an
    // untouched FileNew changes: "a.sc1" alone opens, while "-p a.sc1" still prints.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) {
        m_nShellCommand = FileOpen;
    }
}

void CCommandLineInfo::ParseFlag(const char* pszName) {
    // When several flags name a command, the last one wins; the embedding and automation flags
    // leave the command as it is.
    if (Is(pszName, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (Is(pszName, "p")) {
        m_nShellCommand = FilePrint;
    } else if (Is(pszName, "dde")) {
        m_nShellCommand = FileDDE;
    } else if (IsNoCase(pszName, "Unregister") || IsNoCase(pszName, "Unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (IsNoCase(pszName, "Embedding")) {
        m_bRunEmbedded = TRUE;
    } else if (IsNoCase(pszName, "Automation")) {
        m_bRunAutomated = TRUE;
    }
}

void CCommandLineInfo::ParseNotFlag(const char* pszParam) {
    // By position, so that an empty printer or driver ("") keeps the port in its place.
    const int nPosition = m_nPlainArguments++;
    if (nPosition == 0) {
        m_strFileName = pszParam;
    } else if (m_nShellCommand == FilePrintTo) {
        // Position 1 is the printer, 2 the driver and 3 the port; later ones are ignored. The
        // command must already be FilePrintTo when these arrive, so "pt" has to come before them.
        CString* const fields[] = {&m_strPrinterName, &m_strDriverName, &m_strPortName};
        if (nPosition <= 3) {
            *fields[nPosition - 1] = pszParam;
        }
    }
}
