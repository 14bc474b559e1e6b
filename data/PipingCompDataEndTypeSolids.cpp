// The solids of the end preparations at a component's connections: bevels,
// flange faces and hubs, sockets, threads, ferrules, clamp rings, squares
// and bull plugs, joined to the component's body; and their tube meshes.
#include "data/PipingCompData.h"

#include "data/EndTypeCodes.h"
#include "data/ProgramCodeSets.h"
#include "data/TruncatedInt.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeContext.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Element k of an end-type block, never below 0; 0 past its end.
double valueAt(const AcArray<double> &block, int k) {
  // The order of the arguments matters: a NaN fails the comparison inside std::max, so 0.0 is
  // returned for it.
  return k < block.length() ? std::max(0.0, block[k]) : 0.0;
}

// The sizes da and db are diameters, halved here along rim. The rim vector must therefore be of
// unit length and perpendicular to the axis from a to b.
bool frustum(AcDb3dSolid *target, const AcGePoint3d &a, double da, const AcGePoint3d &b, double db,
             const AcGeVector3d &rim) {
  return Create3DSolidFunction::createSymmetricFrustum4Point(target, a, a + rim * (da / 2),
                                                             b + rim * (db / 2), b);
}

bool subtract(AcDb3dSolid *target, AcDb3dSolid &piece) {
  return target->booleanOper(AcDb::kBoolSubtract, &piece) == Acad::eOk;
}

bool unite(AcDb3dSolid *target, AcDb3dSolid &piece) {
  return target->booleanOper(AcDb::kBoolUnite, &piece) == Acad::eOk;
}

// If the cylinder cannot be built, the subtraction is not tried, and the target stays as it was
// while the caller gets false.
bool subtractCylinder(AcDb3dSolid *target, const AcGePoint3d &a, const AcGePoint3d &b, double d) {
  AcDb3dSolid piece;
  return Create3DSolidFunction::createCylinder(&piece, a, b, d) && subtract(target, piece);
}

bool subtractFrustum(AcDb3dSolid *target, const AcGePoint3d &a, double da, const AcGePoint3d &b,
                     double db, const AcGeVector3d &rim) {
  AcDb3dSolid piece;
  return frustum(&piece, a, da, b, db, rim) && subtract(target, piece);
}

// The bull plug: a dome turned about the axis from P to its tip.
bool bullDome(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &u,
              const AcGeVector3d &n, const AcArray<double> &block) {
  const double r = valueAt(block, 4) / 2;
  const double h = valueAt(block, 2);
  if (!(h > 0.0) || !(r > 0.0))
    return false;
  // The sphere through the tip and the base circle has radius (h * h + r * r) / (2 * h), and k is
  // how far its centre lies behind P. With h = 2 and r = 4 the radius is 5 and k is 3, so the
  // centre is 3 behind P and the tip 2 ahead of it.
  const double k = (h * h + r * r) / (2 * h) - h;
  const AcGePoint3d centre = P - u * k;
  const AcGePoint3d tip = P + u * h;
  const AcGePoint3d q = P + u * (h - valueAt(block, 3));
  const AcGePoint3d rim = q - n * r;
  AcGeVector3d toRim = rim - centre;
  // Turns the rim vector towards the tip to get a third point for the arc. When element 3 equals
  // h, atan(h / r) is half the angle between rim and tip, so the point falls midway: with h = 2
  // and r = 4 it turns 26.6 of 53.1 degrees.
  toRim.rotateBy(std::atan(h / r), u.crossProduct(n));
  std::unique_ptr<AcDbArc> arc(
      Create3DSolidFunction::createArcFrom3Points(tip, centre + toRim, rim));
  if (arc == nullptr)
    return false;
  // These two lines close the arc into a profile, with one edge lying on the axis so that the
  // revolved dome is solid.
  AcDbLine across(rim, q), along(q, tip);
  AcArray<void *> curves;
  curves.append(arc.get());
  curves.append(&across);
  curves.append(&along);
  AcArray<void *> regions;
  if (Create3DSolidFunction::createRegion(curves, regions) != Create3DSolidFunction::kRegionMade)
    return false;
  // The region is owned from here on and freed at return. The arc remains owned by its own
  // pointer, since the curves array only borrows addresses.
  std::unique_ptr<AcDbRegion> profile(static_cast<AcDbRegion *>(regions[0]));
  AcDbRevolveOptions options;
  return target->createRevolvedSolid(profile.get(), q, u, 2 * Create3DSolidFunction::_PI, 0.0,
                                     options) == Acad::eOk;
}

} // namespace

