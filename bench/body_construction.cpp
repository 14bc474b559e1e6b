// Each body built through its class against the modelling kernel's cheapest
// construction of the same shape (its wall profile turned about its axis,
// straight tangents drawn out), side by side and interleaved; the ratio of
// each is reported with its minimum and median, and the two volumes'
// relative difference.
#include "KernelConstructions.h"
#include "support/KernelFlangeConstructions.h"
#include "support/KernelFittingConstructions.h"
#include "support/KernelSupportConstructions.h"

#include "components/branch/TeesComponent.h"
#include "components/branch/YShapeComponent.h"
#include "components/elbow/ElbowsComponent.h"
#include "components/flange/FLangesComponent.h"
#include "components/flange/GasketBoltComponent.h"
#include "components/flange/SpecBLDRingComponent.h"
#include "components/inline/CapsComponent.h"
#include "components/inline/CouplingsComponent.h"
#include "components/inline/PipeComponent.h"
#include "components/inline/ReducerComponent.h"
#include "components/inline/UnionsComponent.h"
#include "components/valve/ValveGateComponent.h"
#include "components/sanitary/SanitaryComponent.h"
#include "components/sanitary/UserShapeComponent.h"
#include "data/ComponentKinds.h"
#include "data/GeoDataBlocks.h"
#include "supports/SupportItemData.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"
#include "toolkit/Create3DSolidFunction.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <BRep_Builder.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Law_Linear.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace velmora::bench;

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

TopoDS_Shape kernelElbow(const Elbow &e) {
  return velmora::test::kernelTurnedElbow(
      {e.d, e.wall, e.radius, e.angle, e.startStraight, e.endStraight});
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

// The quarter ellipse from the rim (r along y) to the apex (h along x) as
// its exact rational quadratic: turned from the kernel's own ellipse, a
// head flatter than a half circle does not read back whole from STEP.
TopoDS_Edge quarter(const gp_Pnt &base, double r, double h) {
  TColgp_Array1OfPnt poles(1, 3);
  poles(1) = gp_Pnt(base.X(), r, 0);
  poles(2) = gp_Pnt(base.X() + h, r, 0);
  poles(3) = gp_Pnt(base.X() + h, 0, 0);
  TColStd_Array1OfReal weights(1, 3);
  weights(1) = weights(3) = 1.0;
  weights(2) = std::sqrt(0.5);
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0.0;
  knots(2) = 1.0;
  TColStd_Array1OfInteger multiplicities(1, 2);
  multiplicities(1) = multiplicities(2) = 3;
  return BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, weights, knots, multiplicities, 2));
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

// ---- in-line bodies along x from the origin ----------------------------

// A bored pipe: its wall ring drawn out along x.
struct Pipe {
  double d, wall, length;
};

PipeComponent pipeOf(const Pipe &c, int code, double bendRadius = 0, double bendAngle = 0) {
  PipeComponent pipe;
  std::vector<double> values = {c.d, c.d, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0, -1000.0, c.wall, c.wall,
                                -1000.0};
  for (double v : {-2000.0, c.length, 0.0, 0.0, bendRadius, bendAngle, -2000.0})
    values.push_back(v);
  appendEnd(values, 0, 1, 0.0, 0.0, c.d, c.d);
  appendEnd(values, 1, 1, 0.0, 0.0, c.d, c.d);
  handOver(pipe, values, 3, 9);
  pipe.setProgramCode(code);
  if (code == 208)
    pipe.setTubingType(PipeComponent::kBentTube);
  return pipe;
}

TopoDS_Shape kernelPipe(const Pipe &c) {
  return BRepPrimAPI_MakePrism(ring(gp::Origin(), gp::DX(), c.d, c.d - 2 * c.wall),
                               gp_Vec(c.length, 0, 0))
      .Shape();
}

// A concentric reducer: tangents of both sizes either side of the cone,
// bored by the two walls.
struct Reducer {
  double D, d, length, largeTangent, smallTangent, wallD, walld;
};

ReducerComponent reducerOf(const Reducer &c, int type) {
  ReducerComponent reducer;
  std::vector<double> values = {c.D, c.d, c.length, 0.0, c.smallTangent, c.largeTangent, 0.0,
                                -2000.0, 0.0, 0.0, -2000.0, -1000.0, c.wallD, c.walld, -1000.0};
  appendEnd(values, 0, 55, 0.0, 0.0, 0.0, 0.0);
  appendEnd(values, 1, 55, 0.0, 0.0, 0.0, 0.0);
  handOver(reducer, values, type, 10);
  return reducer;
}

TopoDS_Shape kernelConcentricReducer(const Reducer &c) {
  const double R = c.D / 2, r = c.d / 2, a = c.largeTangent, b = c.length - c.smallTangent;
  return turnedPolygon({{0, R - c.wallD},
                        {0, R},
                        {a, R},
                        {b, r},
                        {c.length, r},
                        {c.length, r - c.walld},
                        {b, r - c.walld},
                        {a, R - c.wallD}});
}

// The eccentric reducer's cone is a ruled loft between its end circles
// (the class's own ends), bored by the loft of its inner circles: a body
// that needs the cut.
TopoDS_Shape kernelEccentricReducer(ReducerComponent &reducer, const Reducer &c) {
  const AcGePoint3d a = reducer.getEndTypeConnectionPoint(0);
  const AcGePoint3d b = reducer.getEndTypeConnectionPoint(1);
  (void)a;
  auto loft = [&](double D, double d) {
    BRepOffsetAPI_ThruSections make(Standard_True, Standard_True);
    make.AddWire(BRepBuilderAPI_MakeWire(
                     BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp::Origin(), gp::DX()), D / 2)))
                     .Wire());
    make.AddWire(BRepBuilderAPI_MakeWire(
                     BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(b.x, b.y, b.z), gp::DX()), d / 2)))
                     .Wire());
    make.Build();
    return make.Shape();
  };
  return BRepAlgoAPI_Cut(loft(c.D, c.d), loft(c.D - 2 * c.wallD, c.d - 2 * c.walld)).Shape();
}

// A socket-weld coupling: its hub over its length, the sockets of the
// pipe's size and the bore between them, one turn of its wall profile.
struct Coupling {
  double d, hub, length, wall, engagement;
};

