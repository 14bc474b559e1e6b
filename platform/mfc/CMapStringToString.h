// Map from case-sensitive texts to texts.
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/MfcTypes.h"
#include "platform/mfc/detail/StringHashMap.h"

class CMapStringToString : public CObject {
public:
  explicit CMapStringToString(INT_PTR blockSize = 10);

  INT_PTR GetCount() const { return mTable.count(); }
  INT_PTR GetSize() const { return mTable.count(); }
  BOOL IsEmpty() const { return mTable.count() == 0 ? TRUE : FALSE; }

  // value is left alone when the key is absent.
  BOOL Lookup(const CString &key, CString &value) const;
  CString &operator[](const CString &key);
  void SetAt(const CString &key, const CString &value);
  BOOL RemoveKey(const CString &key);
  void RemoveAll();

  // Null for an empty map.
  POSITION GetStartPosition() const;
  void GetNextAssoc(POSITION &pos, CString &key, CString &value) const;

  UINT GetHashTableSize() const { return mTable.hashTableSize(); }
  void InitHashTable(UINT hashSize, BOOL allocateNow = TRUE);

private:
  velmora::detail::StringHashMap<CString> mTable;
};
