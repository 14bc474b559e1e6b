/*
 * Derives a four-way valve's program code from its type and end types, its leg lengths from the
 * stored dimensions, and whether it can be drawn. The centre lines and the points for the extended
 * data come from its four connection points.
 */
#include "components/valve/Valve4WayComponent.h"

#include "data/EndTypeCodes.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {
constexpr int kFourWayType = 38;
} // namespace

int Valve4WayComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  // Any other component type gets -1 with the flag false, before the end types are read.
  if (component_type != kFourWayType)
    return -1;
  const int e0 = getEndTypeAt(0);
  const bool alike = getEndTypeAt(1) == e0 && getEndTypeAt(2) == e0 && getEndTypeAt(3) == e0;
  if (alike) {
    switch (e0) {
    case velmora::kEndButtweld:
    case velmora::kEndFlanged:
    case velmora::kEndWafer:
      return 87;
    case velmora::kEndSocketWeld:
      return 88;
    case velmora::kEndThreaded:
      return 89;
    default:
      break;
    }
  }
  // Mixed ends, and like ends of a type not listed, share 88 with socket weld. Only the flag tells
  // them apart, so a caller must read both: four socket-weld ends give 88 and false, one threaded
  // among them 88 and true.
  nonStandard = true;
  return 88;
}

double Valve4WayComponent::getTurnToEndLen() const { return portLen(1, getCMain()); }
double Valve4WayComponent::getRightLen() const { return portLen(3, getCBrh()); }

bool Valve4WayComponent::hasSoundSizes(const std::vector<Port> &all) const {
  return isSoundShape(all, {getHubOd(), getCMain(), getCBrh()});
}

bool Valve4WayComponent::isDrawable(const std::vector<Port> &all) const {
  if (!hasSoundSizes(all))
    return false;
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  // One leg below the tolerance, side legs included, stops the whole drawing.
  return getHubOd() >= eps && getTurnLen() >= eps && getTurnToEndLen() >= eps &&
         getLeftLen() >= eps && getRightLen() >= eps;
}

bool Valve4WayComponent::centreLine3DGeometry(EntityOutput &out) const {
  // The connection queries are not const; they change nothing.
  auto &self = const_cast<Valve4WayComponent &>(*this);
  // Each pair of opposite ports gives one line straight through, so the centre itself is not
  // needed as an end.
  centreLegs3D(out, {{self.getConnectionPoint(0), self.getConnectionPoint(1)},
                     {self.getConnectionPoint(2), self.getConnectionPoint(3)}});
  return true;
}

void Valve4WayComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                     AcGePoint3d &p3, AcGePoint3d &p4,
                                                     AcGePoint3d &p5, AcGePoint3d &p6) {
  // The side port 2 comes before run port 1, as in the three-way valve, but here p6 carries the
  // fourth port.
  p1 = p5 = getTurnPoint();
  p2 = getConnectionPoint(0);
  p3 = getConnectionPoint(2);
  p4 = getConnectionPoint(1);
  p6 = getConnectionPoint(3);
}
