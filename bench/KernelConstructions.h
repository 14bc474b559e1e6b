// The modelling kernel's own constructions the benches measure the
// module's bodies against, and the side-by-side run of a class's body
// against one of them: rings, turned profiles, cylinders and legs united
// and bored in one call each.
#pragma once

#include "SideBySide.h"
#include "support/KernelConstructions.h"

#include "data/PipingCompData.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace velmora::bench {

constexpr double kPi = 3.14159265358979323846;
// Bodies built each way in one round (fewer for bodies that take a union),
// and rounds.
constexpr int kBatch = 20;
constexpr int kUnitedBatch = 2;
constexpr int kRounds = 25;

inline void initialiseModule() {
  static const bool done = [] {
    static int app = 0;
    acrxEntryPoint(AcRx::kInitAppMsg, &app);
    return true;
  }();
  (void)done;
}

// Integrated to a relative error of 1e-10, so that faces bounded by the
// kernel's approximated intersection curves are measured as closely as
// analytic ones.
inline double volumeOf(const TopoDS_Shape &shape) { return velmora::test::kernelVolumeOf(shape); }

inline TopoDS_Face ring(const gp_Pnt &at, const gp_Dir &facing, double d, double b) {
  return velmora::test::kernelRing(at, facing, d, b);
}

inline AcArray<double> arrayOf(const std::vector<double> &values) {
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  return array;
}

// An end-type block of connection k: code, OAL and pipe engagement, the
// face and hub sizes of the part's own diameter.
inline void appendEnd(std::vector<double> &values, int k, int code, double oal, double engagement,
               double face, double hub) {
  const double marker = -3000.0 - 1000.0 * k;
  for (double v : {marker, double(code), 0.0, oal, 0.0, face, face, hub, hub, engagement, hub * 0.9,
                   hub * 0.9, marker})
    values.push_back(v);
}

inline void handOver(PipingCompData &data, const std::vector<double> &values, int type, int group) {
  data.setGeoData(arrayOf(values), 1);
  data.set_component_type(type);
  data.set_component_group(group);
  bool fallback = false;
  data.setProgramCode(data.getProgramCodeByCompTypeAndEndType(fallback));
  data.setStartPointToDraw(AcGePoint3d::kOrigin);
  data.setDirection(AcGeVector3d(1, 0, 0));
  data.setNormal(AcGeVector3d(0, 0, 1));
  data.setTurnLeft(-1);
  data.setEnhancement(true);
}

// The closed polygon of (x, r) points in the XY plane turned about x.
inline TopoDS_Shape turnedPolygon(const std::vector<std::pair<double, double>> &points) {
  return velmora::test::kernelTurnedPolygon(points);
}

inline TopoDS_Shape cylinderOf(const gp_Pnt &from, const gp_Dir &along, double d, double length) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(from, along), d / 2, length).Shape();
}

// A leg of a branch fitting: a cylinder between two of the class's points.
struct Leg {
  AcGePoint3d from, to;
  double d, bore;
};

inline TopoDS_Shape cylinderBetween(const AcGePoint3d &from, const AcGePoint3d &to, double d) {
  return velmora::test::kernelCylinder(gp_Pnt(from.x, from.y, from.z), gp_Pnt(to.x, to.y, to.z), d);
}

// The legs united in one run and their bores cut in another; the ends the
// legs share at the turn point need the fuzzy tolerance (the kernel cuts
// only part of the bores without it).
inline TopoDS_Shape kernelLegs(const std::vector<Leg> &legs) {
  TopTools_ListOfShape first, others, bores;
  double span = 0.0;
  for (const Leg &leg : legs)
    span = std::max(span, leg.from.distanceTo(leg.to) + leg.d);
  for (size_t i = 0; i < legs.size(); ++i) {
    (i == 0 ? first : others).Append(cylinderBetween(legs[i].from, legs[i].to, legs[i].d));
    bores.Append(cylinderBetween(legs[i].from, legs[i].to, legs[i].bore));
  }
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(first);
  fuse.SetTools(others);
  fuse.SetFuzzyValue(1e-7 * span);
  fuse.Build();
  TopTools_ListOfShape body;
  body.Append(fuse.Shape());
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(body);
  cut.SetTools(bores);
  cut.SetFuzzyValue(1e-7 * span);
  cut.Build();
  return cut.Shape();
}

// ---- the cheapest sound constructions of holed and stacked bodies -------

