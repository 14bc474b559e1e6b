// The hash table behind the string-keyed maps: a fixed number of buckets
// with chained entries. The reported table size stays 0 until the table is
// initialised or the first key goes in, then 17 unless chosen.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/MfcTypes.h"

#include <vector>

namespace velmora::detail {

template <typename Value> class StringHashMap {
public:
  static constexpr UINT kDefaultHashTableSize = 17;

  StringHashMap() = default;
  StringHashMap(const StringHashMap &) = delete;
  StringHashMap &operator=(const StringHashMap &) = delete;
  ~StringHashMap() { removeAll(); }

  int count() const { return mCount; }
  UINT hashTableSize() const { return mHashTableSize; }

  // Entries already present are redistributed, so none is lost.
  void initHashTable(UINT size, bool allocateNow) {
    if (size == 0)
      size = 1;
    std::vector<Assoc *> entries;
    for (Assoc *head : mBuckets)
      for (Assoc *a = head; a != nullptr; a = a->next)
        entries.push_back(a);
    mHashTableSize = size;
    mBuckets.assign(allocateNow || !entries.empty() ? size : 0, nullptr);
    for (Assoc *a : entries)
      link(a);
  }

  Value *find(const CString &key) const {
    if (mBuckets.empty())
      return nullptr;
    for (Assoc *a = mBuckets[bucketOf(key)]; a != nullptr; a = a->next)
      if (a->key == key)
        return &a->value;
    return nullptr;
  }

  // The value slot of key, made with a default value when absent.
  Value &slot(const CString &key) {
    if (Value *found = find(key))
      return *found;
    if (mHashTableSize == 0)
      mHashTableSize = kDefaultHashTableSize;
    if (mBuckets.empty())
      mBuckets.assign(mHashTableSize, nullptr);
    auto *a = new Assoc{nullptr, 0, key, Value()};
    link(a);
    ++mCount;
    return a->value;
  }

  bool remove(const CString &key) {
    if (mBuckets.empty())
      return false;
    for (Assoc **link = &mBuckets[bucketOf(key)]; *link != nullptr; link = &(*link)->next) {
      if ((*link)->key == key) {
        Assoc *gone = *link;
        *link = gone->next;
        delete gone;
        --mCount;
        return true;
      }
    }
    return false;
  }

  // The table size is kept, as the host's maps do.
  void removeAll() {
    for (Assoc *&head : mBuckets) {
      while (head != nullptr) {
        Assoc *gone = head;
        head = head->next;
        delete gone;
      }
    }
    mBuckets.clear();
    mCount = 0;
  }

  POSITION startPosition() const { return mCount == 0 ? nullptr : position(firstFrom(0)); }

  // A null pos is left alone.
  void nextAssoc(POSITION &pos, CString &key, Value &value) const {
    if (pos == nullptr)
      return;
    auto *a = reinterpret_cast<Assoc *>(pos);
    key = a->key;
    value = a->value;
    pos = position(a->next != nullptr ? a->next : firstFrom(a->bucket + 1));
  }

private:
  struct Assoc {
    Assoc *next;
    UINT bucket;
    CString key;
    Value value;
  };

  static POSITION position(Assoc *a) { return reinterpret_cast<POSITION>(a); }

  UINT bucketOf(const CString &key) const {
    UINT hash = 0;
    for (wchar_t c : key.str())
      hash = (hash << 5) + hash + static_cast<UINT>(c);
    return hash % mHashTableSize;
  }

  void link(Assoc *a) {
    a->bucket = bucketOf(a->key);
    a->next = mBuckets[a->bucket];
    mBuckets[a->bucket] = a;
  }

  Assoc *firstFrom(UINT bucket) const {
    for (UINT b = bucket; b < mBuckets.size(); ++b)
      if (mBuckets[b] != nullptr)
        return mBuckets[b];
    return nullptr;
  }

  std::vector<Assoc *> mBuckets;
  UINT mHashTableSize = 0;
  int mCount = 0;
};

} // namespace velmora::detail
