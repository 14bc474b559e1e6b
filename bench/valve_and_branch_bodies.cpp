// The valves' and the branch fittings' bodies built through their classes
// against the modelling kernel's cheapest construction of the same shape,
// side by side and interleaved: one turn of the whole profile where the
// body is turned about one axis, the legs united in one call and bored in
// another where it is not. The ratio of each is reported with its minimum
// and median, and the two volumes' relative difference.
//
// Valves, by the shape their bodies share:
//   two tapers to the turn point        control, needle, gate
//   two tapers on a nipple              gate of a female end
//   a square body on its neck           gage
//   two tapers under a sphere           ball, globe
//   two tapers and a double cone        plug
//   a sphere on its rod                 rotary
//   one cone, or one cut by a cylinder  check (plain, slanted)
//   a rod and a tilted disc             butterfly
//   two slanted cones cut flush         diaphragm
//   cones from the ports to a bead      angle, relief, three-way, four-way
//   actuator, yoke and bodies           the sanitary family's assembly
#include "KernelConstructions.h"

#include "components/branch/CrosseComponent.h"
#include "components/branch/LateralsComponent.h"
#include "components/branch/OLetsComponent.h"
#include "components/branch/StrainersComponent.h"
#include "components/sanitary/SanitaryComponent.h"
#include "components/valve/Valve3WayComponent.h"
#include "components/valve/Valve4WayComponent.h"
#include "components/valve/ValveAngleComponent.h"
#include "components/valve/ValveBallComponent.h"
#include "components/valve/ValveButterflyComponent.h"
#include "components/valve/ValveCheckComponent.h"
#include "components/valve/ValveControlComponent.h"
#include "components/valve/ValveDiaphragmComponent.h"
#include "components/valve/ValveGageComponent.h"
#include "components/valve/ValveGateComponent.h"
#include "components/valve/ValveGlobeComponent.h"
#include "components/valve/ValveNeedleComponent.h"
#include "components/valve/ValvePlugComponent.h"
#include "components/valve/ValveReliefComponent.h"
#include "components/valve/ValveRotaryComponent.h"
#include "toolkit/Create3DSolidFunction.h"

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GC_MakeArcOfCircle.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace velmora::bench;

gp_Pnt pointOf(const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); }

// ---- kernel constructions ----------------------------------------------

// A point of a profile in the XY plane: x along the axis, y from it.
struct At {
  double x, y;
};

// A profile's edge: a line to the next point, or an arc through `through`.
struct Step {
  At to;
  std::optional<At> through{};
};

// The closed profile from `from` along the steps, turned once about x.
TopoDS_Shape turnedProfile(At from, const std::vector<Step> &steps) {
  BRepBuilderAPI_MakeWire wire;
  gp_Pnt at(from.x, from.y, 0);
  for (const Step &s : steps) {
    const gp_Pnt to(s.to.x, s.to.y, 0);
    if (s.through)
      wire.Add(BRepBuilderAPI_MakeEdge(
          GC_MakeArcOfCircle(at, gp_Pnt(s.through->x, s.through->y, 0), to).Value()));
    else
      wire.Add(BRepBuilderAPI_MakeEdge(at, to));
    at = to;
  }
  const TopoDS_Face profile = BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True);
  return BRepPrimAPI_MakeRevol(profile, gp_Ax1(gp::Origin(), gp::DX()), 2 * kPi).Shape();
}

// Where the line through a and b crosses the line through c and d.
At crossing(At a, At b, At c, At d) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = d.x - c.x, vy = d.y - c.y;
  const double s = ((c.x - a.x) * vy - (c.y - a.y) * vx) / (ux * vy - uy * vx);
  return {a.x + s * ux, a.y + s * uy};
}

// Where the line from a towards b first meets the circle about (cx, 0).
At entering(At a, At b, double cx, double r) {
  const double ux = b.x - a.x, uy = b.y - a.y, wx = a.x - cx, wy = a.y;
  const double A = ux * ux + uy * uy, B = 2 * (ux * wx + uy * wy), C = wx * wx + wy * wy - r * r;
  const double s = (-B - std::sqrt(B * B - 4 * A * C)) / (2 * A);
  return {a.x + s * ux, a.y + s * uy};
}

// The point on the circle about (cx, 0) halfway round from a to b.
At between(At a, At b, double cx, double r) {
  const double angle = 0.5 * (std::atan2(a.y, a.x - cx) + std::atan2(b.y, b.x - cx));
  return {cx + r * std::cos(angle), r * std::sin(angle)};
}

