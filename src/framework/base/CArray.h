#pragma once
// The framework's growable arrays, one template behind the named array classes.
#include <cstddef>
#include <vector>

#include "framework/base/CObject.h"
#include "framework/base/types.h"

template <typename T>
class CArray : public CObject {
  public:
    int GetSize() const noexcept { return static_cast<int>(m_items.size()); }
    int GetCount() const noexcept { return GetSize(); }
    int GetUpperBound() const noexcept { return GetSize() - 1; }
    bool IsEmpty() const noexcept { return m_items.empty(); }

    // Grows or shrinks to nNewSize; a size of 0 also releases the storage.
    void SetSize(int nNewSize, int nGrowBy = -1) {
        (void)nGrowBy;  // std::vector decides how storage grows
        if (nNewSize == 0) {
            std::vector<T>().swap(m_items);
        } else {
            m_items.resize(static_cast<size_t>(nNewSize));
        }
    }
    void RemoveAll() { SetSize(0); }
    void Reserve(int nCount) { m_items.reserve(static_cast<size_t>(nCount)); }

    T GetAt(int nIndex) const { return m_items[static_cast<size_t>(nIndex)]; }
    void SetAt(int nIndex, T value) { m_items[static_cast<size_t>(nIndex)] = value; }
    T operator[](int nIndex) const { return GetAt(nIndex); }
    T& operator[](int nIndex) { return m_items[static_cast<size_t>(nIndex)]; }
    const T* GetData() const noexcept { return m_items.data(); }

    int Add(T value) {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    void InsertAt(int nIndex, T value, int nCount = 1) {
        m_items.insert(m_items.begin() + nIndex, static_cast<size_t>(nCount), value);
    }
    // Removes the slots; the later elements move down. The storage is not shrunk.
    void RemoveAt(int nIndex, int nCount = 1) {
        m_items.erase(m_items.begin() + nIndex, m_items.begin() + nIndex + nCount);
    }

  private:
    std::vector<T> m_items;
};

class CObArray : public CArray<CObject*> {};
class CWordArray : public CArray<WORD> {};
class CDWordArray : public CArray<DWORD> {};
