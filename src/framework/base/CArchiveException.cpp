/*
 * Keeps the cause and file name for the catcher, while the message is the same for every cause.
 */
#include "framework/base/CArchiveException.h"

#include "framework/base/StringTable.h"

CArchiveException::CArchiveException(int cause, const CString& strFileName)
    : m_cause(cause), m_strFileName(strFileName) {}

CString CArchiveException::GetErrorMessage() const {
    return AfxLoadString(AFX_IDP_FAILED_INVALID_FORMAT);
}
