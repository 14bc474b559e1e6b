// The olet's single-line symbol: its body as a ring of mitred bands of the
// single-line width, with its base line, centre line and, in the plan, the
// branch end's mark when the end types are not the family's own; seen
// along its axis a circle and the centre line. The lateral olet shows its
// hub end side on as an ellipse of four filled quarters.
#include "components/branch/OLetsComponentDrawing.h"

#include "toolkit/Create3DSolidFunction.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include <cmath>

using namespace velmora::olet;
using velmora::EntityOutput;
using velmora::kPi;

namespace {

const velmora::CircleQuirks kUnfilled{true, false, 0.0};

// The corner triples of a band outline, handed to the toolkit in one call.
struct Corners {
  // Parallel arrays: entries at the same index make one triple, so they must grow together, as add
  // does.
  AcArray<AcGePoint3d> firsts, corners, lasts;
  void add(const AcGePoint3d &first, const AcGePoint3d &corner, const AcGePoint3d &last) {
    firsts.append(first);
    corners.append(corner);
    lasts.append(last);
  }
  // Each point the corner of its neighbours, round the closed ring.
  static Corners ring(std::initializer_list<AcGePoint3d> points) {
    const std::vector<AcGePoint3d> p(points);
    Corners c;
    const size_t n = p.size();
    // Adding n before taking 1 keeps the unsigned index from wrapping at i = 0. With four points,
    // i = 0 gives the triple p[3], p[0], p[1], and i = 3 gives p[2], p[3], p[0], which closes the
    // ring.
    for (size_t i = 0; i < n; ++i)
      c.add(p[(i + n - 1) % n], p[i], p[(i + 1) % n]);
    return c;
  }
};

// The frame's marker counter starts at 1 on every call.
struct Bands {
  EntityOutput &out;
  double width;
  // One counter serves all the bands of a drawing, so keep a single Bands object per call instead
  // of making one for each band.
  int counter = 1;
  void outline(const Corners &c) {
    Create3DSolidFunction::createFillPolygonal(out, counter, c.firsts, c.corners, c.lasts, width);
  }
  void band(const AcGePoint3d &a, const AcGePoint3d &b, const AcGeVector3d &normal) {
    Create3DSolidFunction::createfillPoly(out, counter, a, b, normal, width);
  }
};

} // namespace

void OLetsComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                        double width) {
  if (!frame.isPlan() && !frame.isHorizontal() && !frame.isVertical())
    return;
  bool nonStandard = false;
  // The code resolved here, not programCode, picks the family and goes into the sketch, so the
  // later tests for 62, 122 and 123 see the same value.
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const Family family = familyOf(code);
  // Must come before the dispatch: hasShape turns away sizes that are not finite, zero-length
  // directions and, for a lateral olet, angles whose sine or tangent is near zero. The lateral
  // drawing divides by both without testing again.
  if (!hasShape(family) || !std::isfinite(width))
    return;
  const Sketch sketch = sketchOf(*this, code, nonStandard, frame);
  switch (family) {
  case kElbowSeated:
    elbowSeatedSingleLine(out, sketch, width);
    return;
  case kStraight:
    straightSingleLine(out, sketch, width);
    return;
  case kStem:
    stemSingleLine(out, sketch, width);
    return;
  case kLateral:
    lateralSingleLine(out, sketch, width);
    return;
  case kNoFamily:
    return;
  }
}

// Draws nothing outside the plan or when the end types are the family's own, so callers need no
// test before the call. They do test out.done() again after it, before going on to the lines.
void OLetsComponent::branchEndMark(EntityOutput &out, const Sketch &k, double width) const {
  if (!k.frame.isPlan() || !k.nonStandard || out.done())
    return;
  AcArray<double> block;
  getEndTypeDataAt(1, block);
  drawEndTypeSingleMode(out, k.q1, k.frame.along, k.frame.normal, block, width,
                        velmora::kMarkerEndTypes, false, false);
}

