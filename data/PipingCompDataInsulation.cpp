// The generic insulation of a component: cylinders grown by the thickness
// around the legs of its topology, and sleeves around its end types.
#include "data/PipingCompData.h"

#include "data/EndTypeCodes.h"
#include "data/PipingCompBase_1.h"
#include "data/PipingCompBase_2I.h"
#include "data/PipingCompBase_3T.h"
#include "data/PipingCompBase_3y.h"
#include "data/PipingCompBase_4X.h"
#include "data/ProgramCodeSets.h"
#include "data/TruncatedInt.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/ge/AcGeContext.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

// Element k of an end-type block, never below 0; 0 past its end.
double valueAt(const AcArray<double> &block, int k) {
  // Callers can ask for a high index such as 10 without checking the block's length first; the 0
  // they get back then makes a length vanish or a diameter shrink to the bare insulation.
  return k < block.length() ? std::max(0.0, block[k]) : 0.0;
}

// The piece is passed as a non-const reference because an ObjectARX union takes over the body of
// the second solid. Do not use the piece again after a successful call.
bool uniteInto(AcDb3dSolid *target, AcDb3dSolid &piece) {
  return target->booleanOper(AcDb::kBoolUnite, &piece) == Acad::eOk;
}

// The frustum about a-b with diameter da at a and db at b, its rim points
// moved along rim.
bool frustum(AcDb3dSolid *target, const AcGePoint3d &a, double da, const AcGePoint3d &b, double db,
             const AcGeVector3d &rim) {
  // The four points form half of the lengthwise section: axis at a, rim at a, rim at b, axis at b.
  // The rim vector must have unit length and stand across a-b, since it is scaled by half of each
  // diameter.
  return Create3DSolidFunction::createSymmetricFrustum4Point(target, a, a + rim * (da / 2),
                                                             b + rim * (db / 2), b);
}

// A leg from the turn point to the point of each connection in turn, at
// that connection's size.
void legsFromTurn(PipingCompData &data, std::initializer_list<AcGePoint3d> legEnds,
                  AcArray<AcGePoint3d> &starts, AcArray<AcGePoint3d> &ends,
                  AcArray<double> &diameters) {
  // The position of a point in legEnds is also its connection number, so callers have to list
  // start, end, left, right in that order. A swapped pair would give two legs each other's
  // diameter.
  const AcGePoint3d turn = data.getTurnPoint();
  int connection = 0;
  for (const AcGePoint3d &end : legEnds) {
    starts.append(turn);
    ends.append(end);
    diameters.append(data.getActualSizeAtPost(connection++));
  }
}

// Some unit vector across u. Which one does not matter for round bodies, but the length must be 1
// because callers multiply it by a radius.
AcGeVector3d rimOf(const AcGeVector3d &u) {
  AcGeVector3d n = u.perpVector();
  return n.normalize(AcGeContext::gTol);
}

} // namespace

// The topology supplies its legs through getInsulationLegs, these are joined into one body, and
// then each end type's sleeve is added. A false from the leg step ends the call before target is
// touched, whereas a failed union further on can leave target with part of the insulation.
bool PipingCompData::drawInsulation3D(AcDb3dSolid *target, const double &thickness, const int &,
                                      const int &type) {
  if (target == nullptr)
    return false;
  AcArray<int> connections;
  getListConnections(connections);
  AcArray<AcGePoint3d> starts, ends;
  AcArray<double> diameters;
  if (!getInsulationLegs(connections.length(), type, starts, ends, diameters))
    return false;
  if (starts.length() == 0)
    return false;

  AcDb3dSolid legs;
  // Legs that cannot be drawn are passed over and the sleeves still follow; only a failed union
  // with target ends the call here.
  if (drawInsulationAsCylinder3DMode(&legs, thickness, starts, ends, diameters) &&
      !uniteInto(target, legs)) {
    acutPrintf(L"\nUnite failed.");
    return false;
  }
  // The call is made for its output flag, and the returned code is not used. A non-standard
  // component gets its sleeves even where insulatesStandardEndTypes answers false.
  bool nonStandard = false;
  getProgramCodeByCompTypeAndEndType(nonStandard);
  if (!insulatesStandardEndTypes() && !nonStandard)
    return true;
  for (int i = 0; i < connections.length(); ++i) {
    const int connection = connections[i];
    if (getEndTypeAt(connection) == velmora::kEndNone)
      continue;
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    // Element 0 holds the end type's code, so a block of one element carries no dimensions to
    // build a sleeve from.
    if (block.length() <= 1)
      continue;
    AcDb3dSolid sleeve;
    if (drawInsulation3DMode(&sleeve, thickness, getEndTypeConnectionPoint(connection),
                             getEndTypeConnectionVector(connection), block) &&
        !uniteInto(target, sleeve)) {
      acutPrintf(L"\nUnite failed.");
      return false;
    }
  }
  return true;
}

