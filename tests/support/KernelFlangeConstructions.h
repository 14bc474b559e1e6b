// The modelling kernel's own constructions of the flanged joint's bodies:
// a flange's wall turned once less its bolt holes and taps, a gasket's ring
// drawn out less its holes, a spectacle blind's discs and web united. Plain
// kernel code, so that the pinning tests and the benches build the very
// same shapes.
#pragma once

#include "support/KernelConstructions.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

#include <cmath>
#include <utility>
#include <vector>

namespace velmora::test {

// A flange along x from its face at the origin, by its component type:
// the sizes of its wall profile and bore, and where its bolt holes (from
// the normal along z, turning about x) and orifice taps (from the axis at
// the middle of the disc) go.
struct KernelFlange {
  int kind;
  double length, thickness, diameter, hubLarge, hubSmall, faceDiameter, faceLength;
  double mainOD, reduceOD, bore, engagement, wall;
  int holes;
  double holeDiameter, boltCircle, tapDiameter;
  double firstHole = 0.0;
  std::vector<gp_Dir> taps{};
};

// The holes from the flange's own start angle and that many taps along its
// own directions (of any data that answers both).
template <class Flange>
KernelFlange withHolesAndTapsOf(KernelFlange k, const Flange &flange, int taps) {
  k.firstHole = flange.boltHoleStartAngle(k.holes);
  for (int t = 0; t < taps; ++t) {
    const auto along = flange.tapDirection(t);
    k.taps.push_back(gp_Dir(along.x, along.y, along.z));
  }
  return k;
}

// The kind's bore as (x, r) corners from the far end back to the face: the
// socket (the reduced size) at the far end of a socket-weld or threaded
// flange and at the face of a slip-on, the main size through a threaded
// one, a stub end bored by its wall, the blind flange not at all.
inline std::vector<std::pair<double, double>> kernelFlangeBore(const KernelFlange &f) {
  const double L = f.length, e = f.engagement, socket = f.reduceOD / 2, b = f.bore / 2;
  switch (f.kind) {
  case 21:
  case 27:
    return {{L, socket}, {L - e, socket}, {L - e, b}, {0, b}};
  case 24:
  case 28:
    return {{L, socket}, {e, socket}, {e, b}, {0, b}};
  case 66:
    return {{L, f.mainOD / 2}, {0, f.mainOD / 2}};
  case 25:
    return {{L, 0}, {0, 0}};
  case 20:
    return {{L, f.hubSmall / 2 - f.wall}, {0, f.hubSmall / 2 - f.wall}};
  default:
    return {{L, b}, {0, b}};
  }
}

// One turn of the kind's wall profile (raised face, disc, hub or none,
// bore) less its bolt holes and taps, cut in one go. A stub end has no
// holes, a blind flange no taps.
inline TopoDS_Shape kernelFlange(const KernelFlange &f) {
  std::vector<std::pair<double, double>> profile = {
      {0, f.faceDiameter / 2}, {f.faceLength, f.faceDiameter / 2}, {f.faceLength, f.diameter / 2}};
  if (f.kind == 25) {
    profile.push_back({f.length, f.diameter / 2});
  } else {
    profile.push_back({f.thickness, f.diameter / 2});
    profile.push_back({f.thickness, f.hubLarge / 2});
    profile.push_back({f.length, f.hubSmall / 2});
  }
  for (const auto &corner : kernelFlangeBore(f))
    profile.push_back(corner);
  const TopoDS_Shape body = kernelTurnedPolygon(profile);
  if (f.kind == 20)
    return body;
  std::vector<TopoDS_Shape> cuts;
  for (int i = 0; i < f.holes; ++i) {
    const double a = f.firstHole + 2 * M_PI * i / f.holes;
    const gp_Pnt at(f.faceLength, -f.boltCircle / 2 * std::sin(a), f.boltCircle / 2 * std::cos(a));
    cuts.push_back(kernelCylinder(at, at.Translated(gp_Vec(f.thickness, 0, 0)), f.holeDiameter));
  }
  if (f.kind != 25)
    for (const gp_Dir &along : f.taps) {
      const gp_Pnt from(f.thickness / 2, 0, 0);
      cuts.push_back(
          kernelCylinder(from, from.Translated(gp_Vec(along) * (f.diameter / 2)), f.tapDiameter));
    }
  return kernelUnitedLess({body}, cuts);
}

// A full-face gasket along x from the origin: its ring drawn out over its
// thickness less its bolt holes, cut in one go, the first at its angle from
// the normal along z.
struct KernelGasket {
  double od, thickness, id, first, circle, hole;
  int holes;
};

inline TopoDS_Shape kernelGasket(const KernelGasket &g) {
  const TopoDS_Shape ring = BRepPrimAPI_MakePrism(kernelRing(gp::Origin(), gp::DX(), g.od, g.id),
                                                  gp_Vec(g.thickness, 0, 0))
                                .Shape();
  std::vector<TopoDS_Shape> holes;
  for (int k = 0; k < g.holes; ++k) {
    const double a = g.first + 2 * M_PI * k / g.holes;
    const gp_Pnt at(0, -g.circle / 2 * std::sin(a), g.circle / 2 * std::cos(a));
    holes.push_back(kernelCylinder(at, at.Translated(gp_Vec(g.thickness, 0, 0)), g.hole));
  }
  return kernelUnitedLess({ring}, holes);
}

// A spectacle blind along x from the origin over its thickness: its two
// discs the centre distance apart along the side, the bore through the open
// one, and the web between them across the normal (seven tenths of the
// thickness in its middle, as wide as six tenths of the bore, running
// between where the chord of a quarter of the bore meets each rim). Where
// the web keeps clear of the bore, the bored disc is its ring drawn out and
// the three pieces unite in one go; where it runs into the bore, the three
// unite and the bore is cut after.
struct KernelSpectacle {
  double disc, thickness, bore, centres;
  gp_Dir side, normal;
  bool open;
};

inline TopoDS_Shape kernelSpectacle(const KernelSpectacle &s) {
  const gp_Vec through(s.thickness, 0, 0);
  auto disc = [&](const gp_Pnt &at, bool bored) {
    return bored ? BRepPrimAPI_MakePrism(kernelRing(at, gp::DX(), s.disc, s.bore), through).Shape()
                 : kernelCylinder(at, at.Translated(through), s.disc);
  };
  const gp_Vec side(s.side), across = gp_Vec(s.normal) * (0.3 * s.bore);
  const double h = std::sqrt(s.disc * s.disc / 4 - s.bore * s.bore / 16);
  const gp_Pnt near = gp::Origin().Translated(side * h + through * 0.15);
  const gp_Vec span = side * (s.centres - 2 * h);
  BRepBuilderAPI_MakePolygon outline(near.Translated(across), near.Translated(-across),
                                     near.Translated(span - across), near.Translated(span + across),
                                     Standard_True);
  const TopoDS_Shape web =
      BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(outline.Wire(), Standard_True).Face(),
                            through * 0.7)
          .Shape();
  const gp_Pnt first = gp::Origin(), second = first.Translated(side * s.centres);
  if (h > s.bore / 2)
    return kernelUnitedLess({disc(first, s.open), web, disc(second, !s.open)}, {});
  const gp_Pnt bored = s.open ? first : second;
  return kernelUnitedLess({disc(first, false), web, disc(second, false)},
                          {kernelCylinder(bored, bored.Translated(through), s.bore)});
}

} // namespace velmora::test