CouplingsComponent couplingOf(const Coupling &c) {
  CouplingsComponent coupling;
  std::vector<double> values = {c.d, c.d, c.length, c.hub, 1.0, -1000.0, c.wall, c.wall, -1000.0,
                                -2000.0, 1.0, 2.0, 0.5, -2000.0};
  appendEnd(values, 0, 14, c.engagement * 2, c.engagement, c.hub, c.hub);
  appendEnd(values, 1, 14, c.engagement * 2, c.engagement, c.hub, c.hub);
  handOver(coupling, values, 30, 2);
  return coupling;
}

// The coupling from the class's own hub ends.
TopoDS_Shape kernelCoupling(CouplingsComponent &coupling, const Coupling &c) {
  const double from = coupling.getStartPointToDraw().x - coupling.getActualLengthOfEndType(0);
  const double to = from + c.length, R = c.hub / 2, r = c.d / 2, b = c.d / 2 - c.wall;
  return turnedPolygon({{from, r},
                        {from, R},
                        {to, R},
                        {to, r},
                        {to - c.engagement, r},
                        {to - c.engagement, b},
                        {from + c.engagement, b},
                        {from + c.engagement, r}});
}

// A union: its nut between its ends, bored for the pipe.
struct Union {
  double d, length, nut;
};

UnionsComponent unionOf(const Union &c) {
  UnionsComponent unit;
  std::vector<double> values = {c.d, c.d, c.length, c.nut, 2.0};
  handOver(unit, values, 60, 15);
  return unit;
}

TopoDS_Shape kernelUnion(const Union &c) {
  return BRepPrimAPI_MakePrism(ring(gp::Origin(), gp::DX(), c.nut, c.d), gp_Vec(c.length, 0, 0))
      .Shape();
}

// A mitred elbow: its wall ring swept along the mitred centre line of the
// class, its round's and its bore's sweeps closed as one solid.
TopoDS_Shape kernelMitredElbow(const Elbow &e, int segments) {
  return velmora::test::kernelMitredElbow({e.d, e.wall, e.radius, e.angle}, segments);
}

// ---- branch bodies ------------------------------------------------------

// A straight tee along x from the origin, its branch to +y from the run's
// middle, bored by both walls; butt-weld ends.
struct Tee {
  double d, branch, run, reach, wall, branchWall;
};

TeesComponent teeOf(const Tee &c) {
  TeesComponent tee;
  std::vector<double> values = {c.d, c.branch, c.run / 2, c.run / 2, c.reach, 1.0};
  for (int k = 0; k < 3; ++k)
    appendEnd(values, k, 1, 0.0, 0.0, k == 2 ? c.branch : c.d, k == 2 ? c.branch : c.d);
  for (double v : {-1000.0, c.wall, c.branchWall, -1000.0})
    values.push_back(v);
  handOver(tee, values, 9, 14);
  return tee;
}

// The run and the branch united, both bores cut in one go.
TopoDS_Shape kernelTee(const Tee &c) {
  const gp_Pnt turn(c.run / 2, 0, 0);
  const TopoDS_Shape outer = BRepAlgoAPI_Fuse(cylinderOf(gp::Origin(), gp::DX(), c.d, c.run),
                                              cylinderOf(turn, gp::DY(), c.branch, c.reach))
                                 .Shape();
  TopTools_ListOfShape arguments, tools;
  arguments.Append(outer);
  tools.Append(cylinderOf(gp::Origin(), gp::DX(), c.d - 2 * c.wall, c.run));
  tools.Append(cylinderOf(turn, gp::DY(), c.branch - 2 * c.branchWall, c.reach));
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(arguments);
  cut.SetTools(tools);
  cut.Build();
  return cut.Shape();
}

// A wye of one size: three legs from its turn point, bored by its wall.
struct Wye {
  double d, wall, run, branch, reach;
};

YShapeComponent wyeOf(const Wye &c) {
  YShapeComponent wye;
  handOver(wye, {c.d, c.d, c.run, c.branch, c.reach, 1.0, -1000.0, c.wall, c.wall, -1000.0}, 21,
           18);
  return wye;
}

// ---- flanges -----------------------------------------------------------

// An enhanced 4" flange along x from the origin: its disc, hub, raised face
// and bore, and eight bolt holes through the disc; of the kind its
// component type names, orifice taps at the middle of the disc.
struct Flange {
  double pipe, length, thickness, diameter, hubLarge, hubSmall, faceDiameter, faceLength,
      holeDiameter, boltCircle, holes, bore;
  int type = 23;
  int taps = 0;
  double tapDiameter = 0.0;
};

constexpr double kFlangeWall = 6.02;
constexpr double kFlangeEngagement = 12.7;

FLangesComponent flangeOf(const Flange &c) {
  FLangesComponent flange;
  std::vector<double> values = {c.pipe, c.pipe - 12.7, c.length, c.thickness, c.diameter,
                                c.hubLarge, c.hubSmall, kFlangeEngagement, 6.35, 0.0, 20.0};
  for (double v : {-1000.0, kFlangeWall, 5.0, c.faceDiameter, c.faceLength, c.holeDiameter,
                   c.boltCircle, c.holes, c.tapDiameter, 0.0, double(c.taps), c.bore, 2.54,
                   -1000.0})
    values.push_back(v);
  handOver(flange, values, c.type, 5);
  flange.setSystemMeasure(1);
  return flange;
}

// The kernel's flange of the case (the socket is the reduced size): its
// holes from the class's own start angle, its taps along the class's own
// directions.
TopoDS_Shape kernelFlange(const Flange &c, const FLangesComponent &flange) {
  const velmora::test::KernelFlange k{
      c.type,         c.length,     c.thickness,    c.diameter,    c.hubLarge,   c.hubSmall,
      c.faceDiameter, c.faceLength, c.pipe,         c.pipe - 12.7, c.bore,       kFlangeEngagement,
      kFlangeWall,    int(c.holes), c.holeDiameter, c.boltCircle,  c.tapDiameter};
  return velmora::test::kernelFlange(velmora::test::withHolesAndTapsOf(k, flange, c.taps));
}

// A reducing elbow: the round of its large end swept along the bend and
// scaled down to the small end, less its bore swept and scaled alike.
TopoDS_Shape kernelReducingElbow(const Elbow &e, double small) {
  return velmora::test::kernelReducingElbow({e.d, e.wall, e.radius, e.angle}, small);
}

// ---- sanitary fittings and user shapes -----------------------------------

