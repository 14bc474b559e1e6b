// The slots of a database by handle. Drawings are read and objects added in
// handle order, so slots are kept in one array sorted by handle: a lookup is
// one probe where handles run without gaps and a binary search elsewhere, and
// a walk in handle order is a walk of the array. A slot made below the
// highest one (a handle named before its object came) waits in a small side
// map, merged in once it grows, so that no order of making slots costs more
// than a sort. Slots keep their addresses until the table is cleared.
#pragma once

#include "platform/db/ObjectStub.h"
#include "platform/rx/AcHeap.h"

#include <deque>
#include <new>
#include <map>
#include <vector>

namespace velmora::detail {

// Slots come from the host heap, so that a drawing read in runs of memory
// has its slots made with its objects, in memory made ahead.
template <class T> struct HostHeapAllocator {
  using value_type = T;
  HostHeapAllocator() = default;
  template <class U> HostHeapAllocator(const HostHeapAllocator<U> &) {}
  T *allocate(std::size_t n) {
    void *block = acHeapAlloc(nullptr, n * sizeof(T));
    if (block == nullptr)
      throw std::bad_alloc();
    return static_cast<T *>(block);
  }
  void deallocate(T *block, std::size_t) { acHeapFree(nullptr, block); }
  template <class U> bool operator==(const HostHeapAllocator<U> &) const { return true; }
  template <class U> bool operator!=(const HostHeapAllocator<U> &) const { return false; }
};

class StubTable {
public:
  // Null when no slot has the handle.
  ObjectStub *find(Adesk::UInt64 handle) const;
  // A new slot for a handle that has none.
  ObjectStub *add(AcDbDatabase *db, Adesk::UInt64 handle);
  bool empty() const { return mSlots.empty() && mLate.empty(); }
  size_t size() const { return mSlots.size() + mLate.size(); }
  // 0 when empty.
  Adesk::UInt64 highest() const;
  // Every slot in handle order (by place, so that a visit may make slots).
  template <class Visit> void forEach(Visit &&visit) const {
    settle();
    const size_t count = mSlots.size();
    for (size_t i = 0; i < count && i < mSlots.size(); ++i)
      visit(*mSlots[i]);
  }
  void clear();

private:
  // Merges the side map into the array.
  void settle() const;

  std::deque<ObjectStub, HostHeapAllocator<ObjectStub>> mArena;
  mutable std::vector<Adesk::UInt64> mHandles; // sorted, one per slot
  mutable std::vector<ObjectStub *> mSlots;
  mutable std::map<Adesk::UInt64, ObjectStub *> mLate;
};

} // namespace velmora::detail