bool PipingCompData::insulateBendByLoft(AcDb3dSolid *, double, int, int) { return false; }

// A topology that does not supply legs of its own ends here, and drawInsulation3D then returns
// false without drawing anything.
bool PipingCompData::getInsulationLegs(int, int, AcArray<AcGePoint3d> &, AcArray<AcGePoint3d> &,
                                       AcArray<double> &) {
  return false;
}

// An override that returns false limits the sleeves of drawInsulation3D to components flagged as
// non-standard.
bool PipingCompData::insulatesStandardEndTypes() const { return true; }

// The three arrays run in parallel, one entry per leg, and stay untouched when the connection
// count does not fit. The diameter is the bare one; the thickness is added in
// drawInsulationAsCylinder3DMode.
bool PipingCompBase_1::getInsulationLegs(int connectionCount, int, AcArray<AcGePoint3d> &starts,
                                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) {
  if (connectionCount != 1)
    return false;
  starts.append(getStartPointToDraw());
  ends.append(getEndPoint());
  diameters.append(getActualSizeAtPost(0));
  return true;
}

bool PipingCompBase_2I::getInsulationLegs(int connectionCount, int, AcArray<AcGePoint3d> &starts,
                                          AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) {
  if (connectionCount != 2 || !insulatesAlongItsRun())
    return false;
  starts.append(getStartPointToDraw());
  ends.append(getEndPoint());
  // One cylinder covers the whole run, so it takes the larger end: sizes 100 and 80 give a
  // diameter of 100 along the full length.
  diameters.append(std::max(getActualSizeAtPost(0), getActualSizeAtPost(1)));
  return true;
}

// Two-connection components get no generic run insulation unless a derived class answers true;
// until then getInsulationLegs refuses even a matching count.
bool PipingCompBase_2I::insulatesAlongItsRun() const { return false; }

bool PipingCompBase_3T::getInsulationLegs(int connectionCount, int, AcArray<AcGePoint3d> &starts,
                                          AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) {
  if (connectionCount != 3)
    return false;
  // Each leg starts at the turn point rather than the run being one cylinder from start to end, so
  // start and end can differ in size.
  legsFromTurn(*this, {getStartPointToDraw(), getEndPoint(), getLeftPoint()}, starts, ends,
               diameters);
  return true;
}

bool PipingCompBase_4X::getInsulationLegs(int connectionCount, int, AcArray<AcGePoint3d> &starts,
                                          AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) {
  if (connectionCount != 4)
    return false;
  legsFromTurn(*this, {getStartPointToDraw(), getEndPoint(), getLeftPoint(), getRightPoint()},
               starts, ends, diameters);
  return true;
}

// Hook for extra cylinders along a leg. It receives the thickness because the caller uses the
// diameters it appends as they are, without growing them.
void PipingCompData::addInsulationLegsOf(const AcGePoint3d &, const AcGePoint3d &, double,
                                         std::vector<InsulationLeg> &) const {}

