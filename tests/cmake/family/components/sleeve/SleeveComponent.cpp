/*
 * Supplies a sleeve's geometry by sending lines between its start and end points to the output it
 * is handed, whether that draws, explodes or picks.
 */
#include "components/sleeve/SleeveComponent.h"

#include "toolkit/EntityOutput.h"

namespace {
// Both names share 1, so a pick by marker 1 works in either draw mode.
enum Marker { kAxis = 1, kOutline = 1 };
}

int SleeveComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return 1;
}

bool SleeveComponent::create3DSolid(AcDb3dSolid *, bool &bodyMade) {
  bodyMade = false;
  return false;
}

void SleeveComponent::singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &,
                                         double) {
  out.note(kAxis);
  out.line(kAxis, StartPointToDraw, getEndPoint());
}

void SleeveComponent::doubleLineGeometry(velmora::EntityOutput &out,
                                         const velmora::ViewFrame &frame) {
  if (!frame.inPlane())
    return;
  // An outside diameter of 2 puts the sides 1 either way from the axis.
  const AcGeVector3d half = frame.across * (getMainSizeOD() * 0.5);
  const AcGePoint3d end = getEndPoint();
  out.note(kOutline);
  out.line(kOutline, StartPointToDraw + half, end + half);
  out.line(kOutline, StartPointToDraw - half, end - half);
}