void OLetsComponent::elbowSeatedSingleLine(EntityOutput &out, const Sketch &k, double width) {
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across;
  if (k.frame.isVertical()) {
    velmora::noteAll(out, {1, velmora::kMarkerCentreLine});
    velmora::deliver(out, {velmora::circle(1, k.q1, k.mainOd * 0.5, k.frame.normal, kUnfilled),
                           [&](EntityOutput &o) { o.line(velmora::kMarkerCentreLine, k.c0, k.c1); }});
    return;
  }
  // The corners come from a standard elbow of the header's size, even when the seating block
  // describes another elbow.
  const StandardSeat seat = standardSeatOf(*this, k);
  const double base = seat.base, d1 = seat.d1, d2 = seat.d2;
  const AcGePoint3d P = seat.top;
  const AcGePoint3d Q1 = k.q0 + U * d1, Q2 = k.q0 + U * d2;
  const AcGePoint3d Q1p = Q1 + V * base, Q1m = Q1 - V * base;
  const AcGePoint3d Pp = P + V * k.h, Pm = P - V * k.h;
  const AcGePoint3d Q2m = Q2 - V * k.h;
  Bands bands{out, width};
  // The heel Q2m, on the -V side only, is a fifth corner in the plan; side on the outline is
  // symmetric and the base runs straight from Q1m to Q1p.
  if (k.frame.isPlan())
    bands.outline(Corners::ring({Q1p, Pp, Pm, Q1m, Q2m}));
  else
    bands.outline(Corners::ring({Q1p, Pp, Pm, Q1m}));
  if (out.done())
    return;
  branchEndMark(out, k, width);
  if (out.done())
    return;
  out.note(velmora::kMarkerCentreLine);
  out.line(velmora::kMarkerCentreLine, k.c0, k.c1);
}

void OLetsComponent::straightSingleLine(EntityOutput &out, const Sketch &k, double width) {
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across;
  if (k.frame.isVertical()) {
    velmora::noteAll(out, {1, velmora::kMarkerCentreLine});
    velmora::deliver(out, {velmora::circle(1, k.q1, k.h, k.frame.normal, kUnfilled),
                           [&](EntityOutput &o) { o.line(velmora::kMarkerCentreLine, k.c0, k.c1); }});
    return;
  }
  // Except for code 62, the top face lies the socket length beyond q1. The base is then measured
  // back from that face: projection 30 and socket 10 put T at 10 beyond q1 and B at 20 before it.
  const AcGePoint3d T = k.code == 62 ? k.q1 : k.q1 + U * k.socket;
  const AcGePoint3d B = T - U * k.proj;
  // The bevel's sloping face is 0.33 of the projection long. At 45 degrees it goes equally far
  // along the axis and outwards, so one value serves both: projection 30 gives a face of 9.9 and e
  // of about 7.
  const double e = std::sqrt(2.0) * (k.proj * 0.33) * 0.5;
  const AcGePoint3d M = B + U * e;
  Bands bands{out, width};
  bands.outline(Corners::ring({B - V * k.h, M - V * (k.h + e), T - V * k.h, T + V * k.h,
                               M + V * (k.h + e), B + V * k.h}));
  if (out.done())
    return;
  branchEndMark(out, k, width);
  if (out.done())
    return;
  // The base line stands half the width behind the base.
  constexpr int kBaseLine = velmora::kMarkerCentreLine;
  // The base line already uses the centre line's marker here, so the axis takes the next number to
  // stay distinct.
  constexpr int kAxisLine = velmora::kMarkerCentreLine + 1;
  const AcGePoint3d foot = B - U * (width * 0.5);
  velmora::noteAll(out, {kBaseLine, kAxisLine});
  // The line passes the hub radius by the projection on both sides: projection 30 and hub radius
  // 30 make it 120 long.
  out.line(kBaseLine, foot + V * (k.proj + k.h), foot - V * (k.proj + k.h));
  if (out.done())
    return;
  out.line(kAxisLine, k.c0, k.c1);
}

void OLetsComponent::stemSingleLine(EntityOutput &out, const Sketch &k, double width) {
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across;
  constexpr int kCircle = 1;
  constexpr int kAxisSeenEndOn = 2;
  if (k.frame.isVertical()) {
    velmora::noteAll(out, {kCircle, kAxisSeenEndOn});
    velmora::deliver(out, {velmora::circle(kCircle, k.q1, k.h * 1.33, k.frame.normal, kUnfilled),
                           [&](EntityOutput &o) { o.line(kAxisSeenEndOn, k.c0, k.c1); }});
    return;
  }
  const double top = k.code == 123 ? k.proj - k.socket : k.proj;
  const double collar = k.hub * 0.33;
  // All stations are measured up from the base, itself found back from the end point. With hub 40,
  // projection 60, socket 10 and code 123, the collar is at 13.2, the hub's top at 40 and the
  // stem's top at 50.
  const AcGePoint3d B = k.end - U * k.proj;
  const AcGePoint3d K = B + U * collar, F1 = B + U * k.hub, F2 = B + U * top;
  const AcGePoint3d Bp = B + V * k.h, Bm = B - V * k.h;
  const AcGePoint3d Kp = K + V * (k.h + collar), Km = K - V * (k.h + collar);
  const AcGePoint3d F1p = F1 + V * k.h, F1m = F1 - V * k.h;
  const AcGePoint3d F2p = F2 + V * k.h, F2m = F2 - V * k.h;
  // An open outline: no band along the base.
  Corners sides;
  sides.add(Bp, Kp, F1p);
  sides.add(Kp, F1p, F2p);
  sides.add(F2p, F2m, F1m);
  sides.add(F2m, F1m, Km);
  sides.add(F1m, Km, Bm);
  Bands bands{out, width};
  bands.outline(sides);
  if (out.done())
    return;
  // The outline follows only the sides and the top, so the collar's widest line and the line where
  // the stem leaves the hub need bands of their own.
  bands.band(Kp, Km, k.frame.normal);
  if (out.done())
    return;
  bands.band(F1p, F1m, k.frame.normal);
  if (out.done())
    return;
  branchEndMark(out, k, width);
  if (out.done())
    return;
  constexpr int kBaseLine = 11;
  velmora::noteAll(out, {kBaseLine, velmora::kMarkerCentreLine});
  // Here the base line is as long as the header's outside diameter, centred on the olet's axis.
  out.line(kBaseLine, B + V * (k.psa * 0.5), B - V * (k.psa * 0.5));
  if (out.done())
    return;
  out.line(velmora::kMarkerCentreLine, k.c0, k.c1);
}