// Fails on empty arrays or arrays of different lengths, as entry i of each describes the same leg.
// Pieces are joined into target one at a time, so a failed union leaves the earlier ones in place.
bool PipingCompData::drawInsulationAsCylinder3DMode(AcDb3dSolid *target, const double &thickness,
                                                    AcArray<AcGePoint3d> &starts,
                                                    AcArray<AcGePoint3d> &ends,
                                                    AcArray<double> &diameters) {
  if (target == nullptr || starts.length() == 0 || starts.length() != ends.length() ||
      starts.length() != diameters.length())
    return false;
  auto unite = [target](const AcGePoint3d &a, const AcGePoint3d &b, double d) {
    AcDb3dSolid piece;
    // A piece that cannot be built joins nothing; only a failed union fails.
    if (!Create3DSolidFunction::createCylinder(&piece, a, b, d))
      return true;
    return uniteInto(target, piece);
  };
  for (int i = 0; i < starts.length(); ++i) {
    std::vector<InsulationLeg> legs;
    addInsulationLegsOf(starts[i], ends[i], thickness, legs);
    // The thickness counts on both sides of the axis: a diameter of 100 with a thickness of 25
    // gives 150. The leg's own cylinder is joined after those the hook added.
    legs.push_back({starts[i], ends[i], diameters[i] + 2 * thickness});
    for (const InsulationLeg &leg : legs)
      if (!unite(leg.from, leg.to, leg.diameter))
        return false;
  }
  return true;
}

// Builds up to two frustums outward from P along u: first the part of length element 3, then the
// rest up to element 2. With lengths 20 and 50 and a thickness of 10 they span -10 to 20 and 20 to
// 50. A frustum that cannot be built is left out without failing the call.
bool PipingCompData::drawInsulation3DMode(AcDb3dSolid *target, const double &thickness,
                                          const AcGePoint3d &P, const AcGeVector3d &u,
                                          const AcArray<double> &block) {
  if (target == nullptr || !GetHasEndTypes() || block.length() == 0)
    return false;
  const double t = thickness;
  const double face = valueAt(block, 3);
  const double overall = valueAt(block, 2);
  const double hub = overall - face;
  const AcGeVector3d rim = rimOf(u);
  bool result = true;
  if (face > velmora::kCalcEpsilon) {
    AcDb3dSolid piece;
    if (frustum(&piece, P - u * t, valueAt(block, 4) + 2 * t, P + u * face,
                valueAt(block, 5) + 2 * t, rim))
      result = uniteInto(target, piece);
  }
  if (result && hub > velmora::kCalcEpsilon) {
    // The first frustum already reaches back by the thickness behind P. Without one, the hub has
    // to start there itself, at -10 in the example above.
    const AcGePoint3d start = face > velmora::kCalcEpsilon ? P + u * face : P - u * t;
    AcDb3dSolid piece;
    if (frustum(&piece, start, valueAt(block, 6) + 2 * t, P + u * overall,
                valueAt(block, 7) + 2 * t, rim))
      result = uniteInto(target, piece);
  }
  return result;
}