void PipingCompData::getEndTypeBlockOf(int connection, AcArray<double> &block) const {
  // Cleared first, so that a connection without a marker yields an empty block and not the values
  // left from an earlier call.
  block.setLogicalLength(0);
  const int marker = endTypeMarkerOf(connection);
  if (marker != 0)
    getDataAtDataPos(marker, block);
}

// Goes through the connections, builds each end that passes the checks and joins it to target. An
// end that cannot be built or united does not stop the others, and the method still returns true.
bool PipingCompData::drawEndType3D(AcDb3dSolid *target, const bool &bodyFlag) {
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  // DrawComponentByHardCode is called only for the codes in the last list, because the conditions
  // before it short-circuit. When it succeeds, no end types are added.
  if (velmora::isOneOf(code, {38, 51, 52}) || (code == 37 && !nonStandard) ||
      (velmora::isOneOf(code, {39, 40, 53, 54, 118, 119}) && DrawComponentByHardCode()))
    return true;
  AcArray<int> connections;
  getListConnections(connections);
  for (int i = 0; i < connections.length(); ++i) {
    const int connection = connections[i];
    AcArray<double> block;
    getEndTypeBlockOf(connection, block);
    AcGeVector3d u = getEndTypeConnectionVector(connection);
    const AcGePoint3d P = getEndTypeConnectionPoint(connection);
    if (block.length() == 0 || !GetHasEndTypes() || !CheckEndTypeDataToDraw(block, connection) ||
        !buildsEndTypeAt(connection))
      continue;
    bool faceDisc = false;
    if (code == 157)
      u = -u;
    else
      faceDisc =
          velmora::codes::inRange(code, 135, 137) ||
          ((velmora::codes::inRange(code, 67, 69) || velmora::codes::inRange(code, 138, 140)) &&
           connection == 1);
    // Once target may already hold geometry, the end is built as a separate piece and united. Only
    // the first connection of a component without a body is built straight into target.
    if (bodyFlag || i > 0) {
      AcDb3dSolid piece;
      if (drawEndType3DMode(&piece, P, u, block, connection, faceDisc) && !unite(target, piece))
        acutPrintf(L"\nUnite failed.");
    } else {
      drawEndType3DMode(target, P, u, block, connection, faceDisc);
    }
  }
  return true;
}

