#pragma once
#include <vector>

#include "framework/base/CString.h"
#include "framework/base/types.h"

// What the command line asks for. Flags begin with "-"; a "/" form counts as a flag only when
// it is exactly a known flag name, so that absolute paths stay file names. "p", "pt" and "dde"
// are compared with letter case, the others without; unknown flags are ignored. The first other
// argument is the file; after "pt" the next three are the printer, the driver and the port,
// each in its place even when empty. The argument "--" ends the flags: every later one is read
// as it is, so that a file whose name begins with "-" can be named.
class CCommandLineInfo {
  public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister };

    virtual ~CCommandLineInfo() = default;

    // One argument, without its flag mark when bFlag; bLast after the last one.
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    static constexpr char kEndOfFlags[] = "--";

    // Whether the argument is a flag, and its name without the mark.
    static BOOL IsFlag(const CString& strArgument, CString& strName);
    // The first argument before "--" that is read as a flag no one knows while a file of that
    // name exists: its user most likely meant the file. Empty when there is none.
    static CString FileTakenForFlag(const std::vector<CString>& arguments);

    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

  private:
    void ParseFlag(const char* pszName);
    void ParseNotFlag(const char* pszParam);

    int m_nPlainArguments = 0;  // the arguments that were not flags, so far
};
