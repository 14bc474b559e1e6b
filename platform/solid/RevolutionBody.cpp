/*
 * Models solids of revolution as slabs along an axis, where a slab runs from t0 to t1 with its
 * inner and outer radius varying linearly between the two ends. Bodies pair a shared, immutable
 * list of slabs with a frame, so moving one needs only a new frame, while scaling and boolean
 * operations compute new slabs by plain arithmetic. Kernel geometry is built on the first request
 * for a shape, cached in the profile, and then placed by a location for bodies on other frames.
 * Functions returning bool answer false where the input or result does not fit this model, and
 * leave the output body as it was.
 */
#include "platform/solid/detail/RevolutionBody.h"

#include "platform/solid/detail/CurveEdgeBuilder.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>
#include <gp.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

// A corner of a profile in the half plane beside the axis: t is the position along the axis, r the
// distance from it.
struct Station {
  double t, r;
};

// The tolerance that stations and radii are compared with.
double toleranceFor(double size) { return 1.0e-10 * std::max(1.0, size); }

// The line through (t0, v0) and (t1, v1), read at t. It also extends past both ends, which tidy
// relies on. The span must not be zero, since it is the divisor; from 0 to 10 over [0, 5], t = 2
// gives 4.
double at(double v0, double v1, double t0, double t1, double t) {
  return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

double inAt(const RevolutionSlab &s, double t) { return at(s.in0, s.in1, s.t0, s.t1, t); }
double outAt(const RevolutionSlab &s, double t) { return at(s.out0, s.out1, s.t0, s.t1, t); }

// Both ends count as inside, so at a station shared by two slabs the earlier one is returned.
// combine avoids that ambiguity by asking at midpoints between stations. The pointer refers into
// the given vector and holds only while that vector is unchanged.
const RevolutionSlab *slabAt(const std::vector<RevolutionSlab> &slabs, double t) {
  for (const RevolutionSlab &slab : slabs)
    if (slab.t0 <= t && t <= slab.t1)
      return &slab;
  return nullptr;
}

// Joins slabs that continue one another on the same lines, and drops
// slabs without thickness.
std::vector<RevolutionSlab> tidy(const std::vector<RevolutionSlab> &slabs, double eps) {
  std::vector<RevolutionSlab> kept;
  // Taken by value, because the clamping below alters the slab. Inner radii may come out slightly
  // below zero, as slabsOfPolygon tolerates radii down to -eps.
  for (RevolutionSlab slab : slabs) {
    slab.in0 = std::max(0.0, slab.in0);
    slab.in1 = std::max(0.0, slab.in1);
    // A ring must be thin at both ends to be dropped. One that closes at a single end, such as a
    // cone's tip, still has volume and stays.
    if (slab.t1 - slab.t0 <= eps || (slab.out0 - slab.in0 <= eps && slab.out1 - slab.in1 <= eps))
      continue;
    if (!kept.empty()) {
      RevolutionSlab &last = kept.back();
      const bool joins = std::fabs(last.t1 - slab.t0) <= eps &&
                         std::fabs(last.in1 - slab.in0) <= eps &&
                         std::fabs(last.out1 - slab.out0) <= eps;
      // The previous slab's lines are extended to the new slab's far end. An outer radius going 0
      // to 1 over [0, 1] and then 1 to 3 over [1, 3] becomes one slab, as the first line reads 3
      // at t = 3; had the second ended at 2, both would stay.
      const bool inLine = std::fabs(inAt(last, slab.t1) - slab.in1) <= eps &&
                          std::fabs(outAt(last, slab.t1) - slab.out1) <= eps;
      if (joins && inLine) {
        last.t1 = slab.t1;
        last.in1 = slab.in1;
        last.out1 = slab.out1;
        continue;
      }
    }
    kept.push_back(slab);
  }
  return kept;
}

// Sorts the values and merges those within eps of the last one kept, so the smallest of a close
// group stands for it. The gaps left are wider than eps, which keeps later divisions by a station
// interval away from zero.
void sortUnique(std::vector<double> &values, double eps) {
  std::sort(values.begin(), values.end());
  std::vector<double> unique;
  for (double value : values)
    if (unique.empty() || value - unique.back() > eps)
      unique.push_back(value);
  values.swap(unique);
}

// Slabs of a closed polygon of (t, r) stations; false when some station
// cuts it in other than one interval.
bool slabsOfPolygon(const std::vector<Station> &polygon, std::vector<RevolutionSlab> &slabs) {
  const size_t n = polygon.size();
  if (n < 3)
    return false;
  double size = 0.0;
  for (const Station &p : polygon)
    size = std::max({size, std::fabs(p.t), std::fabs(p.r)});
  const double eps = toleranceFor(size);
  std::vector<double> stations;
  for (const Station &p : polygon) {
    if (p.r < -eps)
      return false;
    stations.push_back(p.t);
  }
  sortUnique(stations, eps);
  slabs.clear();
  // Between two neighbouring stations no new corner is expected, so the section at the middle
  // decides for the whole interval. The rectangle (0,1), (4,1), (4,3), (0,3) has stations 0 and 4;
  // at m = 2 its edges cross at r = 1 and r = 3, giving the slab {0, 4, 1, 1, 3, 3}.
  for (size_t k = 0; k + 1 < stations.size(); ++k) {
    const double u = stations[k];
    const double v = stations[k + 1];
    const double m = 0.5 * (u + v);
    std::vector<std::pair<double, size_t>> crossings;
    for (size_t i = 0; i < n; ++i) {
      const Station &a = polygon[i];
      const Station &b = polygon[(i + 1) % n];
      // Edges square to the axis are skipped as well: they bound a slab's end, and interpolating
      // along t on them would divide by nearly zero.
      if (std::min(a.t, b.t) > m || std::max(a.t, b.t) < m || std::fabs(b.t - a.t) <= eps)
        continue;
      crossings.emplace_back(at(a.r, b.r, a.t, b.t, m), i);
    }
    // A U-shaped outline whose arms lie over the same t gives four crossings, which one inner and
    // one outer radius cannot hold.
    if (crossings.size() != 2)
      return false;
    // Pairs sort by radius first, so the first crossing belongs to the inner edge and the second
    // to the outer. The edge index carried along leads back to the edge's two ends.
    std::sort(crossings.begin(), crossings.end());
    const Station &la = polygon[crossings[0].second];
    const Station &lb = polygon[(crossings[0].second + 1) % n];
    const Station &ua = polygon[crossings[1].second];
    const Station &ub = polygon[(crossings[1].second + 1) % n];
    // The radii are read from the edges at u and v, not at the edges' own ends, since an edge may
    // span several intervals.
    slabs.push_back({u, v, at(la.r, lb.r, la.t, lb.t, u), at(la.r, lb.r, la.t, lb.t, v),
                     at(ua.r, ub.r, ua.t, ub.t, u), at(ua.r, ub.r, ua.t, ub.t, v)});
  }
  slabs = tidy(slabs, eps);
  return !slabs.empty();
}

// The closed outlines of the profile, one per run of slabs whose sections
// meet in more than a point.
std::vector<std::vector<Station>> outlinesOf(const std::vector<RevolutionSlab> &slabs, double eps) {
  std::vector<std::vector<Station>> outlines;
  size_t first = 0;
  while (first < slabs.size()) {
    size_t last = first;
    while (last + 1 < slabs.size()) {
      const RevolutionSlab &left = slabs[last];
      const RevolutionSlab &right = slabs[last + 1];
      const bool touching = std::fabs(left.t1 - right.t0) <= eps;
      // The radial width the two sections share at their common station. A disc of radius 5
      // followed by a ring from 5 to 8 shares min(5, 8) - max(0, 5) = 0, so they become separate
      // outlines instead of one that touches itself.
      const double overlap = std::min(left.out1, right.out0) - std::max(left.in1, right.in0);
      if (!touching || overlap <= eps)
        break;
      ++last;
    }
    // Out along the outer radii and back along the inner ones. The slab {0, 1, 1, 1, 2, 2} gives
    // (0,2), (1,2), (1,1), (0,1); where radii jump between slabs, the two points at that station
    // form a radial step.
    std::vector<Station> raw;
    for (size_t i = first; i <= last; ++i) {
      raw.push_back({slabs[i].t0, slabs[i].out0});
      raw.push_back({slabs[i].t1, slabs[i].out1});
    }
    // The test reads i before the decrement, so the unsigned index stops cleanly even when first
    // is 0.
    for (size_t i = last + 1; i-- > first;) {
      raw.push_back({slabs[i].t1, slabs[i].in1});
      raw.push_back({slabs[i].t0, slabs[i].in0});
    }
    // Slabs that continue one another repeat their shared corner, and a cone's tip has equal inner
    // and outer points. Repeats would become edges without length.
    std::vector<Station> outline;
    for (const Station &p : raw)
      if (outline.empty() || std::fabs(p.t - outline.back().t) > eps ||
          std::fabs(p.r - outline.back().r) > eps)
        outline.push_back(p);
    // The run is closed, so its last point may also repeat the first. The closing edge is added
    // later by revolveOutline.
    while (outline.size() > 1 && std::fabs(outline.front().t - outline.back().t) <= eps &&
           std::fabs(outline.front().r - outline.back().r) <= eps)
      outline.pop_back();
    // Corners on a straight run are no corners.
    bool removed = true;
    while (removed && outline.size() > 3) {
      removed = false;
      for (size_t i = 0; i < outline.size(); ++i) {
        const Station &a = outline[(i + outline.size() - 1) % outline.size()];
        const Station &b = outline[i];
        const Station &c = outline[(i + 1) % outline.size()];
        const double cross = (b.t - a.t) * (c.r - a.r) - (b.r - a.r) * (c.t - a.t);
        const double span = std::hypot(c.t - a.t, c.r - a.r);
        // The cross product divided by the span is the distance of b from the line a to c, so this
        // drops corners lying within about eps of it. Erasing invalidates the references a, b and
        // c, hence the break and a fresh scan.
        if (std::fabs(cross) <= eps * std::max(span, 1.0)) {
          outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
          removed = true;
          break;
        }
      }
    }
    if (outline.size() >= 3)
      outlines.push_back(outline);
    first = last + 1;
  }
  return outlines;
}

bool revolveOutline(const std::vector<Station> &outline, TopoDS_Shape &solid) {
  // The profile lies in the XZ plane (x = r, z = t). Run it counter-clockwise
  // about +Y, the normal of the face's plane, so that the wire bounds the
  // face from inside without the kernel classifying it.
  double area = 0.0;
  // Twice the signed area with r as the first coordinate and t as the second. Positive means
  // running from +X towards +Z, which is clockwise about +Y, so such an outline is added in
  // reverse.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Station &a = outline[i];
    const Station &b = outline[(i + 1) % outline.size()];
    area += a.r * b.t - b.r * a.t;
  }
  BRepBuilderAPI_MakePolygon polygon;
  if (area > 0.0)
    for (auto it = outline.rbegin(); it != outline.rend(); ++it)
      polygon.Add(gp_Pnt(it->r, 0.0, it->t));
  else
    for (const Station &p : outline)
      polygon.Add(gp_Pnt(p.r, 0.0, p.t));
  polygon.Close();
  if (!polygon.IsDone())
    return false;
  BRepBuilderAPI_MakeFace face(gp_Pln(gp::Origin(), gp::DY()), polygon.Wire(), Standard_False);
  if (!face.IsDone())
    return false;
  BRepPrimAPI_MakeRevol revolve(face.Face(), gp::OZ(), 2 * M_PI, Standard_False);
  if (!revolve.IsDone())
    return false;
  // A face running counter-clockwise about +Y, turned about +Z, gives a
  // solid whose matter lies inside its faces.
  for (TopExp_Explorer it(revolve.Shape(), TopAbs_SOLID); it.More(); it.Next()) {
    solid = it.Current();
    return true;
  }
  return false;
}

