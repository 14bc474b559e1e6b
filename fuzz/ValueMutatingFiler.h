// Writes a record as the drawing file does, with chosen items (counted from
// 1 over numbers and flags) changed: a number made huge, tiny, negative or
// no number, or scaled up ten to a billion times, a count or code moved by
// one or made extreme, a flag flipped. With no item chosen it only counts
// the items it could change.
#pragma once

#include "platform/db/MemoryFiler.h"

#include <algorithm>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

namespace velmora::fuzzing {

class ValueMutatingFiler : public MemoryFiler {
public:
  ValueMutatingFiler(AcDbDatabase *db, std::vector<long> targets, std::minstd_rand &random)
      : MemoryFiler(AcDb::kFileFiler, db, IdEncoding::Handle), mTargets(std::move(targets)),
        mRandom(random) {
    std::sort(mTargets.begin(), mTargets.end());
  }
  long items() const { return mItems; }

  Acad::ErrorStatus writeDouble(double value) override {
    return MemoryFiler::writeDouble(due() ? changed(value) : value);
  }
  Acad::ErrorStatus writePoint3d(const AcGePoint3d &value) override {
    return MemoryFiler::writePoint3d(withOneAxisChanged(value, 3));
  }
  Acad::ErrorStatus writeVector3d(const AcGeVector3d &value) override {
    return MemoryFiler::writeVector3d(withOneAxisChanged(value, 3));
  }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d &value) override {
    return MemoryFiler::writePoint2d(withOneAxisChanged(value, 2));
  }
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override {
    return MemoryFiler::writeInt32(due() ? changedInt<Adesk::Int32>(value) : value);
  }
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override {
    return MemoryFiler::writeInt16(due() ? changedInt<Adesk::Int16>(value) : value);
  }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override {
    return MemoryFiler::writeUInt32(due() ? changedInt<Adesk::UInt32>(value) : value);
  }
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override {
    return MemoryFiler::writeUInt8(due() ? changedInt<Adesk::UInt8>(value) : value);
  }
  Acad::ErrorStatus writeBool(bool value) override {
    return MemoryFiler::writeBool(due() ? !value : value);
  }
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override {
    return MemoryFiler::writeBoolean(due() ? !value : value);
  }

private:
  template <typename Coordinates> Coordinates withOneAxisChanged(Coordinates value, unsigned axes) {
    if (due()) {
      const unsigned axis = static_cast<unsigned>(mRandom() % axes);
      value[axis] = changed(value[axis]);
    }
    return value;
  }
  bool due() { return std::binary_search(mTargets.begin(), mTargets.end(), ++mItems); }
  double changed(double value) {
    const double choices[] = {0.0,
                              -value,
                              value * 2.0,
                              value * 0.5,
                              value + 1.0,
                              -1.0,
                              1.0e-12,
                              1.0e-6,
                              1.0e6,
                              1.0e308,
                              -1.0e308,
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              static_cast<double>(mRandom() % 2000) - 1000.0,
                              scaledUp(value),
                              scaledUp(value)};
    return choices[mRandom() % (sizeof choices / sizeof choices[0])];
  }
  // The value ten to a billion times as large (a plain size one takes it
  // to 1e9), reaching the band of sizes between sound and refused.
  double scaledUp(double value) {
    double factor = 10.0;
    for (unsigned power = static_cast<unsigned>(mRandom() % 9); power > 0; --power)
      factor *= 10.0;
    return (value == 0.0 ? 1.0 : value) * factor;
  }
  template <typename T> T changedInt(T value) {
    // Neighbours wrap at the ends of the type, as a damaged file's would.
    using Bits = std::make_unsigned_t<T>;
    const T choices[] = {T(0),
                         T(Bits(Bits(value) + 1u)),
                         T(Bits(Bits(value) - 1u)),
                         T(-1),
                         std::numeric_limits<T>::max(),
                         std::numeric_limits<T>::min(),
                         T(mRandom() % 256)};
    return choices[mRandom() % (sizeof choices / sizeof choices[0])];
  }

  long mItems = 0;
  std::vector<long> mTargets;
  std::minstd_rand &mRandom;
};

} // namespace velmora::fuzzing
