/*
 * Both public functions go through combineCylinder and differ only in the boolean operation they
 * pass, so they report failure in the same way.
 */
#include "components/branch/BranchSolidSteps.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

namespace velmora::branch {

namespace {
bool combineCylinder(AcDb3dSolid &body, AcDb::BoolOperType operation, const AcGePoint3d &start,
                     const AcGePoint3d &end, double diameter) {
  AcDb3dSolid piece;
  // The boolean runs only when the cylinder was made. False covers either failure, and after a
  // failed build the body is as it was.
  return Create3DSolidFunction::createCylinder(&piece, start, end, diameter) &&
         body.booleanOper(operation, &piece) == Acad::eOk;
}
} // namespace

bool uniteCylinder(AcDb3dSolid &body, const AcGePoint3d &start, const AcGePoint3d &end,
                   double diameter) {
  return combineCylinder(body, AcDb::kBoolUnite, start, end, diameter);
}

bool subtractCylinder(AcDb3dSolid &body, const AcGePoint3d &start, const AcGePoint3d &end,
                      double diameter) {
  return combineCylinder(body, AcDb::kBoolSubtract, start, end, diameter);
}

} // namespace velmora::branch
