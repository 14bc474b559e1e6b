/*
 * Carries curves between host entities and the kernel, in both directions. pathOf reads an
 * entity's spans and passes them on only when they all lie in the kernel's range. profileOf builds
 * on it, making edges of the spans and a face of the edges, while a region gives its own face
 * directly. entityOf goes the other way and makes a new entity, owned by the caller, from an edge.
 */
#include "platform/solid/detail/EntityCurves.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/HostCurveGeometry.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/CurveEdgeBuilder.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/RegionFaceBuilder.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace velmora {
namespace {

// Angle of a point about the centre, from the x axis the host gives a
// plane of that normal.
double ecsAngle(const gp_Pnt &centre, const gp_Dir &normal, const gp_Pnt &point) {
  // With y as normal cross x the angle counts counter-clockwise about the normal, from -pi to pi.
  // Reversing the normal therefore changes the angle of the same point.
  const AcGeVector3d x = toGe(normal).perpVector().normal();
  const AcGeVector3d y = toGe(normal).crossProduct(x);
  const gp_Vec w(centre, point);
  return std::atan2(w.Dot(toGp(y)), w.Dot(toGp(x)));
}

AcDbEntity *splineEntityOf(const BRepAdaptor_Curve &curve, double first, double last,
                           bool reversed) {
  Handle(Geom_Curve) geometry = curve.Curve().Curve();
  // An edge known only by its curve on a surface has no 3D curve to convert.
  if (geometry.IsNull())
    return nullptr;
  // The adaptor keeps the edge's placement apart from its curve; without this step the spline of a
  // moved body would come out where the body was before the move.
  geometry = Handle(Geom_Curve)::DownCast(geometry->Transformed(curve.Trsf()));
  Handle(Geom_BSplineCurve) spline =
      GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(geometry, first, last));
  // Done before anything is read, so that poles, weights and knots all turn round together.
  if (reversed)
    spline->Reverse();
  AcGePoint3dArray poles;
  AcGeDoubleArray knots;
  AcGeDoubleArray weights;
  for (int i = 1; i <= spline->NbPoles(); ++i) {
    poles.append(toGe(spline->Pole(i)));
    weights.append(spline->Weight(i));
  }
  // The host's flat list repeats each knot: 0 and 1 with multiplicity 4 each give eight entries.
  for (int i = 1; i <= spline->NbKnots(); ++i)
    for (int m = 0; m < spline->Multiplicity(i); ++m)
      knots.append(spline->Knot(i));
  const bool rational = spline->IsRational();
  if (!rational)
    weights.removeAll();
  return new AcDbSpline(spline->Degree(), rational, Adesk::kFalse, Adesk::kFalse, poles, knots,
                        weights);
}

// Every point of the piece within the kernel's range (a conic lies within
// its axes' lengths of its centre).
bool pieceInRange(const CurveSpan &piece) {
  // The conic's test below never looks at t0 and t1, so values that are not finite have to be
  // caught here.
  if (!std::isfinite(piece.t0) || !std::isfinite(piece.t1))
    return false;
  switch (piece.kind) {
  case CurveSpan::Kind::kLine:
    return inKernelRange(piece.startPoint()) && inKernelRange(piece.endPoint());
  case CurveSpan::Kind::kConic: {
    // No point of the conic is further from the origin of coordinates than its centre's distance
    // plus this reach: a centre 10 away with axes 3 and 2 stays within 15.
    const double reach = piece.u.length() + piece.v.length();
    return inKernelRange(reach) && inKernelRange(piece.origin) &&
           inKernelRange(piece.origin.asVector().length() + reach);
  }
  case CurveSpan::Kind::kNurbs:
    if (piece.nurbs == nullptr)
      return false;
    for (const AcGePoint3d &point : piece.nurbs->controlPoints())
      if (!inKernelRange(point))
        return false;
    return true;
  }
  return false;
}

} // namespace

// The outputs are written only once every span has passed, so a false return leaves them
// untouched. normal is set only when hasNormal is given and comes out true.
bool EntityCurves::pathOf(const AcDbEntity *entity, CurvePath &path, bool *hasNormal,
                          gp_Dir *normal) {
  HostCurveGeometry geometry;
  if (entity == nullptr || !hostCurveGeometry(entity, geometry) || geometry.path.isEmpty())
    return false;
  for (const CurveSpan &piece : geometry.path.pieces)
    if (!pieceInRange(piece))
      return false;
  path = geometry.path;
  if (hasNormal != nullptr) {
    // Other profiles report no normal, even where their curve happens to be flat.
    const bool planar = geometry.profile == SnapProfile::kArc ||
                        geometry.profile == SnapProfile::kCircle ||
                        geometry.profile == SnapProfile::kEllipse;
    gp_Dir direction;
    *hasNormal = planar && toDirection(geometry.normal, direction);
    if (*hasNormal && normal != nullptr)
      *normal = direction;
  }
  return true;
}

