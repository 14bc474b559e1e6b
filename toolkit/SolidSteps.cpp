/*
 * Checks sizes and places, builds flat regions from curves, and turns regions into bodies for the
 * toolkit's builders. Curves are gathered in a CurveList, regionOf hands them to
 * SolidPrimitives::createRegion, and the profile goes on to an extrusion or a revolution. The
 * extrusions work in a local solid and finish with commit, while the revolutions and single
 * booleans act on the target directly. Refusals travel back as null or false.
 */
#include "toolkit/SolidSteps.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/SolidPrimitives.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace velmora::solidsteps {

// The range is half open: 1e-6 passes and 1e10 does not. Zero, negative values, NaN and infinity
// are refused, so callers need no separate test.
bool isSize(double value) {
  return std::isfinite(value) && value >= kSmallestSize && value < kLargestLength;
}

// The share takes over from the fixed floor once the span passes 1000: beside a span of 5000 the
// size must reach 5e-6, while beside 100 the 1e-6 of isSize still decides.
bool isSizeBeside(double size, double span) {
  return isSize(size) && std::isfinite(span) && size >= span * kSmallestShare;
}

bool isPlace(const AcGePoint3d &point) {
  for (double c : {point.x, point.y, point.z})
    if (!std::isfinite(c) || std::fabs(c) > kLargestLength)
      return false;
  return true;
}

// The vector need not have length 1; a caller that needs a unit vector normalises it after this
// test.
bool isDirection(const AcGeVector3d &vector) {
  for (double c : {vector.x, vector.y, vector.z})
    if (!std::isfinite(c) || std::fabs(c) > kLargestLength)
      return false;
  return vector.length() >= kCalcEpsilon;
}

// Ownership passes with the call, so the result of new or of a factory can be handed in directly,
// and a factory's null shows up as false.
bool CurveList::add(AcDbEntity *curve) {
  if (curve == nullptr)
    return false;
  mCurves.emplace_back(curve);
  return true;
}

// The pointers are borrowed and hold only while the list lives. They come from AcDbEntity
// pointers, so a reader must cast back to that type first.
std::vector<void *> CurveList::pointers() const {
  std::vector<void *> out;
  for (const auto &curve : mCurves)
    out.push_back(curve.get());
  return out;
}

std::unique_ptr<AcDbRegion> regionOf(const CurveList &curves) {
  if (curves.empty())
    return nullptr;
  AcArray<void *> input;
  for (void *curve : curves.pointers())
    input.append(curve);
  AcArray<void *> regions;
  if (SolidPrimitives::createRegion(input, regions) != SolidPrimitives::kRegionMade ||
      regions.isEmpty())
    return nullptr;
  return std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion *>(regions[0]));
}

std::unique_ptr<AcDbRegion> discOf(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                   double radius) {
  if (!isSize(radius) || !isPlace(centre) || !isDirection(normal))
    return nullptr;
  CurveList curves;
  curves.add(new AcDbCircle(centre, normal.normal(), radius));
  return regionOf(curves);
}

std::unique_ptr<AcDbRegion> ringOf(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                   double outerRadius, double innerRadius) {
  // Written as a negated comparison so that a NaN outer radius is refused too; the outer radius
  // gets its full size check in discOf.
  if (!isSize(innerRadius) || !(innerRadius < outerRadius))
    return nullptr;
  std::unique_ptr<AcDbRegion> ring = discOf(centre, normal, outerRadius);
  std::unique_ptr<AcDbRegion> hole = discOf(centre, normal, innerRadius);
  if (ring == nullptr || hole == nullptr || ring->booleanOper(AcDb::kBoolSubtract, hole.get()) != Acad::eOk)
    return nullptr;
  return ring;
}

