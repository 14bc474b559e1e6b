// Map from case-sensitive texts to CObject pointers. The map does not own its
// values: removing entries never deletes them.
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/MfcTypes.h"
#include "platform/mfc/detail/StringHashMap.h"

class CMapStringToOb : public CObject {
public:
  using BASE_KEY = CString;
  using BASE_ARG_KEY = const CString &;
  using BASE_VALUE = CObject *;

  explicit CMapStringToOb(INT_PTR blockSize = 10);

  INT_PTR GetCount() const { return mTable.count(); }
  INT_PTR GetSize() const { return mTable.count(); }
  BOOL IsEmpty() const { return mTable.count() == 0 ? TRUE : FALSE; }

  // value is left alone when the key is absent.
  BOOL Lookup(const CString &key, CObject *&value) const;
  CObject *&operator[](const CString &key);
  void SetAt(const CString &key, CObject *value);
  BOOL RemoveKey(const CString &key);
  void RemoveAll();

  // Null for an empty map.
  POSITION GetStartPosition() const;
  void GetNextAssoc(POSITION &pos, CString &key, CObject *&value) const;

  // 0 until InitHashTable or the first insertion.
  UINT GetHashTableSize() const { return mTable.hashTableSize(); }
  void InitHashTable(UINT hashSize, BOOL allocateNow = TRUE);

private:
  velmora::detail::StringHashMap<CObject *> mTable;
};