// The frame of a slab's first end on the axis of a frame.
gp_Ax2 baseOf(const RevolutionSlab &slab, const gp_Ax3 &on) {
  // Takes only the origin, Z and X of the frame. gp_Ax2 is right-handed by construction, so it
  // works out its own Y.
  return gp_Ax2(on.Location().Translated(gp_Vec(on.Direction()) * slab.t0), on.Direction(),
                on.XDirection());
}

// A slab of one bore and one outside along its length: its ring square to
// the axis drawn out along it, the same faces as its turn at a third of the
// cost.
bool drawOutSlab(const RevolutionSlab &slab, const gp_Ax3 &on, double eps, TopoDS_Shape &solid) {
  // False here means the slab tapers, and the caller tries another way of building it.
  if (std::fabs(slab.in0 - slab.in1) > eps || std::fabs(slab.out0 - slab.out1) > eps)
    return false;
  const gp_Ax2 frame = baseOf(slab, on);
  // A full core is the kernel's own cylinder: the same three faces, its seam
  // on +X as the drawn-out disc's, at less than half the cost.
  if (slab.in0 <= eps) {
    BRepPrimAPI_MakeCylinder cylinder(frame, slab.out0, slab.t1 - slab.t0);
    solid = cylinder.Solid();
    return !solid.IsNull();
  }
  // The rim runs counter-clockwise about +Z, so the face is the inside.
  const TopoDS_Wire rim =
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, slab.out0))).Wire();
  BRepBuilderAPI_MakeFace face(gp_Pln(frame), rim, Standard_False);
  if (!face.IsDone())
    return false;
  const TopoDS_Wire bore =
      BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, slab.in0))).Wire();
  // The hole's wire must run against the rim for the kernel to take the ring between them as the
  // face, so the circle, made in the same sense as the rim, is turned round.
  face.Add(TopoDS::Wire(bore.Reversed()));
  BRepPrimAPI_MakePrism prism(face.Face(), gp_Vec(on.Direction()) * (slab.t1 - slab.t0),
                              Standard_False);
  if (!prism.IsDone())
    return false;
  for (TopExp_Explorer it(prism.Shape(), TopAbs_SOLID); it.More(); it.Next()) {
    solid = it.Current();
    return true;
  }
  return false;
}

