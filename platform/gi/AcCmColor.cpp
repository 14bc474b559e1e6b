/*
 * Switches a colour between its methods and answers its index or RGB under each of them. The
 * method decides which stored fields count: RGB for a true colour, the index for the others.
 * Setters write only the fields their method uses, and readers convert through the colour table
 * when asked for the other form.
 */
#include "platform/gi/AcCmColor.h"

#include "platform/gi/ColorIndexTable.h"

Acad::ErrorStatus AcCmColor::setColorMethod(ColorMethod method) {
  switch (method) {
  case kByLayer:
    return setByLayer();
  case kByBlock:
    return setByBlock();
  case kByACI:
    mMethod = kByACI;
    // By layer (256) and by block (0) leave no index in 1..255 to keep, so they become 7.
    if (mIndex < 1 || mIndex > 255)
      mIndex = 7;
    return Acad::eOk;
  case kByColor:
    // A colour that is already true keeps its RGB; converting from mIndex here would overwrite it
    // with an older colour.
    if (mMethod != kByColor) {
      velmora::RgbColor rgb = velmora::colorIndexToRgb(mIndex);
      mRed = rgb.red;
      mGreen = rgb.green;
      mBlue = rgb.blue;
    }
    mMethod = kByColor;
    return Acad::eOk;
  case kForeground:
  case kNone:
    mMethod = method;
    mIndex = 7;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcCmColor::setByLayer() {
  mMethod = kByLayer;
  mIndex = 256;
  return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setByBlock() {
  mMethod = kByBlock;
  mIndex = 0;
  return Acad::eOk;
}

Adesk::UInt16 AcCmColor::colorIndex() const {
  if (mMethod == kByColor)
    return static_cast<Adesk::UInt16>(velmora::nearestColorIndex({mRed, mGreen, mBlue}));
  return mIndex;
}

Acad::ErrorStatus AcCmColor::setColorIndex(Adesk::UInt16 index) {
  if (index == 0)
    return setByBlock();
  if (index == 256)
    return setByLayer();
  if (index > 256)
    return Acad::eInvalidInput;
  mMethod = kByACI;
  mIndex = index;
  return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) {
  mMethod = kByColor;
  mRed = red;
  mGreen = green;
  mBlue = blue;
  return Acad::eOk;
}

Adesk::UInt8 AcCmColor::red() const {
  return mMethod == kByColor ? mRed : velmora::colorIndexToRgb(mIndex).red;
}

Adesk::UInt8 AcCmColor::green() const {
  return mMethod == kByColor ? mGreen : velmora::colorIndexToRgb(mIndex).green;
}

Adesk::UInt8 AcCmColor::blue() const {
  return mMethod == kByColor ? mBlue : velmora::colorIndexToRgb(mIndex).blue;
}

bool AcCmColor::operator==(const AcCmColor &other) const {
  if (mMethod != other.mMethod)
    return false;
  // Fields the method does not use may hold values from an earlier method, so they must not affect
  // equality.
  if (mMethod == kByColor)
    return mRed == other.mRed && mGreen == other.mGreen && mBlue == other.mBlue;
  return mIndex == other.mIndex;
}