std::unique_ptr<AcDbRegion> holedDiscOf(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                        double outerRadius, double innerRadius,
                                        const std::vector<AcGePoint3d> &holeCentres,
                                        double holeRadius) {
  if (!isSize(outerRadius) || !isDirection(normal) || !std::isfinite(innerRadius) ||
      innerRadius < 0.0 || !(innerRadius < outerRadius))
    return nullptr;
  const AcGeVector3d axis = normal.normal();
  // Clear by a share of the disc the kernel resolves, so that no hole
  // touches the rim, the bore or another hole.
  const double clear = std::max(kSmallestSize, 1.0e-7 * outerRadius);
  // With an outer radius of 100, clear is 1e-5. A hole of radius 10 centred 80 out reaches 90 and
  // passes; centred 90 out it reaches 100, more than 99.99999, and the whole profile is refused.
  // Beside a bore of radius 50 its near edge must not come inside 50.00001.
  for (size_t i = 0; i < holeCentres.size(); ++i) {
    const AcGePoint3d &at = holeCentres[i];
    if (!isPlace(at) || !isSize(holeRadius))
      return nullptr;
    const AcGeVector3d offset = at - centre;
    const double along = offset.dotProduct(axis);
    const double away = (offset - axis * along).length();
    if (std::fabs(along) > clear || away + holeRadius > outerRadius - clear ||
        (innerRadius > 0.0 && away - holeRadius < innerRadius + clear))
      return nullptr;
    // Comparing with the earlier holes covers each pair once, and a repeated centre is refused
    // because its distance of 0 is below two radii.
    for (size_t j = 0; j < i; ++j)
      if (at.distanceTo(holeCentres[j]) < 2.0 * holeRadius + clear)
        return nullptr;
  }
  std::unique_ptr<AcDbRegion> disc = discOf(centre, axis, outerRadius);
  if (disc == nullptr)
    return nullptr;
  std::vector<std::unique_ptr<AcDbRegion>> discs;
  std::vector<AcDbRegion *> cuts;
  // discs owns the cutters and cuts lends them to subtractAll. Growth of discs moves the
  // unique_ptrs but not the regions, so the raw pointers stay valid.
  auto add = [&](const AcGePoint3d &at, double radius) {
    discs.push_back(discOf(at, axis, radius));
    cuts.push_back(discs.back().get());
    return cuts.back() != nullptr;
  };
  if (innerRadius > 0.0 && !add(centre, innerRadius))
    return nullptr;
  for (const AcGePoint3d &at : holeCentres)
    if (!add(at, holeRadius))
      return nullptr;
  if (!cuts.empty() && velmora::subtractAll(*disc, cuts) != Acad::eOk)
    return nullptr;
  return disc;
}

std::unique_ptr<AcDbRegion> polygonOf(const std::vector<AcGePoint3d> &corners) {
  AcGePoint3dArray vertices;
  for (const AcGePoint3d &corner : corners) {
    if (!isPlace(corner))
      return nullptr;
    vertices.append(corner);
  }
  CurveList curves;
  // The closing flag joins the last corner to the first, so the corners are given without
  // repeating the first.
  curves.add(new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, Adesk::kTrue));
  return regionOf(curves);
}

bool extrudeAlong(AcDb3dSolid &target, const AcDbRegion &profile, const AcDbCurve &path,
                  double taper) {
  // A sweep may fold onto itself along a tight turn or come out open: built
  // aside, and kept only when it is a sound body.
  AcDb3dSolid swept;
  return swept.extrudeAlongPath(&profile, &path, taper) == Acad::eOk && swept.isSound() &&
         commit(target, swept);
}

bool extrudeAlongLine(AcDb3dSolid &target, const AcDbRegion &profile, const AcGePoint3d &from,
                      const AcGePoint3d &to) {
  // Carried straight, a checked face folds nowhere: the kernel's prism is
  // sound once made (one along the face's own plane has no volume and is
  // refused as it is made).
  const AcDbLine path(from, to);
  AcDb3dSolid swept;
  return swept.extrudeAlongPath(&profile, &path, 0.0) == Acad::eOk && commit(target, swept);
}

bool revolveFull(AcDb3dSolid &target, const AcDbRegion &profile, const AcGePoint3d &axisPoint,
                 const AcGeVector3d &axis) {
  AcDbRevolveOptions options;
  return target.createRevolvedSolid(const_cast<AcDbRegion *>(&profile), axisPoint, axis, 2.0 * kPi,
                                    0.0, options) == Acad::eOk;
}

bool revolveBy(AcDb3dSolid &target, const AcDbRegion &profile, const AcGePoint3d &axisPoint,
               const AcGeVector3d &axis, double angle) {
  AcDbRevolveOptions options;
  return target.createRevolvedSolid(const_cast<AcDbRegion *>(&profile), axisPoint, axis, angle,
                                    0.0, options) == Acad::eOk;
}

bool uniteInto(AcDb3dSolid &target, AcDb3dSolid &piece) {
  return target.booleanOper(AcDb::kBoolUnite, &piece) == Acad::eOk;
}

bool subtractFrom(AcDb3dSolid &target, AcDb3dSolid &piece) {
  return target.booleanOper(AcDb::kBoolSubtract, &piece) == Acad::eOk;
}

namespace {
// Pieces are made first and then given to the kernel together. One that cannot be made is skipped
// but remembered: of three cylinders with one refused, two are still joined or cut and the answer
// is false. An empty list also answers false, with the body untouched.
bool combineCylinders(AcDb3dSolid &body, bool unite, const std::vector<Cylinder> &cylinders) {
  std::vector<std::unique_ptr<AcDb3dSolid>> made;
  std::vector<AcDb3dSolid *> pieces;
  bool all = true;
  for (const Cylinder &c : cylinders) {
    auto piece = std::make_unique<AcDb3dSolid>();
    if (!SolidPrimitives::createCylinder(piece.get(), c.start, c.end, c.diameter)) {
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

// The extrusions call this last, so a sweep that failed earlier never reaches the target.
bool commit(AcDb3dSolid &target, const AcDb3dSolid &built) {
  return target.shareBodyOf(&built) == Acad::eOk;
}

} // namespace velmora::solidsteps