// A slab of a full core tapering along its length: the kernel's cone (or
// frustum) about the axis, its seam at the frame's X as a turn of the
// slab's outline would have it, at a tenth of the cost of that turn.
bool coneOfSlab(const RevolutionSlab &slab, const gp_Ax3 &on, double eps, TopoDS_Shape &solid) {
  if (slab.in0 > eps || slab.in1 > eps || std::fabs(slab.out0 - slab.out1) <= eps)
    return false;
  // Radii within tolerance of zero are made exactly zero, so that the end is a true apex and not a
  // tiny disc.
  const double r0 = slab.out0 <= eps ? 0.0 : slab.out0, r1 = slab.out1 <= eps ? 0.0 : slab.out1;
  BRepPrimAPI_MakeCone cone(baseOf(slab, on), r0, r1, slab.t1 - slab.t0);
  // Shape() runs the build if it has not run yet, so IsDone() tells something only after this
  // call.
  solid = cone.Shape();
  return cone.IsDone() && !solid.IsNull();
}

// For unit directions the cross product's length is the sine of the angle between them, so
// parallel and opposite axes both pass; combine deals with the opposite case. The second cross
// product gives the distance of b's origin from a's axis: an offset of (0.1, 0, 5) from an axis
// along Z gives 0.1.
bool isOnAxis(const RevolutionBody &a, const RevolutionBody &b, double eps) {
  const gp_Dir &za = a.frame().Direction();
  const gp_Dir &zb = b.frame().Direction();
  if (gp_Vec(za).Crossed(gp_Vec(zb)).Magnitude() > 1.0e-12)
    return false;
  const gp_Vec offset(a.frame().Location(), b.frame().Location());
  return offset.Crossed(gp_Vec(za)).Magnitude() <= eps;
}

