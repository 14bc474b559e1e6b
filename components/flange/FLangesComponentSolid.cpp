// The flange's body (a disc with its hub turned about the axis, or a plain
// cylinder for the blind flange and the stub end with end types), the cuts
// of an enhanced flange (bolt holes, raised face, bore, orifice taps), its
// insulation and its 3D centre line.
#include "components/flange/FLangesComponent.h"

#include "data/EndTypeSleeves.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/PlacedPrimitives.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/SolidSteps.h"

#include <cmath>

namespace {

using namespace velmora::flange;
using velmora::kCalcEpsilon;
using velmora::kPi;
namespace steps = velmora::solidsteps;

constexpr int kMostHoles = 1024;

// Subtracts a cylinder; false when it could not be built or cut.
bool cutCylinder(AcDb3dSolid &target, const AcGePoint3d &from, const AcGePoint3d &to,
                 double diameter) {
  AcDb3dSolid piece;
  return Create3DSolidFunction::createCylinder(&piece, from, to, diameter) &&
         steps::subtractFrom(target, piece);
}

bool isBoredByReducedSize(int code) {
  return velmora::isOneOf(
      code, {+kSlipOn, +kLapJoint, +kSocketWeld, +kThreadedThrough, +kSlipOnSocket, +kThreaded});
}

bool insulationIsBored(int code) {
  return velmora::isOneOf(code,
                          {+kSlipOn, +kSocketWeld, +kThreadedThrough, +kSlipOnSocket, +kThreaded});
}

// A bore: from and to along the axis from the face, and its diameter.
struct Bore {
  double from, to, diameter;
};

// The bores of the kind, cut in this order: a stub end bored by its wall,
// the pipe's bore through a weld-neck or lap-joint flange, the socket (the
// reduced size) at the far end of a socket-weld or threaded flange and at
// the face of a slip-on one, the main size through a threaded one.
std::vector<Bore> boresOf(const FLangesComponent &flange, int code) {
  const double length = flange.getLength();
  const double pid = flange.getPID();
  const double engagement = flange.getPENG();
  switch (code) {
  case kStubEnd:
  case kStubEndWithEnds:
    if (flange.getMainThickNess() > kCalcEpsilon)
      return {{0.0, length, flange.getHDSE() - 2.0 * flange.getMainThickNess()}};
    return {};
  case kWeldNeckEngaged:
  case kWeldNeck:
  case kLapJoint:
  case kPlainWeld:
    return {{0.0, length, pid}};
  case kSocketWeld:
  case kThreaded:
    if (pid > kCalcEpsilon)
      return {{length - engagement, length, flange.getReduceSizeOD()}, {0.0, length - engagement, pid}};
    return {};
  case kSlipOn:
  case kSlipOnSocket:
    if (pid > kCalcEpsilon)
      return {{engagement, length, flange.getReduceSizeOD()}, {0.0, engagement, pid}};
    return {};
  case kThreadedThrough:
    return {{0.0, length, flange.getMainSizeOD()}};
  default:
    return {};
  }
}

// The enhanced body (turned, faced and bored) with its bolt holes as a
// prism of its holed disc in place of the turned disc: the raised face and
// the hub left of the turn and the disc joined in one union, not a body cut
// by every hole. False (the body as it was) where the disc is not one slab
// between them that the holes alone pass through, of one bore.
bool joinHoledDisc(const FLangesComponent &flange, AcDb3dSolid &body, const AcGePoint3d &s,
                   const AcGeVector3d &direction, int code, double from,
                   const std::vector<Bore> &bores, const std::vector<AcGePoint3d> &holeCentres) {
  // The disc runs from the face (or the raised face's back) to the hub, or
  // over the whole length of a blind flange; the holes run from the raised
  // face's height over the disc's thickness.
  const double length = flange.getLength();
  const double thickness = flange.getFLGTHK();
  const double rise = flange.getRFLEN();
  const double to = code == kBlind ? length : thickness;
  const double diameter = flange.getFLGDIA();
  const double hole = flange.getBHD();
  const double circle = flange.getBCD();
  if (!std::isfinite(rise) || !(to - from > kCalcEpsilon) || to > length + kCalcEpsilon ||
      (rise > kCalcEpsilon ? std::fabs(rise - from) > 0.0 : from != 0.0) ||
      rise + thickness < to - kCalcEpsilon || !steps::isSize(hole) || !steps::isSize(diameter))
    return false;
  // Past the disc the holes run beside the hub: only a hub clear of them
  // leaves them in the disc alone.
  if (code != kBlind && rise + thickness > to &&
      std::max(flange.getHDLE(), flange.getHDSE()) / 2.0 + kCalcEpsilon > (circle - hole) / 2.0)
    return false;
  // One bore through the whole disc (the widest where several do).
  double bore = 0.0;
  for (const Bore &b : bores) {
    if (!steps::isSize(b.diameter) || !(b.from < to && b.to > from))
      continue;
    if (b.from > from || b.to < to)
      return false; // the bore steps inside the disc
    bore = std::max(bore, b.diameter);
  }
  const std::unique_ptr<AcDbRegion> face = steps::holedDiscOf(
      s + direction * from, direction, diameter / 2.0, bore / 2.0, holeCentres, hole / 2.0);
  AcDb3dSolid disc, slab;
  if (face == nullptr || velmora::createPrismOf(disc, *face, direction * (to - from)) != Acad::eOk)
    return false;
  // The turned body less its disc (the raised face and the hub, either
  // may be none) and the holed disc joined where they meet face to face.
  AcDb3dSolid rest;
  if (rest.copyFrom(&body) != Acad::eOk ||
      !Create3DSolidFunction::createCylinder(&slab, s + direction * from, s + direction * to,
                                             diameter) ||
      !steps::subtractFrom(rest, slab))
    return false;
  if (!rest.isNull() && velmora::uniteTouching(rest, {&disc}) != Acad::eOk)
    return false;
  return steps::commit(body, rest.isNull() ? disc : rest);
}

} // namespace

