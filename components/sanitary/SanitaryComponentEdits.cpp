// The placement a sanitary fitting keeps in extended data, the rotation
// query of the design application and the unit conversion.
#include "components/sanitary/SanitaryComponent.h"

#include "data/GeoDataBlocks.h"

#include "components/sanitary/GeoDataConversion.h"
#include "toolkit/Create3DSolidFunction.h"

#include <vector>

using namespace velmora::sanitary;

namespace {

// All direction and point comparisons below share the tolerance of the solid functions.
const AcGeTol &tol() { return Create3DSolidFunction::m_tol; }

} // namespace

// The order of the points is a contract with setLocationFromXdataPoints, which reads p1, p2 and p6
// back and ignores the others.
void SanitaryComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                    AcGePoint3d &p3, AcGePoint3d &p4,
                                                    AcGePoint3d &p5, AcGePoint3d &p6) {
  if (isUBend()) {
    const AcGePoint3d branchRoot = getCenUben() - direction * (getReduceSizeOD() * 0.5);
    // p2 to p1 gives the direction of the straight start and p2 to p6 the side of the other leg;
    // these two vectors are enough to place a U-bend again.
    p1 = getStraightStartPoint() + direction * getUbenRad();
    p2 = getConnectionPoint(0);
    p3 = branchRoot;
    p4 = getConnectionPoint(2);
    p5 = branchRoot;
    p6 = getConnectionPoint(1);
    return;
  }
  const AcGePoint3d centre = turnBodyPt(1);
  p1 = centre;
  // p2 is where the first body starts, not the connection itself. With ACTLG = 200 and YOKELG = 50
  // it lies 250 past connection 0.
  p2 = getConnectionPoint(0) + direction * (getACTLG() + getYOKELG());
  p3 = centre + normal * getCENPORT();
  // An assembly has no use for the last three points, so they collapse onto the centre of the
  // first body.
  p4 = p5 = p6 = centre;
}

void SanitaryComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                   const AcGePoint3d &, const AcGePoint3d &,
                                                   const AcGePoint3d &, const AcGePoint3d &p6) {
  // Points that span no frame leave the placement as it is.
  const AcGeVector3d d = (p1 - p2).normal();
  // Coinciding p1 and p2 normalise to a zero vector and give no direction.
  if (d.isZeroLength())
    return;
  if (!isUBend()) {
    placeFromXdataPoints(p2, p1);
    // Undoes the offset stored in p2. It uses the direction as it stands after
    // placeFromXdataPoints, so the two steps cannot be swapped.
    StartPointToDraw = p2 - direction * (getACTLG() + getYOKELG());
    return;
  }
  const AcGeVector3d w = (p6 - p2).normal();
  const AcGeVector3d N = d.crossProduct(w).normal();
  // When p6 lies on the line of p1 and p2 there is no plane. Leaving before the first assignment
  // keeps the old placement whole.
  if (N.isZeroLength())
    return;
  StartPointToDraw = p2;
  direction = d;
  normal = N;
  // The side of the turn is carried by the normal: with d = X and w = Y, N is Z and d x N is -Y,
  // which points away from w and gives -1.
  turnLeft = d.crossProduct(N).dotProduct(w) < 0.0 ? -1 : 1;
}

