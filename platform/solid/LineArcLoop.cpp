#include "platform/solid/detail/LineArcLoop.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_XY.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr double kTurn = 2.0 * M_PI;

// An edge in the loop's plane, from a to b as the loop runs. An arc runs
// from its start angle by the sweep (counter-clockwise positive) about c.
struct Edge2d {
  bool arc = false;
  gp_XY a, b;
  gp_XY c;
  double r = 0.0, start = 0.0, sweep = 0.0;
};

double cross(const gp_XY &u, const gp_XY &v) { return u.X() * v.Y() - u.Y() * v.X(); }

double angleOf(const gp_XY &v) { return std::atan2(v.Y(), v.X()); }

// The angle brought into [0, a whole turn).
double wrapped(double angle) {
  double w = std::fmod(angle, kTurn);
  if (w < 0.0)
    w += kTurn;
  return w;
}

// The arc as a counter-clockwise run: its first angle and its length.
double ccwStart(const Edge2d &e) { return e.sweep > 0.0 ? e.start : e.start + e.sweep; }

// Whether the point of the arc's circle at that angle lies on the arc or
// within the angular margin of it.
bool onArcAt(const Edge2d &e, double angle, double margin) {
  const double relative = wrapped(angle - ccwStart(e));
  return relative <= std::fabs(e.sweep) + margin || relative >= kTurn - margin;
}

bool onArc(const Edge2d &e, const gp_XY &p, double margin) {
  return onArcAt(e, angleOf(p - e.c), margin / e.r);
}

double distanceToSegment(const gp_XY &p, const gp_XY &a, const gp_XY &b) {
  const gp_XY d = b - a;
  const double s = std::clamp((p - a).Dot(d) / d.SquareModulus(), 0.0, 1.0);
  return (p - (a + d * s)).Modulus();
}

double distanceTo(const Edge2d &e, const gp_XY &p) {
  if (!e.arc)
    return distanceToSegment(p, e.a, e.b);
  if (onArc(e, p, 0.0))
    return std::fabs((p - e.c).Modulus() - e.r);
  return std::min((p - e.a).Modulus(), (p - e.b).Modulus());
}

// The direction the edge leaves its end at v (its start or its end).
gp_XY leaving(const Edge2d &e, bool fromStart) {
  if (!e.arc) {
    const gp_XY d = fromStart ? e.b - e.a : e.a - e.b;
    return d / d.Modulus();
  }
  const gp_XY radial = (fromStart ? e.a : e.b) - e.c;
  // Along the run the tangent is the radius turned by a quarter towards the
  // sweep; leaving from the end it points back.
  gp_XY tangent(-radial.Y(), radial.X());
  if ((e.sweep > 0.0) != fromStart)
    tangent = -tangent;
  return tangent / tangent.Modulus();
}

// Segments clearly apart.
bool linesApart(const Edge2d &p, const Edge2d &q, double margin) {
  const double s1 = cross(p.b - p.a, q.a - p.a), s2 = cross(p.b - p.a, q.b - p.a);
  const double s3 = cross(q.b - q.a, p.a - q.a), s4 = cross(q.b - q.a, p.b - q.a);
  if ((s1 > 0.0) != (s2 > 0.0) && (s3 > 0.0) != (s4 > 0.0))
    return false;
  return std::min({distanceToSegment(q.a, p.a, p.b), distanceToSegment(q.b, p.a, p.b),
                   distanceToSegment(p.a, q.a, q.b), distanceToSegment(p.b, q.a, q.b)}) > margin;
}