TopoDS_Shape unitedLess(const std::vector<TopoDS_Shape> &pieces,
                        const std::vector<TopoDS_Shape> &cuts, double span = 0.0) {
  return velmora::test::kernelUnitedLess(pieces, cuts, span);
}

TopoDS_Shape cylinderFromTo(const gp_Pnt &a, const gp_Pnt &b, double d) {
  return velmora::test::kernelCylinder(a, b, d);
}

// A disc drawn out from one point to another, as the classes draw their
// cylinders: where such a cylinder meets a cone the kernel approximates
// the intersection alike (a primitive cylinder's differs by some 1.5e-9 of
// the volume).
TopoDS_Shape drawnDisc(const gp_Pnt &a, const gp_Pnt &b, double d) {
  const gp_Ax2 frame(a, gp_Dir(gp_Vec(a, b)));
  const TopoDS_Face disc = BRepBuilderAPI_MakeFace(
      gp_Pln(frame), BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, d / 2))));
  return BRepPrimAPI_MakePrism(disc, gp_Vec(a, b)).Shape();
}

// A cone of base radius r at base, its apex at apex.
TopoDS_Shape coneTo(const gp_Pnt &base, double r, const gp_Pnt &apex) {
  return BRepPrimAPI_MakeCone(gp_Ax2(base, gp_Dir(gp_Vec(base, apex))), r, 0.0,
                              base.Distance(apex))
      .Shape();
}

gp_Pnt pushed(const gp_Pnt &from, const gp_Pnt &apex) {
  return velmora::test::kernelPushed(from, apex);
}

// ---- valves along x from the origin, side +y ---------------------------

// A valve's head (sizes, then the class's columns) and the code of both
// ends (none for 0).
template <class Valve> Valve valveOf(int type, const std::vector<double> &head, int ends = 0) {
  Valve valve;
  std::vector<double> values = head;
  if (ends != 0)
    for (int k = 0; k < 2; ++k)
      appendEnd(values, k, ends, 0.0, 0.0, 0.0, 0.0);
  handOver(valve, values, type, 17);
  return valve;
}

// Two tapers of radius R from the ends to the turn point, each apex pushed
// 0.001 past it: one turn of their outline, which crosses itself at X.
TopoDS_Shape kernelTwoTapers(double x0, double x1, double t, double R) {
  const At X = crossing({x0, R}, {t + 0.001, 0}, {x1, R}, {t - 0.001, 0});
  return turnedProfile({x0, 0}, {{{x0, R}}, {X}, {{x1, R}}, {{x1, 0}}, {{x0, 0}}});
}

// The tapers under a sphere of radius r at the turn point: the outline
// leaves each taper where it enters the sphere.
TopoDS_Shape kernelTapersUnderSphere(double x0, double x1, double t, double R, double r) {
  const At a = entering({x0, R}, {t + 0.001, 0}, t, r);
  const At b = entering({x1, R}, {t - 0.001, 0}, t, r);
  return turnedProfile({x0, 0}, {{{x0, R}}, {a}, {b, between(a, b, t, r)}, {{x1, R}}, {{x1, 0}},
                                 {{x0, 0}}});
}

// The tapers and the double cone of radius r across the turn point.
TopoDS_Shape kernelTapersAndDoubleCone(double x0, double x1, double t, double R, double r) {
  const At a = crossing({x0, R}, {t + 0.001, 0}, {t - r, 0}, {t, r});
  const At b = crossing({x1, R}, {t - 0.001, 0}, {t, r}, {t + r + 0.001, 0});
  return turnedProfile({x0, 0}, {{{x0, R}}, {a}, {{t, r}}, {b}, {{x1, R}}, {{x1, 0}}, {{x0, 0}}});
}

// The sphere of radius r about the centre and its rod of radius rod back to
// x0: the sphere alone when the rod ends inside it, else with the rod's
// part outside it (and the sphere's pole where it stands past the rod's
// end).
TopoDS_Shape kernelSphereOnRod(double x0, double c, double r, double rod) {
  if ((c - x0) * (c - x0) + rod * rod <= r * r)
    return BRepPrimAPI_MakeSphere(gp_Pnt(c, 0, 0), r).Shape();
  const At joint{c - std::sqrt(r * r - rod * rod), rod}, pole{c + r, 0};
  std::vector<Step> steps;
  At from{x0, 0};
  if (c - r < x0) {
    from = {c - r, 0};
    const At cap{x0, std::sqrt(r * r - (c - x0) * (c - x0))};
    steps.push_back({cap, between(from, cap, c, r)});
  }
  steps.push_back({{x0, rod}});
  steps.push_back({joint});
  steps.push_back({pole, between(joint, pole, c, r)});
  steps.push_back({from});
  return turnedProfile(from, steps);
}

