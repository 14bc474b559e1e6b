// A flanged pipe body built through the toolkit (cylinders from
// Create3DSolidFunction, joined with the solids' booleans) against the same
// shapes built with the modelling kernel directly, in one run. Each body
// ends with its area, so both sides end holding a boundary model.
//
// The plain pipe is all coaxial; the drilled pipe adds four bolt holes to
// each flange, so that its booleans work on the boundary models.
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double kLength = 100.0;
constexpr double kOuter = 10.0;
constexpr double kBore = 8.0;
constexpr double kFlange = 20.0;
constexpr double kFlangeThickness = 5.0;
constexpr double kHoleCircle = 15.0;
constexpr double kHole = 1.5;
constexpr int kHoles = 4;
constexpr int kBodies = 300;

// The hole positions of a flange, from the flange face at z along +z.
AcGePoint3d holeAt(int k, double z) {
  const double a = 2 * M_PI * (k + 0.5) / kHoles;
  return AcGePoint3d(kHoleCircle * std::cos(a), kHoleCircle * std::sin(a), z);
}

// The flange faces: the bottom of each flange.
constexpr double flangeBase(int flange) {
  return flange == 0 ? -kLength / 2 : kLength / 2 - kFlangeThickness;
}

void joinCylinder(AcDb3dSolid &body, AcDb::BoolOperType operation, const AcGePoint3d &from,
                  const AcGePoint3d &to, double radius) {
  AcDb3dSolid piece;
  Create3DSolidFunction::createCylinder(&piece, from, to, 2 * radius);
  body.booleanOper(operation, &piece);
}

void pipeThroughToolkit(benchmark::State &state) {
  const bool drilled = state.range(0) != 0;
  for (auto _ : state) {
    AcDb3dSolid body;
    Create3DSolidFunction::createCylinder(&body, AcGePoint3d(0, 0, -kLength / 2),
                                          AcGePoint3d(0, 0, kLength / 2), 2 * kOuter);
    joinCylinder(body, AcDb::kBoolSubtract, AcGePoint3d(0, 0, -kLength / 2 - 1),
                 AcGePoint3d(0, 0, kLength / 2 + 1), kBore);
    for (int flange = 0; flange < 2; ++flange) {
      const double z = flangeBase(flange);
      joinCylinder(body, AcDb::kBoolUnite, AcGePoint3d(0, 0, z),
                   AcGePoint3d(0, 0, z + kFlangeThickness), kFlange);
    }
    if (drilled)
      for (int flange = 0; flange < 2; ++flange)
        for (int k = 0; k < kHoles; ++k) {
          const double z = flangeBase(flange);
          joinCylinder(body, AcDb::kBoolSubtract, holeAt(k, z - 1),
                       holeAt(k, z + kFlangeThickness + 1), kHole);
        }
    double area = 0.0;
    benchmark::DoNotOptimize(body.getArea(area));
  }
}

TopoDS_Shape cylinder(const AcGePoint3d &base, double height, double radius) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(base.x, base.y, base.z), gp::DZ()), radius, height)
      .Shape();
}

void pipeThroughKernel(benchmark::State &state) {
  const bool drilled = state.range(0) != 0;
  for (auto _ : state) {
    TopoDS_Shape body = cylinder(AcGePoint3d(0, 0, -kLength / 2), kLength, kOuter);
    body = BRepAlgoAPI_Cut(body, cylinder(AcGePoint3d(0, 0, -kLength / 2 - 1), kLength + 2, kBore))
               .Shape();
    for (int flange = 0; flange < 2; ++flange)
      body = BRepAlgoAPI_Fuse(
                 body, cylinder(AcGePoint3d(0, 0, flangeBase(flange)), kFlangeThickness, kFlange))
                 .Shape();
    if (drilled)
      for (int flange = 0; flange < 2; ++flange)
        for (int k = 0; k < kHoles; ++k)
          body = BRepAlgoAPI_Cut(
                     body, cylinder(holeAt(k, flangeBase(flange) - 1), kFlangeThickness + 2, kHole))
                     .Shape();
    GProp_GProps surface;
    BRepGProp::SurfaceProperties(body, surface);
    benchmark::DoNotOptimize(surface.Mass());
  }
}

} // namespace

BENCHMARK(pipeThroughToolkit)
    ->ArgName("drilled")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kBodies)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pipeThroughKernel)
    ->ArgName("drilled")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kBodies)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
