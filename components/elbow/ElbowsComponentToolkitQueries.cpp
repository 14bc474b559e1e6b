// What the solid toolkit asks of an elbow: its end diameters and the
// insulation of its straights beside the approximated bend.
#include "components/elbow/ElbowsComponent.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

// The program codes of smooth elbows.
bool isElbowCode(int code) {
  return velmora::isOneOf(code, {2,  3,  4,   5,   6,   7,   29,  30,  31,  32,  43, 44,
                                 45, 46, 108, 109, 126, 127, 144, 145, 146, 169, 170});
}
// Reducing elbows: the end takes the reduced size.
bool isReducingCode(int code) { return velmora::isOneOf(code, {4, 31, 45, 145}); }
// Codes whose end preparations let a bend tighter than the pipe be built
// at 1.98 x its radius (a profile of 0.99 x the radius).
bool clampsStart(int code) {
  return velmora::isOneOf(code, {4, 29, 30, 31, 32, 43, 44, 45, 46, 144, 145, 146, 169, 170});
}
bool clampsEnd(int code) {
  return velmora::isOneOf(code, {29, 30, 32, 43, 44, 46, 144, 146, 169, 170});
}
constexpr double kTightBendDiameter = 1.98;
// The end type whose straight is never insulated.
constexpr int kUninsulatedEndType = 55;
constexpr int kBend = 200;
constexpr int kBendSubCode = 120;

} // namespace

double ElbowsComponent::getStartDiameter() const {
  const double d = getMainSizeOD();
  const double r = getRadius();
  return clampsStart(programCode) && r < d / 2 ? kTightBendDiameter * r : d;
}

double ElbowsComponent::getEndDiameter() const {
  if (isReducingCode(programCode))
    return getReduceSizeOD();
  const double d = getMainSizeOD();
  const double r = getRadius();
  return clampsEnd(programCode) && r < d / 2 ? kTightBendDiameter * r : d;
}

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
  if (code == kBend) {
    tube(0);
    tube(1);
  }
  if (isElbowCode(code) || (code == kBend && subProgramCode == kBendSubCode)) {
    for (int k = 0; k < 2; ++k) {
      AcArray<double> block;
      getEndTypeDataAt(k, block);
      if (getEndTypeAt(k) != kUninsulatedEndType && block.length() > 1)
        tube(k);
    }
  }
  return united;
}
