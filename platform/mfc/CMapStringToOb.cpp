/*
 * Forwards the map operations to the hash table member, which holds only the object pointers; the
 * block size given to the constructor is ignored.
 */
#include "platform/mfc/CMapStringToOb.h"

CMapStringToOb::CMapStringToOb(INT_PTR) {}

BOOL CMapStringToOb::Lookup(const CString &key, CObject *&value) const {
  // find answers a pointer to the stored slot, so a key stored with a null object still counts as
  // found.
  CObject *const *found = mTable.find(key);
  if (found == nullptr)
    return FALSE;
  value = *found;
  return TRUE;
}

CObject *&CMapStringToOb::operator[](const CString &key) { return mTable.slot(key); }

void CMapStringToOb::SetAt(const CString &key, CObject *value) { mTable.slot(key) = value; }

BOOL CMapStringToOb::RemoveKey(const CString &key) { return mTable.remove(key) ? TRUE : FALSE; }

void CMapStringToOb::RemoveAll() { mTable.removeAll(); }

POSITION CMapStringToOb::GetStartPosition() const { return mTable.startPosition(); }

void CMapStringToOb::GetNextAssoc(POSITION &pos, CString &key, CObject *&value) const {
  mTable.nextAssoc(pos, key, value);
}

void CMapStringToOb::InitHashTable(UINT hashSize, BOOL allocateNow) { mTable.initHashTable(hashSize, allocateNow != FALSE); }
