// A colour as entities and layers carry it: by layer, by block, a colour
// index, or a true RGB colour.
#pragma once

#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"

class AcCmColor {
public:
  enum ColorMethod {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,
    kByACI = 0xC3,
    kForeground = 0xC5,
    kNone = 0xC8,
  };

  AcCmColor() = default;

  ColorMethod colorMethod() const { return mMethod; }
  Acad::ErrorStatus setColorMethod(ColorMethod method);

  bool isByLayer() const { return mMethod == kByLayer; }
  bool isByBlock() const { return mMethod == kByBlock; }
  bool isByACI() const { return mMethod == kByACI; }
  bool isByColor() const { return mMethod == kByColor; }
  bool isForeground() const { return mMethod == kForeground; }
  bool isNone() const { return mMethod == kNone; }
  Acad::ErrorStatus setByLayer();
  Acad::ErrorStatus setByBlock();

  // 0 by block, 256 by layer, 1..255 an index; a true colour answers the
  // nearest index.
  Adesk::UInt16 colorIndex() const;
  // Indices above 256 are refused and leave the colour as it was.
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);

  Acad::ErrorStatus setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
  // The RGB of the colour; by layer and by block answer index 7's.
  Adesk::UInt8 red() const;
  Adesk::UInt8 green() const;
  Adesk::UInt8 blue() const;

  bool operator==(const AcCmColor &other) const;
  bool operator!=(const AcCmColor &other) const { return !(*this == other); }

private:
  ColorMethod mMethod = kByLayer;
  Adesk::UInt16 mIndex = 256;
  Adesk::UInt8 mRed = 0;
  Adesk::UInt8 mGreen = 0;
  Adesk::UInt8 mBlue = 0;
};
