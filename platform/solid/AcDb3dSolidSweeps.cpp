// The solid's fills from profiles: extrusions, sweeps, revolutions, lofts.
#include "platform/solid/AcDb3dSolid.h"

#include "platform/db/entities/AcDbCurve.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidFaultInjection.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/CurveEdgeBuilder.h"
#include "platform/solid/detail/EntityCurves.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/LoftBuilder.h"
#include "platform/solid/detail/RevolutionBody.h"
#include "platform/solid/detail/ShapeMeasure.h"
#include "platform/solid/detail/SweepBuilder.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Quaternion.hxx>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using velmora::CurvePath;
using velmora::CurveSpan;

bool planeOf(const TopoDS_Face &face, gp_Pnt &origin, gp_Dir &normal) {
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (plane.IsNull())
    return false;
  origin = plane->Location();
  normal = plane->Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED)
    normal.Reverse();
  return true;
}

bool spineOf(const CurvePath &path, TopoDS_Wire &spine) {
  std::vector<TopoDS_Edge> edges;
  if (!velmora::CurveEdgeBuilder::edgesOf(path, edges))
    return false;
  double size = 0.0;
  for (const CurveSpan &piece : path.pieces)
    size = std::max(size, piece.startPoint().distanceTo(piece.endPoint()));
  return velmora::CurveEdgeBuilder::wireOf(edges, std::max(1.0e-6, 1.0e-9 * size), spine);
}

// Consecutive straight spans along one line carried as one: the body is the
// same, and a path of many collinear vertices costs the kernel one edge
// instead of one face and one joint a vertex. Each span joined keeps its end
// within the tolerance of the run's line, so the run never drifts.
void joinStraightRuns(CurvePath &path) {
  if (path.pieces.size() < 2)
    return;
  AcGePoint3d low = path.pieces.front().startPoint();
  AcGePoint3d high = low;
  for (const CurveSpan &piece : path.pieces)
    piece.addExtents(low, high);
  const double tolerance = 1.0e-9 * std::max(1.0, low.distanceTo(high));
  std::vector<CurveSpan> joined;
  joined.reserve(path.pieces.size());
  AcGeVector3d along;
  bool inRun = false;
  for (const CurveSpan &piece : path.pieces) {
    const bool straight = piece.kind == CurveSpan::Kind::kLine;
    if (straight && inRun) {
      const AcGePoint3d start = joined.back().startPoint();
      const AcGeVector3d reach = piece.endPoint() - start;
      const double ahead = reach.dotProduct(along);
      // A span of no length joins too; one that turns back does not.
      if (ahead >= (joined.back().endPoint() - start).dotProduct(along) - tolerance &&
          reach.crossProduct(along).length() <= tolerance) {
        joined.back() = CurveSpan::segment(start, piece.endPoint());
        continue;
      }
    }
    joined.push_back(piece);
    const AcGeVector3d chord = piece.endPoint() - piece.startPoint();
    inRun = straight && chord.length() > tolerance;
    if (inRun)
      along = chord.normal();
  }
  path.pieces = std::move(joined);
}

bool isCircularPiece(const CurveSpan &piece) {
  return piece.kind == CurveSpan::Kind::kConic && piece.isCircular();
}

// True when the profile's plane holds the axis, so that turning it about
// the axis is the sweep along the circle.
bool planeHoldsAxis(const TopoDS_Face &profile, const gp_Ax1 &axis) {
  gp_Pnt origin;
  gp_Dir normal;
  if (!planeOf(profile, origin, normal))
    return false;
  const double size = std::max(1.0, velmora::ShapeMeasure::size(profile));
  return std::fabs(normal.Dot(axis.Direction())) <= 1.0e-9 &&
         std::fabs(gp_Vec(origin, axis.Location()).Dot(gp_Vec(normal))) <= 1.0e-9 * size;
}

// False when a taper over that length closes the profile up (judged by the
// radius of the circle of the profile's area: exact for round profiles).
// No taper closes nothing, and the area is not worth its integration then.
bool taperLeavesAProfile(const TopoDS_Face &profile, double length, double taper) {
  if (taper == 0.0)
    return true;
  return velmora::SweepBuilder::equivalentRadius(profile) - length * std::tan(taper) > 0.0;
}