// A revolved user shape along x from the origin: its profile's (x, r)
// corners in the XY plane, from the axis back to it.
UserShapeComponent userShapeOf(const std::vector<std::pair<double, double>> &profile) {
  UserShapeComponent shape;
  shape.setUserShapeType(velmora::usershape::kRevolvedProfile);
  AcArray<AcGePoint3d> points;
  for (const auto &p : profile)
    points.append(AcGePoint3d(p.first, p.second, 0));
  shape.setListProfilePoint(points);
  shape.setStartPointToDraw(AcGePoint3d::kOrigin);
  shape.setDirection(AcGeVector3d(1, 0, 0));
  shape.setNormal(AcGeVector3d(0, 0, 1));
  return shape;
}

// A half-turn U-bend along x from the origin, turning to +y: its run, its
// straights and, when it has one, its branch from the bend's far side; both
// bored by their walls when enhanced.
struct UBend {
  double d, branch, radius, startStraight, endStraight, branchReach, wall, branchWall;
  bool branched;
  bool enhanced = true;
};

SanitaryComponent uBendOf(const UBend &c) {
  SanitaryComponent bend;
  handOver(bend,
           {c.d, c.branch, c.radius, kPi, c.startStraight, c.endStraight, 1.0, c.branchReach, 3.0,
            -1000.0, c.wall, c.branchWall, -1000.0},
           78, 11);
  bend.setUBendHasBranch(c.branched);
  bend.setEnhancement(c.enhanced);
  return bend;
}

// The run's wall ring (its disc when plain) carried once along its centre
// line, or its solids united less their bores when branched.
TopoDS_Shape kernelUBend(SanitaryComponent &bend, const UBend &c) {
  const double wall = c.enhanced ? c.wall : 0.0;
  return velmora::test::kernelUBend(
      velmora::test::kernelUBendOf(bend, c.d, c.radius, kPi, wall, c.branch, c.branchWall));
}

// ---- pipe support parts -------------------------------------------------

// A support's part built as the support builds it: up along z from the
// origin, its normal along x, in the draw mode.
struct SupportPartBody {
  SupportItemData part;
  int drawMode = 3;
  bool create3DSolid(AcDb3dSolid *solid, bool &made) {
    made = part.DrawSupportSolid(solid, drawMode, 1, AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 1),
                                 AcGeVector3d(1, 0, 0));
    return made;
  }
};

SupportPartBody supportPartOf(int type, const std::vector<double> &values) {
  SupportPartBody body;
  body.part.partType = type;
  for (double v : values)
    body.part.values.append(v);
  return body;
}

// A 4" class 150 full-face gasket: its ring over its thickness, its eight
// bolt holes from the class's start angle.
struct Gasket {
  double od, thickness, id, first, circle, hole;
  int holes;
};

GasketBoltComponent gasketOf(const Gasket &c) {
  GasketBoltComponent gasket;
  handOver(gasket,
           {114.3, 114.3, c.od, c.thickness, 0.0, 1.0, c.id, -2000.0, double(c.holes), c.first,
            c.circle, c.hole, -2000.0},
           55, 6);
  gasket.setSystemMeasure(1);
  return gasket;
}

// A 4" spectacle blind along x from the origin, its second disc on the
// side vector, open or closed.
struct Spectacle {
  double od, disc, thickness, centres;
  bool open;
};

SpecBLDRingComponent spectacleOf(const Spectacle &c) {
  SpecBLDRingComponent item;
  handOver(item,
           {c.od, c.od, c.disc, c.thickness, c.centres, 9.0, -2000.0, c.open ? 1.0 : 0.0, -2000.0},
           58, 12);
  return item;
}

// ---- the side-by-side run ----------------------------------------------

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

void pipeBench(benchmark::State &state, Pipe c) {
  initialiseModule();
  PipeComponent pipe = pipeOf(c, 1);
  compare(state, pipe, [c] { return kernelPipe(c); });
}

void bentTubeBench(benchmark::State &state, Elbow e) {
  initialiseModule();
  PipeComponent tube = pipeOf({e.d, e.wall, 0.0}, 208, e.radius, e.angle);
  compare(state, tube, [e] { return kernelElbow(e); });
}

void mitredElbowBench(benchmark::State &state, Elbow e) {
  initialiseModule();
  ElbowsComponent elbow = elbowOf(e);
  elbow.setSubProgramCode(120);
  elbow.set_component_type(120);
  AcArray<double> values;
  elbow.getGeoData(values);
  values[8] = 4; // segments
  elbow.setGeoData(values, 1);
  compare(state, elbow, [e] { return kernelMitredElbow(e, 4); }, kUnitedBatch);
}

void concentricReducerBench(benchmark::State &state, Reducer c) {
  initialiseModule();
  ReducerComponent reducer = reducerOf(c, 15);
  compare(state, reducer, [c] { return kernelConcentricReducer(c); });
}

void eccentricReducerBench(benchmark::State &state, Reducer c) {
  initialiseModule();
  ReducerComponent reducer = reducerOf(c, 16);
  compare(state, reducer, [&reducer, c] { return kernelEccentricReducer(reducer, c); },
          kUnitedBatch);
}

void couplingBench(benchmark::State &state, Coupling c) {
  initialiseModule();
  CouplingsComponent coupling = couplingOf(c);
  compare(state, coupling, [&coupling, c] { return kernelCoupling(coupling, c); });
}

void unionBench(benchmark::State &state, Union c) {
  initialiseModule();
  UnionsComponent unit = unionOf(c);
  compare(state, unit, [c] { return kernelUnion(c); });
}

void teeBench(benchmark::State &state, Tee c) {
  initialiseModule();
  TeesComponent tee = teeOf(c);
  compare(state, tee, [c] { return kernelTee(c); }, kUnitedBatch);
}

void flangeBench(benchmark::State &state, Flange c) {
  initialiseModule();
  FLangesComponent flange = flangeOf(c);
  compare(state, flange, [&flange, c] { return kernelFlange(c, flange); }, kUnitedBatch);
}

// The flange against its raised face, holed disc and hub each one prism or
// turn, joined in one union: its holes from the class's own start angle.
void cheapestFlangeBench(benchmark::State &state, Flange c) {
  initialiseModule();
  FLangesComponent flange = flangeOf(c);
  const double first = flange.boltHoleStartAngle(int(c.holes));
  compare(
      state, flange,
      [c, first] {
        return cheapestFlange(c.length, c.thickness, c.diameter, c.hubLarge, c.hubSmall,
                              c.faceDiameter, c.faceLength, c.bore, int(c.holes), c.holeDiameter,
                              c.boltCircle, first);
      },
      kUnitedBatch);
}