// One operand's radii over a stretch [p, q]: the values at both ends go into the result, those at
// the middle decide which operand's line to take. With present false the zeros are mere filler.
struct Piece {
  bool present;
  double in0, in1, out0, out1, inMid, outMid;
};

Piece pieceOf(const RevolutionSlab *slab, double p, double q) {
  if (slab == nullptr)
    return {false, 0, 0, 0, 0, 0, 0};
  const double m = 0.5 * (p + q);
  return {true,           inAt(*slab, p), inAt(*slab, q), outAt(*slab, p), outAt(*slab, q),
          inAt(*slab, m), outAt(*slab, m)};
}

// Where two lines over [u, v] cross inside it.
void addCrossing(double f0, double f1, double g0, double g1, double u, double v, double eps,
                 std::vector<double> &stations) {
  const double d0 = f0 - g0;
  const double d1 = f1 - g1;
  // Lines that meet at an end, or keep the same order at both ends, need no cut. The remaining
  // differences have opposite signs, so the divisor below cannot be zero. With f going 0 to 4 and
  // g staying at 2 over [0, 10], the differences are -2 and 2 and the cut falls at 5.
  if (std::fabs(d0) <= eps || std::fabs(d1) <= eps || (d0 > 0) == (d1 > 0))
    return;
  stations.push_back(u + (v - u) * d0 / (d0 - d1));
}

} // namespace

