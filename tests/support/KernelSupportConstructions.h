// The modelling kernel's own constructions of a support's parts, each built
// as a support builds it: up along z from the origin, the part's normal
// along x, its side (the normal crossed with the direction) along -y.
// Plain kernel code, so that the pinning tests and the benches build the
// very same shapes.
#pragma once

#include "support/KernelConstructions.h"

#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::test {

// A pipe stanchion: its wall ring drawn out up its length.
inline TopoDS_Shape kernelSupportPipe(double d, double wall, double length) {
  return BRepPrimAPI_MakePrism(kernelRing(gp::Origin(), gp::DZ(), d, d - 2 * wall),
                               gp_Vec(0, 0, length))
      .Shape();
}

// A rod: the kernel's cylinder up its length.
inline TopoDS_Shape kernelRod(double d, double length) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), d / 2, length).Shape();
}

// The side a nut's flats face: the platform's own rule for a vector square
// to the axis (z crossed with it, or y for an axis all but along z).
inline gp_Dir kernelNutSide(const gp_Dir &axis) {
  const double limit = 1.0 / 64.0;
  const gp_Dir from =
      std::fabs(axis.X()) < limit && std::fabs(axis.Y()) < limit ? gp::DY() : gp::DZ();
  return from.Crossed(axis);
}

// A hexagon nut for a bolt of diameter d, t thick along the axis from its
// face at `at`: 1.6 d across the flats, two of them square to the side.
inline TopoDS_Shape kernelNut(const gp_Pnt &at, const gp_Dir &axis, double d, double t) {
  const double a = 0.8 * d, rc = a / std::cos(3.14159265358979323846 / 6);
  const gp_Vec p(kernelNutSide(axis)), q = gp_Vec(axis).Crossed(p);
  BRepBuilderAPI_MakePolygon hexagon;
  for (const gp_Vec &corner : {p * a - q * (rc / 2), p * a + q * (rc / 2), q * rc,
                               -p * a + q * (rc / 2), -p * a - q * (rc / 2), -q * rc})
    hexagon.Add(at.Translated(corner));
  hexagon.Close();
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(hexagon.Wire(), Standard_True),
                               gp_Vec(axis) * t)
      .Shape();
}

// A headed bolt of diameter d with one nut, standing at `at` along the
// axis through a grip of `grip`: its head and nut tn thick either side of
// the grip, the shank from the head's top to e past the nut, and washers
// tw thick and 2.2 d across, the larger half of them under the nut;
// united in one call.
inline TopoDS_Shape kernelBolt(const gp_Pnt &at, const gp_Dir &axis, double d, double grip,
                               double tn, double e, double tw = 0.0, int washers = 0) {
  const int endWashers = static_cast<int>(washers * 0.5 + 0.5);
  const int startWashers = washers - endWashers;
  const gp_Vec u(axis);
  auto point = [&](double along) { return at.Translated(u * along); };
  std::vector<TopoDS_Shape> pieces = {
      kernelCylinder(point(-(startWashers * tw + tn)), point(tn + grip + endWashers * tw + e), d)};
  for (int k = 0; tw > 0.0 && k < startWashers; ++k)
    pieces.push_back(kernelCylinder(point(-k * tw), point(-(k + 1) * tw), 2.2 * d));
  pieces.push_back(kernelNut(point(-startWashers * tw), axis.Reversed(), d, tn));
  for (int k = 0; tw > 0.0 && k < endWashers; ++k)
    pieces.push_back(kernelCylinder(point(grip + k * tw), point(grip + (k + 1) * tw), 2.2 * d));
  pieces.push_back(kernelNut(point(grip + endWashers * tw), axis, d, tn));
  return kernelUnitedLess(pieces, {});
}

