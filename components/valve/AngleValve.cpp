/*
 * Turns the four stored dimensions into two leg lengths and, with the ports and the turn point,
 * builds the cone body, the insulation and the 3D centre line. isSoundShape guards the solid,
 * while isDrawable adds minimum sizes and guards the insulation. The location points are written
 * with the corner in the first slot and are read back from the same slots.
 */
#include "components/valve/AngleValve.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

// Swaps the actual end type length for the one getEndTypeLength gives: a dimension of 100 with 10
// actual and 4 from getEndTypeLength makes 94. A raw leg keeps its 100.
double AngleValve::legLen(int connection, double dimension) const {
  if (isRawLeg(connection))
    return dimension;
  return dimension - getActualLengthOfEndType(connection) + getEndTypeLength(connection);
}

double AngleValve::getMainLen() const { return legLen(0, getCPres()); }
double AngleValve::getEndLen() const { return legLen(1, getCRel()); }

bool AngleValve::isSoundShape(const std::vector<Port> &all) const {
  return PortValve::isSoundShape(all, {getCPres(), getHubOdPres(), getCRel(), getHubOdRel()});
}

// Tests the corrected leg lengths, not the dimensions: 10 - 12 + 1 = -1 fails although the
// dimension is positive.
bool AngleValve::isDrawable(const std::vector<Port> &all) const {
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  return isSoundShape(all) && getHubOdPres() >= eps && getHubOdRel() >= eps &&
         getMainLen() >= eps && getEndLen() >= eps;
}

bool AngleValve::create3DSolid(AcDb3dSolid *solid, bool &built) {
  const std::vector<Port> p = ports();
  if (solid == nullptr || !isSoundShape(p))
    return false;
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  // One hub below the tolerance is enough to empty the whole body. The return is false either way;
  // only built tells whether the empty body counts.
  if (getHubOdPres() < eps || getHubOdRel() < eps) {
    velmora::valve::emptyBody(*solid);
    if (emptyBodyIsBuilt())
      built = true;
    return false;
  }
  // Each rim lies across its own leg.
  const AcGeVector3d pressureRim = getVside() * (getHubOdPres() * 0.5);
  const AcGeVector3d reliefRim = direction * (getHubOdRel() * 0.5);
  return velmora::valve::conesToApex(
      *solid, built, {{p[0].e, p[0].e + pressureRim}, {p[1].e, p[1].e + reliefRim}},
      getTurnPoint());
}

bool AngleValve::drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &,
                                  const int &) {
  if (solid == nullptr)
    return false;
  // Nothing is drawn here, yet the answer is true; false is kept for a null solid.
  if (!std::isfinite(thickness) || !isDrawable(ports()))
    return true;
  const AcGePoint3d t = getTurnPoint(), start = StartPointToDraw, end = getEndPoint();
  const double dp = getHubOdPres(), dr = getHubOdRel();
  // Each leg's cylinder runs on past the corner far enough to cover the
  // other leg's insulation.
  AcGePoint3d pressureInner = t;
  // With a relief hub of 100 and a thickness of 50, the cylinder runs 100 past the corner.
  if (insulatePressurePastCorner())
    pressureInner = t + (t - start).normal() * (dr * 0.5 + thickness);
  // The relief leg runs on for every class; only the pressure leg has a choice.
  const AcGePoint3d reliefInner = t + (t - end).normal() * (dp * 0.5 + thickness);
  // The three arrays are read side by side, so each leg must append to all of them in the same
  // order.
  AcArray<AcGePoint3d> inner, outer;
  AcArray<double> diameters;
  inner.append(pressureInner);
  outer.append(start);
  diameters.append(dp);
  inner.append(reliefInner);
  outer.append(end);
  diameters.append(dr);
  drawInsulationAsCylinder3DMode(solid, thickness, inner, outer, diameters);
  return true;
}

bool AngleValve::centreLine3DGeometry(EntityOutput &out) const {
  // The connection queries are not const; they change nothing.
  auto &self = const_cast<AngleValve &>(*this);
  const AcGePoint3d t = self.getTurnPoint();
  centreLegs3D(out, {{self.getConnectionPoint(0), t}, {t, self.getConnectionPoint(1)}});
  return true;
}

void AngleValve::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                             AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) {
  // setLocationFromXdataPoints relies on p1 as the corner and on p2 and p3 as ports 0 and 1; it
  // ignores the other three.
  p1 = p5 = getTurnPoint();
  p2 = getConnectionPoint(0);
  p3 = getConnectionPoint(1);
  p4 = p6 = AcGePoint3d::kOrigin;
}

void AngleValve::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                            const AcGePoint3d &p3, const AcGePoint3d &,
                                            const AcGePoint3d &, const AcGePoint3d &) {
  // The axis runs from port 0 to the corner, the side from the corner to port 1.
  placeByAxisAndSide(p2, p1 - p2, p3 - p1);
}
