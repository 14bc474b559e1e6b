/*
 * Makes the basic solids about the origin with the kernel's primitive makers, run inside
 * kernelCall. Sizes are checked before the kernel is asked, and a refused size answers false with
 * out untouched. An elliptic frustum is a round one stretched in Y, and a wedge is a triangle
 * drawn along Y.
 */
#include "platform/solid/detail/PrimitiveBuilder.h"

#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <gp_GTrsf.hxx>

#include <cmath>

namespace velmora {
namespace {
// Sizes past the kernel's range would overflow its measures.
bool positive(double value) { return value > 0.0 && inKernelRange(value); }
} // namespace

bool PrimitiveBuilder::box(double x, double y, double z, TopoDS_Shape &out) {
  if (!positive(x) || !positive(y) || !positive(z))
    return false;
  return kernelCall([&] {
    BRepPrimAPI_MakeBox make(gp_Pnt(-x / 2, -y / 2, -z / 2), x, y, z);
    out = make.Shape();
    return true;
  });
}

bool PrimitiveBuilder::frustum(double height, double rx, double ry, double rTopX,
                               TopoDS_Shape &out) {
  // rTopX may be 0, a cone's tip, so it cannot go through positive like the other sizes.
  if (!positive(height) || !positive(rx) || !positive(ry) || !inKernelRange(rTopX) || rTopX < 0.0)
    return false;
  return kernelCall([&] {
    const gp_Ax2 base(gp_Pnt(0, 0, -height / 2), gp_Dir(0, 0, 1));
    TopoDS_Shape round;
    // The cone maker refuses equal radii, so these go to the cylinder maker. The tolerance follows
    // the size: with rx = 5, a top radius within 5e-12 counts as equal.
    if (std::fabs(rTopX - rx) <= 1.0e-12 * rx)
      round = BRepPrimAPI_MakeCylinder(base, rx, height).Shape();
    else
      round = BRepPrimAPI_MakeCone(base, rx, rTopX, height).Shape();
    // Leaving here keeps the true cylinder or cone surface; the general transform below would turn
    // it into splines.
    if (ry == rx) {
      out = round;
      return true;
    }
    gp_GTrsf stretch;
    // Scales Y alone: rx = 4 and ry = 2 give 0.5, so a top radius of 3 in X becomes 1.5 in Y.
    stretch.SetValue(2, 2, ry / rx);
    BRepBuilderAPI_GTransform make(round, stretch, Standard_True);
    if (!make.IsDone())
      return false;
    out = make.Shape();
    return true;
  });
}

bool PrimitiveBuilder::sphere(double radius, TopoDS_Shape &out) {
  if (!positive(radius))
    return false;
  return kernelCall([&] {
    out = BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 0), radius).Shape();
    return true;
  });
}

bool PrimitiveBuilder::torus(double majorRadius, double minorRadius, TopoDS_Shape &out) {
  // With equal radii the tube would meet itself at the axis, so only a torus with an open hole is
  // made.
  if (!positive(majorRadius) || !positive(minorRadius) || minorRadius >= majorRadius)
    return false;
  return kernelCall([&] {
    out = BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), majorRadius, minorRadius)
              .Shape();
    return true;
  });
}

bool PrimitiveBuilder::wedge(double x, double y, double z, TopoDS_Shape &out) {
  if (!positive(x) || !positive(y) || !positive(z))
    return false;
  return kernelCall([&] {
    // The side at the lowest y, its right angle at low x and low z: x = 4 and z = 6 give (-2, -3),
    // (2, -3) and (-2, 3) in XZ. The last flag closes the triangle.
    BRepBuilderAPI_MakePolygon side(gp_Pnt(-x / 2, -y / 2, -z / 2), gp_Pnt(x / 2, -y / 2, -z / 2),
                                    gp_Pnt(-x / 2, -y / 2, z / 2), Standard_True);
    BRepBuilderAPI_MakeFace face(side.Wire(), Standard_True);
    if (!face.IsDone())
      return false;
    // Drawn from -y/2 by the whole y, it ends at +y/2 and fills half of the box of the same sizes.
    out = BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, y, 0)).Shape();
    return true;
  });
}

} // namespace velmora