void twoTapersBench(benchmark::State &state, InlineValve &valve) {
  const double x0 = valve.getEndTypeConnectionPoint(0).x, x1 = valve.getEndTypeConnectionPoint(1).x;
  const double t = valve.getTurnPoint().x, R = valve.getHubOd() / 2;
  compare(state, valve, [=] { return kernelTwoTapers(x0, x1, t, R); });
}

void controlBench(benchmark::State &state) {
  initialiseModule();
  auto valve = valveOf<ValveControlComponent>(44, {2.0, 2.0, 2.0, 10.0, 1.5});
  twoTapersBench(state, valve);
}

void needleBench(benchmark::State &state) {
  initialiseModule();
  auto valve = valveOf<ValveNeedleComponent>(49, {2.0, 2.0, 2.0, 10.0, 1.5}, 14);
  twoTapersBench(state, valve);
}

void gateBench(benchmark::State &state) {
  initialiseModule();
  auto valve = valveOf<ValveGateComponent>(46, {2.0, 2.0, 2.0, 10.0, 3.0, 1.0}, 1);
  twoTapersBench(state, valve);
}

// A gate of a female end: its two cones CFemale long at connection 1 and
// its nipple of the main size back towards connection 0, all about the
// axis: one turn of their outline.
void gateOnNippleBench(benchmark::State &state) {
  initialiseModule();
  ValveGateComponent valve;
  std::vector<double> values = {1.5, 1.5, 2.0, 10.0, 3.0, 1.0};
  appendEnd(values, 0, 1, 0.0, 0.0, 0.0, 0.0);
  appendEnd(values, 1, 15, 0.0, 0.0, 0.0, 0.0);
  handOver(valve, values, 47, 17);
  const double t = valve.getTurnPoint().x, R = valve.getHubOd() / 2, n = valve.getMainSizeOD() / 2;
  const double h = valve.getCFemale() - valve.getActualLengthOfEndType(1);
  const double base0 = t - h, base1 = t + h;
  const double x0 = base0 - std::fabs(valve.getTurnLen() - h - valve.getEndTypeLength(0));
  compare(state, valve, [=] {
    const At X = crossing({base0, R}, {t + 0.001, 0}, {base1, R}, {t - 0.001, 0});
    return turnedProfile({x0, 0}, {{{x0, n}}, {{base0, n}}, {{base0, R}}, {X}, {{base1, R}},
                                   {{base1, 0}}, {{x0, 0}}});
  });
}

// A gage valve engaged at connection 1: its square body three end ports
// long from connection 0 and its neck on to connection 1, the neck's part
// outside the body glued to it face to face.
void gageBench(benchmark::State &state) {
  initialiseModule();
  ValveGageComponent valve;
  std::vector<double> values = {2.0, 2.0, 1.0, 2.0, 10.0, 1.0, 0.5};
  appendEnd(values, 0, 1, 1.0, 0.0, 0.0, 0.0);
  appendEnd(values, 1, 18, 1.0, 0.0, 0.0, 0.0);
  handOver(valve, values, 50, 17);
  const gp_Pnt p0 = pointOf(valve.getEndTypeConnectionPoint(0));
  const gp_Pnt p1 = pointOf(valve.getEndTypeConnectionPoint(1));
  const double square = valve.getSQ(), length = 3.0 * valve.getEndPort();
  const double neckFrom = std::max(p0.X() + length, p1.X() - valve.getNeckLength());
  const double neck = valve.getOdIn();
  compare(state, valve, [=] {
    const TopoDS_Shape body =
        BRepPrimAPI_MakeBox(gp_Pnt(p0.X(), -square / 2, -square / 2), length, square, square)
            .Shape();
    return unitedOnce({body, cylinderFromTo(gp_Pnt(neckFrom, 0, 0), p1, neck)});
  }, kUnitedBatch);
}

template <class Valve> void sphereBench(benchmark::State &state, int type) {
  initialiseModule();
  auto valve = valveOf<Valve>(type, {2.0, 2.0, 2.0, 6.0, 1.0}, 1);
  const double x0 = valve.getEndTypeConnectionPoint(0).x, x1 = valve.getEndTypeConnectionPoint(1).x;
  const double t = valve.getTurnPoint().x, R = valve.getHubOd() / 2, r = valve.getRadius();
  compare(state, valve, [=] { return kernelTapersUnderSphere(x0, x1, t, R, r); });
}

