#include "platform/solid/detail/ShapeMeasure.h"

#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Circle.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// Fixed Gauss points integrate planes, quadrics, tori and swept conics
// bounded by conics exactly; free-form faces or boundaries (intersection
// curves of booleans) need the adaptive integration.
bool hasFreeForms(const TopoDS_Shape &shape) {
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge &edge = TopoDS::Edge(it.Current());
    if (BRep_Tool::Degenerated(edge))
      continue;
    switch (BRepAdaptor_Curve(edge).GetType()) {
    case GeomAbs_Line:
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
      break;
    default:
      return true;
    }
  }
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
    switch (BRepAdaptor_Surface(TopoDS::Face(it.Current()), Standard_False).GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
    case GeomAbs_SurfaceOfRevolution:
    case GeomAbs_SurfaceOfExtrusion:
      break;
    default:
      return true;
    }
  }
  return false;
}

// A circle turned about an axis through a range of angles: the tube of a
// bend. The kernel's box of such a face searches the surface in both of its
// parameters; each turned copy of the circle reaches r * sqrt(1 - (n.e)^2)
// either side of its centre along a direction e (n its normal), so the box
// is a search in the turn alone.
struct TurnedCircle {
  gp_Circ circle;
  gp_Ax1 axis;
  double first = 0.0, last = 0.0;

  // The least and the most the turned copies reach along `along`.
  std::pair<double, double> reach(const gp_Dir &along) const {
    const gp_Vec e(along);
    auto extreme = [&](double angle, double side) {
      const gp_Circ c = circle.Rotated(axis, angle);
      const double n = gp_Vec(c.Axis().Direction()).Dot(e);
      return gp_Vec(c.Location().XYZ()).Dot(e) +
             side * c.Radius() * std::sqrt(std::max(0.0, 1.0 - n * n));
    };
    return {-largest([&](double a) { return -extreme(a, -1.0); }),
            largest([&](double a) { return extreme(a, 1.0); })};
  }

  // The largest value of f over [first, last]: sampled finely enough that
  // each hump of a function of one turn shows, then each hump narrowed to
  // its top.
  template <class F> double largest(F f) const {
    constexpr int kSamples = 64;
    constexpr double kGolden = 0.6180339887498949;
    const double step = (last - first) / kSamples;
    std::array<double, kSamples + 1> values;
    for (int k = 0; k <= kSamples; ++k)
      values[k] = f(k == kSamples ? last : first + k * step);
    double best = std::max(values.front(), values.back());
    for (int k = 1; k < kSamples; ++k) {
      if (values[k] < values[k - 1] || values[k] < values[k + 1])
        continue;
      double a = first + (k - 1) * step, b = first + (k + 1) * step;
      double x1 = b - kGolden * (b - a), x2 = a + kGolden * (b - a);
      double f1 = f(x1), f2 = f(x2);
      for (int i = 0; i < 80 && b - a > 1e-15 * (1.0 + std::fabs(a)); ++i) {
        if (f1 < f2) {
          a = x1;
          x1 = x2;
          f1 = f2;
          x2 = a + kGolden * (b - a);
          f2 = f(x2);
        } else {
          b = x2;
          x2 = x1;
          f2 = f1;
          x1 = b - kGolden * (b - a);
          f1 = f(x1);
        }
      }
      best = std::max({best, values[k], f1, f2});
    }
    return best;
  }
};

// The face as a whole circle turned through its range of angles; false for
// anything else (a part of a circle, another curve or surface).
bool turnedCircleOf(const TopoDS_Face &face, TurnedCircle &out) {
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  if (surface.IsNull())
    return false;
  double u0, u1, v0, v1;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  if (!(u1 > u0) || !(v1 - v0 >= 2 * M_PI - 1e-12))
    return false;
  out.first = u0;
  out.last = u1;
  if (const auto torus = Handle(Geom_ToroidalSurface)::DownCast(surface)) {
    const gp_Ax3 &frame = torus->Position();
    const gp_Dir x = frame.XDirection();
    const gp_Pnt centre = frame.Location().Translated(gp_Vec(x) * torus->MajorRadius());
    out.circle = gp_Circ(gp_Ax2(centre, frame.Direction().Crossed(x), x), torus->MinorRadius());
    out.axis = frame.Axis();
    // A left-handed frame turns its u the other way about its axis.
    if (!frame.Direct())
      out.axis.Reverse();
    return true;
  }
  const auto turned = Handle(Geom_SurfaceOfRevolution)::DownCast(surface);
  if (turned.IsNull())
    return false;
  Handle(Geom_Curve) basis = turned->BasisCurve();
  while (const auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(basis))
    basis = trimmed->BasisCurve();
  const auto circle = Handle(Geom_Circle)::DownCast(basis);
  if (circle.IsNull())
    return false;
  out.circle = circle->Circ();
  out.axis = turned->Axis();
  return true;
}

} // namespace