RevolutionProfile::RevolutionProfile(std::vector<RevolutionSlab> slabs)
    : mSlabs(std::move(slabs)) {}

double RevolutionProfile::size() const {
  double size = 0.0;
  for (const RevolutionSlab &s : mSlabs)
    size = std::max({size, std::fabs(s.t0), std::fabs(s.t1), s.out0, s.out1});
  return size;
}

// Builds the solid on the first call and hands out the cached one afterwards, whatever frame is
// asked for. The caller must compare madeOn with its own frame and move the shape if they differ.
// The reference is to the profile's member, so it lives no longer than the profile.
const TopoDS_Shape &RevolutionProfile::sharedShape(const gp_Ax3 &frame, gp_Ax3 &madeOn) const {
  if (mShapeMade) {
    madeOn = mMadeOn;
    return mShape;
  }
  // Set before the attempt, so a build that fails is not repeated: later calls return whatever
  // mShape holds, which shape() tests for null.
  mShapeMade = true;
  kernelCall([&] {
    std::vector<TopoDS_Shape> solids;
    const double eps = toleranceFor(size());
    // One slab is the kernel's own primitive, as cheap made on the frame
    // as about Z: made there, its first placement needs no location.
    if (mSlabs.size() == 1 && (drawOutSlab(mSlabs.front(), frame, eps, mShape) ||
                               coneOfSlab(mSlabs.front(), frame, eps, mShape))) {
      mMadeOn = frame;
      return true;
    }
    // The general way: turned about gp::OZ and not on the caller's frame, so mMadeOn is left alone
    // here. Several lumps, such as two cones meeting at their tips, are gathered in a compound,
    // while a single solid is returned bare.
    for (const std::vector<Station> &outline : outlinesOf(mSlabs, eps)) {
      TopoDS_Shape solid;
      if (!revolveOutline(outline, solid))
        return false;
      solids.push_back(solid);
    }
    if (solids.size() == 1) {
      mShape = solids.front();
    } else if (!solids.empty()) {
      TopoDS_Compound lumps;
      BRep_Builder builder;
      builder.MakeCompound(lumps);
      for (const TopoDS_Shape &solid : solids)
        builder.Add(lumps, solid);
      mShape = lumps;
    }
    return true;
  });
  madeOn = mMadeOn;
  return mShape;
}

RevolutionBody::RevolutionBody(std::shared_ptr<const RevolutionProfile> profile,
                               const gp_Ax3 &frame)
    : mProfile(std::move(profile)), mFrame(frame) {}

bool RevolutionBody::frustum(double height, double r0, double r1, RevolutionBody &out) {
  return frustum(height, r0, r1, gp::XOY(), out);
}

bool RevolutionBody::frustum(double height, double r0, double r1, const gp_Ax3 &frame,
                             RevolutionBody &out) {
  // Written as negated comparisons so that NaN is refused too. The second radius may be zero,
  // which gives a cone; the first may not.
  if (!(height > 0.0) || !(r0 > 0.0) || !(r1 >= 0.0))
    return false;
  // Centred on the frame's origin: a height of 10 runs from -5 to 5 along its Z.
  std::vector<RevolutionSlab> slabs = {{-height / 2, height / 2, 0.0, 0.0, r0, r1}};
  out = RevolutionBody(std::make_shared<RevolutionProfile>(std::move(slabs)), frame);
  return true;
}

// Reads the face's corners as stations about the axis and cuts them into slabs. A face with holes
// or a curved edge is refused, since slabs have straight sides and one outline.
bool RevolutionBody::revolvedFace(const TopoDS_Face &profile, const gp_Ax1 &axis,
                                  RevolutionBody &out) {
  if (profile.IsNull())
    return false;
  return kernelCall([&] {
    int wires = 0;
    for (TopExp_Explorer it(profile, TopAbs_WIRE); it.More(); it.Next())
      ++wires;
    if (wires != 1)
      return false;
    const gp_Pnt origin = axis.Location();
    const gp_Vec along(axis.Direction());
    std::vector<Station> polygon;
    for (BRepTools_WireExplorer it(BRepTools::OuterWire(profile)); it.More(); it.Next()) {
      if (BRepAdaptor_Curve(it.Current()).GetType() != GeomAbs_Line)
        return false;
      // Splits the corner's offset into its part along the axis and the length of the remainder.
      // About Z from the origin, the corner (3, 4, 7) gives t = 7 and r = 5.
      const gp_Vec offset(origin, BRep_Tool::Pnt(it.CurrentVertex()));
      const double t = offset.Dot(along);
      polygon.push_back({t, (offset - along * t).Magnitude()});
    }
    std::vector<RevolutionSlab> slabs;
    if (!slabsOfPolygon(polygon, slabs))
      return false;
    out = RevolutionBody(std::make_shared<RevolutionProfile>(std::move(slabs)),
                         gp_Ax3(origin, axis.Direction()));
    return true;
  });
}