bool FLangesComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  return enhancement ? drawEnhancement(solid, false, built) : drawFlangeCommon(solid, true, built);
}

bool FLangesComponent::drawFlangeCommon(AcDb3dSolid *solid, const bool &cutBore, bool &built) {
  if (solid == nullptr || !steps::isPlace(StartPointToDraw) || !steps::isDirection(direction))
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const AcGePoint3d s = StartPointToDraw;
  const AcGePoint3d e = s + direction * getLength();
  if (!steps::isPlace(e))
    return false;

  if (code == kBlind || code == kStubEndWithEnds) {
    const AcGePoint3d a = code == kBlind ? s : getEndTypeConnectionPoint(0);
    const AcGePoint3d b = code == kBlind ? e : getEndTypeConnectionPoint(1);
    const double diameter = code == kBlind ? getFLGDIA() : getMainSizeOD();
    if (a.distanceTo(b) < kCalcEpsilon) {
      built = false;
      return true;
    }
    if (!steps::isSize(diameter))
      return false;
    const bool made = Create3DSolidFunction::createCylinder(solid, a, b, diameter);
    built = made;
    return made;
  }

  double d = getFLGDIA();
  double t = getFLGTHK();
  if (code == kStubEnd && IsStubEndEndType(0)) {
    AcArray<double> block;
    getEndTypeDataAt(0, block);
    d = getFaceFaceDiameter(block);
    t = getOAL(block);
  }
  if (!steps::isSize(d) || !std::isfinite(t) || !std::isfinite(getHDLE()) ||
      !std::isfinite(getHDSE()))
    return false;
  const AcGeVector3d v = getVside();
  const AcGePoint3d p1 = s + v * (d / 2.0);
  const AcGePoint3d p2 = p1 + direction * t;
  const AcGePoint3d p3 = p2 - v * ((d - getHDLE()) / 2.0);
  const AcGePoint3d p4 = e + v * (getHDSE() / 2.0);
  const std::unique_ptr<AcDbRegion> profile = steps::polygonOf({s, p1, p2, p3, p4, e});
  if (profile == nullptr)
    return false;
  AcDb3dSolid body;
  if (!steps::revolveFull(body, *profile, s, direction))
    return false;
  built = true;
  bool ok = true;
  if (cutBore && isBoredByReducedSize(code))
    ok = cutCylinder(body, s, e, getReduceSizeOD());
  steps::commit(*solid, body);
  return ok;
}