// Builds one end from P along u for the overall length. Codes with a shape of their own return
// from the switch, and the rest fall through to the face and hub construction below. Most shapes
// are built solid first and cut afterwards, so a failed cut leaves the uncut shape in target.
bool PipingCompData::drawEndType3DMode(AcDb3dSolid *target, const AcGePoint3d &P,
                                       const AcGeVector3d &u, const AcArray<double> &block,
                                       const int &connection, const bool &faceDisc) {
  if (target == nullptr || block.length() == 0)
    return false;
  const int code = velmora::truncatedInt(block[0], -1);
  // These codes have no solid, although CheckEndTypeDataToDraw accepts them.
  if (code == 18 || code == 19 || code == -1)
    return false;
  AcGeVector3d n = u.perpVector();
  n.normalize(AcGeContext::gTol);
  const double overall = valueAt(block, 2);
  const AcGePoint3d F = P + u * overall;
  const double outside = getActualSizeAtPost(connection);
  const double bore = getEnhaceActualSizeAtPost(connection);
  // General conditions for boring. The shapes that use this flag also compare their own size with
  // the bore, so that the cut does not consume the whole body.
  const bool bores = enhancement && !velmora::codes::isUnboredEndTypes(programCode) &&
                     bore > velmora::kCalcEpsilon;
  const double socketLength = valueAt(block, 8);
  const double socketStart = valueAt(block, 9);
  const double socketEnd = valueAt(block, 10);
  // The socket may be as long as the end itself, within the tolerance, but no longer. Both of its
  // diameters must be present.
  const bool socketFits =
      socketLength > 0.0 &&
      (overall > socketLength || std::fabs(socketLength - overall) < velmora::kCalcEpsilon) &&
      socketStart > 0.0 && socketEnd > 0.0 && enhancement;
  // The socket is measured back from the far end: with an overall length of 10 and a socket length
  // of 4, the cut runs from 6 to 10.
  const AcGePoint3d socketAt = P + u * (overall - socketLength);

  bool result = true;
  switch (code) {
  case 0:
  case 5:
  case 6:
  case 7:
  case 8:
    if (!Create3DSolidFunction::createCylinder(target, P, F, outside))
      return false;
    if (bores && outside > bore && !subtractCylinder(target, P, F, bore))
      result = false;
    return result;
  case 1: {
    if (block.length() < 4)
      return false;
    // Same preference as in CheckEndTypeDataToDraw, with s the diameter at P and f the one at F.
    // The starting values cover the last case, where element 7, or 6 if that is 0, goes with
    // element 5.
    double s = valueAt(block, 5), f = valueAt(block, 7);
    if (valueAt(block, 4) > 0.0 && valueAt(block, 5) > 0.0) {
      s = valueAt(block, 4);
      f = valueAt(block, 5);
    } else if (valueAt(block, 7) > 0.0 && valueAt(block, 6) > 0.0) {
      s = valueAt(block, 7);
      f = valueAt(block, 6);
    } else if (f == 0.0) {
      f = valueAt(block, 6);
    }
    if (!frustum(target, P, s, F, f, n))
      return false;
    if (bores && s > bore && f > bore && !subtractCylinder(target, P, F, bore))
      result = false;
    return result;
  }
  case 3:
  case 4: {
    const double R = valueAt(block, 7) / 2;
    if (!Create3DSolidFunction::createPolygon6Cylinder(target, P, n, u, R, overall))
      return false;
    if (socketFits && R > socketStart / 2 && R > socketEnd / 2 &&
        !velmora::codes::isUnboredEndTypes(programCode) &&
        !subtractFrustum(target, socketAt, socketStart, F, socketEnd, n))
      result = false;
    if (bores && R > bore && !subtractCylinder(target, P, F, bore))
      result = false;
    return result;
  }
  case 9:
  case 10:
  case 11:
  case 12:
  case 13: {
    const double R = 0.5 * std::max({valueAt(block, 4), valueAt(block, 5), valueAt(block, 6),
                                     valueAt(block, 7)});
    if (!Create3DSolidFunction::createCirCylinder(target, P, u, n, R, overall))
      return false;
    if (bores && R > bore && !subtractCylinder(target, P, F, bore))
      result = false;
    return result;
  }
  case 16: {
    const AcGeVector3d s = n.crossProduct(u);
    const double h = (valueAt(block, 6) / 2) / std::sqrt(2.0);
    if (!Create3DSolidFunction::createPolygon4Cylinder(target, P, n, u, s, h, overall))
      return false;
    if (socketFits && h > socketStart && h > socketEnd &&
        !subtractFrustum(target, socketAt, socketStart, F, socketEnd, s))
      result = false;
    if (bores && h > bore && !subtractCylinder(target, P, F, bore))
      result = false;
    return result;
  }
  case 17:
    return bullDome(target, P, u, n, block);
  case 55:
    // Only a plain pipe variant draws this code, as a straight cylinder of the component's own
    // outside size, so equal diameters are passed to the frustum.
    if (!velmora::codes::isPlainPipeVariant(programCode) || block.length() < 4)
      return false;
    return frustum(target, P, outside, F, outside, n);
  default:
    break;
  }

  // The flange family: a face and a hub, or one frustum over the length.
  if (block.length() < 4)
    return false;
  const double length = overall;
  // Face and engagement are both limited to the overall length. A length of 6 with a stored face
  // of 8 gives a face of 6 and a hub of 0.
  double face = valueAt(block, 3);
  if (face > length + velmora::kCalcEpsilon)
    face = length;
  double engagement = valueAt(block, 8);
  if (engagement > length + velmora::kCalcEpsilon)
    engagement = length;
  double hub = length - face;
  const double v4 = valueAt(block, 4), v5 = valueAt(block, 5);
  const double v6 = valueAt(block, 6), v7 = valueAt(block, 7);
  // Holds the larger diameter of the section handled last, the hub's replacing the face's. The
  // cuts at the end compare against it.
  double measure = 0.0;
  bool built = false;
  result = false;
  bool faceBuilt = false;
  if (face > 0.0 && v5 > 0.0 && v4 > 0.0) {
    measure = std::max(v4, v5);
    const bool hubIncomplete = !(hub > 0.0 && v6 > 0.0 && v7 > 0.0);
    // For these two codes a face without a usable hub is stretched over the whole length, so no
    // gap is left: length 5 and face 2 give a face of 5.
    const double faceLength = (code == 2 || code == 56) && hubIncomplete ? length : face;
    result = frustum(target, P, v5, P + u * faceLength, v4, n);
    built = faceBuilt = result;
  }
  if (hub > 0.0 && v6 > 0.0 && v7 > 0.0) {
    measure = std::max(v6, v7);
    // With no face in place, a hub starting at the face length would float away from P, so for
    // these codes it starts at P and takes the full length.
    if (!built && velmora::isSocketWeldOrThreaded(code)) {
      face = 0.0;
      hub = length;
    }
    const AcGePoint3d hubStart = P + u * face;
    const AcGePoint3d hubEnd = hubStart + u * hub;
    // A face already fills target, so the hub has to be a separate piece. Without one, the hub is
    // built in target itself.
    if (faceBuilt) {
      AcDb3dSolid piece;
      if (!frustum(&piece, hubStart, v6, hubEnd, v7, n) || !unite(target, piece))
        result = false;
    } else {
      result = frustum(target, hubStart, v6, hubEnd, v7, n);
      built = result;
    }
  }
  // Last resort when neither section was built: one frustum from P to F. A missing diameter is
  // taken from the other end, so 0 at P and 6 at F give a cylinder of 6.
  if (!built && overall > 0.0 &&
      velmora::isOneOf<int>(code, {velmora::kEndFlanged, velmora::kEndSocketWeld,
                                   velmora::kEndThreaded, velmora::kEndWafer})) {
    const double d0 = v5 > 0.0 || v4 > 0.0 ? v5 : 0.0;
    const double d1 = v7 != 0.0 ? v7 : v6;
    if (d0 != 0.0 || d1 != 0.0) {
      measure = std::max(d0, d1);
      result = frustum(target, P, d0 != 0.0 ? d0 : d1, F, d1 != 0.0 ? d1 : d0, n);
      built = result;
    }
  }
  // The result of this cut is ignored, so a failed socket does not change what the method returns.
  if (engagement > 0.0 && socketStart > 0.0 && socketEnd > 0.0 && built && enhancement &&
      measure > socketStart && measure > socketEnd)
    subtractFrustum(target, P + u * (length - engagement), socketStart, F, socketEnd, n);
  if (enhancement && built && !velmora::codes::isUnboredEndTypes(programCode) && measure > bore &&
      subtractCylinder(target, P, F, bore))
    result = true;
  // The disc lies behind P, on the side away from u. It is added after the bore has been cut and
  // therefore stays unpierced.
  if (enhancement && faceDisc && built) {
    const double d = v4 != 0.0 ? v4 : v6;
    if (d != 0.0) {
      const double thickness = systemMeasure == 2 || systemMeasure == 0 ? 0.25 : 0.01;
      AcDb3dSolid disc;
      if (Create3DSolidFunction::createCylinder(&disc, P - u * thickness, P, d))
        unite(target, disc);
    }
  }
  return result;
}