void plugBench(benchmark::State &state) {
  initialiseModule();
  auto valve = valveOf<ValvePlugComponent>(51, {2.0, 2.0, 1.0, 10.0, 1.0});
  const double x0 = valve.getEndTypeConnectionPoint(0).x, x1 = valve.getEndTypeConnectionPoint(1).x;
  const double t = valve.getTurnPoint().x, R = valve.getHubOd() / 2, r = valve.getRadius();
  compare(state, valve, [=] { return kernelTapersAndDoubleCone(x0, x1, t, R, r); });
}

void rotaryBench(benchmark::State &state, double length) {
  initialiseModule();
  auto valve = valveOf<ValveRotaryComponent>(53, {2.0, 2.0, 0.0, length, 1.0});
  const double x0 = valve.getEndTypeConnectionPoint(0).x, c = valve.getTurnPoint().x;
  const double R = valve.getRadius();
  compare(state, valve, [=] { return kernelSphereOnRod(x0, c, R + 0.05, R * 0.05 / 2); });
}

void checkBench(benchmark::State &state, int type) {
  initialiseModule();
  auto valve = valveOf<ValveCheckComponent>(type, {2.0, 2.0, 2.0, 10.0, 1.5}, 1);
  const gp_Pnt p0 = pointOf(valve.getEndTypeConnectionPoint(0));
  const gp_Pnt p1 = pointOf(valve.getEndTypeConnectionPoint(1));
  const double R = valve.getHubOd() / 2;
  if (type == 42) {
    compare(state, valve, [=] { return coneTo(p0, R, pushed(p0, p1)); });
    return;
  }
  // The slanted cone from its tip past the side of connection 1 down to the
  // far side of connection 0, cut flush there.
  const gp_Pnt tip = p1.Translated(gp_Vec(0, R, 0) + gp_Vec(0.05, 0, 0));
  const gp_Pnt foot = p0.Translated(gp_Vec(0, -R, 0));
  const gp_Pnt rim = tip.Translated(gp_Vec(-tip.Distance(foot), 0, 0));
  const double base = rim.Distance(foot);
  const gp_Pnt centre = rim.Translated(gp_Vec(rim, foot).Normalized() * (base / 2));
  compare(
      state, valve,
      [=] {
        return unitedLess({coneTo(centre, base / 2, pushed(centre, tip))},
                          {cylinderFromTo(p0, p0.Translated(gp_Vec(-base, 0, 0)), base)});
      },
      kUnitedBatch);
}

void butterflyBench(benchmark::State &state) {
  initialiseModule();
  auto valve = valveOf<ValveButterflyComponent>(41, {100.0, 100.0, 100.0, 40.0, 1.0});
  valve.setSystemMeasure(2);
  const gp_Pnt p0 = pointOf(valve.getEndTypeConnectionPoint(0));
  const gp_Pnt p1 = pointOf(valve.getEndTypeConnectionPoint(1));
  const double d = valve.getHubOd(), k = valve.getRatio();
  // Not of the alike code: a rod of 6 % of the size, and the disc tilted to
  // the end corner.
  const double height = valve.getMainLen() * 0.5, reach = d * 0.5;
  const gp_Pnt centre = pointOf(valve.getTurnPoint()).Translated(gp_Vec(-k / 2, 0, 0));
  const gp_Vec u = gp_Vec(centre, p0.Translated(gp_Vec(0, d / 2, 0))).Normalized();
  const double tilt = u.Angle(gp_Vec(1, 0, 0)) - kPi / 2;
  const double disc = 0.95 * std::sqrt(height * height + reach * reach);
  compare(state, valve, [=] {
    return velmora::test::kernelRodAndTiltedDisc(p0, p1, d * 0.06, centre, k, disc, gp::DZ(), tilt);
  }, kUnitedBatch);
}

void diaphragmBench(benchmark::State &state) {
  initialiseModule();
  auto valve = valveOf<ValveDiaphragmComponent>(45, {2.0, 2.0, 2.0, 10.0, 1.5});
  const gp_Pnt p0 = pointOf(valve.getEndTypeConnectionPoint(0));
  const gp_Pnt p1 = pointOf(valve.getEndTypeConnectionPoint(1));
  const gp_Pnt turn = pointOf(valve.getTurnPoint());
  const double d = valve.getHubOd();
  compare(state, valve, [=] { return velmora::test::kernelSlantedConesCutFlush(p0, p1, turn, d); }, 1);
}