TopoDS_Face EntityCurves::profileOf(const AcDbEntity *entity) {
  if (entity == nullptr)
    return TopoDS_Face();
  if (const AcDbRegion *region = AcDbRegion::cast(entity)) {
    // Of a region with several faces only the first is used.
    TopExp_Explorer it(region->body().shape(), TopAbs_FACE);
    return it.More() ? TopoDS::Face(it.Current()) : TopoDS_Face();
  }
  CurvePath path;
  RegionPiece piece;
  if (!pathOf(entity, path, &piece.hasNormal, &piece.normal))
    return TopoDS_Face();
  if (!CurveEdgeBuilder::edgesOf(path, piece.edges))
    return TopoDS_Face();
  piece.start = toGp(path.pieces.front().startPoint());
  piece.end = toGp(path.pieces.back().endPoint());
  // A path not marked closed still counts as closed when its ends coincide, within the same limit
  // edgesOf uses to drop a zero-length line.
  piece.closed = path.closed || piece.start.Distance(piece.end) <= 1.0e-12;
  const std::vector<TopoDS_Face> faces = RegionFaceBuilder::build({piece});
  return faces.empty() ? TopoDS_Face() : faces.front();
}

AcDbEntity *EntityCurves::entityOf(const TopoDS_Edge &edge) {
  if (edge.IsNull() || BRep_Tool::Degenerated(edge))
    return nullptr;
  AcDbEntity *made = nullptr;
  // The call's result is not needed: made stays null unless an entity was created.
  kernelCall([&] {
    BRepAdaptor_Curve curve(edge);
    double first = curve.FirstParameter();
    double last = curve.LastParameter();
    // The adaptor ignores the edge's orientation, so each case has to turn a reversed edge round
    // itself.
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    switch (curve.GetType()) {
    case GeomAbs_Line: {
      gp_Pnt a = curve.Value(first);
      gp_Pnt b = curve.Value(last);
      if (reversed)
        std::swap(a, b);
      made = new AcDbLine(toGe(a), toGe(b));
      return true;
    }
    case GeomAbs_Circle: {
      const gp_Circ circle = curve.Circle();
      gp_Dir normal = circle.Axis().Direction();
      if (reversed)
        normal.Reverse(); // an arc always runs counter-clockwise about its normal
      // Both ends of a full turn are the same point and would give an arc two equal angles, so it
      // becomes a circle.
      if (last - first >= 2 * M_PI - 1.0e-12) {
        made = new AcDbCircle(toGe(circle.Location()), toGe(normal), circle.Radius());
        return true;
      }
      // The circle's parameter counts from its own x axis, which need not be the host's, so the
      // angles are taken from points. The ends swap along with the normal, which keeps the arc
      // starting where the edge starts.
      const gp_Pnt start = curve.Value(reversed ? last : first);
      const gp_Pnt end = curve.Value(reversed ? first : last);
      made = new AcDbArc(toGe(circle.Location()), toGe(normal), circle.Radius(),
                         ecsAngle(circle.Location(), normal, start),
                         ecsAngle(circle.Location(), normal, end));
      return true;
    }
    case GeomAbs_Ellipse: {
      const gp_Elips ellipse = curve.Ellipse();
      const double ratio = ellipse.MinorRadius() / ellipse.MajorRadius();
      gp_Dir normal = ellipse.Axis().Direction();
      const gp_Vec major = gp_Vec(ellipse.XAxis().Direction()) * ellipse.MajorRadius();
      // Angles of the ends seen from the major axis about the normal.
      auto angleAt = [&](double t) { return std::atan2(ratio * std::sin(t), std::cos(t)); };
      // The point at t is proportional to (cos t, ratio * sin t), so with ratio 0.5 the parameter
      // pi/4 is seen at atan(0.5), about 0.464.
      double a0 = angleAt(first);
      double a1 = angleAt(last);
      if (last - first >= 2 * M_PI - 1.0e-12) {
        a0 = 0.0;
        a1 = 2 * M_PI;
      }
      if (reversed) {
        // Running the other way: the same arc about the reversed normal,
        // whose angles are the negated ones.
        normal.Reverse();
        // Angles 0.2 and 1.0 become -1.0 and -0.2; s holds the new start until the old a0 has been
        // read.
        const double s = -a1;
        a1 = -a0;
        a0 = s;
      }
      made = new AcDbEllipse(toGe(ellipse.Location()), toGe(normal), toGe(major), ratio, a0, a1);
      return true;
    }
    default:
      made = splineEntityOf(curve, first, last, reversed);
      return made != nullptr;
    }
  });
  return made;
}

} // namespace velmora