void wyeBench(benchmark::State &state, Wye c) {
  initialiseModule();
  YShapeComponent wye = wyeOf(c);
  const AcGePoint3d turn = wye.getTurnPoint();
  const double bore = c.d - 2 * c.wall;
  const std::vector<Leg> legs = {{wye.getEndTypeConnectionPoint(0), turn, c.d, bore},
                                 {turn, wye.getEndTypeConnectionPoint(1), c.d, bore},
                                 {turn, wye.getEndTypeConnectionPoint(2), c.d, bore}};
  compare(state, wye, [legs] { return kernelLegs(legs); }, kUnitedBatch);
}

// A 6" schedule 40 wye.
BENCHMARK_CAPTURE(wyeBench, Wye6in, Wye{168.3, 7.11, 250.0, 200.0, 200.0});

// A 4" class 150 weld-neck flange, raised face; the other kinds of the
// same disc: slip-on and socket-weld and threaded (bored 97.2 behind the
// socket), lap joint, blind, orifice (two taps), threaded through, stub end.
constexpr Flange kWeldNeck4in{114.3, 76.2, 25.4, 228.6, 127.0, 114.3, 157.5, 1.6, 19.05, 190.5, 8,
                              102.26};
Flange flangeKind(int type, double length, double bore, double hubSmall, int taps = 0) {
  Flange f = kWeldNeck4in;
  f.type = type;
  f.length = length;
  f.bore = bore;
  f.hubSmall = hubSmall;
  f.taps = taps;
  f.tapDiameter = taps > 0 ? 12.7 : 0.0;
  return f;
}
BENCHMARK_CAPTURE(cheapestFlangeBench, WeldNeck4in, kWeldNeck4in);

BENCHMARK_CAPTURE(flangeBench, SlipOn4in, flangeKind(24, 33.3, 97.2, 120.0));
BENCHMARK_CAPTURE(flangeBench, SocketWeld4in, flangeKind(21, 41.3, 97.2, 120.0));
BENCHMARK_CAPTURE(flangeBench, Threaded4in, flangeKind(27, 41.3, 97.2, 120.0));
BENCHMARK_CAPTURE(cheapestFlangeBench, LapJoint4in, flangeKind(26, 33.3, 116.0, 127.0));
BENCHMARK_CAPTURE(cheapestFlangeBench, Blind4in, flangeKind(25, 25.4, 0.0, 0.0));
BENCHMARK_CAPTURE(flangeBench, Orifice4in, flangeKind(23, 76.2, 102.26, 114.3, 2));
BENCHMARK_CAPTURE(flangeBench, ThreadedThrough4in, flangeKind(66, 41.3, 0.0, 127.0));
BENCHMARK_CAPTURE(flangeBench, StubEnd4in, flangeKind(20, 152.4, 0.0, 114.3));

// 6" equal and 6" x 4" reducing butt-weld tees, schedule 40.
BENCHMARK_CAPTURE(teeBench, EqualTee6in, Tee{168.3, 168.3, 286.0, 143.0, 7.11, 7.11});
BENCHMARK_CAPTURE(teeBench, ReducingTee6x4, Tee{168.3, 114.3, 286.0, 130.0, 7.11, 6.02});

// 6" schedule 40 pipe and 2" tube; 6" x 4" reducers (no tangents on the
// eccentric one); a 2" socket-weld coupling and union.
BENCHMARK_CAPTURE(pipeBench, Pipe6in, Pipe{168.3, 7.11, 1000.0});
BENCHMARK_CAPTURE(bentTubeBench, BentTube2in, Elbow{208, 60.3, 3.91, 180, kPi / 3, 0, 0});
BENCHMARK_CAPTURE(mitredElbowBench, Mitred90FourSegments,
                  Elbow{3, 168.3, 7.11, 228.6, kPi / 2, 0, 0});
BENCHMARK_CAPTURE(concentricReducerBench, Concentric6x4,
                  Reducer{168.3, 114.3, 152.0, 20.0, 25.0, 7.11, 6.02});
BENCHMARK_CAPTURE(eccentricReducerBench, Eccentric6x4,
                  Reducer{168.3, 114.3, 152.0, 0.0, 0.0, 7.11, 6.02});
BENCHMARK_CAPTURE(couplingBench, SocketWeld2in, Coupling{60.3, 76.0, 50.0, 3.91, 12.5});
BENCHMARK_CAPTURE(unionBench, Union2in, Union{60.3, 60.0, 90.0});

// 6" schedule 40 elbows (long radius 1.5 D, short 1 D), a 2" bend with
// tangents, 4" and 24" caps.
BENCHMARK_CAPTURE(elbowBench, LongRadius90, Elbow{3, 168.3, 7.11, 228.6, kPi / 2, 0, 0});
BENCHMARK_CAPTURE(elbowBench, ShortRadius90, Elbow{3, 168.3, 7.11, 152.4, kPi / 2, 0, 0});
BENCHMARK_CAPTURE(elbowBench, LongRadius45, Elbow{3, 168.3, 7.11, 228.6, kPi / 4, 0, 0});
BENCHMARK_CAPTURE(elbowBench, ShortRadius45, Elbow{3, 168.3, 7.11, 152.4, kPi / 4, 0, 0});
BENCHMARK_CAPTURE(elbowBench, BentTubeWithTangents, Elbow{200, 60.3, 3.91, 180, kPi / 3, 40, 70});
BENCHMARK_CAPTURE(capBench, Cap4in, Cap{80.0, 114.3, 6.02});
BENCHMARK_CAPTURE(capBench, Cap24in, Cap{200.0, 610.0, 9.53});

void reducingElbowBench(benchmark::State &state, Elbow e, double small) {
  initialiseModule();
  ElbowsComponent elbow = elbowOf(e);
  AcArray<double> values;
  elbow.getGeoData(values);
  values[1] = small;
  elbow.setGeoData(values, 1);
  compare(state, elbow, [e, small] { return kernelReducingElbow(e, small); }, kUnitedBatch);
}