// Looks for a second connection, returned in `about`, to pair with the given one. Connection 0 of
// an assembly has its own rules, two-connection fittings a short one, and the rest go through
// three searches, from strictest to loosest.
bool SanitaryComponent::canRotateAt(const int &connection, int &about, AcArray<AcDbObjectId> &ids,
                                    AcArray<int> &connections) const {
  const int n = getNumberConnections();
  if (connection == 0 && !isUBend()) {
    about = -1;
    // The two arrays are parallel, one connection number for each id, so unequal lengths cannot be
    // read.
    if (ids.length() != connections.length())
      return false;
    // Entries for connection 0 are dropped, as that is the connection being asked about.
    std::vector<int> held;
    for (int i = 0; i < connections.length(); ++i)
      if (connections[i] != 0)
        held.push_back(connections[i]);
    // Connections the component does not have hold nothing.
    for (int c : held)
      if (c < 1 || c >= n)
        return false;
    const AcGeVector3d v = getVectorAtPos(0);
    if (held.size() > 2)
      return false;
    if (held.size() == 1) {
      if (!getVectorAtPos(held[0]).isPerpendicularTo(v, tol()))
        return false;
      about = held[0];
      return true;
    }
    // Two held ports must lie straight across the main axis from one another. Ports on either side
    // of one body pass; ports of two bodies have a distance along the axis between them and are
    // refused.
    if (held.size() == 2) {
      const AcGeVector3d between = getPointAtPos(held[1]) - getPointAtPos(held[0]);
      if (!between.isPerpendicularTo(v, tol()) ||
          !getVectorAtPos(held[0]).isPerpendicularTo(v, tol()) ||
          !getVectorAtPos(held[1]).isPerpendicularTo(v, tol()))
        return false;
      about = held[0];
      return true;
    }
    // With nothing held, the first port square to the axis is taken, in list order.
    for (int k = 1; k < n; ++k)
      if (getVectorAtPos(k).isPerpendicularTo(v, tol())) {
        about = k;
        return true;
      }
    return false;
  }
  if (n == 2) {
    const AcGeVector3d v0 = getVectorAtPos(0), v1 = getVectorAtPos(1);
    const AcGeVector3d between = getPointAtPos(1) - getPointAtPos(0);
    // Two ports in one straight line have nothing that stands off the axis, so the query fails.
    if (v0.isParallelTo(v1, tol()) && between.isParallelTo(v0, tol()))
      return false;
    about = connection == 0 ? 1 : 0;
    return true;
  }
  if (n < 2 || connection < 0 || connection >= n)
    return false;
  const AcGePoint3d p = getPointAtPos(connection);
  // The axis is projected on as a unit vector, whatever length the port
  // vector has.
  const AcGeVector3d v = (-getVectorAtPos(connection)).normal();
  if (v.isZeroLength())
    return false;
  for (int k = 0; k < n; ++k) {
    if (k == connection)
      continue;
    const AcGeVector3d vk = getVectorAtPos(k).normal();
    if (!vk.isPerpendicularTo(v, tol()))
      continue;
    const AcGePoint3d pk = getPointAtPos(k);
    // q is the foot of the port on the axis through p. With p at the origin, v = X and pk =
    // (5,3,0), q is (5,0,0) and the port stands 3 off the axis. A foot equal to pk means it lies
    // on the axis and is passed over.
    const AcGePoint3d q = Create3DSolidFunction::projectPointToVector(pk, p, v);
    if (q.isEqualTo(pk, tol()))
      continue;
    if ((pk - q).isParallelTo(vk, tol()) ||
        !Create3DSolidFunction::projectPointToVector(q, pk, vk).isEqualTo(q, tol())) {
      about = k;
      return true;
    }
  }
  // No square port was found, so one at another angle will do.
  for (int k = 0; k < n; ++k)
    if (k != connection && !getVectorAtPos(k).isParallelTo(v, tol())) {
      about = k;
      return true;
    }
  // What is left is parallel to the axis. A port still counts when it is set off to the side, as
  // the second leg of a half-turn U-bend is, two radii away.
  for (int k = 0; k < n; ++k) {
    if (k == connection)
      continue;
    const AcGePoint3d pk = getPointAtPos(k);
    if (pk.distanceTo(Create3DSolidFunction::projectPointToVector(pk, p, v)) >
        velmora::kCalcEpsilon) {
      about = k;
      return true;
    }
  }
  return false;
}

void SanitaryComponent::convertDataIfNeed() {
  using velmora::units::Factors;
  const bool uBend = isUBend();
  // Weight has its own factor and is tested first in block 0, before the ranges that keep a value
  // unscaled.
  const int weightIndex = getWeightIndex();
  const auto factorOf = [&](const Factors &factors, int block, int position, int index) {
    switch (block) {
    case 0:
      if (index == weightIndex)
        return factors.weight;
      // A factor of 1.0 leaves a value as it is. The bend angle is no length, and kUbenPrj is a
      // selector compared with whole numbers in showsUBend.
      if (uBend && (index == kUbenAngle || index == kUbenPrj))
        return 1.0;
      // On an assembly this range runs up to the angle of the third body. A U-bend uses the same
      // array for other dimensions, hence the test on uBend.
      if (!uBend && index >= kBODY1 && index <= kSanitaryAngle1 + 2)
        return 1.0;
      return factors.length;
    case -1000:
      return factors.length;
    case velmora::kExtensionBlock:
      return uBend && position == 1 ? 1.0 : factors.length;
    case -11000:
      // The topworks type stays a type.
      return position == 1 ? 1.0 : factors.length;
    case -12000:
      return 1.0;
    default:
      // End types: the code stays.
      return velmora::units::keptFirstFactor(factors, position);
    }
  };
  convertGeoDataUnits(velmora::units::WeightKind::Mass, velmora::units::opensAnyBlock, factorOf);
}