// Cones from the ports' end-type points to the turn point (their rims across
// the run for the run's ports, along it for the others) and the bead of a
// fiftieth of the widest across at the turn point, united one by one (one
// call for them all costs the kernel more).
TopoDS_Shape kernelConesToBead(const std::vector<std::pair<gp_Pnt, double>> &cones,
                               const gp_Pnt &apex) {
  double widest = 0.0;
  for (const auto &c : cones)
    widest = std::max(widest, c.second);
  TopoDS_Shape body = BRepPrimAPI_MakeSphere(apex, std::max(0.005, widest * 0.04)).Shape();
  for (const auto &c : cones)
    body = BRepAlgoAPI_Fuse(body, coneTo(c.first, c.second, pushed(c.first, apex))).Shape();
  return body;
}

template <class Valve>
void portValveBench(benchmark::State &state, int type, std::vector<double> head,
                    std::vector<double> diameters) {
  initialiseModule();
  Valve valve = valveOf<Valve>(type, head);
  std::vector<std::pair<gp_Pnt, double>> cones;
  for (size_t k = 0; k < diameters.size(); ++k)
    cones.push_back({pointOf(valve.getEndTypeConnectionPoint(int(k))), diameters[k] / 2});
  const gp_Pnt apex = pointOf(valve.getTurnPoint());
  compare(state, valve, [=] { return kernelConesToBead(cones, apex); }, kUnitedBatch);
}

// A sanitary valve assembly of one body of three ports: the actuator of 80
// over 100, the yoke of 50 over 60, the body of 50 over 120 with its ports
// 70 to either side and its stem reaching 90 on; the tail's and the body's
// pieces united one by one, and then the two.
void valveAssemblyBench(benchmark::State &state) {
  initialiseModule();
  SanitaryComponent assembly;
  handOver(assembly,
           {50.0, 0.0, 100.0, 80.0, 60.0, 120.0, 70.0, 90.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5.0}, 65,
           11);
  const velmora::test::KernelValveAssembly shape{
      50.0, 80.0, 100.0, 60.0, 120.0, assembly.getCENPORT_DrawEndType(),
      2 * assembly.getDefiniteNo(), 90.0};
  compare(state, assembly, [=] { return velmora::test::kernelValveAssembly(shape); },
          kUnitedBatch);
}

// ---- branch fittings along x from the origin, side +y ------------------

// A 6" x 4" lateral and cross, schedule 40, butt-weld ends.
void lateralBench(benchmark::State &state) {
  initialiseModule();
  LateralsComponent lateral;
  std::vector<double> values = {168.3, 114.3, 150.0, 400.0, 350.0, 7.5};
  for (int k = 0; k < 3; ++k)
    appendEnd(values, k, 1, 0.0, 0.0, 0.0, 0.0);
  for (double v : {-1000.0, 7.11, 6.02, -1000.0})
    values.push_back(v);
  handOver(lateral, values, 62, 7);
  const gp_Pnt P0 = pointOf(lateral.getEndTypeConnectionPoint(0));
  const gp_Pnt P1 = pointOf(lateral.getEndTypeConnectionPoint(1));
  const gp_Pnt P2 = pointOf(lateral.getEndTypeConnectionPoint(2));
  const gp_Pnt T = pointOf(lateral.getTurnPoint());
  compare(
      state, lateral,
      [=] {
        return unitedLess({cylinderFromTo(P0, P1, 168.3), cylinderFromTo(T, P2, 114.3)},
                          {cylinderFromTo(P0, P1, 168.3 - 2 * 7.11),
                           cylinderFromTo(T, P2, 114.3 - 2 * 6.02),
                           cylinderFromTo(P0, P0.Translated(gp_Vec(-168.3 / 2, 0, 0)), 168.3)});
      },
      kUnitedBatch);
}

void crossBench(benchmark::State &state) {
  initialiseModule();
  CrosseComponent cross;
  std::vector<double> values = {168.3, 114.3, 143.0, 143.0, 130.0, 130.0, 12.5};
  for (int k = 0; k < 4; ++k)
    appendEnd(values, k, 1, 0.0, 0.0, 0.0, 0.0);
  for (double v : {-1000.0, 7.11, 6.02, -1000.0})
    values.push_back(v);
  handOver(cross, values, 13, 3);
  const AcGePoint3d P0 = cross.getEndTypeConnectionPoint(0), P1 = cross.getEndTypeConnectionPoint(1);
  const AcGePoint3d P2 = cross.getEndTypeConnectionPoint(2), P3 = cross.getEndTypeConnectionPoint(3);
  const std::vector<Leg> legs = {{P0, P1, 168.3, 168.3 - 2 * 7.11},
                                 {P3, P2, 114.3, 114.3 - 2 * 6.02}};
  compare(state, cross, [legs] { return kernelLegs(legs); }, kUnitedBatch);
}