GProp_GProps ShapeMeasure::volumeProperties(const TopoDS_Shape &shape) {
  GProp_GProps props;
  if (shape.IsNull())
    return props;
  kernelCall([&] {
    if (hasFreeForms(shape))
      BRepGProp::VolumeProperties(shape, props, 1.0e-10, Standard_True);
    else
      BRepGProp::VolumeProperties(shape, props, Standard_True);
    return true;
  });
  return props;
}

double ShapeMeasure::volume(const TopoDS_Shape &shape) { return volumeProperties(shape).Mass(); }

double ShapeMeasure::area(const TopoDS_Shape &shape) {
  GProp_GProps props;
  if (shape.IsNull())
    return 0.0;
  kernelCall([&] {
    BRepGProp::SurfaceProperties(shape, props);
    return true;
  });
  return props.Mass();
}

bool ShapeMeasure::hasSolidVolume(const TopoDS_Shape &shape) {
  if (shape.IsNull())
    return false;
  const double extent = size(shape);
  if (extent <= 0.0)
    return false;
  // Volumes far below the box's scale are numerical leftovers, not bodies.
  const double floor = 1.0e-12 * extent * extent * extent;
  for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next()) {
    GProp_GProps props;
    const bool ok = kernelCall([&] {
      BRepGProp::VolumeProperties(it.Current(), props);
      return true;
    });
    if (ok && std::fabs(props.Mass()) > floor)
      return true;
  }
  return false;
}

Bnd_Box ShapeMeasure::tightBox(const TopoDS_Shape &shape) {
  Bnd_Box box;
  if (shape.IsNull())
    return box;
  kernelCall([&] {
    // Face by face, as the kernel bounds a body, the tubes of bends worked
    // out in their turn alone; a shape with anything off its faces is left
    // to the kernel whole.
    const bool allOnFaces = TopExp_Explorer(shape, TopAbs_FACE).More() &&
                            !TopExp_Explorer(shape, TopAbs_EDGE, TopAbs_FACE).More() &&
                            !TopExp_Explorer(shape, TopAbs_VERTEX, TopAbs_EDGE).More();
    if (!allOnFaces) {
      BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
      return true;
    }
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
      const TopoDS_Face &face = TopoDS::Face(it.Current());
      TurnedCircle tube;
      if (!turnedCircleOf(face, tube)) {
        BRepBndLib::AddOptimal(face, box, Standard_False, Standard_False);
        continue;
      }
      const auto [x0, x1] = tube.reach(gp::DX());
      const auto [y0, y1] = tube.reach(gp::DY());
      const auto [z0, z1] = tube.reach(gp::DZ());
      box.Update(x0, y0, z0, x1, y1, z1);
    }
    return true;
  });
  return box;
}

double ShapeMeasure::size(const TopoDS_Shape &shape) {
  Bnd_Box box;
  if (shape.IsNull())
    return 0.0;
  kernelCall([&] {
    BRepBndLib::Add(shape, box, Standard_False);
    return true;
  });
  if (box.IsVoid())
    return 0.0;
  return std::sqrt(box.SquareExtent());
}

bool ShapeMeasure::staysInRange(const TopoDS_Shape &shape, const gp_Trsf &transform) {
  Bnd_Box box;
  if (shape.IsNull())
    return true;
  kernelCall([&] {
    BRepBndLib::Add(shape, box, Standard_False);
    return true;
  });
  if (box.IsVoid())
    return true;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  for (double x : {x0, x1})
    for (double y : {y0, y1})
      for (double z : {z0, z1})
        if (!inKernelRange(toGe(gp_Pnt(x, y, z).Transformed(transform))))
          return false;
  return true;
}

} // namespace velmora