// A part's bolts of diameter d through a grip, each standing at its point
// along the axis: a head and a nut 0.65 d thick, the shank 0.4 d past the
// nut, and with washers 0.15 d thick, one under the head and one under the
// nut.
// The first is built, the others are it moved.
inline std::vector<TopoDS_Shape> kernelBolts(const std::vector<gp_Pnt> &at, const gp_Dir &axis,
                                             double d, double grip, bool washers = false) {
  const TopoDS_Shape first = kernelBolt(at.front(), axis, d, grip, 0.65 * d, 0.4 * d,
                                        washers ? 0.15 * d : 0.0, washers ? 2 : 0);
  std::vector<TopoDS_Shape> bolts = {first};
  for (size_t i = 1; i < at.size(); ++i) {
    gp_Trsf move;
    move.SetTranslation(gp_Vec(at.front(), at[i]));
    bolts.push_back(first.Moved(TopLoc_Location(move)));
  }
  return bolts;
}

// The body and its bolts united in one call.
inline TopoDS_Shape kernelBolted(const TopoDS_Shape &body, const std::vector<TopoDS_Shape> &bolts) {
  std::vector<TopoDS_Shape> pieces = {body};
  pieces.insert(pieces.end(), bolts.begin(), bolts.end());
  return kernelUnitedLess(pieces, {});
}

// A plate: its length across the normal and the direction, its width along
// the normal, its thickness up.
inline TopoDS_Shape kernelPlate(double thickness, double length, double width) {
  return BRepPrimAPI_MakeBox(gp_Pnt(-width / 2, -length / 2, 0), width, length, thickness).Shape();
}

// The U-bolt's rod: the round at the top of its second leg swept down it,
// half round under the pipe and up the first leg, in one sweep.
inline TopoDS_Shape kernelUbolt(double pipe, double d, double leg) {
  const double bend = pipe / 2 + d / 2;
  const gp_Pnt top(0, bend, leg), foot(0, bend, 0), under(0, 0, -bend), otherFoot(0, -bend, 0),
      otherTop(0, -bend, leg);
  BRepBuilderAPI_MakeWire path;
  path.Add(BRepBuilderAPI_MakeEdge(top, foot));
  path.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(foot, under, otherFoot).Value()));
  path.Add(BRepBuilderAPI_MakeEdge(otherFoot, otherTop));
  BRepOffsetAPI_MakePipeShell make(path.Wire());
  make.SetMode(Standard_False);
  make.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(top, -gp::DZ()), d / 2)))
               .Wire());
  make.Build();
  make.MakeSolid();
  return make.Shape();
}

// The enhanced U-bolt: on each leg a nut 0.65 d thick under the plate at
// the pipe's top and one on the plate, facing away from it.
inline TopoDS_Shape kernelUboltWithNuts(double pipe, double d, double leg, double plate) {
  const double bend = pipe / 2 + d / 2, r = pipe / 2, nut = 0.65 * d;
  std::vector<TopoDS_Shape> nuts;
  for (double y : {bend, -bend}) {
    nuts.push_back(kernelNut(gp_Pnt(0, y, r), -gp::DZ(), d, nut));
    nuts.push_back(kernelNut(gp_Pnt(0, y, r + plate), gp::DZ(), d, nut));
  }
  return kernelBolted(kernelUbolt(pipe, d, leg), nuts);
}

// A corner (y, z) of an outline in the part's YZ plane and the edge to it
// from the one before: straight, or an arc through `through`.
struct KernelOutlineStep {
  double y, z;
  std::optional<std::pair<double, double>> through{};
};

// The wire in the plane x = x0 from the outline's first corner through its
// steps, closed back to the first unless told otherwise.
inline TopoDS_Wire kernelOutlineWire(const std::vector<KernelOutlineStep> &corners, double x0,
                                     bool closed = true) {
  BRepBuilderAPI_MakeWire wire;
  const size_t edges = closed ? corners.size() : corners.size() - 1;
  for (size_t i = 0; i < edges; ++i) {
    const KernelOutlineStep &from = corners[i], &to = corners[(i + 1) % corners.size()];
    const gp_Pnt a(x0, from.y, from.z), b(x0, to.y, to.z);
    if (to.through)
      wire.Add(BRepBuilderAPI_MakeEdge(
          GC_MakeArcOfCircle(a, gp_Pnt(x0, to.through->first, to.through->second), b).Value()));
    else
      wire.Add(BRepBuilderAPI_MakeEdge(a, b));
  }
  return wire.Wire();
}

