// A database handle: the object's permanent 64-bit name inside its drawing,
// shown as uppercase hexadecimal without leading zeros.
#pragma once

#include "platform/rx/AdeskTypes.h"

#include <cstddef>

class AcDbHandle {
public:
  AcDbHandle() = default;
  AcDbHandle(Adesk::UInt64 value) : mValue(value) {}
  // Hexadecimal text; text that is not hexadecimal gives the null handle.
  explicit AcDbHandle(const ACHAR *hexText);
  explicit AcDbHandle(const char *hexText);

  bool isNull() const { return mValue == 0; }
  void setNull() { mValue = 0; }
  Adesk::UInt64 value() const { return mValue; }
  operator Adesk::UInt64() const { return mValue; }

  // Writes the text (and its terminator) when it fits in len characters;
  // answers false and writes nothing otherwise.
  bool getIntoAsciiBuffer(ACHAR *buffer, size_t len) const;
  bool getIntoAsciiBuffer(char *buffer, size_t len) const;

  AcDbHandle &operator++() {
    ++mValue;
    return *this;
  }
  AcDbHandle operator++(int) {
    AcDbHandle before = *this;
    ++mValue;
    return before;
  }
  AcDbHandle operator+(const AcDbHandle &other) const { return AcDbHandle(mValue + other.mValue); }

  bool operator==(const AcDbHandle &other) const { return mValue == other.mValue; }
  bool operator!=(const AcDbHandle &other) const { return mValue != other.mValue; }
  bool operator<(const AcDbHandle &other) const { return mValue < other.mValue; }
  bool operator>(const AcDbHandle &other) const { return mValue > other.mValue; }

private:
  Adesk::UInt64 mValue = 0;
};
