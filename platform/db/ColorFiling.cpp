/*
 * Files a colour as three items, method, index and packed RGB, whatever its method. Reading takes
 * all three to stay in step with the record, then uses just the item the method calls for.
 */
#include "platform/db/ColorFiling.h"

#include "platform/db/AcDbDwgFiler.h"

namespace velmora::detail {

void writeColor(AcDbDwgFiler *filer, const AcCmColor &color) {
  filer->writeInt16(static_cast<Adesk::Int16>(color.colorMethod()));
  filer->writeInt16(static_cast<Adesk::Int16>(color.colorIndex()));
  // Red 255, green 128, blue 0 packs to 0xFF8000; the top byte stays zero, which readColor relies
  // on.
  filer->writeInt32(static_cast<Adesk::Int32>((color.red() << 16) | (color.green() << 8) | color.blue()));
}

bool readColor(AcDbDwgFiler *filer, AcCmColor &color) {
  Adesk::Int16 method = 0, index = 0;
  Adesk::Int32 rgb = 0;
  filer->readInt16(&method);
  filer->readInt16(&index);
  filer->readInt32(&rgb);
  if (filer->filerStatus() != Acad::eOk)
    return false;
  // Built apart and copied at the end, so the caller's colour is untouched on failure.
  AcCmColor read;
  Acad::ErrorStatus es = Acad::eOk;
  switch (method) {
  case AcCmColor::kByLayer:
    es = read.setByLayer();
    break;
  case AcCmColor::kByBlock:
    es = read.setByBlock();
    break;
  case AcCmColor::kByACI:
    // The range is tested while the index is still signed: -1 cast to 16 unsigned bits would be
    // 65535.
    es = index >= 1 && index <= 255 ? read.setColorIndex(static_cast<Adesk::UInt16>(index)) : Acad::eInvalidInput;
    break;
  case AcCmColor::kByColor:
    // A set bit above the low 24 is refused, not masked off: 0x01FF8000 makes no colour.
    es = (rgb & ~0xFFFFFF) == 0 ? read.setRGB(static_cast<Adesk::UInt8>((rgb >> 16) & 0xFF),
                                              static_cast<Adesk::UInt8>((rgb >> 8) & 0xFF),
                                              static_cast<Adesk::UInt8>(rgb & 0xFF))
                                : Acad::eInvalidInput;
    break;
  case AcCmColor::kForeground:
  case AcCmColor::kNone:
    es = read.setColorMethod(static_cast<AcCmColor::ColorMethod>(method));
    break;
  default:
    es = Acad::eInvalidInput;
    break;
  }
  if (es != Acad::eOk) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return false;
  }
  color = read;
  return true;
}

} // namespace velmora::detail