// The disc of diameter d at the point facing along the direction, less its
// bore b (none when 0) and round holes of diameter h at the centres: one
// face, its holes wires of its own.
inline TopoDS_Face holedDisc(const gp_Pnt &at, const gp_Dir &facing, double d, double b,
                             const std::vector<gp_Pnt> &centres, double h) {
  const gp_Ax2 frame(at, facing);
  BRepBuilderAPI_MakeFace face(
      gp_Pln(frame), BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, d / 2))));
  auto hole = [&](const gp_Pnt &centre, double diameter) {
    const TopoDS_Wire wire = BRepBuilderAPI_MakeWire(
        BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, facing), diameter / 2)));
    face.Add(TopoDS::Wire(wire.Reversed()));
  };
  if (b > 0)
    hole(at, b);
  for (const gp_Pnt &centre : centres)
    hole(centre, h);
  return face.Face();
}

// The centres of n holes on a circle of diameter c about the x axis at x,
// the first at its angle from z, turning about x.
inline std::vector<gp_Pnt> holeCentres(double x, double c, int n, double first) {
  std::vector<gp_Pnt> centres;
  for (int k = 0; k < n; ++k) {
    const double a = first + 2 * kPi * k / n;
    centres.emplace_back(x, -c / 2 * std::sin(a), c / 2 * std::cos(a));
  }
  return centres;
}

// A full-face gasket along x from the origin: one prism of its holed ring.
inline TopoDS_Shape cheapestGasket(double od, double thickness, double id, double first,
                                   double circle, double hole, int holes) {
  return BRepPrimAPI_MakePrism(
             holedDisc(gp::Origin(), gp::DX(), od, id, holeCentres(0, circle, holes, first), hole),
             gp_Vec(thickness, 0, 0))
      .Shape();
}

// Pieces that meet only face to face joined by one run of the kernel's
// union, glued (no faces that cross to look for).
inline TopoDS_Shape unitedOnce(const std::vector<TopoDS_Shape> &pieces) {
  TopTools_ListOfShape first, others;
  for (size_t i = 0; i < pieces.size(); ++i)
    (i == 0 ? first : others).Append(pieces[i]);
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(first);
  fuse.SetTools(others);
  fuse.SetGlue(BOPAlgo_GlueShift);
  fuse.Build();
  return fuse.Shape();
}

// A flange along x from its face at the origin: its raised face (a ring
// drawn out, a disc when unbored), its holed disc drawn out, and its hub
// turned (none when the disc is the whole length), joined in one union.
inline TopoDS_Shape cheapestFlange(double length, double thickness, double diameter,
                                   double hubLarge, double hubSmall, double faceDiameter,
                                   double faceLength, double bore, int holes, double holeDiameter,
                                   double boltCircle, double firstHole) {
  std::vector<TopoDS_Shape> pieces;
  const gp_Pnt faceAt(faceLength, 0, 0);
  pieces.push_back(BRepPrimAPI_MakePrism(holedDisc(gp::Origin(), gp::DX(), faceDiameter, bore, {}, 0),
                                         gp_Vec(faceLength, 0, 0))
                       .Shape());
  const double discEnd = thickness < length ? thickness : length;
  pieces.push_back(
      BRepPrimAPI_MakePrism(holedDisc(faceAt, gp::DX(), diameter, bore,
                                      holeCentres(faceLength, boltCircle, holes, firstHole),
                                      holeDiameter),
                            gp_Vec(discEnd - faceLength, 0, 0))
          .Shape());
  if (length > discEnd)
    pieces.push_back(turnedPolygon({{discEnd, bore / 2},
                                    {discEnd, hubLarge / 2},
                                    {length, hubSmall / 2},
                                    {length, bore / 2}}));
  return unitedOnce(pieces);
}

// A U-bolt's rod: its round at the top of one leg swept by the kernel's
// plain pipe down the leg, half round under the pipe and up the other leg.
inline TopoDS_Shape cheapestUbolt(double pipe, double d, double leg) {
  const double bend = pipe / 2 + d / 2;
  const gp_Pnt top(0, bend, leg), foot(0, bend, 0), under(0, 0, -bend), otherFoot(0, -bend, 0),
      otherTop(0, -bend, leg);
  BRepBuilderAPI_MakeWire path;
  path.Add(BRepBuilderAPI_MakeEdge(top, foot));
  path.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(foot, under, otherFoot).Value()));
  path.Add(BRepBuilderAPI_MakeEdge(otherFoot, otherTop));
  const TopoDS_Face round = BRepBuilderAPI_MakeFace(
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(top, -gp::DZ()), d / 2))));
  return BRepOffsetAPI_MakePipe(path.Wire(), round).Shape();
}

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

} // namespace velmora::bench