// The closed outline in the plane x = x0 drawn out along x by the length.
inline TopoDS_Shape kernelDrawnOutline(const std::vector<KernelOutlineStep> &corners, double x0,
                                       double length) {
  const TopoDS_Face profile = BRepBuilderAPI_MakeFace(kernelOutlineWire(corners, x0), Standard_True);
  return BRepPrimAPI_MakePrism(profile, gp_Vec(length, 0, 0)).Shape();
}

// A beam clamp's sizes: gap w, flange underside d up, bars t, clamp c wide,
// flange f by g, web b.
struct KernelBeamClamp {
  double w, d, t, c, f, g, b;
};

// The plain clamp: two jaws, each hooked round one edge of the flange, the
// second the first mirrored across the gap, drawn out across the clamp's
// width; the gap keeps them apart, so they are one compound.
inline TopoDS_Shape kernelBeamClamp(const KernelBeamClamp &s) {
  const double w = s.w / 2, f = s.f / 2, b = s.b / 2, d = s.d, g = s.g, t = s.t;
  auto jaw = [&](double side) {
    std::vector<KernelOutlineStep> outline;
    for (const auto &[y, z] : std::vector<std::pair<double, double>>{{w, 0},
                                                                     {w, d},
                                                                     {f, d},
                                                                     {f, d + g},
                                                                     {b, d + g},
                                                                     {b, d + g + t},
                                                                     {f + t, d + g + t},
                                                                     {f + t, d - t},
                                                                     {w + t, d - t},
                                                                     {w + t, 0}})
      outline.push_back({side * y, z});
    return kernelDrawnOutline(outline, -s.c / 2, s.c);
  };
  TopoDS_Compound jaws;
  BRep_Builder builder;
  builder.MakeCompound(jaws);
  builder.Add(jaws, jaw(1.0));
  builder.Add(jaws, jaw(-1.0));
  return jaws;
}

// The enhanced clamp: jaws whose bottom plates interlock e = t / 20 apart
// under the gap, the -y one's plate reaching across it, drawn out across
// the clamp's width, and `bolts` bolts of diameter bd across both uprights
// evenly up them from the -y jaw's outer face; united in one call.
inline TopoDS_Shape kernelBeamClampBolted(const KernelBeamClamp &s, int bolts, double bd) {
  const double w = s.w / 2, f = s.f / 2, b = s.b / 2, d = s.d, g = s.g, t = s.t, e = 0.05 * s.t;
  auto drawn = [&](const std::vector<std::pair<double, double>> &corners) {
    std::vector<KernelOutlineStep> outline;
    for (const auto &[y, z] : corners)
      outline.push_back({y, z});
    return kernelDrawnOutline(outline, -s.c / 2, s.c);
  };
  const TopoDS_Shape upper = drawn({{w - e, 0},
                                    {-w, 0},
                                    {-w, d},
                                    {-f, d},
                                    {-f, d + g},
                                    {-b, d + g},
                                    {-b, d + g + t},
                                    {-f - t, d + g + t},
                                    {-f - t, d - t},
                                    {-w - t, d - t},
                                    {-w - t, -t},
                                    {w - e, -t}});
  const TopoDS_Shape lower = drawn({{-w - t, -t - e},
                                    {w, -t - e},
                                    {w, d},
                                    {f, d},
                                    {f, d + g},
                                    {b, d + g},
                                    {b, d + g + t},
                                    {f + t, d + g + t},
                                    {f + t, d - t},
                                    {w + t, d - t},
                                    {w + t, -2 * t - e},
                                    {-w - t, -2 * t - e}});
  const double spacing = (d - t) / (bolts + 1);
  std::vector<gp_Pnt> at;
  for (int i = 1; i <= bolts; ++i)
    at.emplace_back(0, -(w + t), i * spacing);
  std::vector<TopoDS_Shape> pieces = {upper, lower};
  for (const TopoDS_Shape &bolt : kernelBolts(at, gp::DY(), bd, 2 * t + s.w))
    pieces.push_back(bolt);
  return kernelUnitedLess(pieces, {});
}

