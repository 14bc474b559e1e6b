/*
 * Builds boxes, prisms, frustums and spheres directly at their place and gives them to a solid, as
 * a kernel shape or, for frustums and circular prisms, as a RevolutionBody. Each function asserts
 * write access first and sets the body last, after the checks and the building in a local, so an
 * error return comes before the body is set.
 */
#include "platform/solid/PlacedPrimitives.h"

#include "platform/solid/SolidFaultInjection.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/RevolutionBody.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <utility>

namespace velmora {
namespace {

// NaN fails the comparison, so it is refused together with zero and negative sizes.
bool isSize(double value) { return value > 0.0 && inKernelRange(value); }

// The frame's axes made unit; false for a frame no rigid move carries the
// world's onto (within the tolerance transformBy allows).
bool unitAxes(const SolidFrame &frame, gp_Dir &x, gp_Dir &z) {
  if (!inKernelRange(frame.origin) || !toDirection(frame.xAxis, x) ||
      !toDirection(frame.zAxis, z))
    return false;
  // Both directions are unit by now, so the dot is the cosine between them: an X axis of (1, 0,
  // 1e-6) against a Z of (0, 0, 1) gives about 1e-6 and is refused.
  return std::fabs(x.Dot(z)) <= 1.0e-9;
}

} // namespace

Acad::ErrorStatus createBoxOn(AcDb3dSolid &solid, const SolidFrame &frame, double xLen,
                              double yLen, double zLen) {
  solid.assertWriteEnabled();
  gp_Dir x, z;
  if (!isSize(xLen) || !isSize(yLen) || !isSize(zLen) || !unitAxes(frame, x, z))
    return Acad::eInvalidInput;
  const gp_Dir y = z.Crossed(x);
  // The box maker starts from a corner, so go back half of each length: 4, 2 and 6 on the world's
  // frame put the corner at (-2, -1, -3).
  const gp_Pnt corner = toGp(frame.origin)
                            .Translated(gp_Vec(x) * (-xLen / 2) + gp_Vec(y) * (-yLen / 2) +
                                        gp_Vec(z) * (-zLen / 2));
  TopoDS_Shape box;
  if (!kernelCall([&] {
        box = BRepPrimAPI_MakeBox(gp_Ax2(corner, z, x), xLen, yLen, zLen).Shape();
        return !box.IsNull();
      }))
    return Acad::eGeneralModelingFailure;
  solid.body().setShape(box);
  return Acad::eOk;
}

Acad::ErrorStatus createPrismOf(AcDb3dSolid &solid, const AcDbRegion &region,
                                const AcGeVector3d &travel) {
  solid.assertWriteEnabled();
  // An explorer over a null shape finds nothing, so a region without a shape is refused below like
  // one without faces.
  TopExp_Explorer faces(region.body().shape(), TopAbs_FACE);
  if (!faces.More() || !std::isfinite(travel.x) || !std::isfinite(travel.y) ||
      !std::isfinite(travel.z) || !inKernelRange(travel.length()))
    return Acad::eInvalidInput;
  const TopoDS_Face profile = TopoDS::Face(faces.Current());
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(profile));
  const gp_Vec along = toGp(travel);
  // Dotted with the plane's unit normal, the travel must rise by more than a millionth of its own
  // length: for a face in the XY plane (1, 0, 0.001) passes and (1, 0, 1e-7) does not. The
  // comparisons are negated so that NaN is refused as well.
  if (plane.IsNull() || !(along.Magnitude() > 0.0) ||
      !(std::fabs(along.Dot(gp_Vec(plane->Axis().Direction()))) > 1.0e-6 * along.Magnitude()))
    return Acad::eInvalidInput;
  if (SolidFaultInjection::shouldFail(SolidFaultInjection::kSweep))
    return Acad::eGeneralModelingFailure;
  RevolutionBody round;
  // False is no failure here: the profile then goes on to the kernel's general prism.
  if (RevolutionBody::circlePrism(profile, along, round)) {
    solid.body().setRevolution(round);
    return Acad::eOk;
  }
  TopoDS_Shape prism;
  if (!kernelCall([&] {
        // The false flag means no copy: the prism shares the region's geometry, which must
        // therefore not be edited in place afterwards.
        BRepPrimAPI_MakePrism make(profile, along, Standard_False);
        if (!make.IsDone())
          return false;
        prism = make.Shape();
        return !prism.IsNull();
      }))
    return Acad::eGeneralModelingFailure;
  solid.body().setShape(prism);
  return Acad::eOk;
}

Acad::ErrorStatus createFrustumOn(AcDb3dSolid &solid, const SolidFrame &frame, double height,
                                  double radius, double topRadius) {
  solid.assertWriteEnabled();
  if (SolidFaultInjection::shouldFail(SolidFaultInjection::kFrustum))
    return Acad::eGeneralModelingFailure;
  gp_Dir x, z;
  RevolutionBody round;
  // topRadius is held only to the range here, because 0 is a cone's tip; a refusal by
  // RevolutionBody::frustum also comes back as eInvalidInput.
  if (!isSize(height) || !isSize(radius) || !inKernelRange(topRadius) || !unitAxes(frame, x, z) ||
      !RevolutionBody::frustum(height, radius, topRadius, gp_Ax3(toGp(frame.origin), z, x), round))
    return Acad::eInvalidInput;
  solid.body().setRevolution(std::move(round));
  return Acad::eOk;
}

Acad::ErrorStatus createSphereAt(AcDb3dSolid &solid, const AcGePoint3d &centre, double radius) {
  solid.assertWriteEnabled();
  if (!isSize(radius))
    return Acad::eInvalidInput;
  // The far side of the ball must be in range too, not just its centre: x = -8 with radius 3 is
  // tested as 11.
  for (double c : {centre.x, centre.y, centre.z})
    if (!inKernelRange(std::fabs(c) + radius))
      return Acad::eInvalidInput;
  TopoDS_Shape ball;
  if (!kernelCall([&] {
        ball = BRepPrimAPI_MakeSphere(toGp(centre), radius).Shape();
        return !ball.IsNull();
      }))
    return Acad::eGeneralModelingFailure;
  // Its ball is itself, for later moves to check their range by.
  solid.body().setShape(ball, {toGp(centre), radius});
  return Acad::eOk;
}

} // namespace velmora
