// What the solid toolkit asks of an elbow: its end diameters and the
// insulation of its straights beside the approximated bend.
#include "components/elbow/ElbowsComponent.h"

#include "data/ProgramCodeSets.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {
// The end type whose straight is never insulated.
constexpr int kUninsulatedEndType = 55;
} // namespace

bool ElbowsComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

int ElbowsComponent::draw_Endtype_when_create3DSolid_false(AcDb3dSolid *solid,
                                                           const double &thickness, const int &,
                                                           const int &) {
  if (solid == nullptr)
    return 0;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  int united = 0;
  // The tube over the straight between a tangent point and its connection
  // point, made at the tangent point and carried to the connection.
  auto tube = [&](int connection) {
    const bool atStart = connection == 0;
    const AcGePoint3d tangentPoint = atStart ? getStraightStartPoint() : getStraightEndPoint();
    const AcGePoint3d connectionPoint = getConnectionPoint(connection);
    if (tangentPoint.isEqualTo(connectionPoint, tol))
      return;
    const double diameter = (atStart ? getStartDiameter() : getEndDiameter()) + 2.0 * thickness;
    AcDb3dSolid piece;
    if (Create3DSolidFunction::createCylinder(&piece, tangentPoint, connectionPoint, diameter) &&
        solid->booleanOper(AcDb::kBoolUnite, &piece) == Acad::eOk)
      ++united;
  };
  bool usedDefault = false;
  const int code = getProgramCodeByCompTypeAndEndType(usedDefault);
  if (code == velmora::codes::kBendCode) {
    tube(0);
    tube(1);
  }
  if (velmora::codes::isElbow(code) ||
      (code == velmora::codes::kBendCode && subProgramCode == velmora::codes::kMitredSubCode)) {
    for (int k = 0; k < 2; ++k) {
      AcArray<double> block;
      getEndTypeDataAt(k, block);
      if (getEndTypeAt(k) != kUninsulatedEndType && block.length() > 1)
        tube(k);
    }
  }
  return united;
}