// A clevis hanger's pipe, plates (upper tu by wu, lower tl by wl), the upper
// plate's top lu long and its shoulders hu high, and its cross bolt.
struct KernelClevis {
  enum Kind { kShouldered, kFlatTop, kVBottom };
  Kind kind;
  double d, top, tu, wu, tl, wl, lu, hu, bd;
  double largest = 0.0; // the V's largest pipe
  // The enhanced hanger's headed bolt with its nut in place of the plain
  // cross bolt.
  bool bolted = false;
};

// The plain hanger: the lower strap (a half ring and its legs, or a V), the
// upper plate (shouldered or flat) and the bolt through the four legs at the
// bolt's height, pieces drawn out across their widths and united in one go.
inline TopoDS_Shape kernelClevis(const KernelClevis &h) {
  const double pi = 3.14159265358979323846;
  double a = h.d / 2, W = 0, T = 0, H = 0, B = 0, zb = 0, k2 = 0, c = 0, zi = 0, zo = 0;
  auto shoulders = [&] {
    const double theta = std::atan2(W - h.lu / 2, h.hu);
    const double k1 = std::tan(theta / 2);
    k2 = std::tan((pi / 2 - theta) / 2);
    H = T - h.hu - h.tu * k1;
    B = H - 3 * h.bd;
    zb = H - 1.5 * h.bd;
  };
  if (h.kind == KernelClevis::kVBottom) {
    a = h.largest / 2;
    const double phi = std::atan2(a, a - std::sqrt(2.0) * h.tl);
    c = std::tan(pi / 2 - phi);
    zi = -(h.d / 2) / std::sin(phi);
    zo = zi - h.tl / std::sin(phi);
  }
  W = a + 1.1 * h.tu + 1.1 * h.tl;
  if (h.kind == KernelClevis::kFlatTop) {
    T = h.top - h.d / 2;
    B = T - h.hu;
    H = B + 3 * h.bd;
    zb = B + 1.5 * h.bd;
  } else {
    T = h.kind == KernelClevis::kVBottom ? h.top + zo : h.top;
    shoulders();
  }
  const double o = a + h.tl;
  const TopoDS_Shape lower =
      h.kind == KernelClevis::kVBottom
          ? kernelDrawnOutline({{-o, H},
                                {-a, H},
                                {-a, zi + a * c},
                                {0, zi},
                                {a, zi + a * c},
                                {a, H},
                                {o, H},
                                {o, zo + o * c},
                                {0, zo},
                                {-o, zo + o * c}},
                               -h.wl / 2, h.wl)
          : kernelDrawnOutline({{-o, 0, std::make_pair(0.0, -o)},
                                {-o, H},
                                {-a, H},
                                {-a, 0},
                                {a, 0, std::make_pair(0.0, -a)},
                                {a, H},
                                {o, H},
                                {o, 0}},
                               -h.wl / 2, h.wl);
  const double i = W - h.tu, e = h.lu / 2 - h.tu * k2;
  const TopoDS_Shape upper =
      h.kind == KernelClevis::kFlatTop
          ? kernelDrawnOutline({{-W, B},
                                {-W, T},
                                {W, T},
                                {W, B},
                                {i, B},
                                {i, T - h.tu},
                                {-i, T - h.tu},
                                {-i, B}},
                               -h.wu / 2, h.wu)
          : kernelDrawnOutline({{-W, B},
                                {-W, T - h.hu},
                                {-h.lu / 2, T},
                                {h.lu / 2, T},
                                {W, T - h.hu},
                                {W, B},
                                {i, B},
                                {i, H},
                                {e, T - h.tu},
                                {-e, T - h.tu},
                                {-i, H},
                                {-i, B}},
                               -h.wu / 2, h.wu);
  const TopoDS_Shape bolt =
      h.bolted ? kernelBolt(gp_Pnt(0, -W, zb), gp::DY(), h.bd, 2 * W, 0.65 * h.bd, 0.4 * h.bd)
               : kernelCylinder(gp_Pnt(0, -(W + h.bd), zb), gp_Pnt(0, W + h.bd, zb), h.bd);
  return kernelUnitedLess({lower, upper, bolt}, {});
}