// A planar profile carried straight along a line that leaves its plane is
// the kernel's prism, of the profile's area times the height: nothing to
// measure (a line all but in the plane still is).
bool straightOffItsPlane(const TopoDS_Face &profile, const CurvePath &path) {
  gp_Pnt origin;
  gp_Dir normal;
  if (path.pieces.size() != 1 || path.pieces.front().kind != CurveSpan::Kind::kLine ||
      !planeOf(profile, origin, normal))
    return false;
  const gp_Vec travel(velmora::toGp(path.pieces.front().startPoint()),
                      velmora::toGp(path.pieces.front().endPoint()));
  return std::fabs(travel.Dot(gp_Vec(normal))) > 1.0e-6 * travel.Magnitude();
}

// The path run the other way: its pieces in reverse order, each reversed.
// False for a piece other than a line or a conic.
bool reversed(const CurvePath &path, CurvePath &back) {
  back = path;
  back.pieces.clear();
  for (auto it = path.pieces.rbegin(); it != path.pieces.rend(); ++it) {
    if (it->kind == CurveSpan::Kind::kLine)
      back.pieces.push_back(CurveSpan::segment(it->endPoint(), it->startPoint()));
    else if (it->kind == CurveSpan::Kind::kConic)
      back.pieces.push_back(CurveSpan::conic(it->origin, it->u, -it->v, -it->t1, -it->t0));
    else
      return false;
  }
  return true;
}

// A closed path whose start is a corner leaves it two ways: the sweep
// carries the profile from the first piece, so a profile standing square to
// the last piece there has the path run the other way round (the same body).
void startSquareToTheProfile(const TopoDS_Face &profile, CurvePath &path) {
  gp_Pnt origin;
  gp_Dir normal;
  if (path.pieces.size() < 2 || !planeOf(profile, origin, normal))
    return;
  const CurveSpan &first = path.pieces.front(), &last = path.pieces.back();
  const double size = std::max(1.0, first.startPoint().distanceTo(first.endPoint()));
  if (!path.closed && last.endPoint().distanceTo(first.startPoint()) > 1.0e-9 * size)
    return;
  gp_Dir in, out;
  if (!velmora::toDirection(first.derivAt(first.t0), in) ||
      !velmora::toDirection(last.derivAt(last.t1), out))
    return;
  auto square = [&](const gp_Dir &tangent) {
    return gp_Vec(normal).Crossed(gp_Vec(tangent)).Magnitude() <= 1.0e-9;
  };
  CurvePath back;
  if (!square(in) && square(out) && reversed(path, back))
    path = std::move(back);
}

