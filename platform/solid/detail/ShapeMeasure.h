// Measures of a B-rep: volume, area, tight box, overall size.
#pragma once

#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

namespace velmora {

class ShapeMeasure {
public:
  // Unit density; fixed Gauss points where they are exact, adaptive
  // integration on free-form faces.
  static GProp_GProps volumeProperties(const TopoDS_Shape &shape);
  static double volume(const TopoDS_Shape &shape);
  static double area(const TopoDS_Shape &shape);
  // True when the shape holds at least one solid of positive volume.
  static bool hasSolidVolume(const TopoDS_Shape &shape);
  // Tight box of the exact geometry (not of control polygons or meshes).
  static Bnd_Box tightBox(const TopoDS_Shape &shape);
  // Diagonal of the box; 0 for an empty shape.
  static double size(const TopoDS_Shape &shape);
  // True when the shape, moved so, stays within the kernel's range.
  static bool staysInRange(const TopoDS_Shape &shape, const gp_Trsf &transform);
};

} // namespace velmora