// A strap's pipe, flanges, extension above the pipe's centre, band
// thickness and width.
struct KernelStrap {
  double size, first, second, extension, t, width;
};

// The band under the pipe rising in two legs that bend outward, each bend
// rounded by half the band inside and out, into flat flanges: its outline
// drawn out along the pipe. The part's side (y) runs against the strap's.
inline TopoDS_Shape kernelStrap(const KernelStrap &k) {
  const double r = k.size / 2, u = r + k.t, e = r + k.extension, half = k.t / 2;
  // The point of a bend of radius t/2 about (cs, cz) on its way to (ts, tz),
  // in the strap's own side s.
  auto bend = [&](double cs, double cz, double ts, double tz) {
    const double f = half / std::hypot(ts - cs, tz - cz);
    return std::make_pair(-(cs + (ts - cs) * f), cz + (tz - cz) * f);
  };
  using Through = std::optional<std::pair<double, double>>;
  auto at = [](double s, double z, Through through = std::nullopt) {
    return KernelOutlineStep{-s, z, through};
  };
  return kernelDrawnOutline(
      {at(-(r + k.first), e),
       at(-(r + k.first), e - k.t),
       at(-(u + half), e - k.t),
       at(-u, e - 1.5 * k.t, bend(-(u + half), e - 1.5 * k.t, -u, e - k.t)),
       at(-u, 0.0),
       at(u, 0.0, std::make_pair(0.0, -u)),
       at(u, e - 1.5 * k.t),
       at(u + half, e - k.t, bend(u + half, e - 1.5 * k.t, u, e - k.t)),
       at(r + k.second, e - k.t),
       at(r + k.second, e),
       at(r + half, e),
       at(r, e - half, bend(r + half, e - half, r, e)),
       at(r, 0.0),
       at(-r, 0.0, std::make_pair(0.0, -r)),
       at(-r, e - half),
       at(-r - half, e, bend(-r - half, e - half, -r, e))},
      -k.width / 2, k.width);
}

// A pipe shoe's pipe, length, height, web, flange, openings (kx long, kz
// high, kd apart, kt under the top) and end plates (pb wide at the top, pt
// at the pipe, py under the top), of one web.
struct KernelPipeShoe {
  double dp, L, H, tw, tf, bf, kx, kz, kd, kt, pb, pt, py;
  // Two webs this far apart outside (one in the middle for none).
  double dw = 0.0;
};