bool PipingCompData::insulateEndType3DMode(AcDb3dSolid *target, const AcGePoint3d &P,
                                           const AcGeVector3d &u, const AcArray<double> &block,
                                           double thickness, int connection) const {
  if (target == nullptr || block.length() < 4)
    return false;
  const int code = velmora::truncatedInt(block[0], -1);
  // These codes get no body. The list includes the -1 handed to truncatedInt, so a code that comes
  // back as -1 stops here too. The calling overload takes the false as nothing to join and prints
  // no message.
  if (velmora::isOneOf<int>(code, {0, 5, 6, 7, 8, 18, 19, 55, -1}))
    return false;
  const double t = thickness;
  const double face = valueAt(block, 3);
  const double overall = valueAt(block, 2);
  // The face is the last stretch before the far end: with an overall length of 50 and a face of
  // 20, q lies 30 from P and far lies 50 from it.
  const AcGePoint3d q = P + u * (overall - face);
  const AcGePoint3d far = P + u * overall;
  const AcGeVector3d n = rimOf(u);
  AcDb3dSolid piece;
  bool built = false;
  // The listed codes build one body into piece, which is joined after the switch. The default case
  // joins its own bodies and returns directly.
  switch (code) {
  case 3:
  case 4:
    built =
        Create3DSolidFunction::createPolygon6Cylinder(&piece, q, n, u, valueAt(block, 4) / 2, face);
    break;
  case 9:
  case 10:
  case 11:
  case 12:
  case 13:
    built = Create3DSolidFunction::createCirCylinder(&piece, q, u, n, valueAt(block, 4) / 2, face);
    break;
  case 16:
    built = Create3DSolidFunction::createPolygon4Cylinder(&piece, q, n, u, n.crossProduct(u),
                                                          valueAt(block, 4) / 2, face);
    break;
  case 17: {
    const double r = valueAt(block, 4) / 2;
    std::unique_ptr<AcDbArc> arc(
        Create3DSolidFunction::createArcFrom3Points(q + n * r, P + u * r, q - n * r));
    if (arc == nullptr)
      return false;
    AcGePoint3dArray ends;
    ends.append(q + n * r);
    ends.append(q - n * r);
    // The straight chord closes the arc's open side, since a region needs a closed boundary.
    AcDb3dPolyline chord(AcDb::k3dSimplePoly, ends, Adesk::kFalse);
    AcArray<void *> curves;
    curves.append(arc.get());
    curves.append(&chord);
    AcArray<void *> regions;
    if (Create3DSolidFunction::createRegion(curves, regions) != Create3DSolidFunction::kRegionMade)
      return false;
    // The new region belongs to this function, so it is held in a unique_ptr and freed on leaving
    // the case. The arc keeps its own owner, as curves merely borrows the pointer.
    std::unique_ptr<AcDbRegion> profile(static_cast<AcDbRegion *>(regions[0]));
    AcDbRevolveOptions options;
    built = piece.createRevolvedSolid(profile.get(), q, u, 2 * Create3DSolidFunction::_PI, 0.0,
                                      options) == Acad::eOk;
    break;
  }
  default: {
    // The result runs through the steps: the face's union, then the hub's
    // cuts, then the hub's union.
    const AcGePoint3d s = P + u * (overall - face - t);
    // The socket runs from P to e and the bore from e to s, so together the two cuts pass through
    // the whole hub.
    const AcGePoint3d e = P + u * valueAt(block, 8);
    const double bore = getEnhaceActualSizeAtPost(connection);
    bool result = false;
    AcDb3dSolid faceBody;
    if (frustum(&faceBody, s, valueAt(block, 4) + 2 * t, far, valueAt(block, 5) + 2 * t, n) &&
        enhancement) {
      AcDb3dSolid boreBody;
      result = Create3DSolidFunction::createCylinder(&boreBody, s, far, bore + 2 * t) &&
               faceBody.booleanOper(AcDb::kBoolSubtract, &boreBody) == Acad::eOk &&
               uniteInto(target, faceBody);
    }
    AcDb3dSolid hubBody;
    if (!frustum(&hubBody, P, valueAt(block, 7) + 2 * t, s, valueAt(block, 6) + 2 * t, n))
      return result;
    AcDb3dSolid socket;
    // When no socket can be built, result keeps the outcome of the face step.
    if (frustum(&socket, P, valueAt(block, 10) + 2 * t, e, valueAt(block, 9) + 2 * t, n))
      result = hubBody.booleanOper(AcDb::kBoolSubtract, &socket) == Acad::eOk;
    if (enhancement) {
      AcDb3dSolid boreBody;
      result = Create3DSolidFunction::createCylinder(&boreBody, e, s, bore + 2 * t) &&
               hubBody.booleanOper(AcDb::kBoolSubtract, &boreBody) == Acad::eOk;
    }
    return result && uniteInto(target, hubBody);
  }
  }
  return built && uniteInto(target, piece);
}

// Component-wide counterpart of the overload above. Each end type is built in a solid of its own
// and then joined; a failed union is reported and the loop goes on, so the return value is true in
// any case.
bool PipingCompData::insulateEndType3DMode(AcDb3dSolid *target, double thickness) {
  // Components with these program codes are left without end-type bodies, which counts as success.
  if (velmora::isOneOf<int>(programCode, {1, 37, 38, 39, 40, 51, 52, 53, 54, 118, 119}))
    return true;
  AcArray<int> connections;
  getListConnections(connections);
  for (int i = 0; i < connections.length(); ++i) {
    const int connection = connections[i];
    AcArray<double> block;
    getEndTypeBlockOf(connection, block);
    if (block.length() == 0 || !GetHasEndTypes())
      continue;
    AcDb3dSolid piece;
    if (insulateEndType3DMode(&piece, getEndTypeConnectionPoint(connection),
                              getEndTypeConnectionVector(connection), block, thickness, 0) &&
        !uniteInto(target, piece))
      acutPrintf(L"\nUnite failed.");
  }
  return true;
}
