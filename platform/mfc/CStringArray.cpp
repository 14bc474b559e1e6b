/*
 * Keeps the texts in a vector and puts bounds checks in front of it. Element access and removal
 * pass their indexes through checked, which prints to stderr and aborts before the vector is
 * touched; InsertAt checks only for a negative index, because one past the end is allowed there.
 * References handed out point into the vector, so growing or shrinking the array can invalidate
 * them.
 */
#include "platform/mfc/CStringArray.h"

#include <cstdio>
#include <cstdlib>

std::size_t CStringArray::checked(INT_PTR index) const {
  if (index < 0 || index >= GetSize()) {
    std::fprintf(stderr, "CStringArray: index %ld out of range [0, %ld)\n", static_cast<long>(index),
                 static_cast<long>(GetSize()));
    std::abort();
  }
  return static_cast<std::size_t>(index);
}

void CStringArray::SetSize(INT_PTR newSize, INT_PTR) { mItems.resize(newSize > 0 ? static_cast<std::size_t>(newSize) : 0); }

const CString &CStringArray::GetAt(INT_PTR index) const { return mItems[checked(index)]; }

void CStringArray::SetAt(INT_PTR index, const CString &value) { mItems[checked(index)] = value; }

CString &CStringArray::ElementAt(INT_PTR index) { return mItems[checked(index)]; }

INT_PTR CStringArray::Add(const CString &value) {
  mItems.push_back(value);
  return GetSize() - 1;
}

INT_PTR CStringArray::Append(const CStringArray &other) {
  INT_PTR first = GetSize();
  // Inserting a vector's own range into itself is undefined, hence the copy.
  std::vector<CString> copy = other.mItems; // other may be *this
  mItems.insert(mItems.end(), copy.begin(), copy.end());
  return first;
}

void CStringArray::Copy(const CStringArray &other) {
  if (this != &other)
    mItems = other.mItems;
}

void CStringArray::InsertAt(INT_PTR index, const CString &value, INT_PTR count) {
  if (index < 0)
    checked(index);
  if (count <= 0)
    return;
  // With 2 elements and index 5, elements 2 to 4 become empty texts and value lands at 5.
  if (index > GetSize())
    SetSize(index);
  mItems.insert(mItems.begin() + index, static_cast<std::size_t>(count), value);
}

void CStringArray::RemoveAt(INT_PTR index, INT_PTR count) {
  if (count <= 0)
    return;
  checked(index);
  // Checking the last index too keeps erase in range: of 5 elements, index 3 with count 3 reaches
  // 5 and aborts.
  checked(index + count - 1);
  mItems.erase(mItems.begin() + index, mItems.begin() + index + count);
}