// Counterpart of drawEndType3D for display. It draws into the geometry object and unites nothing,
// so there is no order to keep between connections.
bool PipingCompData::drawEndType3DMesh(AcGiGeometry *geometry, const bool &shaded,
                                       const AcGeVector3d &viewDirection) {
  if (velmora::isOneOf(programCode, {37, 38, 39, 40, 51, 52, 53, 54, 118, 119}))
    return true;
  AcArray<int> connections;
  getListConnections(connections);
  for (int i = 0; i < connections.length(); ++i) {
    const int connection = connections[i];
    AcArray<double> block;
    getEndTypeBlockOf(connection, block);
    if (block.length() == 0 || !GetHasEndTypes())
      continue;
    drawEndType3DModeMesh(geometry, shaded, viewDirection, getEndTypeConnectionPoint(connection),
                          getEndTypeConnectionVector(connection), block, 0);
  }
  return true;
}

bool PipingCompData::drawEndType3DModeMesh(AcGiGeometry *geometry, const bool &shaded,
                                           const AcGeVector3d &viewDirection, const AcGePoint3d &P,
                                           const AcGeVector3d &u, const AcArray<double> &block,
                                           const int &connection) {
  const int code = block.length() == 0 ? -1 : velmora::truncatedInt(block[0], -1);
  // Nothing is drawn for these codes, and that counts as success. An empty block ends here too,
  // because its code is set to -1.
  if (velmora::isOneOf(code, {-1, 0, 5, 6, 7, 8, 18, 19, 55}))
    return true;
  double d = 0.0;
  // Codes in this group take their diameter from element 6, the others from element 4. Only the
  // others insist on four elements, but valueAt gives 0 for a missing element in either case.
  if (velmora::addsNoLength(code)) {
    d = valueAt(block, 6);
  } else {
    if (block.length() < 4)
      return false;
    d = valueAt(block, 4);
  }
  // The mesh simplifies the end to one straight tube over the overall length, with the same outer
  // diameter at both ends, whatever the solid looks like.
  Create3DSolidFunction::drawCylinderMeshStraight(geometry, shaded, viewDirection, P,
                                                  P + u * valueAt(block, 2), d, d,
                                                  getEnhaceActualSizeAtPost(connection), 15);
  return true;
}