// A Y-strainer of the run's size, bored by its wall, the leg's part behind
// the inlet trimmed.
void strainerBench(benchmark::State &state) {
  initialiseModule();
  StrainersComponent strainer;
  const double od = 2.0, wall = 0.2;
  std::vector<double> values = {od, 1.5, 10.0, 4.0, 3.0, 0.25, -1000.0, wall, 0.0, -1000.0};
  for (int k = 0; k < 3; ++k)
    appendEnd(values, k, 1, 0.0, 0.0, 0.0, 0.0);
  handOver(strainer, values, 64, 13);
  const gp_Pnt e0 = pointOf(strainer.getEndTypeConnectionPoint(0));
  const gp_Pnt e1 = pointOf(strainer.getEndTypeConnectionPoint(1));
  const gp_Pnt e2 = pointOf(strainer.getEndTypeConnectionPoint(2));
  const gp_Pnt turn = pointOf(strainer.getTurnPoint());
  const AcGeVector3d back = strainer.getStartVector() * (od * 0.5 + strainer.getActualLengthOfEndType(0));
  const gp_Pnt behind = e0.Translated(gp_Vec(back.x, back.y, back.z));
  compare(
      state, strainer,
      [=] {
        return unitedLess({cylinderFromTo(e0, e1, od), cylinderFromTo(turn, e2, od)},
                          {cylinderFromTo(e0, e1, od - 2 * wall),
                           cylinderFromTo(turn, e2, od - 2 * wall),
                           cylinderFromTo(e0, behind, 1.5 * od)});
      },
      kUnitedBatch);
}

// Olets on a header of 4 along x from the origin, bored for their branch
// pipe of 1.5 by 0.2 wall.
OLetsComponent oletOf(int type, double proj, double angleDegrees = 45.0) {
  OLetsComponent olet;
  std::vector<double> values = {4.5, 4.0, 2.0, proj, angleDegrees, 0.5, 0.25, 3.5, 7.5,
                                -1000.0, 0.0, 0.2, -1000.0};
  for (double v : {-2000.0, 0.0, 0.0, 4.5, 4.5, 0.0, 1.5, 0.2, -1.0, -2000.0})
    values.push_back(v);
  appendEnd(values, 1, 1, 0.0, 0.0, 0.0, 0.0);
  handOver(olet, values, type, 8);
  olet.setReduceSize(4.0);
  olet.setMainSize(2.0);
  olet.setSystemMeasure(1);
  return olet;
}

// Widening to its 45-degree bevel at the base, bored through: one turn of
// its wall profile.
void straightOletBench(benchmark::State &state) {
  initialiseModule();
  OLetsComponent olet = oletOf(34, 3.0);
  const double proj = olet.getProj(), h = olet.getHubOd() / 2, bore = (1.5 - 2 * 0.2) / 2;
  const double e = proj * 0.33 * std::sqrt(2.0) * 0.5;
  const double top = olet.getEndTypeConnectionPoint(1).x, base = top - proj;
  compare(state, olet, [=] {
    return turnedProfile({top, bore}, {{{top, h}}, {{base + e, h + e}}, {{base, h}},
                                       {{base, bore}}, {{top, bore}}});
  });
}

// A stem on its collar, bored through: one turn of its wall profile.
void stemOletBench(benchmark::State &state) {
  initialiseModule();
  OLetsComponent olet = oletOf(36, 5.0);
  const double hub = olet.getHubOd(), h = hub / 2, bore = (1.5 - 2 * 0.2) / 2;
  const double top = olet.getEndPoint().x, base = top - olet.getProj();
  compare(state, olet, [=] {
    return turnedProfile({base, bore}, {{{base, h}}, {{base + 0.33 * hub, h + 0.33 * hub}},
                                        {{base + hub, h}}, {{top, h}}, {{top, bore}},
                                        {{base, bore}}});
  });
}

// Seated on a standard elbow of the header's size: its base where it meets
// the elbow's outer wall, down to the elbow's axis (0.001 past the seat),
// bored from the base: one turn of its wall profile.
void elbowSeatedOletBench(benchmark::State &state) {
  initialiseModule();
  OLetsComponent olet = oletOf(33, 3.0);
  const double radius = 1.5 * 4.0, outer = olet.getPSA() / 2 + radius, h = olet.getHubOd() / 2;
  const double k = 1.33 * h, bore = (1.5 - 2 * 0.2) / 2;
  const double t = std::sqrt(outer * outer - (k - radius) * (k - radius));
  const double seat = olet.getEndTypeConnectionPoint(0).x, base = seat + t;
  const double top = olet.getEndTypeConnectionPoint(1).x;
  compare(state, olet, [=] {
    return velmora::test::kernelTurnedPolygon(
        {{seat - 0.001, 0}, {base, k}, {top, h}, {top, bore}, {base, bore}, {base, 0}});
  });
}