// A full disc drawn out square to its plane becomes a slab from 0 to the travel's length, on a
// frame at the circle's centre whose Z follows the travel.
bool RevolutionBody::circlePrism(const TopoDS_Face &profile, const gp_Vec &travel,
                                 RevolutionBody &out) {
  const double length = travel.Magnitude();
  if (profile.IsNull() || !(length > 0.0))
    return false;
  return kernelCall([&] {
    TopoDS_Edge edge;
    if (!CurveEdgeBuilder::soleEdgeOf(profile, edge))
      return false;
    BRepAdaptor_Curve curve(edge);
    // An arc closed by nothing but itself must span a whole turn, so the parameter range is
    // checked against 2 pi.
    if (curve.GetType() != GeomAbs_Circle ||
        std::fabs(curve.LastParameter() - curve.FirstParameter() - 2 * M_PI) > 1.0e-9)
      return false;
    const gp_Circ circle = curve.Circle();
    const gp_Dir along(travel);
    // The circle's axis may point with or against the travel. A slanted travel would give an
    // oblique prism, which is no body of revolution about this axis.
    if (gp_Vec(circle.Axis().Direction()).Crossed(gp_Vec(along)).Magnitude() > 1.0e-12)
      return false;
    std::vector<RevolutionSlab> slabs = {{0.0, length, 0.0, 0.0, circle.Radius(), circle.Radius()}};
    out = RevolutionBody(std::make_shared<RevolutionProfile>(std::move(slabs)),
                         gp_Ax3(circle.Location(), along));
    return true;
  });
}

RevolutionBody RevolutionBody::transformed(const gp_Trsf &transform) const {
  // A mirroring transform can leave the frame left-handed. Reversing X restores a right-handed
  // frame without changing the solid, which is the same at every angle about its axis.
  gp_Ax3 frame = mFrame.Transformed(transform);
  if (!frame.Direct())
    frame.XReverse();
  const double scale = std::fabs(transform.ScaleFactor());
  // Without scaling the profile is shared, so the moved body reuses the solid already cached
  // there. A scaled body gets a new profile, whose solid is built when first asked for.
  if (std::fabs(scale - 1.0) <= 1.0e-15 || mProfile == nullptr)
    return RevolutionBody(mProfile, frame);
  std::vector<RevolutionSlab> slabs = mProfile->slabs();
  for (RevolutionSlab &s : slabs)
    s = {s.t0 * scale, s.t1 * scale, s.in0 * scale, s.in1 * scale, s.out0 * scale, s.out1 * scale};
  return RevolutionBody(std::make_shared<RevolutionProfile>(std::move(slabs)), frame);
}

