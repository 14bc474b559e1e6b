// Each body built through its class against the modelling kernel's cheapest
// construction of the same shape (its wall profile turned about its axis,
// straight tangents drawn out), side by side and interleaved; the ratio of
// each is reported with its minimum and median, and the two volumes'
// relative difference.
#include "SideBySide.h"

#include "components/elbow/ElbowsComponent.h"
#include "components/inline/CapsComponent.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"
#include "toolkit/Create3DSolidFunction.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

constexpr double kPi = 3.14159265358979323846;
// Bodies built each way in one round (fewer for bodies that take a union),
// and rounds.
constexpr int kBatch = 20;
constexpr int kUnitedBatch = 2;
constexpr int kRounds = 25;

void initialiseModule() {
  static const bool done = [] {
    static int app = 0;
    acrxEntryPoint(AcRx::kInitAppMsg, &app);
    return true;
  }();
  (void)done;
}

double volumeOf(const TopoDS_Shape &shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

// ---- elbows: start at the origin along x, turning to +y about z --------

struct Elbow {
  int code;
  double d, wall, radius, angle, startStraight, endStraight;
};

ElbowsComponent elbowOf(const Elbow &e) {
  ElbowsComponent elbow;
  elbow.setStartPointToDraw(AcGePoint3d::kOrigin);
  elbow.setDirection(AcGeVector3d(1, 0, 0));
  elbow.setNormal(AcGeVector3d(0, 0, 1));
  elbow.setTurnLeft(-1);
  elbow.setProgramCode(e.code);
  elbow.setSubProgramCode(0);
  elbow.set_component_type(4);
  AcArray<double> values;
  for (double v : {e.d, e.d, e.radius, e.angle, e.startStraight, e.endStraight, 0.0, 0.0, 0.0})
    values.append(v);
  for (double v : {-2000.0, 0.0, 0.0, 0.0, -2000.0})
    values.append(v);
  for (double marker : {-3000.0, -4000.0}) {
    values.append(marker);
    values.append(marker);
  }
  for (double v : {-1000.0, e.wall, e.wall, -1000.0})
    values.append(v);
  elbow.setGeoData(values, 1);
  elbow.setEnhancement(true);
  return elbow;
}

TopoDS_Face ring(const gp_Pnt &at, const gp_Dir &facing, double d, double b) {
  const gp_Ax2 frame(at, facing);
  const TopoDS_Wire rim = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, d / 2)));
  const TopoDS_Wire hole = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, b / 2)));
  BRepBuilderAPI_MakeFace face(gp_Pln(frame), rim);
  face.Add(TopoDS::Wire(hole.Reversed()));
  return face.Face();
}

TopoDS_Shape kernelElbow(const Elbow &e) {
  const double b = e.d - 2 * e.wall, s = e.startStraight;
  const gp_Pnt arcStart(s, 0, 0);
  TopoDS_Shape body = BRepPrimAPI_MakeRevol(ring(arcStart, gp::DX(), e.d, b),
                                            gp_Ax1(gp_Pnt(s, e.radius, 0), gp::DZ()), e.angle)
                          .Shape();
  if (s > 0)
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(ring(arcStart, gp::DX(), e.d, b),
                                                        gp_Vec(-s, 0, 0)))
               .Shape();
  if (e.endStraight > 0) {
    const gp_Pnt arcEnd(s + e.radius * std::sin(e.angle), e.radius * (1 - std::cos(e.angle)), 0);
    const gp_Dir along(std::cos(e.angle), std::sin(e.angle), 0);
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(ring(arcEnd, along, e.d, b),
                                                        gp_Vec(along) * e.endStraight))
               .Shape();
  }
  return body;
}

// ---- caps: along x from the origin, the head a quarter of the hub high --

struct Cap {
  double length, hub, wall;
};

CapsComponent capOf(const Cap &c) {
  CapsComponent cap;
  AcArray<double> values;
  for (double v : {c.hub, c.hub, c.length, c.hub, 1.5})
    values.append(v);
  for (double v : {-3000.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, -3000.0})
    values.append(v);
  for (double v : {-1000.0, c.wall, c.wall, -1000.0})
    values.append(v);
  cap.setGeoData(values, 1);
  cap.set_component_type(1);
  cap.set_component_group(1);
  bool fallback = false;
  cap.setProgramCode(cap.getProgramCodeByCompTypeAndEndType(fallback));
  cap.setEnhancement(true);
  return cap;
}