// The flange, the web and the end plates united in one go, less the row of
// openings through the web and the pipe in another, with the fuzzy
// tolerance the openings' faces in the web's sides need; along x about the
// origin, the flange on top, the pipe under the web.
inline TopoDS_Shape kernelPipeShoe(const KernelPipeShoe &k) {
  const double x0 = -k.L / 2;
  auto box = [](double x0, double y0, double z0, double x1, double y1, double z1) {
    return BRepPrimAPI_MakeBox(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y1, z1)).Shape();
  };
  const double e = k.dp / 2 - std::sqrt(k.dp * k.dp / 4 - k.pt * k.pt / 4);
  const std::vector<KernelOutlineStep> plate = {
      {-k.pb / 2, k.H - k.py}, {k.pb / 2, k.H - k.py}, {k.pt / 2, -e}, {-k.pt / 2, -e}};
  std::vector<TopoDS_Shape> cuts;
  const int count = int(std::trunc((k.L - k.kx) / (k.kd + k.kx))) + 1;
  const double first = (k.L - (count - 1) * (k.kd + k.kx) - k.kx) / 2;
  for (int i = 0; i < count; ++i) {
    const double s = x0 + first + i * (k.kd + k.kx);
    cuts.push_back(box(s, -k.tw / 2, k.kt, s + k.kx, k.tw / 2, k.kt + k.kz));
  }
  cuts.push_back(kernelCylinder(gp_Pnt(x0 - k.tf, 0, -k.dp / 2), gp_Pnt(-x0 + k.tf, 0, -k.dp / 2),
                                k.dp));
  return kernelUnitedLess({box(x0, -k.bf / 2, k.H - k.tf, -x0, k.bf / 2, k.H),
                           box(x0, -k.tw / 2, 0, -x0, k.tw / 2, k.H),
                           kernelDrawnOutline(plate, x0 - k.tf, k.tf),
                           kernelDrawnOutline(plate, -x0, k.tf)},
                          cuts, std::hypot(k.L + 2 * k.tf, k.bf, k.H + k.dp));
}

// The same shoe built without a cut: the flange's box, the web drawn out
// from its side with the openings as holes and the plates from their
// outlines over the pipe's top, united in one go.
inline TopoDS_Shape kernelPipeShoeUnitedOnce(const KernelPipeShoe &k) {
  const double x0 = -k.L / 2;
  auto rectangle = [](const gp_Pnt &a, const gp_Pnt &b, const gp_Pnt &c, const gp_Pnt &d) {
    return BRepBuilderAPI_MakePolygon(a, b, c, d, Standard_True).Wire();
  };
  const int count = int(std::trunc((k.L - k.kx) / (k.kd + k.kx))) + 1;
  const double first = (k.L - (count - 1) * (k.kd + k.kx) - k.kx) / 2;
  // Each web from its outer side (y) drawn in by its thickness.
  auto web = [&](double y, double inward) {
    BRepBuilderAPI_MakeFace side(rectangle(gp_Pnt(x0, y, 0), gp_Pnt(-x0, y, 0),
                                           gp_Pnt(-x0, y, k.H), gp_Pnt(x0, y, k.H)),
                                 Standard_True);
    for (int i = 0; i < count; ++i) {
      const double s = x0 + first + i * (k.kd + k.kx);
      side.Add(TopoDS::Wire(rectangle(gp_Pnt(s, y, k.kt), gp_Pnt(s + k.kx, y, k.kt),
                                      gp_Pnt(s + k.kx, y, k.kt + k.kz), gp_Pnt(s, y, k.kt + k.kz))
                                .Reversed()));
    }
    return BRepPrimAPI_MakePrism(side.Face(), gp_Vec(0, inward, 0)).Shape();
  };
  const double e = k.dp / 2 - std::sqrt(k.dp * k.dp / 4 - k.pt * k.pt / 4);
  auto plate = [&](double x, double along) {
    BRepBuilderAPI_MakeWire wire;
    const gp_Pnt a(x, -k.pb / 2, k.H - k.py), b(x, k.pb / 2, k.H - k.py), c(x, k.pt / 2, -e),
        d(x, -k.pt / 2, -e);
    wire.Add(BRepBuilderAPI_MakeEdge(a, b));
    wire.Add(BRepBuilderAPI_MakeEdge(b, c));
    wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(c, gp_Pnt(x, 0, 0), d).Value()));
    wire.Add(BRepBuilderAPI_MakeEdge(d, a));
    return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(wire.Wire(), Standard_True).Face(),
                                 gp_Vec(along, 0, 0))
        .Shape();
  };
  TopTools_ListOfShape flange, others;
  flange.Append(
      BRepPrimAPI_MakeBox(gp_Pnt(x0, -k.bf / 2, k.H - k.tf), gp_Pnt(-x0, k.bf / 2, k.H)).Shape());
  if (k.dw > 0) {
    others.Append(web(-k.dw / 2, k.tw));
    others.Append(web(k.dw / 2, -k.tw));
  } else {
    others.Append(web(-k.tw / 2, k.tw));
  }
  others.Append(plate(x0, -k.tf));
  others.Append(plate(-x0, k.tf));
  BRepAlgoAPI_Fuse fuse;
  fuse.SetArguments(flange);
  fuse.SetTools(others);
  fuse.Build();
  return fuse.Shape();
}

