// A revolved-profile user shape's body and graphics: the profile turned a
// full turn about the axis; a band from start to end; the profile with its
// mirror image and a centre line; the 3D centre line and its snaps.
#include "components/sanitary/UserShapeComponent.h"

#include "components/sanitary/FamilyEdits.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/AcDbRevolveOptions.h"
#include "toolkit/CentreLineLook.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

#include <cmath>
#include <memory>

using namespace velmora::usershape;
using velmora::EntityOutput;

namespace {

constexpr Adesk::Int64 kBandMarker = 1;
constexpr Adesk::Int64 kProfileMarker = 1;
constexpr Adesk::Int64 kMirrorMarker = 2;
constexpr Adesk::Int64 kOutlineCentreMarker = velmora::kMarkerCentreLine;

bool finite(const AcGePoint3d &p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
bool finite(const AcGeVector3d &v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
template <class T> bool allFinite(const AcArray<T> &list) {
  for (int i = 0; i < list.length(); ++i)
    if (!finite(list[i]))
      return false;
  return true;
}

AcGePoint3dArray asPoints(const AcArray<AcGePoint3d> &list) {
  AcGePoint3dArray points;
  for (int i = 0; i < list.length(); ++i)
    points.append(list[i]);
  return points;
}

AcDbEntity *openPolyline(const AcGePoint3dArray &points) {
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
}

void appendLines(EntityOutput &out, const AcGePoint3dArray &points) {
  for (int i = 0; i + 1 < points.length(); ++i)
    out.append(new AcDbLine(points[i], points[i + 1]));
}

} // namespace

bool UserShapeComponent::drawsItself() const {
  return userShapeType == kRevolvedProfile && finite(StartPointToDraw) && finite(direction) &&
         finite(normal) && allFinite(listConnectionPoint) && allFinite(listConnectionVector) &&
         allFinite(listProfilePoint) && allFinite(listReferencePoint);
}

bool UserShapeComponent::create3DSolid(AcDb3dSolid *solid, bool &flag) {
  flag = true;
  if (solid == nullptr || !drawsItself() || listProfilePoint.length() < 3)
    return true;
  const AcGePoint3d first = listProfilePoint.first(), last = listProfilePoint.last();
  AcGeVector3d axis = direction;
  // An open profile closes on the axis it is turned about.
  if (!first.isEqualTo(last, Create3DSolidFunction::m_tol))
    axis = (last - first).normal();
  if (axis.isZeroLength())
    return true;
  AcDb3dPolyline outline(AcDb::k3dSimplePoly, asPoints(listProfilePoint), true);
  AcArray<void *> curves, regions;
  curves.append(&outline);
  if (Create3DSolidFunction::createRegion(curves, regions) != Create3DSolidFunction::kRegionMade)
    return true;
  const std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion *>(regions[0]));
  AcDbRevolveOptions options;
  solid->createRevolvedSolid(region.get(), first, axis, 2 * velmora::kPi, 0.0, options);
  return true;
}

void UserShapeComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &,
                                            double width) {
  if (!drawsItself())
    return;
  Create3DSolidFunction::createfillPoly(out, kBandMarker, StartPointToDraw, pointOfSlot(1), normal,
                                        width);
}

void UserShapeComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &) {
  if (!drawsItself())
    return;
  const AcGePoint3dArray profile = asPoints(listProfilePoint);
  // The mirror plane holds the axis and stands square to the profile's
  // plane, found from the first profile point that leaves the axis; a
  // profile on the axis is its own mirror image.
  AcGeVector3d n;
  for (int i = 1; i < profile.length() && n.isZeroLength(); ++i) {
    const AcGeVector3d w = (profile[i] - profile[0]).normal();
    const AcGeVector3d u = direction.crossProduct(w).normal();
    n = u.crossProduct(direction).normal();
  }
  AcGePoint3dArray mirrored = profile;
  if (!n.isZeroLength()) {
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane(StartPointToDraw, n));
    for (int i = 0; i < mirrored.length(); ++i)
      mirrored[i].transformBy(mirror);
  }
  const AcGePoint3d S = StartPointToDraw, E = pointOfSlot(1);
  out.note(kProfileMarker);
  out.note(kMirrorMarker);
  out.note(kOutlineCentreMarker);
  out.pieceCollectAs(
      kProfileMarker,
      [&](AcGiWorldDraw &wd) {
        return wd.geometry().polyline(profile.length(), profile.asArrayPtr(), nullptr, -1);
      },
      [](EntityOutput &) {}, [&] { return openPolyline(profile); });
  if (out.done())
    return;
  out.pieceCollectAs(
      kMirrorMarker,
      [&](AcGiWorldDraw &wd) {
        return wd.geometry().polyline(mirrored.length(), mirrored.asArrayPtr(), nullptr, -1);
      },
      [&](EntityOutput &o) {
        appendLines(o, mirrored);
        appendLines(o, profile);
      },
      [&] { return openPolyline(mirrored); });
  if (out.done())
    return;
  if (AcGiWorldDraw *wd = out.worldDraw())
    velmora::setCentreLineTraits(*wd, getCentreLineLook());
  if (!turnCenterLine) {
    // The centre line is a sub-entity whether it shows or not.
    if (out.picking())
      out.pieceCollectAs(
          kOutlineCentreMarker, [](AcGiWorldDraw &) {}, [](EntityOutput &) {},
          [&] { return new AcDbLine(S, E); });
    return;
  }
  out.note(kOutlineCentreMarker);
  out.note(kOutlineCentreMarker);
  if (AcGiWorldDraw *wd = out.worldDraw())
    velmora::setCentreLineTraits(*wd, getCentreLineLook());
  out.pieceCollectAs(
      kOutlineCentreMarker,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d ends[2] = {S, E};
        return wd.geometry().polyline(2, ends, nullptr, -1);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(S, E);
        velmora::giveCentreLineLook(*line, getCentreLineLook(), true);
        o.append(line);
      },
      [&] { return new AcDbLine(S, E); });
}

bool UserShapeComponent::centreLine3DGeometry(EntityOutput &out) const {
  if (userShapeType != kRevolvedProfile)
    return false;
  if (!drawsItself())
    return true;
  AcGePoint3dArray ends;
  ends.append(StartPointToDraw);
  ends.append(pointOfSlot(1));
  velmora::centreLine3D(out, ends, getCentreLineLook(), velmora::CentreLine3DLinetype::Without);
  return true;
}

Acad::ErrorStatus
UserShapeComponent::getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                   const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                   AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                   const AcGeMatrix3d &insertionMat) {
  return velmora::sanitary::snapOnCentreLine(*this, mode, gsMarker, pickPoint, lastPoint, viewXform,
                                             snapPoints, geomIds, insertionMat);
}