TopoDS_Edge quarter(const gp_Pnt &base, double r, double h) {
  if (h <= r)
    return BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(base, -gp::DZ(), gp::DY()), r, h), 0.0,
                                   kPi / 2);
  return BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(base, gp::DZ(), gp::DX()), h, r), 0.0, kPi / 2);
}

TopoDS_Shape kernelCap(const Cap &c) {
  const double r = c.hub / 2, h = c.hub / 4, ri = r - c.wall, hi = h - c.wall;
  const gp_Pnt base(c.length - h, 0, 0);
  BRepBuilderAPI_MakeWire wire;
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, ri, 0), gp_Pnt(0, r, 0)));
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(0, r, 0), gp_Pnt(base.X(), r, 0)));
  wire.Add(quarter(base, r, h));
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(base.X() + h, 0, 0), gp_Pnt(base.X() + hi, 0, 0)));
  wire.Add(TopoDS::Edge(quarter(base, ri, hi).Reversed()));
  wire.Add(BRepBuilderAPI_MakeEdge(gp_Pnt(base.X(), ri, 0), gp_Pnt(0, ri, 0)));
  const TopoDS_Face profile = BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True);
  return BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp::Origin(), gp::DX()), 2 * kPi).Shape();
}

// ---- the side-by-side run ----------------------------------------------

// Builds through the class (its B-rep, as drawing and export need it)
// against the kernel's construction, a batch each way a round.
template <class Data>
void compare(benchmark::State &state, Data &data, const std::function<TopoDS_Shape()> &kernel,
             int batch = kBatch) {
  initialiseModule();
  double classVolume = 0.0;
  {
    AcDb3dSolid body;
    bool made = false;
    if (!data.create3DSolid(&body, made)) {
      state.SkipWithError("the class built no body");
      return;
    }
    classVolume = volumeOf(body.body().shape());
  }
  const double kernelVolume = volumeOf(kernel());
  velmora::bench::Ratio r;
  for (auto _ : state) {
    r = velmora::bench::sideBySide(
        kRounds,
        [&] {
          for (int i = 0; i < batch; ++i) {
            AcDb3dSolid body;
            bool made = false;
            data.create3DSolid(&body, made);
            benchmark::DoNotOptimize(body.body().shape().IsNull());
          }
        },
        [&] {
          for (int i = 0; i < batch; ++i)
            benchmark::DoNotOptimize(kernel().IsNull());
        });
  }
  velmora::bench::report(state, r);
  state.counters["volume_rel_diff"] = std::fabs(classVolume - kernelVolume) / kernelVolume;
}

void elbowBench(benchmark::State &state, Elbow e) {
  initialiseModule();
  ElbowsComponent elbow = elbowOf(e);
  const bool united = e.startStraight > 0 || e.endStraight > 0;
  compare(state, elbow, [e] { return kernelElbow(e); }, united ? kUnitedBatch : kBatch);
}

void capBench(benchmark::State &state, Cap c) {
  initialiseModule();
  CapsComponent cap = capOf(c);
  compare(state, cap, [c] { return kernelCap(c); });
}

// 6" schedule 40 elbows (long radius 1.5 D, short 1 D), a 2" bend with
// tangents, 4" and 24" caps.
BENCHMARK_CAPTURE(elbowBench, LongRadius90, Elbow{3, 168.3, 7.11, 228.6, kPi / 2, 0, 0});
BENCHMARK_CAPTURE(elbowBench, ShortRadius90, Elbow{3, 168.3, 7.11, 152.4, kPi / 2, 0, 0});
BENCHMARK_CAPTURE(elbowBench, LongRadius45, Elbow{3, 168.3, 7.11, 228.6, kPi / 4, 0, 0});
BENCHMARK_CAPTURE(elbowBench, ShortRadius45, Elbow{3, 168.3, 7.11, 152.4, kPi / 4, 0, 0});
BENCHMARK_CAPTURE(elbowBench, BentTubeWithTangents, Elbow{200, 60.3, 3.91, 180, kPi / 3, 40, 70});
BENCHMARK_CAPTURE(capBench, Cap4in, Cap{80.0, 114.3, 6.02});
BENCHMARK_CAPTURE(capBench, Cap24in, Cap{200.0, 610.0, 9.53});

} // namespace

BENCHMARK_MAIN();
