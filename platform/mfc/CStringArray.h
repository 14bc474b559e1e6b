// Growable array of texts. An index out of range aborts, as a broken caller
// must not run on.
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/MfcTypes.h"

#include <vector>

class CStringArray : public CObject {
public:
  CStringArray() = default;
  CStringArray(const CStringArray &other) : CObject(), mItems(other.mItems) {}
  CStringArray &operator=(const CStringArray &other) {
    mItems = other.mItems;
    return *this;
  }

  INT_PTR GetSize() const { return static_cast<INT_PTR>(mItems.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  BOOL IsEmpty() const { return mItems.empty() ? TRUE : FALSE; }
  // New elements are empty texts; growBy is accepted and unused.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1);

  const CString &GetAt(INT_PTR index) const;
  void SetAt(INT_PTR index, const CString &value);
  CString &ElementAt(INT_PTR index);
  CString &operator[](INT_PTR index) { return ElementAt(index); }
  const CString &operator[](INT_PTR index) const { return GetAt(index); }

  INT_PTR Add(const CString &value);
  // Answers the index of the first element added.
  INT_PTR Append(const CStringArray &other);
  void Copy(const CStringArray &other);
  // An index at or past the end grows the array up to it first.
  void InsertAt(INT_PTR index, const CString &value, INT_PTR count = 1);
  void RemoveAt(INT_PTR index, INT_PTR count = 1);
  void RemoveAll() { mItems.clear(); }

private:
  std::size_t checked(INT_PTR index) const;

  std::vector<CString> mItems;
};