void userShapeBench(benchmark::State &state, std::vector<std::pair<double, double>> profile) {
  initialiseModule();
  UserShapeComponent shape = userShapeOf(profile);
  compare(state, shape, [profile] { return turnedPolygon(profile); });
}

void uBendBench(benchmark::State &state, UBend c) {
  initialiseModule();
  SanitaryComponent bend = uBendOf(c);
  compare(state, bend, [&bend, c] { return kernelUBend(bend, c); }, kUnitedBatch);
}

void supportPartBench(benchmark::State &state, int type, std::vector<double> values,
                      std::function<TopoDS_Shape()> kernel, int batch) {
  initialiseModule();
  SupportPartBody body = supportPartOf(type, values);
  compare(state, body, kernel, batch);
}

// The same in the enhanced mode, bolted.
void supportPartEnhancedBench(benchmark::State &state, int type, std::vector<double> values,
                              std::function<TopoDS_Shape()> kernel, int batch) {
  initialiseModule();
  SupportPartBody body = supportPartOf(type, values);
  body.drawMode = velmora::kDrawModeEnhanced;
  compare(state, body, kernel, batch);
}

// A 6" x 4" long-radius reducing elbow, schedule 40 walls.
BENCHMARK_CAPTURE(reducingElbowBench, LongRadius90Reducing6x4,
                  Elbow{4, 168.3, 7.11, 228.6, kPi / 2, 0, 0}, 114.3);

// A revolved user shape: a body with a collar between two spigots.
BENCHMARK_CAPTURE(userShapeBench, RevolvedProfile,
                  std::vector<std::pair<double, double>>{
                      {0, 0}, {0, 40}, {20, 40}, {20, 60}, {80, 60}, {80, 40}, {100, 40}, {100, 0}});

// A 2" sanitary U-bend, bored and solid, and bored with a 1.5" branch.
BENCHMARK_CAPTURE(uBendBench, UBend2in, UBend{50.8, 38.1, 100.0, 200.0, 150.0, 100.0, 1.65, 1.65, false});
BENCHMARK_CAPTURE(uBendBench, UBendSolid2in,
                  UBend{50.8, 38.1, 100.0, 200.0, 150.0, 100.0, 1.65, 1.65, false, false});
BENCHMARK_CAPTURE(uBendBench, UBendBranched2in,
                  UBend{50.8, 38.1, 100.0, 200.0, 150.0, 100.0, 1.65, 1.65, true});

// Support parts of a 4" pipe: a pipe stanchion, a rod, a plate and a U-bolt.
BENCHMARK_CAPTURE(supportPartBench, Pipe, kSupportPipe, std::vector<double>{0, 114.3, 6.02, 300},
                  [] { return velmora::test::kernelSupportPipe(114.3, 6.02, 300); }, kBatch);
BENCHMARK_CAPTURE(supportPartBench, Rod, kRod, std::vector<double>{0, 16, 500},
                  [] { return velmora::test::kernelRod(16, 500); }, kBatch);
BENCHMARK_CAPTURE(supportPartBench, Plate, kPlate, std::vector<double>{0, 12, 200, 150},
                  [] { return velmora::test::kernelPlate(12, 200, 150); }, kBatch);
BENCHMARK_CAPTURE(supportPartBench, Ubolt4in, kUbolt, std::vector<double>{114.3, 12, 150},
                  [] { return cheapestUbolt(114.3, 12, 150); }, kBatch);
// Its nuts either side of a plate of 10 on both legs.
BENCHMARK_CAPTURE(supportPartEnhancedBench, Ubolt4in, kUbolt,
                  std::vector<double>{114.3, 12, 150, -2000, 10, -2000},
                  [] { return velmora::test::kernelUboltWithNuts(114.3, 12, 150, 10); },
                  kUnitedBatch);

// Parts drawn out across their width: a beam clamp's two jaws; clevis
// hangers of a 4.5 pipe (shouldered, flat top, V bottom), their strap,
// plate and bolt united; a strap's bent band.
BENCHMARK_CAPTURE(supportPartBench, BeamClamp, kBeamClamp,
                  std::vector<double>{0, 4, 6, 0.5, 3, 8, 0.75, 0.5},
                  [] { return velmora::test::kernelBeamClamp({4, 6, 0.5, 3, 8, 0.75, 0.5}); },
                  kUnitedBatch);
// Its plates interlocked and two bolts of 0.75 up the uprights.
BENCHMARK_CAPTURE(supportPartEnhancedBench, BeamClamp, kBeamClamp,
                  std::vector<double>{0, 4, 6, 0.5, 3, 8, 0.75, 0.5, 2, 0.75},
                  [] {
                    return velmora::test::kernelBeamClampBolted({4, 6, 0.5, 3, 8, 0.75, 0.5}, 2,
                                                                0.75);
                  },
                  kUnitedBatch);
constexpr velmora::test::KernelClevis kClevis{velmora::test::KernelClevis::kShouldered,
                                              4.5, 10.0, 0.25, 1.5, 0.25, 1.5, 2.0, 3.0, 0.5};
velmora::test::KernelClevis clevisOf(velmora::test::KernelClevis::Kind kind, double top,
                                     double largest = 0.0, bool bolted = false) {
  velmora::test::KernelClevis h = kClevis;
  h.kind = kind;
  h.top = top;
  h.largest = largest;
  h.bolted = bolted;
  return h;
}
BENCHMARK_CAPTURE(supportPartBench, ClevisHanger, kClevisHanger,
                  std::vector<double>{4.5, 10, 0.25, 1.5, 0.25, 1.5, 2, 3, 0.5},
                  [] { return velmora::test::kernelClevis(kClevis); }, kUnitedBatch);
BENCHMARK_CAPTURE(supportPartBench, ClevisHangerFlatTop, kClevisHangerFlatTop,
                  std::vector<double>{4.5, 12, 0.25, 1.5, 0.25, 1.5, 3, 0.5},
                  [] {
                    return velmora::test::kernelClevis(
                        clevisOf(velmora::test::KernelClevis::kFlatTop, 12.0));
                  },
                  kUnitedBatch);
BENCHMARK_CAPTURE(supportPartBench, ClevisHangerVBottom, kClevisHangerVBottom,
                  std::vector<double>{4.5, 6.625, 12, 0.25, 1.5, 0.25, 1.5, 2, 3, 0.5},
                  [] {
                    return velmora::test::kernelClevis(
                        clevisOf(velmora::test::KernelClevis::kVBottom, 12.0, 6.625));
                  },
                  kUnitedBatch);