// The segment and the arc clearly apart, or meeting only at the corner v
// when they share it.
bool lineAndArcApart(const Edge2d &line, const Edge2d &arc, double margin, const gp_XY *v) {
  const gp_XY d = line.b - line.a;
  const double length = d.Modulus();
  const gp_XY u = d / length;
  const double foot = (arc.c - line.a).Dot(u);
  const double off = std::fabs(cross(u, arc.c - line.a));
  if (off > arc.r + margin)
    return true;
  const double half = std::sqrt(std::max(0.0, arc.r * arc.r - off * off));
  std::vector<double> candidates;
  if (v != nullptr) {
    const double atCorner = (*v - line.a).Dot(u);
    const double other = 2.0 * foot - atCorner;
    if (std::fabs(other - atCorner) <= margin) {
      // Tangent at the corner: sound unless both leave it the same way.
      const bool lineStarts = (*v - line.a).Modulus() < (*v - line.b).Modulus();
      const bool arcStarts = (*v - arc.a).Modulus() < (*v - arc.b).Modulus();
      return leaving(line, lineStarts).Dot(leaving(arc, arcStarts)) < 0.0;
    }
    candidates.push_back(other);
  } else {
    candidates = {foot - half, foot + half};
    if (off > arc.r - margin)
      candidates.push_back(foot);
  }
  for (double s : candidates)
    if (s >= -margin && s <= length + margin && onArc(arc, line.a + u * s, margin))
      return false;
  return true;
}

// Two arcs clearly apart, or meeting only at the corner v when they share
// it.
bool arcsApart(const Edge2d &p, const Edge2d &q, double margin, const gp_XY *v) {
  const gp_XY between = q.c - p.c;
  const double distance = between.Modulus();
  if (distance <= margin && std::fabs(p.r - q.r) <= margin) {
    // On one circle: apart when their runs are.
    if (v != nullptr)
      return false;
    const double mu = margin / std::min(p.r, q.r);
    const double offset = wrapped(ccwStart(q) - ccwStart(p));
    return offset > std::fabs(p.sweep) + mu && offset < kTurn - std::fabs(q.sweep) - mu;
  }
  if (distance <= margin)
    return std::fabs(p.r - q.r) > 3.0 * margin; // all but concentric: apart by the radii
  if (distance > p.r + q.r + margin || distance < std::fabs(p.r - q.r) - margin)
    return true;
  const gp_XY e = between / distance, n(-e.Y(), e.X());
  const double along = (p.r * p.r - q.r * q.r + distance * distance) / (2.0 * distance);
  const double h = std::sqrt(std::max(0.0, p.r * p.r - along * along));
  const gp_XY first = p.c + e * along + n * h, second = p.c + e * along - n * h;
  if (v != nullptr) {
    if (2.0 * h <= margin)
      return false; // tangent circles at the corner
    const gp_XY other = (first - *v).Modulus() > (second - *v).Modulus() ? first : second;
    return !(onArc(p, other, margin) && onArc(q, other, margin));
  }
  for (const gp_XY &x : {first, second})
    if (onArc(p, x, margin) && onArc(q, x, margin))
      return false;
  return true;
}

// Edges i and j of the loop clearly apart but at the corner they share.
bool apart(const Edge2d &p, const Edge2d &q, double margin, const gp_XY *v) {
  if (v == nullptr) {
    // Near the other edge's ends first: a miss by less than the margin is a
    // touch to the kernel's tolerances.
    if (distanceTo(p, q.a) <= margin || distanceTo(p, q.b) <= margin ||
        distanceTo(q, p.a) <= margin || distanceTo(q, p.b) <= margin)
      return false;
  }
  if (!p.arc && !q.arc)
    return v != nullptr || linesApart(p, q, margin);
  if (p.arc && q.arc)
    return arcsApart(p, q, margin, v);
  return p.arc ? lineAndArcApart(q, p, margin, v) : lineAndArcApart(p, q, margin, v);
}

} // namespace

