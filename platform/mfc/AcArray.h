// The host's growable array. Logical length and physical (allocated) length
// are separate: removing elements keeps the storage, growing exposes
// default-constructed elements.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace velmora::detail {
// Prints the offending index and ends the process, so callers need no error path. On an empty
// array first() reports index 0 and last() index -1, both outside [0, 0).
[[noreturn]] inline void arrayIndexFault(int index, int length) {
  std::fprintf(stderr, "AcArray: index %d out of range [0, %d)\n", index, length);
  std::abort();
}
} // namespace velmora::detail

// Element access and removal by index go through checked(), while single appends and inserts make
// room through reserveForOneMore(). Growth can move the storage, so references, pointers and
// iterators taken earlier must not be used after it.
template <typename T> class AcArray {
public:
  explicit AcArray(int physicalLength = 0, int growLength = 8) : mGrowLength(growLength) {
    if (physicalLength > 0)
      mData.reserve(static_cast<size_t>(physicalLength));
  }

  // Logical length.
  int length() const { return static_cast<int>(mData.size()); }
  int logicalLength() const { return length(); }
  int physicalLength() const { return static_cast<int>(mData.capacity()); }
  bool isEmpty() const { return mData.empty(); }
  int growLength() const { return mGrowLength; }
  AcArray &setGrowLength(int growLength) {
    mGrowLength = growLength > 0 ? growLength : 1;
    return *this;
  }

  T &operator[](int i) { return mData[checked(i)]; }
  const T &operator[](int i) const { return mData[checked(i)]; }
  T &at(int i) { return mData[checked(i)]; }
  const T &at(int i) const { return mData[checked(i)]; }
  AcArray &setAt(int i, const T &value) {
    mData[checked(i)] = value;
    return *this;
  }
  T &first() { return at(0); }
  const T &first() const { return at(0); }
  T &last() { return at(length() - 1); }
  const T &last() const { return at(length() - 1); }

  int append(const T &value) {
    T copy = value; // value may be an element that growing would move
    reserveForOneMore();
    mData.push_back(std::move(copy));
    return length() - 1;
  }
  // The copy keeps the loop's source still while append() grows this array; without it, appending
  // an array to itself would iterate over storage that is being moved.
  AcArray &append(const AcArray &other) {
    std::vector<T> copy = other.mData; // other may be *this
    for (const T &v : copy)
      append(v);
    return *this;
  }
  // index may equal length(): the value goes at the end.
  AcArray &insertAt(int index, const T &value) {
    // One more position is valid here than for element access, so checked() can't be used and the
    // reported limit is length() + 1.
    if (index < 0 || index > length())
      velmora::detail::arrayIndexFault(index, length() + 1);
    T copy = value; // value may be an element that growing would move
    reserveForOneMore();
    mData.insert(mData.begin() + index, std::move(copy));
    return *this;
  }
  AcArray &removeAt(int index) {
    mData.erase(mData.begin() + checked(index));
    return *this;
  }
  // Both ends are inclusive: removeSubArray(1, 3) on five elements leaves the old 0 and 4. An end
  // before the start aborts, so an empty range can't be expressed.
  AcArray &removeSubArray(int startIndex, int endIndex) {
    checked(startIndex);
    checked(endIndex);
    if (endIndex < startIndex)
      velmora::detail::arrayIndexFault(endIndex, startIndex);
    mData.erase(mData.begin() + startIndex, mData.begin() + endIndex + 1);
    return *this;
  }
  AcArray &removeFirst() { return removeAt(0); }
  AcArray &removeLast() { return removeAt(length() - 1); }
  AcArray &removeAll() {
    mData.clear();
    return *this;
  }
  // Removes only the first match at or after start; later duplicates stay.
  bool remove(const T &value, int start = 0) {
    int index = 0;
    if (!find(value, index, start))
      return false;
    removeAt(index);
    return true;
  }
  // A negative length counts as 0. Shrinking drops the tail but keeps the capacity; growing adds
  // value-initialised elements, such as zeros for int.
  AcArray &setLogicalLength(int n) {
    if (n < 0)
      n = 0;
    mData.resize(static_cast<size_t>(n));
    return *this;
  }
  // A value below length() cuts off elements, yet the capacity isn't given back, so
  // physicalLength() can stay above n afterwards.
  AcArray &setPhysicalLength(int n) {
    if (n < length())
      mData.resize(static_cast<size_t>(std::max(n, 0)));
    if (n > physicalLength())
      mData.reserve(static_cast<size_t>(n));
    return *this;
  }

  bool contains(const T &value, int start = 0) const {
    int index = 0;
    return find(value, index, start);
  }
  // Leaves index unchanged when nothing matches, so callers must test the result first. A negative
  // start searches from 0, and one past the end finds nothing.
  bool find(const T &value, int &index, int start = 0) const {
    for (int i = std::max(start, 0); i < length(); ++i) {
      if (mData[static_cast<size_t>(i)] == value) {
        index = i;
        return true;
      }
    }
    return false;
  }
  int find(const T &value) const {
    int index = -1;
    return find(value, index, 0) ? index : -1;
  }
  AcArray &reverse() {
    std::reverse(mData.begin(), mData.end());
    return *this;
  }
  AcArray &swap(int i, int j) {
    std::swap(mData[checked(i)], mData[checked(j)]);
    return *this;
  }

  T *asArrayPtr() { return mData.data(); }
  const T *asArrayPtr() const { return mData.data(); }

  // Compares length and elements; capacity and grow length don't count.
  bool operator==(const AcArray &other) const { return mData == other.mData; }
  bool operator!=(const AcArray &other) const { return !(*this == other); }

  // Range-for over the logical elements.
  T *begin() { return mData.data(); }
  T *end() { return mData.data() + mData.size(); }
  const T *begin() const { return mData.data(); }
  const T *end() const { return mData.data() + mData.size(); }

private:
  size_t checked(int i) const {
    if (i < 0 || i >= length())
      velmora::detail::arrayIndexFault(i, length());
    return static_cast<size_t>(i);
  }
  // Steps of the grow length while small, then by the current size, so long
  // runs of appends stay linear.
  void reserveForOneMore() {
    // Acts only when the storage is full. With a grow length of 8 the requested capacities run 8,
    // 16, 32, 64: the fixed step holds until the current capacity exceeds it, then the size
    // doubles.
    if (mData.size() == mData.capacity())
      mData.reserve(mData.capacity() + std::max(static_cast<size_t>(std::max(mGrowLength, 1)), mData.capacity()));
  }

  std::vector<T> mData;
  int mGrowLength;
};
