#pragma once

// Root of the framework's polymorphic objects: records, arrays, hints, documents.
class CObject {
  public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;
};
