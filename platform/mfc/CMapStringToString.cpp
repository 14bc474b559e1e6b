/*
 * Forwards the map operations to the hash table member, whose values are texts held by the map
 * itself; the constructor's block size is ignored.
 */
#include "platform/mfc/CMapStringToString.h"

CMapStringToString::CMapStringToString(INT_PTR) {}

BOOL CMapStringToString::Lookup(const CString &key, CString &value) const {
  const CString *found = mTable.find(key);
  if (found == nullptr)
    return FALSE;
  // The text is copied out, so the caller's value does not follow later changes to the map, unlike
  // the reference from operator[].
  value = *found;
  return TRUE;
}

CString &CMapStringToString::operator[](const CString &key) { return mTable.slot(key); }

void CMapStringToString::SetAt(const CString &key, const CString &value) { mTable.slot(key) = value; }

BOOL CMapStringToString::RemoveKey(const CString &key) { return mTable.remove(key) ? TRUE : FALSE; }

void CMapStringToString::RemoveAll() { mTable.removeAll(); }

POSITION CMapStringToString::GetStartPosition() const { return mTable.startPosition(); }

void CMapStringToString::GetNextAssoc(POSITION &pos, CString &key, CString &value) const {
  mTable.nextAssoc(pos, key, value);
}

void CMapStringToString::InitHashTable(UINT hashSize, BOOL allocateNow) {
  mTable.initHashTable(hashSize, allocateNow != FALSE);
}