// Works out the boolean by comparing radii between stations, without the kernel. False means the
// result cannot be held as slabs or the axes differ, and then neither out nor empty is set. True
// with empty set means nothing is left, and out is again untouched. A result stands on a's frame.
bool RevolutionBody::combine(Operation operation, const RevolutionBody &a, const RevolutionBody &b,
                             RevolutionBody &out, bool &empty) {
  if (!a.isValid() || !b.isValid())
    return false;
  const double distance = a.frame().Location().Distance(b.frame().Location());
  // The distance between the origins counts as well, because b's stations are shifted by that much
  // and lose precision accordingly.
  const double eps = toleranceFor(std::max({a.profile()->size(), b.profile()->size(), distance}));
  if (!isOnAxis(a, b, eps))
    return false;
  // b's stations as seen along a's axis.
  const double shift =
      gp_Vec(a.frame().Location(), b.frame().Location()).Dot(gp_Vec(a.frame().Direction()));
  const bool reversed = a.frame().Direction().Dot(b.frame().Direction()) < 0.0;
  std::vector<RevolutionSlab> bs;
  for (const RevolutionSlab &s : b.profile()->slabs()) {
    // Facing the other way, a slab's ends trade places: with b's origin at 10 on a's axis, its
    // slab from 0 to 4 becomes 6 to 10, and the radii are swapped along with the ends. This also
    // reverses the slabs' order, hence the sort.
    if (reversed)
      bs.push_back({shift - s.t1, shift - s.t0, s.in1, s.in0, s.out1, s.out0});
    else
      bs.push_back({shift + s.t0, shift + s.t1, s.in0, s.in1, s.out0, s.out1});
  }
  std::sort(bs.begin(), bs.end(),
            [](const RevolutionSlab &x, const RevolutionSlab &y) { return x.t0 < y.t0; });
  const std::vector<RevolutionSlab> &as = a.profile()->slabs();

  std::vector<double> stations;
  for (const std::vector<RevolutionSlab> *list :
       {&as, static_cast<const std::vector<RevolutionSlab> *>(&bs)})
    for (const RevolutionSlab &s : *list) {
      stations.push_back(s.t0);
      stations.push_back(s.t1);
    }
  sortUnique(stations, eps);

  std::vector<RevolutionSlab> result;
  for (size_t k = 0; k + 1 < stations.size(); ++k) {
    const double u = stations[k];
    const double v = stations[k + 1];
    // Neither body starts or ends a slab within the interval, so what lies at its middle is there
    // throughout.
    const double m = 0.5 * (u + v);
    const RevolutionSlab *sa = slabAt(as, m);
    const RevolutionSlab *sb = slabAt(bs, m);
    if (sa == nullptr && sb == nullptr)
      continue;
    // Where both bodies are present, the interval is cut again wherever an inner or outer line of
    // one crosses one of the other, so that the order of radii found at a piece's middle holds
    // over the whole piece.
    std::vector<double> cuts = {u, v};
    if (sa != nullptr && sb != nullptr) {
      const double fa[2][2] = {{inAt(*sa, u), inAt(*sa, v)}, {outAt(*sa, u), outAt(*sa, v)}};
      const double fb[2][2] = {{inAt(*sb, u), inAt(*sb, v)}, {outAt(*sb, u), outAt(*sb, v)}};
      for (const auto &f : fa)
        for (const auto &g : fb)
          addCrossing(f[0], f[1], g[0], g[1], u, v, eps, cuts);
      sortUnique(cuts, eps);
    }
    for (size_t c = 0; c + 1 < cuts.size(); ++c) {
      const double p = cuts[c];
      const double q = cuts[c + 1];
      const Piece pa = pieceOf(sa, p, q);
      const Piece pb = pieceOf(sb, p, q);
      // The result over [p, q] is taken from the lines of pa and pb,
      // chosen by how they lie in the middle (they do not cross inside).
      bool present = false;
      const Piece *inFrom = nullptr;
      const Piece *outFrom = nullptr;
      switch (operation) {
      case kUnite:
        if (!pb.present || !pa.present) {
          present = true;
          inFrom = outFrom = pa.present ? &pa : &pb;
        } else {
          // Rings that meet within eps still unite: a disc of radius 3 and a ring from 3 to 5 give
          // a disc of radius 5.
          if (pa.outMid < pb.inMid - eps || pb.outMid < pa.inMid - eps)
            return false; // two rings side by side
          present = true;
          inFrom = pa.inMid <= pb.inMid ? &pa : &pb;
          outFrom = pa.outMid >= pb.outMid ? &pa : &pb;
        }
        break;
      case kIntersect:
        if (pa.present && pb.present) {
          // The overlap lies between the larger inner and the smaller outer radius; when that
          // leaves no width at the middle, the piece is dropped.
          inFrom = pa.inMid >= pb.inMid ? &pa : &pb;
          outFrom = pa.outMid <= pb.outMid ? &pa : &pb;
          present = outFrom->outMid - inFrom->inMid > eps;
        }
        break;
      case kSubtract: {
        if (!pa.present)
          break;
        const bool misses =
            !pb.present || pb.outMid <= pa.inMid + eps || pb.inMid >= pa.outMid - eps;
        const bool coversInside = pb.inMid <= pa.inMid + eps;
        const bool coversOutside = pb.outMid >= pa.outMid - eps;
        if (misses) {
          present = true;
          inFrom = outFrom = &pa;
        } else if (coversInside && coversOutside) {
          // nothing of a is left here
        } else if (coversInside) {
          // What remains lies outside b: a disc of radius 5 less one of radius 3 is the ring from
          // 3 to 5.
          result.push_back({p, q, pb.out0, pb.out1, pa.out0, pa.out1});
        } else if (coversOutside) {
          // What remains lies inside b: a disc of radius 5 less a ring from 3 to 8 is a disc of
          // radius 3.
          result.push_back({p, q, pa.in0, pa.in1, pb.in0, pb.in1});
        } else {
          return false; // a ring each side of b
        }
        break;
      }
      }
      if (present)
        result.push_back({p, q, inFrom->in0, inFrom->in1, outFrom->out0, outFrom->out1});
    }
  }
  // Rejoins pieces that were cut apart needlessly. Equal cylinders over [0, 10] and [5, 15] unite
  // in three pieces, which become one slab from 0 to 15 that sharedShape can make as a single
  // primitive.
  result = tidy(result, eps);
  empty = result.empty();
  if (!empty)
    out = RevolutionBody(std::make_shared<RevolutionProfile>(std::move(result)), a.frame());
  return true;
}

