/*
 * Sets up the frame a support part is built in and the shared steps for its body. partFrame takes
 * direction and normal as they come and normalises only Y, so isSound is the test of whether the
 * axes can be used. sweptPolygon makes a body from an outline, and uniteCopies adds moved copies
 * of a prototype to a target.
 */
#include "supports/SupportPartFrame.h"

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/GeometryChecks.h"

#include <cmath>

namespace velmora::supportparts {

bool PartFrame::isSound() const {
  return isDrawingPlace(origin) && solidsteps::isDirection(x) && solidsteps::isDirection(y) &&
         solidsteps::isDirection(z);
}

PartFrame partFrame(const AcGePoint3d &origin, const AcGeVector3d &direction,
                    const AcGeVector3d &normal) {
  return PartFrame{origin, normal, direction.crossProduct(normal).normal(AcGeContext::gTol),
                   direction};
}

bool sweptPolygon(AcDb3dSolid &target, const std::vector<AcGePoint3d> &corners,
                  const AcGeVector3d &path) {
  const std::unique_ptr<AcDbRegion> profile = solidsteps::polygonOf(corners);
  return profile != nullptr && !corners.empty() &&
         solidsteps::extrudeAlongLine(target, *profile, corners.front(), corners.front() + path);
}

int countOf(double value) {
  if (!std::isfinite(value) || value < 1.0)
    return 0;
  // The limit is tested before the cast, which is undefined for a double past int's range: 1000.7
  // gives 1000, while 1001 and above give 1001, one past kMostBolts.
  return value >= static_cast<double>(kMostBolts) + 1.0 ? kMostBolts + 1
                                                        : static_cast<int>(std::trunc(value));
}

bool uniteCopies(AcDb3dSolid &target, const AcDb3dSolid &prototype,
                 const std::vector<AcGeVector3d> &offsets) {
  for (const AcGeVector3d &offset : offsets) {
    // A fresh copy each time leaves the prototype in place, so offsets count from it and do not
    // add up.
    AcDb3dSolid copy;
    if (copy.copyFrom(&prototype) != Acad::eOk)
      return false;
    AcGeMatrix3d move;
    move.setTranslation(offset);
    if (copy.transformBy(move) != Acad::eOk || !solidsteps::uniteInto(target, copy))
      return false;
  }
  return true;
}

} // namespace velmora::supportparts
