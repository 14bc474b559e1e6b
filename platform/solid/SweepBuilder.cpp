#include "platform/solid/detail/SweepBuilder.h"

#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <Law_Linear.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <cmath>

namespace velmora {
namespace {

bool faceNormal(const TopoDS_Face &face, gp_Dir &normal) {
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (plane.IsNull())
    return false;
  normal = plane->Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED)
    normal.Reverse();
  return true;
}

bool solidFromPipe(BRepOffsetAPI_MakePipeShell &pipe, TopoDS_Shape &out) {
  pipe.Build();
  if (!pipe.IsDone() || !pipe.MakeSolid())
    return false;
  out = pipe.Shape();
  return ShapeMeasure::hasSolidVolume(out);
}

} // namespace

double SweepBuilder::sweepTolerance(double size) { return std::max(1.0e-7, 1.0e-8 * size); }

bool SweepBuilder::prism(const TopoDS_Face &profile, const gp_Vec &travel, TopoDS_Shape &out) {
  if (profile.IsNull() || travel.Magnitude() <= 0.0)
    return false;
  return kernelCall([&] {
    BRepPrimAPI_MakePrism make(profile, travel, Standard_True);
    if (!make.IsDone())
      return false;
    out = make.Shape();
    return true;
  });
}

bool SweepBuilder::taperedPrism(const TopoDS_Face &profile, const gp_Vec &travel, double taper,
                                TopoDS_Shape &out) {
  if (taper == 0.0)
    return prism(profile, travel, out);
  if (profile.IsNull() || travel.Magnitude() <= 0.0 || std::fabs(taper) >= M_PI / 2)
    return false;
  return kernelCall([&] {
    const double inset = travel.Magnitude() * std::tan(taper);
    if (inset >= equivalentRadius(profile) * 2.0)
      return false;
    BRepOffsetAPI_MakeOffset offset(profile, GeomAbs_Intersection);
    offset.Perform(-inset);
    if (!offset.IsDone())
      return false;
    TopoDS_Wire far;
    for (TopExp_Explorer it(offset.Shape(), TopAbs_WIRE); it.More(); it.Next()) {
      if (!far.IsNull())
        return false; // the profile splits in two before the end
      far = TopoDS::Wire(it.Current());
    }
    if (far.IsNull())
      return false;
    gp_Trsf move;
    move.SetTranslation(travel);
    far = TopoDS::Wire(BRepBuilderAPI_Transform(far, move, Standard_True).Shape());
    BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True);
    loft.AddWire(BRepTools::OuterWire(profile));
    loft.AddWire(far);
    loft.Build();
    if (!loft.IsDone())
      return false;
    out = loft.Shape();
    return ShapeMeasure::hasSolidVolume(out);
  });
}

bool SweepBuilder::profileBesideAxis(const TopoDS_Face &profile, const gp_Ax1 &axis) {
  gp_Dir normal;
  if (profile.IsNull() || !faceNormal(profile, normal))
    return false;
  const gp_Vec across = gp_Vec(normal).Crossed(gp_Vec(axis.Direction()));
  if (across.Magnitude() < 1.0e-9)
    return false;
  const gp_Vec side = across.Normalized();
  const double tolerance = 1.0e-9 * std::max(1.0, ShapeMeasure::size(profile));
  bool below = false;
  bool above = false;
  const bool sampled = kernelCall([&] {
    for (TopExp_Explorer it(profile, TopAbs_EDGE); it.More(); it.Next()) {
      BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
      const int samples = 64;
      for (int i = 0; i <= samples; ++i) {
        const double t = curve.FirstParameter() +
                         (curve.LastParameter() - curve.FirstParameter()) * i / samples;
        const double offset = gp_Vec(axis.Location(), curve.Value(t)).Dot(side);
        if (!std::isfinite(offset))
          return false;
        below = below || offset < -tolerance;
        above = above || offset > tolerance;
      }
    }
    return true;
  });
  return sampled && !(below && above);
}

bool SweepBuilder::revolve(const TopoDS_Face &profile, const gp_Ax1 &axis, double angle,
                           TopoDS_Shape &out) {
  if (profile.IsNull() || !std::isfinite(angle) || angle == 0.0)
    return false;
  if (!profileBesideAxis(profile, axis))
    return false;
  return kernelCall([&] {
    const double turn = std::min(std::fabs(angle), 2 * M_PI);
    gp_Ax1 about = axis;
    if (angle < 0)
      about.Reverse();
    BRepPrimAPI_MakeRevol make(profile, about, turn, Standard_True);
    if (!make.IsDone())
      return false;
    out = make.Shape();
    // The volume of a plane profile turned beside the axis is its area by
    // the path of its centroid (Pappus), measured on the profile instead
    // of over the curved faces of the body.
    GProp_GProps surface;
    BRepGProp::SurfaceProperties(profile, surface);
    const double extent = ShapeMeasure::size(profile);
    const double reach = gp_Lin(about).Distance(surface.CentreOfMass());
    const double volume = std::fabs(surface.Mass()) * reach * turn;
    return !out.IsNull() && std::isfinite(volume) &&
           volume > 1.0e-12 * extent * extent * extent;
  });
}

bool SweepBuilder::pipe(const TopoDS_Face &profile, const TopoDS_Wire &spine, TopoDS_Shape &out) {
  if (profile.IsNull() || spine.IsNull())
    return false;
  return kernelCall([&] {
    const double tolerance = sweepTolerance(ShapeMeasure::size(spine));
    BRepOffsetAPI_MakePipeShell make(spine);
    make.SetMode(Standard_False);
    make.SetTransitionMode(BRepBuilderAPI_RightCorner);
    make.SetTolerance(tolerance, tolerance, 1.0e-6);
    make.Add(BRepTools::OuterWire(profile), Standard_False, Standard_False);
    return solidFromPipe(make, out);
  });
}

bool SweepBuilder::scaledPipe(const TopoDS_Face &profile, const TopoDS_Wire &spine, double endScale,
                              TopoDS_Shape &out) {
  if (profile.IsNull() || spine.IsNull() || !(endScale > 0.0))
    return false;
  return kernelCall([&] {
    const double tolerance = sweepTolerance(ShapeMeasure::size(spine));
    BRepOffsetAPI_MakePipeShell make(spine);
    make.SetMode(Standard_False);
    make.SetTransitionMode(BRepBuilderAPI_RightCorner);
    make.SetTolerance(tolerance, tolerance, 1.0e-6);
    double first = 0.0;
    double last = 0.0;
    int edges = 0;
    for (TopExp_Explorer it(spine, TopAbs_EDGE); it.More(); it.Next()) {
      BRep_Tool::Range(TopoDS::Edge(it.Current()), first, last);
      ++edges;
    }
    if (edges != 1)
      return false; // the law runs over one edge's parameter
    Handle(Law_Linear) law = new Law_Linear();
    law->Set(first, 1.0, last, endScale);
    make.SetLaw(BRepTools::OuterWire(profile), law, Standard_False, Standard_False);
    return solidFromPipe(make, out);
  });
}

double SweepBuilder::equivalentRadius(const TopoDS_Face &profile) {
  return std::sqrt(std::fabs(ShapeMeasure::area(profile)) / M_PI);
}

} // namespace velmora
