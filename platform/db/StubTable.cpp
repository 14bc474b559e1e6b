#include "platform/db/StubTable.h"

#include <algorithm>

namespace velmora::detail {

ObjectStub *StubTable::find(Adesk::UInt64 handle) const {
  if (!mHandles.empty() && handle >= mHandles.front() && handle <= mHandles.back()) {
    // Handles are distinct and sorted, so the slot of a handle lies no
    // further in than its distance from the first; where none are missing,
    // exactly there.
    const Adesk::UInt64 offset = handle - mHandles.front();
    const size_t reach = offset < mHandles.size() ? static_cast<size_t>(offset) : mHandles.size() - 1;
    if (mHandles[reach] == handle)
      return mSlots[reach];
    const auto end = mHandles.begin() + static_cast<std::ptrdiff_t>(reach) + 1;
    const auto at = std::lower_bound(mHandles.begin(), end, handle);
    if (at != end && *at == handle)
      return mSlots[static_cast<size_t>(at - mHandles.begin())];
  }
  if (mLate.empty())
    return nullptr;
  const auto late = mLate.find(handle);
  return late != mLate.end() ? late->second : nullptr;
}

ObjectStub *StubTable::add(AcDbDatabase *db, Adesk::UInt64 handle) {
  mArena.emplace_back();
  ObjectStub *stub = &mArena.back();
  stub->database = db;
  stub->handle = AcDbHandle(handle);
  if (mHandles.empty() || mHandles.back() < handle) {
    mHandles.push_back(handle);
    mSlots.push_back(stub);
    return stub;
  }
  mLate.emplace(handle, stub);
  // Merged once the side map is a fair part of the array: each merge costs
  // the array's length, paid for by the slots that waited.
  if (mLate.size() > 64 + mSlots.size() / 8)
    settle();
  return stub;
}

Adesk::UInt64 StubTable::highest() const {
  Adesk::UInt64 top = mHandles.empty() ? 0 : mHandles.back();
  if (!mLate.empty())
    top = std::max(top, mLate.rbegin()->first);
  return top;
}

void StubTable::settle() const {
  if (mLate.empty())
    return;
  std::vector<Adesk::UInt64> handles;
  std::vector<ObjectStub *> slots;
  handles.reserve(mHandles.size() + mLate.size());
  slots.reserve(handles.capacity());
  size_t i = 0;
  auto late = mLate.begin();
  while (i < mHandles.size() || late != mLate.end()) {
    if (late == mLate.end() || (i < mHandles.size() && mHandles[i] < late->first)) {
      handles.push_back(mHandles[i]);
      slots.push_back(mSlots[i]);
      ++i;
    } else {
      handles.push_back(late->first);
      slots.push_back(late->second);
      ++late;
    }
  }
  mHandles.swap(handles);
  mSlots.swap(slots);
  mLate.clear();
}

void StubTable::clear() {
  mHandles.clear();
  mSlots.clear();
  mLate.clear();
  mArena.clear();
}

} // namespace velmora::detail
