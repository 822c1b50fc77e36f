#pragma once
#include "framework/base/CException.h"

// The bytes of an archive do not make what the reader expects (a short or damaged file).
class CArchiveException : public CException {
  public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, const CString& strFileName = CString());

    // "予期しないﾌｧｲﾙ形式です。" for a short or damaged file.
    CString GetErrorMessage() const override;

    int m_cause;
    CString m_strFileName;
};