// Sets measured when the body was held to the volume it must have (and
// leaves it as it was otherwise).
Acad::ErrorStatus buildSweep(const TopoDS_Face &profile, const CurvePath &path, double taper,
                             bool sound, TopoDS_Shape &out, bool &measured) {
  if (!std::isfinite(taper) || std::fabs(taper) >= M_PI / 2)
    return Acad::eInvalidInput;
  const bool single = path.pieces.size() == 1;
  const CurveSpan *piece = single ? &path.pieces.front() : nullptr;
  if (single && piece->kind == CurveSpan::Kind::kLine) {
    const gp_Vec travel(velmora::toGp(piece->startPoint()), velmora::toGp(piece->endPoint()));
    if (travel.Magnitude() <= 0.0 || !taperLeavesAProfile(profile, travel.Magnitude(), taper))
      return Acad::eInvalidInput;
    return velmora::SweepBuilder::taperedPrism(profile, travel, taper, out)
               ? Acad::eOk
               : Acad::eGeneralModelingFailure;
  }
  if (single && isCircularPiece(*piece)) {
    const gp_Ax1 axis(velmora::toGp(piece->origin), gp_Dir(velmora::toGp(piece->conicNormal())));
    const double sweep = piece->isFullConic() ? 2 * M_PI : piece->sweep();
    if (taper == 0.0 && planeHoldsAxis(profile, axis) &&
        velmora::SweepBuilder::profileBesideAxis(profile, axis))
      return velmora::SweepBuilder::revolve(profile, axis, sweep, out)
                 ? Acad::eOk
                 : Acad::eGeneralModelingFailure;
    if (taper != 0.0) {
      const double length = piece->radius() * sweep;
      const double radius = velmora::SweepBuilder::equivalentRadius(profile);
      const double endRadius = radius - length * std::tan(taper);
      if (!(radius > 0.0) || endRadius <= 0.0)
        return Acad::eInvalidInput; // the profile closes up before the end
      TopoDS_Wire spine;
      if (!spineOf(path, spine))
        return Acad::eInvalidInput;
      // A sound sweep needs no measure, and the scaled pipe has measured
      // any other body it makes.
      if (!velmora::SweepBuilder::scaledPipe(profile, spine, endRadius / radius, out, !sound))
        return Acad::eGeneralModelingFailure;
      measured = true;
      return Acad::eOk;
    }
  }
  if (taper != 0.0)
    return Acad::eInvalidInput; // tapers follow lines and arcs only
  CurvePath carried = path;
  startSquareToTheProfile(profile, carried);
  TopoDS_Wire spine;
  if (!spineOf(carried, spine))
    return Acad::eInvalidInput;
  // A body measured anyway is held to the volume it must have where that
  // is known.
  double expected = 0.0;
  if (!sound && !velmora::SweepBuilder::sweptVolume(profile, carried, expected))
    expected = 0.0;
  if (!velmora::SweepBuilder::pipe(profile, spine, out, !sound, expected))
    return Acad::eGeneralModelingFailure;
  if (expected > 0.0)
    measured = true;
  return Acad::eOk;
}

// Builds the body of a profile carried along a path; eInvalidInput for what
// the path cannot carry, eGeneralModelingFailure when the kernel fails
// (also by throwing, as it may on geometry far out).
// Sets measured as buildSweep does.
Acad::ErrorStatus sweepAlong(const TopoDS_Face &profile, const CurvePath &path, double taper,
                             bool sound, TopoDS_Shape &out, bool &measured) {
  Acad::ErrorStatus status = Acad::eGeneralModelingFailure;
  velmora::kernelCall([&] {
    status = buildSweep(profile, path, taper, sound, out, measured);
    return true;
  });
  return status;
}

// The builder that has already found the body's volume (a turned profile,
// by its area and centroid) says so, and the body is not measured again.
Acad::ErrorStatus fill(AcDb3dSolid &solid, Acad::ErrorStatus status, const TopoDS_Shape &shape,
                       bool measured = false) {
  if (status != Acad::eOk)
    return status;
  if (!measured && !velmora::ShapeMeasure::hasSolidVolume(shape))
    return Acad::eGeneralModelingFailure;
  solid.body().setShape(shape);
  return Acad::eOk;
}

// A disc carried along its normal is held as a body of revolution.
bool fillRound(AcDb3dSolid &solid, const TopoDS_Face &profile, const gp_Vec &travel) {
  velmora::RevolutionBody round;
  if (!velmora::RevolutionBody::circlePrism(profile, travel, round))
    return false;
  solid.body().setRevolution(round);
  return true;
}

bool sweepFaultDue() {
  return velmora::SolidFaultInjection::shouldFail(velmora::SolidFaultInjection::kSweep);
}

// The section of a loft: the outer wire of a region or of a closed curve.
bool sectionOf(const AcDbEntity *entity, TopoDS_Shape &section) {
  const TopoDS_Face face = velmora::EntityCurves::profileOf(entity);
  if (face.IsNull())
    return false;
  section = BRepTools::OuterWire(face);
  return !section.IsNull();
}

} // namespace

Acad::ErrorStatus AcDb3dSolid::extrude(const AcDbRegion *region, double height, double taperAngle) {
  const TopoDS_Face profile = velmora::EntityCurves::profileOf(region);
  gp_Pnt origin;
  gp_Dir normal;
  if (profile.IsNull() || !velmora::inKernelRange(height) || height == 0.0 ||
      !std::isfinite(taperAngle) || std::fabs(taperAngle) >= M_PI / 2 ||
      !planeOf(profile, origin, normal) ||
      !taperLeavesAProfile(profile, std::fabs(height), taperAngle))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  if (sweepFaultDue())
    return Acad::eGeneralModelingFailure;
  if (taperAngle == 0.0 && fillRound(*this, profile, gp_Vec(normal) * height))
    return Acad::eOk;
  TopoDS_Shape shape;
  const bool ok =
      velmora::SweepBuilder::taperedPrism(profile, gp_Vec(normal) * height, taperAngle, shape);
  return fill(*this, ok ? Acad::eOk : Acad::eGeneralModelingFailure, shape);
}