// The rectangle standing at the path's first corner, from it to `inner`
// and across x by the width about x = 0, swept along the path (open, or
// closed back to its first corner), its corners mitred.
inline TopoDS_Shape kernelSweptRectangle(const std::vector<KernelOutlineStep> &path, bool closed,
                                         std::pair<double, double> inner, double width) {
  const double w = width / 2, y0 = path.front().y, z0 = path.front().z;
  const TopoDS_Wire rectangle =
      BRepBuilderAPI_MakePolygon(gp_Pnt(-w, y0, z0), gp_Pnt(-w, inner.first, inner.second),
                                 gp_Pnt(w, inner.first, inner.second), gp_Pnt(w, y0, z0),
                                 Standard_True)
          .Wire();
  BRepOffsetAPI_MakePipeShell make(kernelOutlineWire(path, 0, closed));
  make.SetMode(Standard_False);
  make.SetTransitionMode(BRepBuilderAPI_RightCorner);
  make.Add(rectangle);
  make.Build();
  make.MakeSolid();
  return make.Shape();
}

// A saddle band's pipe radius, wing drop (the wings' inner faces), plate
// thickness and wing lengths past the pipe circle, both wings there.
struct KernelBand {
  double R, D, T, L1, L2;
};

// The band's section in its own (u, v) plane, u from the pipe's axis out
// towards the wings: the outer face's path (wing, fillet of T/2, arc about
// the axis, fillet, wing) and the inner face T in from it, the fillets'
// inside 3T/2 about the same centres. `at` maps (u, v) to the outline.
template <class At> std::vector<KernelOutlineStep> kernelBandSection(const KernelBand &b, At at) {
  const double h = std::sqrt(b.R * b.R - b.D * b.D), c = b.D + 1.5 * b.T;
  const double q = std::sqrt(std::pow(b.R + 1.5 * b.T, 2) - c * c), n = std::hypot(c, q);
  // A fillet's point about its centre (c, side q) at the bisector of its
  // ends, at the radius r.
  auto filletMiddle = [&](double side, double r) {
    const double mu = -1.0 - c / n, mv = -side * q / n, m = std::hypot(mu, mv);
    return std::make_pair(c + r * mu / m, side * q + r * mv / m);
  };
  auto step = [&](double u, double v, std::optional<std::pair<double, double>> through = {}) {
    KernelOutlineStep s = at(u, v);
    if (through) {
      const KernelOutlineStep t = at(through->first, through->second);
      s.through = std::make_pair(t.y, t.z);
    }
    return s;
  };
  const double o = b.R + b.T, wo = b.D + b.T;
  return {step(wo, -(h + b.L1)),
          step(wo, -q),
          step(c * o / n, -q * o / n, filletMiddle(-1, b.T / 2)),
          step(c * o / n, q * o / n, std::make_pair(o, 0.0)),
          step(wo, q, filletMiddle(1, b.T / 2)),
          step(wo, h + b.L2),
          step(b.D, h + b.L2),
          step(b.D, q),
          step(c * b.R / n, q * b.R / n, filletMiddle(1, 1.5 * b.T)),
          step(c * b.R / n, -q * b.R / n, std::make_pair(b.R, 0.0)),
          step(b.D, -q, filletMiddle(-1, 1.5 * b.T)),
          step(b.D, -(h + b.L1))};
}

