// Transparency of an entity or of drawn geometry: by layer, by block, or an
// alpha value of its own.
#pragma once

#include "platform/rx/AdeskTypes.h"

#include <cmath>

class AcCmTransparency {
public:
  enum transparencyMethod { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };

  AcCmTransparency() = default;
  explicit AcCmTransparency(Adesk::UInt8 alpha) : mMethod(kByAlpha), mAlpha(alpha) {}
  explicit AcCmTransparency(double alphaPercent) { setAlphaPercent(alphaPercent); }

  transparencyMethod method() const { return mMethod; }
  void setMethod(transparencyMethod method) {
    mMethod = method;
    if (method != kByAlpha)
      mAlpha = 255;
  }

  // 255 is opaque, 0 fully clear.
  Adesk::UInt8 alpha() const { return mAlpha; }
  void setAlpha(Adesk::UInt8 alpha) {
    mMethod = kByAlpha;
    mAlpha = alpha;
  }
  double alphaPercent() const { return mAlpha / 255.0; }
  // Out-of-range or non-finite percentages mark the value invalid rather
  // than wrapping into some arbitrary alpha.
  void setAlphaPercent(double alphaPercent) {
    if (!std::isfinite(alphaPercent) || alphaPercent < 0.0 || alphaPercent > 1.0) {
      mMethod = kErrorValue;
      mAlpha = 255;
      return;
    }
    mMethod = kByAlpha;
    mAlpha = static_cast<Adesk::UInt8>(std::lround(alphaPercent * 255.0));
  }

  bool isByLayer() const { return mMethod == kByLayer; }
  bool isByBlock() const { return mMethod == kByBlock; }
  bool isByAlpha() const { return mMethod == kByAlpha; }
  bool isInvalid() const { return mMethod == kErrorValue; }
  bool isClear() const { return mMethod == kByAlpha && mAlpha == 0; }
  bool isSolid() const { return mMethod == kByAlpha && mAlpha == 255; }

  // One 32-bit word: method in the high byte, alpha in the low byte.
  Adesk::UInt32 serializeOut() const {
    return (static_cast<Adesk::UInt32>(mMethod) << 24) | mAlpha;
  }
  void serializeIn(Adesk::UInt32 value) {
    unsigned method = value >> 24;
    mMethod = method <= kErrorValue ? static_cast<transparencyMethod>(method) : kErrorValue;
    mAlpha = static_cast<Adesk::UInt8>(value & 0xFF);
  }

  bool operator==(const AcCmTransparency &other) const {
    return mMethod == other.mMethod && mAlpha == other.mAlpha;
  }
  bool operator!=(const AcCmTransparency &other) const { return !(*this == other); }

private:
  transparencyMethod mMethod = kByLayer;
  Adesk::UInt8 mAlpha = 255;
};
