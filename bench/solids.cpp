// Building pipe-like bodies (a tube with two flanges) through the platform's
// solids against the same shapes built with the modelling kernel directly.
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include <benchmark/benchmark.h>

namespace {

constexpr double kLength = 100.0;
constexpr double kOuter = 10.0;
constexpr double kBore = 8.0;
constexpr double kFlange = 20.0;
constexpr double kFlangeThickness = 5.0;
constexpr int kBodies = 1000;

void fillCylinder(AcDb3dSolid &solid, double height, double radius, double centreZ) {
  solid.createFrustum(height, radius, radius, radius);
  if (centreZ != 0.0)
    solid.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, centreZ)));
}

void pipeThroughPlatform(benchmark::State &state) {
  for (auto _ : state) {
    AcDb3dSolid body, bore, first, second;
    fillCylinder(body, kLength, kOuter, 0.0);
    fillCylinder(bore, kLength + 2, kBore, 0.0);
    fillCylinder(first, kFlangeThickness, kFlange, -(kLength - kFlangeThickness) / 2);
    fillCylinder(second, kFlangeThickness, kFlange, (kLength - kFlangeThickness) / 2);
    body.booleanOper(AcDb::kBoolSubtract, &bore);
    body.booleanOper(AcDb::kBoolUnite, &first);
    body.booleanOper(AcDb::kBoolUnite, &second);
    // Ends measuring the boundary model's area, as the kernel's side does.
    double area = 0.0;
    benchmark::DoNotOptimize(body.getArea(area));
  }
}

TopoDS_Shape cylinder(double height, double radius, double centreZ) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, centreZ - height / 2), gp::DZ()), radius,
                                  height)
      .Shape();
}

void pipeThroughKernel(benchmark::State &state) {
  for (auto _ : state) {
    TopoDS_Shape body = cylinder(kLength, kOuter, 0.0);
    const TopoDS_Shape bore = cylinder(kLength + 2, kBore, 0.0);
    const TopoDS_Shape first =
        cylinder(kFlangeThickness, kFlange, -(kLength - kFlangeThickness) / 2);
    const TopoDS_Shape second =
        cylinder(kFlangeThickness, kFlange, (kLength - kFlangeThickness) / 2);
    body = BRepAlgoAPI_Cut(body, bore).Shape();
    body = BRepAlgoAPI_Fuse(body, first).Shape();
    body = BRepAlgoAPI_Fuse(body, second).Shape();
    GProp_GProps surface;
    BRepGProp::SurfaceProperties(body, surface);
    benchmark::DoNotOptimize(surface.Mass());
  }
}

} // namespace

BENCHMARK(pipeThroughPlatform)->Iterations(kBodies)->Unit(benchmark::kMillisecond);
BENCHMARK(pipeThroughKernel)->Iterations(kBodies)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
