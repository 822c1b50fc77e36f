/*
 * Lets exhausted memory travel as a framework exception with user text.
 */
#pragma once
#include "framework/base/CException.h"

// Memory ran out.
class CMemoryException : public CException {
  public:
    CString GetErrorMessage() const override;
};