// A frustum on a cone down to the header's axis, turned in one, less the
// header's pipe, the part inside it and the branch's bore in one cut.
void lateralOletBench(benchmark::State &state) {
  initialiseModule();
  OLetsComponent olet = oletOf(35, 3.0);
  const AcGePoint3d q0 = olet.getEndTypeConnectionPoint(0), q1 = olet.getEndTypeConnectionPoint(1);
  const double a = olet.getOletAngleRadian(), hub = olet.getHubOd(), h = hub / 2, wall = 0.2;
  const double A = q0.x + olet.getPSA() * 0.5 / std::sin(a), r = 1.33 * h;
  const double B = A + r / std::tan(a), T = q1.x;
  const double L = q1.distanceTo(q0);
  const AcGeVector3d n = olet.getVside().normal();
  const AcGeVector3d w = (q1 - n * (std::fabs(std::tan(a)) * L) - q0).normalize();
  const gp_Pnt from = pointOf(q0 + w * (2.0 * L * std::cos(a)));
  const gp_Pnt to = pointOf(q0 - w * (2.0 * L * std::cos(a)));
  const double header = olet.getMainDiameterCompAttach();
  const gp_Pnt b(B, q0.y, q0.z), t(T, q0.y, q0.z);
  compare(
      state, olet,
      [=] {
        return unitedLess({turnedProfile({T, 0}, {{{T, h}}, {{B, r}}, {{q0.x - 0.001, 0}}, {{T, 0}}})},
                          {drawnDisc(from, to, header),
                           cylinderFromTo(b, pointOf(q0), hub - wall * 8.0),
                           cylinderFromTo(t, b, 1.5 - 2 * 0.2)});
      },
      kUnitedBatch);
}

BENCHMARK(controlBench)->Name("Valve/TwoTapers/Control");
BENCHMARK(needleBench)->Name("Valve/TwoTapers/Needle");
BENCHMARK(gateBench)->Name("Valve/TwoTapers/Gate");
BENCHMARK(gateOnNippleBench)->Name("Valve/TwoTapersOnNipple/GateFemale");
BENCHMARK(gageBench)->Name("Valve/SquareOnNeck/Gage");
void ballBench(benchmark::State &state) { sphereBench<ValveBallComponent>(state, 40); }
void globeBench(benchmark::State &state) { sphereBench<ValveGlobeComponent>(state, 48); }
BENCHMARK(ballBench)->Name("Valve/UnderSphere/Ball");
BENCHMARK(globeBench)->Name("Valve/UnderSphere/Globe");
BENCHMARK(plugBench)->Name("Valve/DoubleCone/Plug");
BENCHMARK_CAPTURE(rotaryBench, Rotary, 8.0)->Name("Valve/SphereOnRod/Rotary");
BENCHMARK_CAPTURE(rotaryBench, RotaryRodOut, 400.0)->Name("Valve/SphereOnRod/RotaryRodOut");
BENCHMARK_CAPTURE(checkBench, Plain, 42)->Name("Valve/Cone/CheckPlain");
BENCHMARK_CAPTURE(checkBench, Slanted, 43)->Name("Valve/Cone/CheckSlanted");
BENCHMARK(butterflyBench)->Name("Valve/RodAndDisc/Butterfly");
BENCHMARK(diaphragmBench)->Name("Valve/SlantedCones/Diaphragm");
// Pressure leg 10 of 4 and relief leg 12 of 6 in each class's own column
// order; three ports 5, 4 and 3 and four ports 5 and 3 of 2.
void angleBench(benchmark::State &state) {
  portValveBench<ValveAngleComponent>(state, 39, {8.0, 5.0, 12.0, 6.0, 10.0, 4.0, 1.0}, {4.0, 6.0});
}
void reliefBench(benchmark::State &state) {
  portValveBench<ValveReliefComponent>(state, 52, {8.0, 5.0, 10.0, 4.0, 12.0, 6.0, 1.0}, {4.0, 6.0});
}
void threeWayBench(benchmark::State &state) {
  portValveBench<Valve3WayComponent>(state, 37, {2.0, 1.0, 2.0, 5.0, 4.0, 3.0, 1.0},
                                     {2.0, 2.0, 2.0});
}
// The three-way valve against its run (the two cones and the bead between
// them) turned once and its branch's cone united with it: the outline down
// each cone to where it enters the bead and over the bead between.
TopoDS_Shape kernelTurnedRunAndBranch(const gp_Pnt &first, const gp_Pnt &second,
                                      const gp_Pnt &branch, const gp_Pnt &apex, double r) {
  const double bead = std::max(0.005, r * 0.04), push = 0.001;
  // Both cones' seams off the plane in which the branch meets the run (the
  // plane XY): their union is cheapest so.
  const gp_Dir u(gp_Vec(apex, second));
  const gp_Dir w = gp::DZ();
  auto at = [&](double t, double radius) {
    return apex.Translated(gp_Vec(u) * t + gp_Vec(w) * radius);
  };
  auto enters = [&](double length) {
    const double k = r / (length + push), a = 1 + k * k, half = k * k * push;
    const double c = k * k * push * push - bead * bead;
    return (half - std::sqrt(half * half - a * c)) / a;
  };
  const double L0 = apex.Distance(first), L1 = apex.Distance(second);
  const double t0 = enters(L0), t1 = -enters(L1);
  auto onBead = [&](double t) { return at(t, std::sqrt(bead * bead - t * t)); };
  BRepBuilderAPI_MakeWire wire;
  wire.Add(BRepBuilderAPI_MakeEdge(at(-L0, 0), at(-L0, r)));
  wire.Add(BRepBuilderAPI_MakeEdge(at(-L0, r), onBead(t0)));
  wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(onBead(t0), at(0, bead), onBead(t1)).Value()));
  wire.Add(BRepBuilderAPI_MakeEdge(onBead(t1), at(L1, r)));
  wire.Add(BRepBuilderAPI_MakeEdge(at(L1, r), at(L1, 0)));
  wire.Add(BRepBuilderAPI_MakeEdge(at(L1, 0), at(-L0, 0)));
  const TopoDS_Shape run =
      BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True).Face(),
                            gp_Ax1(apex, u), 2 * kPi)
          .Shape();
  const gp_Pnt tip = pushed(branch, apex);
  const TopoDS_Shape cone =
      BRepPrimAPI_MakeCone(gp_Ax2(branch, gp_Dir(gp_Vec(branch, tip)), gp::DZ()), r, 0.0,
                           branch.Distance(tip))
          .Shape();
  return BRepAlgoAPI_Fuse(run, cone).Shape();
}

