// How a colour is filed: method, index and RGB, read back only when they
// make a colour.
#pragma once

#include "platform/gi/AcCmColor.h"

class AcDbDwgFiler;

namespace velmora::detail {

void writeColor(AcDbDwgFiler *filer, const AcCmColor &color);
// False (and the filer failed with 301) when the items do not make a colour.
bool readColor(AcDbDwgFiler *filer, AcCmColor &color);

} // namespace velmora::detail