// The hangers bolted: a headed bolt and its nut in place of the cross bolt.
BENCHMARK_CAPTURE(supportPartEnhancedBench, ClevisHanger, kClevisHanger,
                  std::vector<double>{4.5, 10, 0.25, 1.5, 0.25, 1.5, 2, 3, 0.5},
                  [] {
                    return velmora::test::kernelClevis(
                        clevisOf(velmora::test::KernelClevis::kShouldered, 10.0, 0.0, true));
                  },
                  kUnitedBatch);
BENCHMARK_CAPTURE(supportPartEnhancedBench, ClevisHangerFlatTop, kClevisHangerFlatTop,
                  std::vector<double>{4.5, 12, 0.25, 1.5, 0.25, 1.5, 3, 0.5},
                  [] {
                    return velmora::test::kernelClevis(
                        clevisOf(velmora::test::KernelClevis::kFlatTop, 12.0, 0.0, true));
                  },
                  kUnitedBatch);
BENCHMARK_CAPTURE(supportPartEnhancedBench, ClevisHangerVBottom, kClevisHangerVBottom,
                  std::vector<double>{4.5, 6.625, 12, 0.25, 1.5, 0.25, 1.5, 2, 3, 0.5},
                  [] {
                    return velmora::test::kernelClevis(
                        clevisOf(velmora::test::KernelClevis::kVBottom, 12.0, 6.625, true));
                  },
                  kUnitedBatch);
BENCHMARK_CAPTURE(supportPartBench, Strap, kStrap, std::vector<double>{6, 3, 4, 2, 0.5, 2, 0},
                  [] { return velmora::test::kernelStrap({6, 3, 4, 2, 0.5, 2}); }, kBatch);

// Bands swept round the pipe: a split ring hanger of a pipe of 100, a pipe
// clamp of a 4.5 pipe, a swivel ring hanger of a 6 pipe.
BENCHMARK_CAPTURE(supportPartBench, SplitRingHanger, kSplitRingHanger,
                  std::vector<double>{100, 20, 10, 50, 5},
                  [] { return velmora::test::kernelSplitRing(100, 20, 10, 50, 5); }, kBatch);
BENCHMARK_CAPTURE(supportPartBench, PipeClamp, kPipeClamp,
                  std::vector<double>{4.5, 5, 6, 0.5, 0.375, 2, 90},
                  [] { return velmora::test::kernelPipeClamp(4.5, 5, 6, 0.5, 0.375, 2); }, kBatch);
// Bolted: the split ring through its wings either side, the pipe clamp
// with one bolt and its washers across each row of ears.
BENCHMARK_CAPTURE(supportPartEnhancedBench, SplitRingHanger, kSplitRingHanger,
                  std::vector<double>{100, 20, 10, 50, 5},
                  [] { return velmora::test::kernelSplitRingBolted(100, 20, 10, 50, 5); },
                  kUnitedBatch);
BENCHMARK_CAPTURE(supportPartEnhancedBench, PipeClamp, kPipeClamp,
                  std::vector<double>{4.5, 5, 6, 0.5, 0.375, 2, 90, 1, 0.5, 0, 1, 0.5, 0, 1},
                  [] {
                    const double r = 2.25;
                    return velmora::test::kernelPipeClampBolted(
                        4.5, 5, 6, 0.5, 0.375, 2, 0.5, {-(r + (5 - r) / 2), r + (6 - r) / 2});
                  },
                  kUnitedBatch);
BENCHMARK_CAPTURE(supportPartBench, SwivelRingHanger, kSwivelRingHanger,
                  std::vector<double>{6, 10, 2, 1, 4},
                  [] { return velmora::test::kernelSwivelRing(6, 10, 2, 1, 4); }, kBatch);

// A pipe shoe of one web with five openings and its end plates cut to a
// pipe of 100, against its flange, holed web and plates united once.
BENCHMARK_CAPTURE(supportPartBench, PipeShoe, kPipeShoe,
                  std::vector<double>{100, 300, 100, 10, 12, 150, 0, 40, 30, 20, 20, 120, 60, 12,
                                      0},
                  [] {
                    return velmora::test::kernelPipeShoeUnitedOnce(
                        {100, 300, 100, 10, 12, 150, 40, 30, 20, 20, 120, 60, 12});
                  },
                  kUnitedBatch);

void gasketBench(benchmark::State &state, Gasket c) {
  initialiseModule();
  GasketBoltComponent gasket = gasketOf(c);
  compare(
      state, gasket,
      [c] {
        return cheapestGasket(c.od, c.thickness, c.id, c.first, c.circle, c.hole, c.holes);
      },
      kBatch);
}

void spectacleBench(benchmark::State &state, Spectacle c) {
  initialiseModule();
  SpecBLDRingComponent item = spectacleOf(c);
  const AcGeVector3d side = item.getVside();
  compare(state, item,
          [c, side] {
            return velmora::test::kernelSpectacle({c.disc, c.thickness, c.od, c.centres,
                                                   gp_Dir(side.x, side.y, side.z), gp::DZ(),
                                                   c.open});
          },
          kUnitedBatch);
}

// ---- reducing elbows of end types ---------------------------------------

// A reducing elbow (its component type) of both ends of the end type,
// their blocks of no length, its program code the one its ends call for.
ElbowsComponent reducingElbowOf(const Elbow &e, double small, int endCode, bool enhanced = true) {
  ElbowsComponent elbow;
  elbow.setStartPointToDraw(AcGePoint3d::kOrigin);
  elbow.setDirection(AcGeVector3d(1, 0, 0));
  elbow.setNormal(AcGeVector3d(0, 0, 1));
  elbow.setTurnLeft(-1);
  elbow.set_component_type(7);
  elbow.setSubProgramCode(0);
  std::vector<double> values = {e.d, small, e.radius, e.angle, e.startStraight, e.endStraight,
                                0.0, 0.0, 0.0, -2000.0, 0.0, 0.0, 0.0, -2000.0};
  appendEnd(values, 0, endCode, 0.0, 0.0, 0.0, 0.0);
  appendEnd(values, 1, endCode, 0.0, 0.0, 0.0, 0.0);
  for (double v : {-1000.0, e.wall, e.wall, -1000.0})
    values.push_back(v);
  elbow.setGeoData(arrayOf(values), 1);
  bool fallback = false;
  elbow.setProgramCode(elbow.getProgramCodeByCompTypeAndEndType(fallback));
  elbow.setEnhancement(enhanced);
  return elbow;
}