Acad::ErrorStatus AcDb3dSolid::extrudeAlongPath(const AcDbRegion *region, const AcDbCurve *path,
                                                double taperAngle) {
  const TopoDS_Face profile = velmora::EntityCurves::profileOf(region);
  velmora::CurvePath curve;
  if (profile.IsNull() || !velmora::EntityCurves::pathOf(path, curve) || curve.isEmpty())
    return Acad::eInvalidInput;
  joinStraightRuns(curve);
  assertWriteEnabled();
  if (sweepFaultDue())
    return Acad::eGeneralModelingFailure;
  if (taperAngle == 0.0 && curve.pieces.size() == 1 &&
      curve.pieces.front().kind == CurveSpan::Kind::kLine &&
      fillRound(*this, profile,
                gp_Vec(velmora::toGp(curve.pieces.front().startPoint()),
                       velmora::toGp(curve.pieces.front().endPoint()))))
    return Acad::eOk;
  // A profile that shrinks along the path folds nowhere that it would not
  // at its full size.
  const bool sound = taperAngle >= 0.0 && (straightOffItsPlane(profile, curve) ||
                                           velmora::SweepBuilder::foldsNowhere(profile, curve));
  TopoDS_Shape shape;
  bool measured = sound;
  const Acad::ErrorStatus status = sweepAlong(profile, curve, taperAngle, sound, shape, measured);
  return fill(*this, status, shape, measured);
}

Acad::ErrorStatus AcDb3dSolid::revolve(const AcDbRegion *region, const AcGePoint3d &axisPoint,
                                       const AcGeVector3d &axisDir, double angleOfRevolution) {
  AcDbRevolveOptions options;
  return createRevolvedSolid(const_cast<AcDbRegion *>(region), axisPoint, axisDir,
                             angleOfRevolution, 0.0, options);
}

Acad::ErrorStatus AcDb3dSolid::createRevolvedSolid(AcDbEntity *revolveEntity,
                                                   const AcGePoint3d &axisPoint,
                                                   const AcGeVector3d &axisDir, double revAngle,
                                                   double startAngle,
                                                   AcDbRevolveOptions &revolveOptions) {
  TopoDS_Face profile = velmora::EntityCurves::profileOf(revolveEntity);
  gp_Dir direction;
  if (profile.IsNull() || !velmora::inKernelRange(axisPoint) ||
      !velmora::toDirection(axisDir, direction) || !std::isfinite(revAngle) || revAngle == 0.0 ||
      !std::isfinite(startAngle))
    return Acad::eInvalidInput;
  const gp_Ax1 axis(velmora::toGp(axisPoint), direction);
  if (startAngle != 0.0) {
    const bool turned = velmora::kernelCall([&] {
      gp_Trsf turn;
      turn.SetRotation(axis, startAngle);
      profile = TopoDS::Face(BRepBuilderAPI_Transform(profile, turn, Standard_True).Shape());
      return !profile.IsNull();
    });
    if (!turned)
      return Acad::eGeneralModelingFailure;
  }
  if (!velmora::SweepBuilder::profileBesideAxis(profile, axis))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  if (sweepFaultDue())
    return Acad::eGeneralModelingFailure;
  velmora::RevolutionBody round;
  if (std::fabs(revAngle) >= 2 * M_PI - 1.0e-9 && planeHoldsAxis(profile, axis) &&
      velmora::RevolutionBody::revolvedFace(profile, axis, round)) {
    body().setRevolution(round);
    return Acad::eOk;
  }
  TopoDS_Shape shape;
  const bool ok = velmora::SweepBuilder::revolve(profile, axis, revAngle, shape);
  return fill(*this, ok ? Acad::eOk : Acad::eGeneralModelingFailure, shape, true);
}