// Two bands facing each other across the pipe, each the rectangle of its
// thickness and the width swept along its outer face's path; the gap between their wings keeps them apart, so they
// are one compound.
template <class At, class OtherAt>
TopoDS_Shape kernelFacingBands(const KernelBand &b, double width, At at, OtherAt otherAt) {
  TopoDS_Compound halves;
  BRep_Builder builder;
  builder.MakeCompound(halves);
  for (const std::vector<KernelOutlineStep> &section :
       {kernelBandSection(b, at), kernelBandSection(b, otherAt)}) {
    // The outer face's path, the rectangle standing at its start.
    const std::vector<KernelOutlineStep> path(section.begin(), section.begin() + 6);
    builder.Add(halves, kernelSweptRectangle(path, false,
                                             {section.back().y, section.back().z}, width));
  }
  return halves;
}

// The split ring hanger of a pipe, gap, plate thickness and width and
// bolt: bands about the direction (z), their wings 4 bolts and a plate
// long, the first along -z and its first wing towards +y.
inline TopoDS_Shape kernelSplitRing(double size, double gap, double t, double width, double bolt) {
  const double wing = 4 * bolt + t;
  return kernelFacingBands(
      {size / 2, gap / 2, t, wing, wing}, width,
      [](double u, double v) { return KernelOutlineStep{-v, u}; },
      [](double u, double v) { return KernelOutlineStep{-v, -u}; });
}

// The upright pipe clamp of a pipe, ears reaching length1 (down) and
// length2 (up) from its centre, gap, band thickness and width: its halves
// either side of the direction (z) across y.
inline TopoDS_Shape kernelPipeClamp(double size, double length1, double length2, double gap,
                                    double t, double width) {
  const double h = std::sqrt(size * size / 4 - gap * gap / 4);
  return kernelFacingBands(
      {size / 2, gap / 2, t, length1 - h, length2 - h}, width,
      [](double u, double v) { return KernelOutlineStep{-u, v}; },
      [](double u, double v) { return KernelOutlineStep{u, v}; });
}

// The enhanced split ring: a bolt through both wings either side, 2 bolts
// and a plate out from the pipe, up from the -z wing's outer face.
inline TopoDS_Shape kernelSplitRingBolted(double size, double gap, double t, double width,
                                          double bolt) {
  const double reach = size / 2 + t + 2 * bolt, z = -(gap / 2 + t);
  return kernelBolted(
      kernelSplitRing(size, gap, t, width, bolt),
      kernelBolts({gp_Pnt(0, -reach, z), gp_Pnt(0, reach, z)}, gp::DZ(), bolt, 2 * t + gap));
}

// The enhanced upright pipe clamp: bolts of diameter d with their washers
// across both ears at the heights given, mid-width, from the +y ear's outer
// face.
inline TopoDS_Shape kernelPipeClampBolted(double size, double length1, double length2, double gap,
                                          double t, double width, double d,
                                          const std::vector<double> &heights) {
  std::vector<gp_Pnt> at;
  for (double z : heights)
    at.emplace_back(0, gap / 2 + t, z);
  return kernelBolted(kernelPipeClamp(size, length1, length2, gap, t, width),
                      kernelBolts(at, -gp::DY(), d, 2 * t + gap, true));
}

// The swivel ring hanger of a pipe, top bar reach and length, band width
// and thickness: the rectangle t in and the width across x, standing at the
// top bar's +y end square to the leg, swept round the loop of the ring
// about the pipe, its legs along the tangents and the top bar at z = reach.
inline TopoDS_Shape kernelSwivelRing(double size, double reach, double width, double t,
                                     double upper) {
  const double outer = size / 2 + t;
  // The legs touch the ring at +-turn from the top bar's axis.
  const double turn = std::atan2(upper / 2, reach) + std::acos(outer / std::hypot(reach, upper / 2));
  const double y = outer * std::sin(turn), z = outer * std::cos(turn);
  const std::vector<KernelOutlineStep> loop = {
      {upper / 2, reach}, {y, z}, {-y, z, std::make_pair(0.0, -outer)}, {-upper / 2, reach}};
  return kernelSweptRectangle(loop, true,
                              {upper / 2 - t * y / outer, reach - t * z / outer}, width);
}

} // namespace velmora::test