void OLetsComponent::lateralSingleLine(EntityOutput &out, const Sketch &k, double width) {
  const AcGeVector3d &U = k.frame.along, &V = k.frame.across, &W = k.frame.normal;
  const double a = k.angle;
  // The same base radius as in lateralReach, so the drawn base and the reported overlaps agree;
  // change the factor in both.
  const double r = 1.33 * k.h;
  if (k.frame.isVertical()) {
    out.note(velmora::kMarkerCentreLine);
    out.line(velmora::kMarkerCentreLine, k.c0, k.c1);
    return;
  }
  Bands bands{out, width};
  if (k.frame.isPlan()) {
    const AcGePoint3d T = k.code == 122 ? k.q1 : k.q1 + U * k.socket;
    // Distance along the olet from the header's axis to its surface: an outside diameter of 100 at
    // 45 degrees gives 70.7.
    const double d = k.psa * 0.5 / std::sin(a);
    // Moving the base's centre out by r / tan(a) brings the corner A - V * r down exactly onto the
    // header's surface, where V points away from the header. With hub radius 30 in the same
    // example, r is 39.9 and A lies at 110.6.
    const AcGePoint3d A = k.q0 + U * d + U * (r / std::tan(a));
    // The heel is where the hub's wall on the +V side, carried on past the base, would meet the
    // header's surface: 70.7 - 30 = 40.7 along the axis in that example.
    const AcGePoint3d G = k.q0 + U * (d - k.h / std::tan(a)) + V * k.h;
    bands.outline(Corners::ring({A - V * r, T - V * k.h, T + V * k.h, A + V * r, G}));
    if (out.done())
      return;
    // Separates the body from the heel, since the ring runs round both and leaves the base itself
    // undrawn.
    bands.band(A + V * r, A - V * r, W);
    if (out.done())
      return;
    branchEndMark(out, k, width);
    if (out.done())
      return;
    out.note(velmora::kMarkerCentreLine);
    out.line(velmora::kMarkerCentreLine, k.c0, k.c1);
    return;
  }
  // Side on: the hub end as an ellipse h sin(a) along the tilted axis and h
  // across it, in four filled quarters.
  const AcGeVector3d tilted = AcGeVector3d(U).rotateBy(-a, U.crossProduct(W));
  const AcGeVector3d tiltedNormal = V.crossProduct(tilted);
  const double along = k.code == 122 ? k.length : k.length + k.socket;
  // The cosine shortens the olet to its foot on the header's axis: length 200 and socket 10 at 60
  // degrees put the centre at 105.
  const AcGePoint3d Y = k.q0 + tilted * (along * std::cos(a));
  // Each sign pair selects one quarter. The first is spelled std::pair because the list's element
  // type is deduced from it.
  for (const auto &[s1, s2] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
    // The ratio is the long radius over the short one: at 30 degrees it is 2, so a hub radius of
    // 30 gives 15 along the tilted axis.
    Create3DSolidFunction::createFillSemiEllipse(out, bands.counter, Y, tilted, tiltedNormal,
                                                 1.0 / std::sin(a), k.h, width, s1, s2);
    if (out.done())
      return;
  }
  out.note(velmora::kMarkerCentreLine);
  // The end is stepped off along the olet's true direction by its main length, while the plan
  // joins the two connection points.
  out.line(velmora::kMarkerCentreLine, k.c0, k.c0 + direction * k.length);
}
