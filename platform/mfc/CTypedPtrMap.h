// A typed view of a pointer map: CTypedPtrMap<CMapStringToOb, CString,
// CValue*> hands out CValue pointers. Values are not owned.
#pragma once

#include "platform/mfc/MfcTypes.h"

// Wraps an untyped pointer map so that callers read and write VALUE pointers, with each call
// forwarded to BASE_CLASS and the result cast. The base must supply BASE_KEY, BASE_ARG_KEY and
// BASE_VALUE. The casts are static and check nothing at run time, so the stored pointers must
// really be of type VALUE.
template <class BASE_CLASS, class KEY, class VALUE> class CTypedPtrMap : public BASE_CLASS {
public:
  // What operator[] answers: reads and writes the entry as a VALUE.
  class ValueRef {
  public:
    explicit ValueRef(typename BASE_CLASS::BASE_VALUE &slot) : mSlot(slot) {}
    operator VALUE() const { return static_cast<VALUE>(mSlot); }
    VALUE operator->() const { return static_cast<VALUE>(mSlot); }
    ValueRef &operator=(VALUE value) {
      mSlot = value;
      return *this;
    }
    // The reference member rules out the implicit copy assignment. Going through VALUE makes m[a]
    // = m[b] copy the stored pointer into the slot of a.
    ValueRef &operator=(const ValueRef &other) { return *this = static_cast<VALUE>(other); }

  private:
    typename BASE_CLASS::BASE_VALUE &mSlot;
  };

  explicit CTypedPtrMap(INT_PTR blockSize = 10) : BASE_CLASS(blockSize) {}

  BOOL Lookup(typename BASE_CLASS::BASE_ARG_KEY key, VALUE &value) const {
    typename BASE_CLASS::BASE_VALUE found = nullptr;
    if (!BASE_CLASS::Lookup(key, found))
      return FALSE;
    // Reached only on a hit, so a failed lookup leaves the caller's value as it was.
    value = static_cast<VALUE>(found);
    return TRUE;
  }

  ValueRef operator[](typename BASE_CLASS::BASE_ARG_KEY key) { return ValueRef(BASE_CLASS::operator[](key)); }

  void SetAt(typename BASE_CLASS::BASE_ARG_KEY key, VALUE value) { BASE_CLASS::SetAt(key, value); }

  BOOL RemoveKey(typename BASE_CLASS::BASE_ARG_KEY key) { return BASE_CLASS::RemoveKey(key); }

  void GetNextAssoc(POSITION &pos, KEY &key, VALUE &value) const {
    typename BASE_CLASS::BASE_KEY foundKey;
    typename BASE_CLASS::BASE_VALUE found = nullptr;
    BASE_CLASS::GetNextAssoc(pos, foundKey, found);
    key = foundKey;
    value = static_cast<VALUE>(found);
  }
};