Acad::ErrorStatus AcDb3dSolid::createSweptSolid(AcDbEntity *sweepEntity, AcDbEntity *pathEntity,
                                                AcDbSweepOptions &sweepOptions) {
  TopoDS_Face profile = velmora::EntityCurves::profileOf(sweepEntity);
  velmora::CurvePath curve;
  if (profile.IsNull() || !velmora::EntityCurves::pathOf(pathEntity, curve) || curve.isEmpty())
    return Acad::eInvalidInput;
  joinStraightRuns(curve);
  if (sweepOptions.align() == AcDbSweepOptions::kAlignSweepEntityToPath) {
    // Base point to the path's start, profile normal along the start
    // tangent.
    gp_Pnt origin;
    gp_Dir normal;
    gp_Dir tangent;
    const CurveSpan &first = curve.pieces.front();
    if (!planeOf(profile, origin, normal) ||
        !velmora::toDirection(first.derivAt(first.t0), tangent))
      return Acad::eInvalidInput;
    gp_Pnt base;
    if (sweepOptions.hasBasePoint()) {
      if (!velmora::inKernelRange(sweepOptions.basePoint()))
        return Acad::eInvalidInput;
      base = velmora::toGp(sweepOptions.basePoint());
    } else {
      GProp_GProps props;
      BRepGProp::SurfaceProperties(profile, props);
      base = props.CentreOfMass();
    }
    const bool moved = velmora::kernelCall([&] {
      gp_Trsf turn;
      turn.SetRotation(gp_Quaternion(gp_Vec(normal), gp_Vec(tangent)));
      gp_Trsf shift;
      shift.SetTranslation(gp_Vec(base.Transformed(turn), velmora::toGp(first.startPoint())));
      profile =
          TopoDS::Face(BRepBuilderAPI_Transform(profile, shift * turn, Standard_True).Shape());
      return !profile.IsNull();
    });
    if (!moved)
      return Acad::eGeneralModelingFailure;
  }
  assertWriteEnabled();
  if (sweepFaultDue())
    return Acad::eGeneralModelingFailure;
  const bool sound = velmora::SweepBuilder::foldsNowhere(profile, curve);
  TopoDS_Shape shape;
  bool measured = sound;
  const Acad::ErrorStatus status = sweepAlong(profile, curve, 0.0, sound, shape, measured);
  return fill(*this, status, shape, measured);
}

Acad::ErrorStatus AcDb3dSolid::createLoftedSolid(AcArray<AcDbEntity *> &crossSectionCurves,
                                                 AcArray<AcDbEntity *> &guideCurves,
                                                 AcDbEntity *pathCurve,
                                                 AcDbLoftOptions &loftOptions) {
  if (crossSectionCurves.length() < 2)
    return Acad::eInvalidInput;
  std::vector<TopoDS_Shape> sections;
  for (int i = 0; i < crossSectionCurves.length(); ++i) {
    TopoDS_Shape section;
    if (!sectionOf(crossSectionCurves[i], section))
      return Acad::eInvalidInput;
    sections.push_back(section);
  }
  velmora::CurvePath curve;
  const bool hasPath = pathCurve != nullptr;
  if (hasPath && (!velmora::EntityCurves::pathOf(pathCurve, curve) || curve.isEmpty()))
    return Acad::eInvalidInput;
  const bool straight =
      !hasPath || (curve.pieces.size() == 1 && curve.pieces.front().kind == CurveSpan::Kind::kLine);
  assertWriteEnabled();
  if (sweepFaultDue())
    return Acad::eGeneralModelingFailure;
  TopoDS_Shape shape;
  bool ok = false;
  if (straight) {
    ok = velmora::LoftBuilder::throughSections(sections, loftOptions.ruled(), shape);
  } else {
    TopoDS_Wire spine;
    if (!spineOf(curve, spine))
      return Acad::eInvalidInput;
    std::vector<TopoDS_Wire> wires;
    for (const TopoDS_Shape &section : sections)
      wires.push_back(TopoDS::Wire(section));
    ok = velmora::LoftBuilder::alongSpine(wires, spine, shape);
  }
  return fill(*this, ok ? Acad::eOk : Acad::eGeneralModelingFailure, shape);
}