void threeWayTurnedBench(benchmark::State &state) {
  initialiseModule();
  auto valve = valveOf<Valve3WayComponent>(37, {2.0, 1.0, 2.0, 5.0, 4.0, 3.0, 1.0});
  const gp_Pnt first = pointOf(valve.getEndTypeConnectionPoint(0));
  const gp_Pnt second = pointOf(valve.getEndTypeConnectionPoint(1));
  const gp_Pnt branch = pointOf(valve.getEndTypeConnectionPoint(2));
  const gp_Pnt apex = pointOf(valve.getTurnPoint());
  compare(state, valve,
          [=] { return kernelTurnedRunAndBranch(first, second, branch, apex, 1.0); },
          kUnitedBatch);
}

void fourWayBench(benchmark::State &state) {
  portValveBench<Valve4WayComponent>(state, 38, {2.0, 1.0, 2.0, 5.0, 3.0, 1.0},
                                     {2.0, 2.0, 2.0, 2.0});
}
BENCHMARK(angleBench)->Name("Valve/ConesToBead/Angle");
BENCHMARK(reliefBench)->Name("Valve/ConesToBead/Relief");
BENCHMARK(threeWayBench)->Name("Valve/ConesToBead/ThreeWay");
BENCHMARK(threeWayTurnedBench)->Name("Valve/TurnedRun/ThreeWay");
BENCHMARK(fourWayBench)->Name("Valve/ConesToBead/FourWay");
BENCHMARK(valveAssemblyBench)->Name("Valve/Assembly/Sanitary");
BENCHMARK(lateralBench)->Name("Branch/Lateral6x4");
BENCHMARK(crossBench)->Name("Branch/Cross6x4");
BENCHMARK(strainerBench)->Name("Branch/Strainer");
BENCHMARK(straightOletBench)->Name("Branch/Olet/Straight");
BENCHMARK(stemOletBench)->Name("Branch/Olet/Stem");
BENCHMARK(lateralOletBench)->Name("Branch/Olet/Lateral");
BENCHMARK(elbowSeatedOletBench)->Name("Branch/Olet/ElbowSeated");

} // namespace

BENCHMARK_MAIN();
