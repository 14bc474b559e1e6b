#include "components/branch/BranchSolidSteps.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"

#include <memory>

namespace velmora::branch {

namespace {
bool combineCylinder(AcDb3dSolid &body, AcDb::BoolOperType operation, const AcGePoint3d &start,
                     const AcGePoint3d &end, double diameter) {
  AcDb3dSolid piece;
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

namespace {
bool combineCylinders(AcDb3dSolid &body, bool unite, const std::vector<Cylinder> &cylinders) {
  std::vector<std::unique_ptr<AcDb3dSolid>> made;
  std::vector<AcDb3dSolid *> pieces;
  bool all = true;
  for (const Cylinder &c : cylinders) {
    auto piece = std::make_unique<AcDb3dSolid>();
    if (!Create3DSolidFunction::createCylinder(piece.get(), c.start, c.end, c.diameter)) {
      all = false;
      continue;
    }
    pieces.push_back(piece.get());
    made.push_back(std::move(piece));
  }
  if (pieces.empty())
    return false;
  const Acad::ErrorStatus status =
      unite ? velmora::uniteAll(body, pieces) : velmora::subtractAll(body, pieces);
  return status == Acad::eOk && all;
}
} // namespace

bool uniteCylinders(AcDb3dSolid &body, const std::vector<Cylinder> &cylinders) {
  return combineCylinders(body, true, cylinders);
}

bool subtractCylinders(AcDb3dSolid &body, const std::vector<Cylinder> &cylinders) {
  return combineCylinders(body, false, cylinders);
}

} // namespace velmora::branch