bool simpleLineArcLoop(const TopoDS_Wire &wire, double planeTolerance, gp_Ax3 &plane) {
  struct Edge3d {
    bool arc;
    gp_Pnt a, b;
    gp_Circ circle;
    double sweep;
  };
  std::vector<Edge3d> edges;
  bool haveAxis = false;
  gp_Ax3 frame;
  for (BRepTools_WireExplorer it(wire); it.More(); it.Next()) {
    const TopoDS_Edge &edge = it.Current();
    if (BRep_Tool::Degenerated(edge))
      return false;
    const BRepAdaptor_Curve curve(edge);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    gp_Pnt a = curve.Value(first), b = curve.Value(last);
    if (reversed)
      std::swap(a, b);
    if (curve.GetType() == GeomAbs_Line) {
      edges.push_back({false, a, b, gp_Circ(), 0.0});
    } else if (curve.GetType() == GeomAbs_Circle) {
      const gp_Circ circle = curve.Circle();
      if (!haveAxis) {
        frame = gp_Ax3(circle.Location(), circle.Axis().Direction());
        haveAxis = true;
      }
      double sweep = reversed ? first - last : last - first;
      const double alignment = circle.Axis().Direction().Dot(frame.Direction());
      if (std::fabs(std::fabs(alignment) - 1.0) > 1.0e-12)
        return false;
      if (alignment < 0.0)
        sweep = -sweep;
      edges.push_back({true, a, b, circle, sweep});
    } else {
      return false;
    }
  }
  if (!haveAxis || edges.size() < 3)
    return false;
  // Everything in the plane of the first arc's circle, and the scale the
  // margins follow.
  const gp_Pnt origin = frame.Location();
  const gp_Vec normal(frame.Direction()), xAxis(frame.XDirection()), yAxis(frame.YDirection());
  auto flat = [&](const gp_Pnt &p) {
    const gp_Vec offset(origin, p);
    return gp_XY(offset.Dot(xAxis), offset.Dot(yAxis));
  };
  auto inPlane = [&](const gp_Pnt &p) {
    return std::fabs(gp_Vec(origin, p).Dot(normal)) <= planeTolerance;
  };
  double low[2] = {HUGE_VAL, HUGE_VAL}, high[2] = {-HUGE_VAL, -HUGE_VAL};
  auto widen = [&](const gp_XY &p, double r) {
    low[0] = std::min(low[0], p.X() - r);
    low[1] = std::min(low[1], p.Y() - r);
    high[0] = std::max(high[0], p.X() + r);
    high[1] = std::max(high[1], p.Y() + r);
  };
  std::vector<Edge2d> loop;
  for (const Edge3d &e : edges) {
    if (!inPlane(e.a) || !inPlane(e.b) || (e.arc && !inPlane(e.circle.Location())))
      return false;
    Edge2d f;
    f.arc = e.arc;
    f.a = flat(e.a);
    f.b = flat(e.b);
    widen(f.a, 0.0);
    widen(f.b, 0.0);
    if (e.arc) {
      f.c = flat(e.circle.Location());
      f.r = e.circle.Radius();
      f.start = angleOf(f.a - f.c);
      f.sweep = e.sweep;
      widen(f.c, f.r);
    }
    loop.push_back(f);
  }
  const double size = std::hypot(high[0] - low[0], high[1] - low[1]);
  if (!std::isfinite(size) || !(size > 0.0))
    return false;
  const double margin = std::max(10.0 * planeTolerance, 1.0e-7 * size);
  const size_t n = loop.size();
  double twiceArea = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const Edge2d &e = loop[i];
    if ((e.b - loop[(i + 1) % n].a).Modulus() > 2.0 * planeTolerance)
      return false;
    if (!e.arc) {
      if ((e.b - e.a).Modulus() <= margin)
        return false;
      twiceArea += cross(e.a, e.b);
      continue;
    }
    const double mu = margin / e.r;
    if (e.r <= margin || std::fabs(e.sweep) <= mu || std::fabs(e.sweep) >= kTurn - mu)
      return false;
    twiceArea += cross(e.c, e.b - e.a) + e.r * e.r * e.sweep;
  }
  if (!(std::fabs(twiceArea) > 2.0e-9 * size * size))
    return false;
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j) {
      const bool next = j == i + 1, wraps = i == 0 && j == n - 1;
      const gp_XY *corner = next ? &loop[i].b : wraps ? &loop[0].a : nullptr;
      if (corner != nullptr && !loop[i].arc && !loop[j].arc) {
        // Two lines at a corner meet nowhere else unless one folds back.
        const Edge2d &in = next ? loop[i] : loop[j], &out = next ? loop[j] : loop[i];
        const gp_XY u = (in.b - in.a) / (in.b - in.a).Modulus();
        const gp_XY w = (out.b - out.a) / (out.b - out.a).Modulus();
        if (std::fabs(cross(u, w)) <= 1.0e-9 && u.Dot(w) < 0.0)
          return false;
        continue;
      }
      if (!apart(loop[i], loop[j], margin, corner))
        return false;
    }
  plane = gp_Ax3(origin, twiceArea > 0.0 ? frame.Direction() : frame.Direction().Reversed());
  return true;
}

} // namespace velmora
