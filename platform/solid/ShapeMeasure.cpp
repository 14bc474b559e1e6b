#include "platform/solid/detail/ShapeMeasure.h"

#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <cmath>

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
    BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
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