// The bounds in world coordinates, worked out from the slabs without building a shape. The outer
// circles at the slab ends suffice, as the sides between them are straight. With no slabs it
// returns false and leaves both points unset.
bool RevolutionBody::box(gp_Pnt &low, gp_Pnt &high) const {
  if (mProfile == nullptr || mProfile->isEmpty())
    return false;
  const gp_Dir &axis = mFrame.Direction();
  const double along[3] = {axis.X(), axis.Y(), axis.Z()};
  bool first = true;
  for (const RevolutionSlab &slab : mProfile->slabs()) {
    for (const auto &[t, r] : {std::pair<double, double>(slab.t0, slab.out0),
                               std::pair<double, double>(slab.t1, slab.out1)}) {
      // The circle of radius r about the axis at station t.
      const gp_Pnt centre = mFrame.Location().Translated(gp_Vec(axis) * t);
      const double c[3] = {centre.X(), centre.Y(), centre.Z()};
      double lo[3], hi[3];
      for (int i = 0; i < 3; ++i) {
        // A circle reaches r times the sine of the angle between the axis and the coordinate
        // direction. With the axis along Z and r = 2, that is 2 in X and Y and 0 in Z. The max
        // keeps rounding from putting a negative number under the root.
        const double reach = r * std::sqrt(std::max(0.0, 1.0 - along[i] * along[i]));
        lo[i] = c[i] - reach;
        hi[i] = c[i] + reach;
      }
      if (first) {
        low = gp_Pnt(lo[0], lo[1], lo[2]);
        high = gp_Pnt(hi[0], hi[1], hi[2]);
        first = false;
      } else {
        low = gp_Pnt(std::min(low.X(), lo[0]), std::min(low.Y(), lo[1]), std::min(low.Z(), lo[2]));
        high =
            gp_Pnt(std::max(high.X(), hi[0]), std::max(high.Y(), hi[1]), std::max(high.Z(), hi[2]));
      }
    }
  }
  return true;
}

namespace {

bool isSame(const gp_XYZ &a, const gp_XYZ &b) {
  return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}

// Compared exactly, without a tolerance: a frame that differs by the last bit gets a location of
// its own, so the body stands precisely where its frame says.
bool isSameFrame(const gp_Ax3 &a, const gp_Ax3 &b) {
  return isSame(a.Location().XYZ(), b.Location().XYZ()) &&
         isSame(a.Direction().XYZ(), b.Direction().XYZ()) &&
         isSame(a.XDirection().XYZ(), b.XDirection().XYZ());
}

} // namespace

// Moved changes the location alone, so bodies with one profile share the underlying TShape.
// writeStep and writeStl key their geometry on that pointer, and so translate or mesh such bodies
// once. A body without a profile, or whose solid could not be built, yields a null shape.
TopoDS_Shape RevolutionBody::shape() const {
  if (mProfile == nullptr)
    return TopoDS_Shape();
  gp_Ax3 madeOn;
  const TopoDS_Shape &made = mProfile->sharedShape(mFrame, madeOn);
  if (made.IsNull() || isSameFrame(madeOn, mFrame))
    return made;
  gp_Trsf placement;
  placement.SetDisplacement(madeOn, mFrame);
  return made.Moved(TopLoc_Location(placement));
}

} // namespace velmora
