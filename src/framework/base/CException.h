#pragma once
#include "framework/base/CObject.h"
#include "framework/base/CString.h"

// Base of the framework's failures. They are thrown by value and caught by reference.
class CException : public CObject {
  public:
    // The text a user is shown for this failure.
    virtual CString GetErrorMessage() const = 0;
};