// Plain: its one scaled sweep.
void reducingElbowSolidBench(benchmark::State &state, Elbow e, double small) {
  initialiseModule();
  ElbowsComponent elbow = reducingElbowOf(e, small, 1, false);
  compare(state, elbow, [e, small] {
    return velmora::test::kernelScaledBend({e.d, e.wall, e.radius, e.angle}, e.d, small);
  });
}

// A socket-weld reducing elbow tighter than its pipe: the start shrunk to
// fit the bend, the bored sweep, and the ring of the full pipe behind its
// start glued to it face to face.
void tightReducingElbowBench(benchmark::State &state, Elbow e, double small) {
  initialiseModule();
  ElbowsComponent elbow = reducingElbowOf(e, small, 14);
  const double start = elbow.getStartDiameter();
  const double disc = (elbow.getSystemMeasure() == 0 || elbow.getSystemMeasure() == 2) ? 0.25 : 0.01;
  compare(
      state, elbow,
      [e, small, start, disc] {
        return velmora::test::kernelReducingElbowOnDisc({start, e.wall, e.radius, e.angle}, small,
                                                        e.d, disc);
      },
      kUnitedBatch);
}

// A 2" x 1.5" socket-weld reducing elbow on a bend of 25, and the plain
// 6" x 4" one unbored.
BENCHMARK_CAPTURE(tightReducingElbowBench, SocketWeldTight2x1_5,
                  Elbow{31, 60.3, 3.91, 25.0, kPi / 2, 0, 0}, 48.3);
BENCHMARK_CAPTURE(reducingElbowSolidBench, LongRadius90Reducing6x4Solid,
                  Elbow{4, 168.3, 7.11, 228.6, kPi / 2, 0, 0}, 114.3);

// ---- insulation ----------------------------------------------------------

// A component's insulation of the thickness built as the entity asks for it.
template <class Data> struct Insulation {
  Data &data;
  double thickness;
  int group, type;
  bool create3DSolid(AcDb3dSolid *solid, bool &made) {
    made = data.drawInsulation3D(solid, thickness, group, type);
    return made;
  }
};

// A 6" pipe's: one drawn-out round of the pipe grown by the thickness.
void pipeInsulationBench(benchmark::State &state, Pipe c, double thickness) {
  initialiseModule();
  PipeComponent pipe = pipeOf(c, 1);
  Insulation<PipeComponent> insulation{pipe, thickness, 9, 3};
  compare(state, insulation, [c, thickness] {
    return cylinderOf(gp::Origin(), gp::DX(), c.d + 2 * thickness, c.length);
  });
}

// An elbow's: its grown round carried once along the tangents and the bend.
void elbowInsulationBench(benchmark::State &state, Elbow e, double thickness) {
  initialiseModule();
  ElbowsComponent elbow = elbowOf(e);
  Insulation<ElbowsComponent> insulation{elbow, thickness, 4, 4};
  auto gp = [](const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); };
  const velmora::test::KernelUBend u{gp(elbow.getEndTypeConnectionPoint(0)),
                                     gp(elbow.getStraightStartPoint()),
                                     gp(elbow.getStraightEndPoint()),
                                     gp(elbow.getEndTypeConnectionPoint(1)),
                                     e.radius,
                                     e.angle,
                                     e.d + 2 * thickness,
                                     0.0};
  compare(state, insulation, [u] { return velmora::test::kernelUBend(u); },
          e.startStraight > 0 || e.endStraight > 0 ? kUnitedBatch : kBatch);
}

// A 6" flanged gate valve's: the run grown by the thickness and the sleeves
// over its flanges (from its ends to the thickness past their hubs), one
// turn of their outline.
void valveInsulationBench(benchmark::State &state, double thickness) {
  initialiseModule();
  ValveGateComponent valve;
  const double d = 168.3, length = 403.0, flange = 279.4, oal = 25.4;
  std::vector<double> values = {d, d, 2 * d, length, 0.0, 0.0};
  appendEnd(values, 0, 2, oal, 0.0, 0.0, flange);
  appendEnd(values, 1, 2, oal, 0.0, 0.0, flange);
  handOver(valve, values, 46, 17);
  Insulation<ValveGateComponent> insulation{valve, thickness, 17, 46};
  const double x0 = valve.getStartPointToDraw().x, x1 = valve.getEndPoint().x;
  const double run = d / 2 + thickness, sleeve = flange / 2 + thickness, t = thickness;
  compare(state, insulation, [=] {
    return turnedPolygon({{x0, 0},
                          {x0, sleeve},
                          {x0 + oal + t, sleeve},
                          {x0 + oal + t, run},
                          {x1 - oal - t, run},
                          {x1 - oal - t, sleeve},
                          {x1, sleeve},
                          {x1, 0}});
  });
}

BENCHMARK_CAPTURE(pipeInsulationBench, Pipe6in, Pipe{168.3, 7.11, 1000.0}, 50.0);
BENCHMARK_CAPTURE(elbowInsulationBench, LongRadius90,
                  Elbow{3, 168.3, 7.11, 228.6, kPi / 2, 0, 0}, 50.0);
BENCHMARK_CAPTURE(elbowInsulationBench, BentTubeWithTangents,
                  Elbow{200, 60.3, 3.91, 180, kPi / 3, 40, 70}, 25.0);
BENCHMARK_CAPTURE(valveInsulationBench, FlangedGate6in, 50.0);

// ---- top works -----------------------------------------------------------

// A valve's top works built from its block (the type, then positions 2
// on), standing up along z from its turn point, their side along y.
struct TopWorks {
  ValveGateComponent valve;
  bool create3DSolid(AcDb3dSolid *solid, bool &made) {
    made = valve.drawTopWorks(solid);
    return made;
  }
};

void topWorksOf(TopWorks &works, int type, const std::vector<double> &from4) {
  std::vector<double> values = {168.3, 168.3, 336.6, 403.0, 0.0, 0.0};
  appendEnd(values, 0, 1, 0.0, 0.0, 0.0, 0.0);
  appendEnd(values, 1, 1, 0.0, 0.0, 0.0, 0.0);
  for (double v : {double(velmora::kTopworksBlock), double(type), 0.0, 0.0})
    values.push_back(v);
  values.insert(values.end(), from4.begin(), from4.end());
  values.push_back(velmora::kTopworksBlock);
  handOver(works.valve, values, 46, 17);
  works.valve.setTopWorkDirection(AcGeVector3d::kZAxis);
  works.valve.setTopWorkNormal(AcGeVector3d::kXAxis);
  works.valve.setTopWorkSide(AcGeVector3d::kYAxis);
}