bool FLangesComponent::drawEnhancement(AcDb3dSolid *solid, const bool &cutBore, bool &built) {
  if (solid == nullptr || !drawFlangeCommon(solid, cutBore, built))
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const AcGePoint3d s = StartPointToDraw;
  const double thickness = getFLGTHK();
  const double rise = getRFLEN();

  // From here on a cut that fails leaves the body as it is. The face and
  // the bore turn with the body's profile; the holes and taps are cut
  // together after them.
  bool faced = false;
  if (rise > kCalcEpsilon && getFLGDIA() > kCalcEpsilon && getRFD() > kCalcEpsilon) {
    const AcGePoint3d r = s + direction * rise;
    if (cutCylinder(*solid, s, r, getFLGDIA())) {
      faced = true;
      AcDb3dSolid face;
      if (Create3DSolidFunction::createCylinder(&face, s, r, getRFD()))
        steps::uniteInto(*solid, face);
    }
  }

  std::vector<Bore> bores = boresOf(*this, code);
  for (const Bore &bore : bores)
    cutCylinder(*solid, s + direction * bore.from, s + direction * bore.to, bore.diameter);
  // The reduced size the common body was bored by, when it was.
  if (cutBore && isBoredByReducedSize(code))
    bores.push_back({0.0, getLength(), getReduceSizeOD()});

  // The bolt holes and the orifice taps, cut in one run.
  std::vector<steps::Cylinder> cuts;
  std::vector<AcGePoint3d> holeCentres;
  const int holes = getBHN();
  if (holes > 0 && holes <= kMostHoles && code != kStubEndWithEnds && code != kStubEnd &&
      getBCD() > kCalcEpsilon) {
    AcGeVector3d radial = normal.normal();
    radial.rotateBy(boltHoleStartAngle(holes), direction);
    for (int i = 0; i < holes; ++i) {
      const AcGePoint3d c = s + direction * rise + radial * (getBCD() / 2.0);
      holeCentres.push_back(c);
      cuts.push_back({c, c + direction * thickness, getBHD()});
      radial.rotateBy(2.0 * kPi / holes, direction);
    }
  }
  const bool tapped = code != kStubEndWithEnds && code != kBlind && code != kStubEnd &&
                      getOTN() > 0 && getOTN() <= kMostHoles && getOTD() > kCalcEpsilon;
  if (!tapped && !holeCentres.empty() &&
      joinHoledDisc(*this, *solid, s, direction, code, faced ? rise : 0.0, bores, holeCentres))
    return true;
  if (tapped) {
    const AcGePoint3d centre = s + direction * (thickness / 2.0);
    for (int k = 0; k < getOTN(); ++k)
      cuts.push_back({centre, centre + tapDirection(k) * (getFLGDIA() / 2.0), getOTD()});
  }
  if (!cuts.empty())
    steps::subtractCylinders(*solid, cuts);
  return true;
}

bool FLangesComponent::drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &,
                                        const int &) {
  AcArray<int> connections;
  getListConnections(connections);
  if (solid == nullptr || connections.length() != 2 || !std::isfinite(thickness) || thickness < 0.0)
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const AcGePoint3d s = StartPointToDraw;
  const AcGePoint3d e = s + direction * getLength();
  const bool made =
      code == kStubEndWithEnds
          ? Create3DSolidFunction::createCylinder(solid, getEndTypeConnectionPoint(0),
                                                  getEndTypeConnectionPoint(1),
                                                  getMainSizeOD() + 2.0 * thickness)
          : Create3DSolidFunction::createCylinder(solid, s, e, getFLGDIA() + 2.0 * thickness);
  if (!made || !velmora::uniteEndTypeSleeves(*this, solid, thickness))
    return false;
  if (insulationIsBored(code))
    return cutCylinder(*solid, s, e, getReduceSizeOD());
  return true;
}

bool FLangesComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  const AcGePoint3d from = StartPointToDraw;
  AcGePoint3dArray shown;
  shown.append(from);
  shown.append(from + direction * getMainLen());
  velmora::centreLine3D(out, shown, getCentreLineLook(), velmora::CentreLine3DLinetype::Without);
  return true;
}