// A handwheel about the axis from the centre: its stem to two rims past the
// hub, its spokes from the hub turned on from the side, its rim the torus
// through their ends; one union of them all.
std::vector<TopoDS_Shape> wheelPieces(const gp_Pnt &centre, const gp_Dir &axis,
                                      const gp_Dir &side, double radius, double hubOffset,
                                      double rim, int spokes) {
  const gp_Pnt hub = centre.Translated(gp_Vec(axis) * hubOffset);
  std::vector<TopoDS_Shape> pieces = {
      velmora::test::kernelCylinder(centre, hub.Translated(gp_Vec(axis) * (2 * rim)), 0.2 * radius)};
  for (int i = 1; i <= spokes; ++i) {
    const gp_Dir spoke = side.Rotated(gp_Ax1(hub, axis), 2 * kPi * i / spokes);
    pieces.push_back(
        BRepPrimAPI_MakeCylinder(gp_Ax2(hub, spoke), rim / 2, radius).Shape());
  }
  pieces.push_back(BRepPrimAPI_MakeTorus(gp_Ax2(hub, axis, side), radius, rim).Shape());
  return pieces;
}

TopoDS_Shape unitedInOne(const std::vector<TopoDS_Shape> &pieces) {
  return velmora::test::kernelUnitedLess(pieces, {});
}

void handwheelBench(benchmark::State &state, double radius, double rim, double hubOffset,
                    int spokes) {
  initialiseModule();
  TopWorks works;
  topWorksOf(works, 507, {radius, rim, hubOffset, double(spokes)});
  const AcGePoint3d t = works.valve.getTurnPoint();
  compare(state, works, [=] {
    return unitedInOne(wheelPieces(gp_Pnt(t.x, t.y, t.z), gp::DZ(), gp::DY(), radius, hubOffset,
                                   rim, spokes));
  }, kUnitedBatch);
}

// A dome actuator: the cone from the turn point to its rim under the half
// ellipsoid half its radius high, one turn of their outline.
void domeActuatorBench(benchmark::State &state, double radius, double height) {
  initialiseModule();
  TopWorks works;
  topWorksOf(works, 504, {radius, 0.0, height});
  const AcGePoint3d t = works.valve.getTurnPoint();
  compare(state, works, [=] {
    const gp_Pnt base(t.x, t.y, t.z), apex = base.Translated(gp_Vec(0, 0, height));
    const gp_Pnt top = apex.Translated(gp_Vec(0, 0, 0.5 * radius));
    const gp_Pnt rimPoint = apex.Translated(gp_Vec(0, radius, 0));
    BRepBuilderAPI_MakeWire wire;
    wire.Add(BRepBuilderAPI_MakeEdge(top, base));
    wire.Add(BRepBuilderAPI_MakeEdge(base, rimPoint));
    wire.Add(BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(apex, gp::DX(), gp::DY()), radius, 0.5 * radius),
                                     0.0, kPi / 2));
    const TopoDS_Face profile = BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True);
    return BRepPrimAPI_MakeRevol(profile, gp_Ax1(base, gp::DZ()), 2 * kPi).Shape();
  });
}

// A cylinder actuator: its stem and body one turn about the axis, its two
// side cylinders from the body's side out along y, united once.
void cylinderActuatorBench(benchmark::State &state) {
  initialiseModule();
  TopWorks works;
  // Stem 2 wide to 3 up, body 4 wide and 4 long, side cylinders of 1 over
  // 2 and of 0.8 over 1.5.
  topWorksOf(works, 502, {1, 4, 3, 0.5, 2, 0.4, 1.5, 2});
  const AcGePoint3d t = works.valve.getTurnPoint();
  compare(state, works, [=] {
    const gp_Pnt base(t.x, t.y, t.z), k = base.Translated(gp_Vec(0, 0, 5));
    BRepBuilderAPI_MakePolygon outline;
    for (const gp_Vec &v : {gp_Vec(0, 0, 0), gp_Vec(0, 1, 0), gp_Vec(0, 1, 3), gp_Vec(0, 2, 3),
                            gp_Vec(0, 2, 7), gp_Vec(0, 0, 7)})
      outline.Add(base.Translated(v));
    outline.Close();
    const TopoDS_Face profile = BRepBuilderAPI_MakeFace(outline.Wire(), Standard_True);
    const TopoDS_Shape body =
        BRepPrimAPI_MakeRevol(profile, gp_Ax1(base, gp::DZ()), 2 * kPi).Shape();
    return unitedInOne({body,
                        velmora::test::kernelCylinder(k.Translated(gp_Vec(0, 2, 0)),
                                                      k.Translated(gp_Vec(0, 4, 0)), 1.0),
                        velmora::test::kernelCylinder(k.Translated(gp_Vec(0, -2, 0)),
                                                      k.Translated(gp_Vec(0, -3.5, 0)), 0.8)});
  }, kUnitedBatch);
}

// A 6" gate valve's handwheel of 150 on a stem of 250, rim 16, four spokes
// and six; its dome actuator of 120 on a cone of 200.
BENCHMARK_CAPTURE(handwheelBench, FourSpokes, 150.0, 16.0, 250.0, 4);
BENCHMARK_CAPTURE(handwheelBench, SixSpokes, 150.0, 16.0, 250.0, 6);
BENCHMARK_CAPTURE(domeActuatorBench, Dome, 120.0, 200.0);
BENCHMARK(cylinderActuatorBench)->Name("cylinderActuatorBench/Cylinder");

BENCHMARK_CAPTURE(spectacleBench, Open4in, Spectacle{114.3, 157.2, 12.7, 190.5, true});
BENCHMARK_CAPTURE(spectacleBench, Closed4in, Spectacle{114.3, 157.2, 12.7, 190.5, false});

BENCHMARK_CAPTURE(gasketBench, FullFace4in, Gasket{228.6, 3.2, 114.3, 0.3927, 190.5, 19.05, 8});

} // namespace

BENCHMARK_MAIN();
