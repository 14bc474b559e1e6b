/*
 * Draws preview tubes, bends, elbows and prisms into a world or viewport geometry, as surface
 * meshes or, except for prisms, as a wire outline that follows the view direction. The mesh
 * routines place rings of points round an axis and join neighbouring rings into a surface, with a
 * bit mask choosing outside, bore and end faces. An elbow is two straight tubes and a bend, drawn
 * by the same public routines that callers can use directly. Nothing is kept between calls, and
 * unusable input is refused before the first primitive is drawn.
 */
#include "toolkit/JigMeshes.h"

#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiViewportGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/ToolkitConstants.h"

#include <vector>

namespace {

using Ring = std::vector<AcGePoint3d>;

// Sixteen steps of 22.5 degrees make the full turn, so the seventeenth point falls on the first
// again and closes the seam of the mesh.
constexpr int kCylinderPoints = 17;
constexpr double kShortestTube = 2.0 * velmora::kCalcEpsilon;
constexpr double kShortestTangent = 10.0 * velmora::kCalcEpsilon;
// 2.5 degrees, in radians like the bend angles compared with it.
constexpr double kFlattestBend = velmora::kPi / 72.0;
// More sides than any prism a component asks for; a guard against counts
// that would only exhaust memory.
constexpr int kMostPrismSides = 4096;

// Bits to be added into a mask: 5, for instance, asks for the outside and the first end face.
enum SurfaceBit { kOutside = 1, kBore = 2, kFirstFace = 4, kSecondFace = 8 };

// True when at least one of the bits is set, not only when all are. The ring building relies on
// this, since one ring can serve two surfaces.
bool has(int mask, int bits) { return (mask & bits) != 0; }

// count points about the axis through centre, from start turned by
// 2 pi / (count - closing) each.
Ring ring(const AcGePoint3d &centre, const AcGeVector3d &axis, const AcGeVector3d &start,
          double radius, int count, double step) {
  Ring points;
  points.reserve(count);
  // Each point is turned afresh from start, so rounding does not build up around the ring. start
  // must be a unit vector across the axis for radius to be the true radius; a radius of 0 puts all
  // points on the centre.
  for (int k = 0; k < count; ++k) {
    AcGeVector3d v = start;
    v.rotateBy(k * step, axis);
    points.push_back(centre + v * radius);
  }
  return points;
}

Ring cylinderRing(const AcGePoint3d &centre, const AcGeVector3d &axis, const AcGeVector3d &start,
                  double radius) {
  return ring(centre, axis, start, radius, kCylinderPoints, velmora::kPi / 8.0);
}

// Each row must hold exactly kCylinderPoints points, because the column count is fixed and mesh
// reads rows times columns from the array. An empty ring here would make it read past the end.
void drawMesh(AcGiGeometry *g, const std::vector<const Ring *> &rows) {
  std::vector<AcGePoint3d> points;
  for (const Ring *row : rows)
    points.insert(points.end(), row->begin(), row->end());
  g->mesh(static_cast<Adesk::UInt32>(rows.size()), kCylinderPoints, points.data());
}

// The points of a take indices 0 to n-1 and those of b n to 2n-1, the numbering constructFaceList
// uses. Both rings must therefore have the n points the face list was made for.
void drawShell(AcGiGeometry *g, const Ring &a, const Ring &b, const AcArray<int> &faces) {
  std::vector<AcGePoint3d> points(a);
  points.insert(points.end(), b.begin(), b.end());
  g->shell(static_cast<Adesk::UInt32>(points.size()), points.data(),
           static_cast<Adesk::UInt32>(faces.length()), faces.asArrayPtr());
}

// A world line where the geometry has them; a plain two-point polyline else.
void drawWorldLine(AcGiGeometry *g, const AcGePoint3d &a, const AcGePoint3d &b) {
  const AcGePoint3d points[2] = {a, b};
  if (auto *world = dynamic_cast<AcGiWorldGeometry *>(g))
    world->worldLine(points);
  else
    g->polyline(2, points);
}

// d2 and d3 need only be finite: the callers read a d2 of zero or less as "same as d1" and such a
// d3 as "no bore".
bool straightTubeInput(const AcGePoint3d &p1, const AcGePoint3d &p2, double d1, double d2,
                       double d3, const AcGeVector3d &viewDirection) {
  return velmora::allFinite({p1, p2}) && velmora::isExtent(d1) && velmora::isFinite(d2) &&
         velmora::isFinite(d3) && velmora::isFinite(viewDirection) &&
         p1.distanceTo(p2) > kShortestTube;
}

} // namespace

// Answers true only from the mesh path; the wire path answers false even when it has drawn.
bool JigMeshes::drawCylinderMeshStraight(AcGiGeometry *geometry, const bool &mesh,
                                         const AcGeVector3d &viewDirection, const AcGePoint3d &p1,
                                         const AcGePoint3d &p2, const double &d1, const double &d2,
                                         const double &d3, const int &mask) {
  if (geometry == nullptr || !straightTubeInput(p1, p2, d1, d2, d3, viewDirection))
    return false;
  const AcGeVector3d axis = (p2 - p1).normal();
  // The wire form uses d1 alone and ignores d2, d3 and the mask. It draws both end circles and the
  // two outline edges as the view sees them.
  if (!mesh) {
    geometry->circle(p1, d1 / 2.0, axis);
    geometry->circle(p2, d1 / 2.0, axis);
    // Seen end on, the tube has no side edges and the cross product below would have no length, so
    // the circles are enough.
    if (viewDirection.isParallelTo(axis, Create3DSolidFunction::m_tol))
      return false;
    AcGeVector3d side;
    if (!velmora::unitOf(viewDirection.crossProduct(axis), side))
      return false;
    // With the axis along X and the view along Z, side is Y, and the edges run at d1 / 2 above and
    // below the centre line.
    const AcGeVector3d h = side * (d1 / 2.0);
    drawWorldLine(geometry, p1 + h, p2 + h);
    drawWorldLine(geometry, p1 - h, p2 - h);
    return false;
  }
  if (mask <= 0)
    return false;
  const AcGeVector3d start = axis.perpVector().normal();
  // A usable d2 makes a cone: d1 = 100 and d2 = 60 give radii 50 and 30, while d2 = 0 gives 50 at
  // both ends.
  const double farRadius = d2 > velmora::kCalcEpsilon ? d2 / 2.0 : d1 / 2.0;
  // With no bore the inner rings shrink to the centre points, which turns the end faces from
  // annuli into full discs.
  const double boreRadius = d3 > 0.0 ? d3 / 2.0 : 0.0;
  // A ring is filled only if a chosen surface needs it. These conditions must stay in step with
  // the draws below, since drawMesh cannot take an empty ring.
  Ring a1, b1, a2, b2;
  if (has(mask, kOutside | kFirstFace))
    a1 = cylinderRing(p1, axis, start, d1 / 2.0);
  if (has(mask, kOutside | kSecondFace))
    b1 = cylinderRing(p2, axis, start, farRadius);
  if (has(mask, kBore | kFirstFace))
    a2 = cylinderRing(p1, axis, start, boreRadius);
  if (has(mask, kBore | kSecondFace))
    b2 = cylinderRing(p2, axis, start, boreRadius);
  if (has(mask, kOutside))
    drawMesh(geometry, {&a1, &b1});
  // Without a bore this surface would collapse onto the axis, so the bit alone does not draw it.
  if (has(mask, kBore) && d3 > 0.0)
    drawMesh(geometry, {&a2, &b2});
  if (has(mask, kFirstFace))
    drawMesh(geometry, {&a1, &a2});
  if (has(mask, kSecondFace))
    drawMesh(geometry, {&b1, &b2});
  return true;
}

// Sweeps a circle of diameter dA round centre from start through mid to end. The mask must be
// above zero in both forms, but only the outside and bore bits have an effect, and only on the
// mesh; a bend gets no end faces.
bool JigMeshes::drawCylinderMeshCurve(AcGiGeometry *geometry, const bool &mesh,
                                      const AcGeVector3d &viewDirection, const AcGePoint3d &centre,
                                      const AcGePoint3d &start, const AcGePoint3d &mid,
                                      const AcGePoint3d &end, const double &angle, const double &dA,
                                      const double &dB, const double &dC, const int &mask) {
  if (geometry == nullptr || mask <= 0 || !velmora::allFinite({centre, start, mid, end}) ||
      !velmora::isExtent(dA) || !velmora::isFinite(dB) || !velmora::isFinite(dC) ||
      !velmora::isFinite(angle) || !velmora::isFinite(viewDirection))
    return false;
  if (mesh) {
    const AcGeVector3d a = start - centre;
    AcGeVector3d nrm, u0;
    // The product equals (mid - centre) x (end - centre), so a positive turn about nrm leads from
    // mid towards end. Taking mid instead of start keeps the normal defined for a half-turn bend,
    // where start and end lie opposite each other.
    if (!velmora::unitOf((centre - end).crossProduct(mid - centre), nrm) ||
        !velmora::unitOf(a, u0) || !(angle > kFlattestBend))
      return false;
    // The mesh follows the angle passed in, not the position of end: 90 degrees gives 17 rings
    // 5.625 degrees apart, and the last meets end only if the angle matches the points.
    const double step = angle / 16.0;
    const double bendRadius = a.length();
    std::vector<Ring> outer, inner;
    for (int i = 0; i <= 16; ++i) {
      AcGeVector3d ui = u0;
      ui.rotateBy(i * step, nrm);
      const AcGePoint3d ringCentre = centre + ui * bendRadius;
      // wi is the tangent of the bend. Every ring starts at nrm, which is perpendicular to each
      // tangent, so equal point numbers line up from ring to ring and the mesh does not twist.
      const AcGeVector3d wi = nrm.crossProduct(ui).normal();
      // The diameter runs evenly from dA to dB: with 100 and 60, ring 0 has radius 50, ring 8 has
      // 40 and ring 16 has 30. A dB at or below the tolerance keeps dA throughout.
      const double outerRadius =
          dB > velmora::kCalcEpsilon ? ((dB - dA) * i / 16.0 + dA) / 2.0 : dA / 2.0;
      outer.push_back(cylinderRing(ringCentre, wi, nrm, outerRadius));
      inner.push_back(cylinderRing(ringCentre, wi, nrm, dC / 2.0));
    }
    // The rows point into the ring lists, so the list is taken by reference and must not grow
    // until the mesh is drawn.
    auto rowsOf = [](const std::vector<Ring> &rings) {
      std::vector<const Ring *> rows;
      for (const Ring &r : rings)
        rows.push_back(&r);
      return rows;
    };
    if (has(mask, kOutside))
      drawMesh(geometry, rowsOf(outer));
    if (has(mask, kBore) && dC > 0.0)
      drawMesh(geometry, rowsOf(inner));
    return true;
  }
  // The wire form sweeps the other way, from end through mid to start, and so builds its normal as
  // end x mid. It takes its sweep from the points, not from angle, and uses only dA.
  AcGeVector3d m, s, e, nrm;
  if (!velmora::unitOf(mid - centre, m) || !velmora::unitOf(start - centre, s) ||
      !velmora::unitOf(end - centre, e) || !velmora::unitOf(e.crossProduct(m), nrm))
    return false;
  // angleTo with a reference vector measures the full turn about nrm, so bends beyond 180 degrees
  // come out right. Nineteen steps give 20 points; a 90 degree bend advances about 4.74 degrees
  // each time.
  const double step = e.angleTo(s, nrm) / 19.0;
  std::vector<AcGePoint3d> plus, minus;
  for (int j = 0; j <= 19; ++j) {
    AcGeVector3d r = end - centre;
    r.rotateBy(j * step, nrm);
    const AcGePoint3d p = centre + r;
    const AcGeVector3d tangent = nrm.crossProduct(r).normal();
    AcGeVector3d side;
    // Where the view runs along the tangent there is no sideways direction, so both outlines pass
    // through the centre line at that point. Each still receives one point per step.
    if (viewDirection.isParallelTo(tangent, Create3DSolidFunction::m_tol) ||
        !velmora::unitOf(viewDirection.crossProduct(tangent), side)) {
      plus.push_back(p);
      minus.push_back(p);
    } else {
      plus.push_back(p + side * (dA / 2.0));
      minus.push_back(p - side * (dA / 2.0));
    }
  }
  geometry->polyline(static_cast<Adesk::UInt32>(plus.size()), plus.data());
  geometry->polyline(static_cast<Adesk::UInt32>(minus.size()), minus.data());
  return true;
}

// The prism's corners lie on the circle of diameter d1, so d1 is measured across corners, not
// across flats. There is no wire form.
bool JigMeshes::drawPolygonMeshStraight(AcGiGeometry *geometry, const AcGePoint3d &p1,
                                        const AcGePoint3d &p2, const double &d1, const int &n,
                                        const double &d2, const double &d3, const int &mask) {
  // No view direction is involved here; the Z axis only satisfies the shared check.
  if (geometry == nullptr || mask <= 0 || n < 3 || n > kMostPrismSides ||
      !straightTubeInput(p1, p2, d1, d2, d3, AcGeVector3d::kZAxis))
    return false;
  const AcGeVector3d axis = (p2 - p1).normal();
  const AcGeVector3d start = axis.perpVector().normal();
  // Divides by n, not n - 1, because these rings do not repeat their first point: the face list
  // wraps round instead. Six sides give steps of 60 degrees.
  const double step = 2.0 * velmora::kPi / n;
  AcArray<int> faces;
  constructFaceList(faces, static_cast<unsigned int>(n));
  const double farRadius = d2 > velmora::kCalcEpsilon ? d2 / 2.0 : d1 / 2.0;
  const double boreRadius = d3 > 0.0 ? d3 / 2.0 : 0.0;
  Ring a1, b1, a2, b2;
  if (has(mask, kOutside | kFirstFace))
    a1 = ring(p1, axis, start, d1 / 2.0, n, step);
  if (has(mask, kOutside | kSecondFace))
    b1 = ring(p2, axis, start, farRadius, n, step);
  if (has(mask, kBore | kFirstFace))
    a2 = ring(p1, axis, start, boreRadius, n, step);
  if (has(mask, kBore | kSecondFace))
    b2 = ring(p2, axis, start, boreRadius, n, step);
  if (has(mask, kOutside))
    drawShell(geometry, a1, b1, faces);
  if (has(mask, kFirstFace))
    drawShell(geometry, a1, a2, faces);
  if (has(mask, kSecondFace))
    drawShell(geometry, b1, b2, faces);
  if (has(mask, kBore) && d3 > 0.0)
    drawShell(geometry, a2, b2, faces);
  return true;
}

namespace {

// Draws the two legs, then the bend between them. A leg is left out when it is too short or the
// bend is flatter than 2.5 degrees; the mesh bend applies the same angle limit itself, the wire
// bend does not.
void drawElbowOn(AcGiGeometry *g, bool mesh, const AcGeVector3d &viewDirection,
                 const AcGePoint3d &centre, const AcGePoint3d &firstEnd,
                 const AcGePoint3d &bendStart, const AcGePoint3d &bendMiddle,
                 const AcGePoint3d &secondEnd, const AcGePoint3d &bendEnd, double angle, double d,
                 double bendEndDiameter) {
  const int all = kOutside | kBore | kFirstFace | kSecondFace;
  // The bore equals the outside diameter, so in the mesh the end faces have no width and the leg
  // is a thin shell.
  if (firstEnd.distanceTo(bendStart) > kShortestTangent && angle > kFlattestBend)
    JigMeshes::drawCylinderMeshStraight(g, mesh, viewDirection, firstEnd, bendStart, d, d, d, all);
  if (secondEnd.distanceTo(bendEnd) > kShortestTangent && angle > kFlattestBend)
    JigMeshes::drawCylinderMeshStraight(g, mesh, viewDirection, bendEnd, secondEnd, d, d, d, all);
  // Only the outside is asked for, so the bend stays open at both ends where the legs meet it. In
  // the mesh it can taper to bendEndDiameter, while both legs keep d.
  JigMeshes::drawCylinderMeshCurve(g, mesh, viewDirection, centre, bendStart, bendMiddle, bendEnd,
                                   angle, d, bendEndDiameter, 0.0, kOutside);
}

} // namespace

void JigMeshes::drawEllbow(AcGiWorldDraw *worldDraw, const bool &mesh,
                           const AcGeVector3d &viewDirection, const AcGePoint3d &centre,
                           const AcGePoint3d &firstEnd, const AcGePoint3d &bendStart,
                           const AcGePoint3d &bendMiddle, const AcGePoint3d &secondEnd,
                           const AcGePoint3d &bendEnd, const double &angle, const double &d,
                           const double &) {
  if (worldDraw != nullptr)
    drawElbowOn(&worldDraw->geometry(), mesh, viewDirection, centre, firstEnd, bendStart,
                bendMiddle, secondEnd, bendEnd, angle, d, d);
}

// Passes last on as the far diameter of the bend; the world draw form gives d there, so its bend
// does not taper.
void JigMeshes::drawEllbow(AcGiViewportDraw *viewportDraw, const bool &mesh,
                           const AcGeVector3d &viewDirection, const AcGePoint3d &centre,
                           const AcGePoint3d &firstEnd, const AcGePoint3d &bendStart,
                           const AcGePoint3d &bendMiddle, const AcGePoint3d &secondEnd,
                           const AcGePoint3d &bendEnd, const double &angle, const double &d,
                           const double &last) {
  if (viewportDraw != nullptr)
    drawElbowOn(&viewportDraw->geometry(), mesh, viewDirection, centre, firstEnd, bendStart,
                bendMiddle, secondEnd, bendEnd, angle, d, last);
}

// The same diameter is given for both ends, so the pipe is never conical. The bore shows only in
// the mesh; a bore of zero or less gives closed discs at the ends.
void JigMeshes::drawMeshPipe(AcGiWorldDraw *worldDraw, const bool &mesh,
                             const AcGeVector3d &viewDirection, const AcGePoint3d &p1,
                             const AcGePoint3d &p2, const double &d, const double &bore) {
  if (worldDraw != nullptr)
    drawCylinderMeshStraight(&worldDraw->geometry(), mesh, viewDirection, p1, p2, d, d, bore,
                             kOutside | kBore | kFirstFace | kSecondFace);
}

void JigMeshes::drawMeshPipe(AcGiViewportDraw *viewportDraw, const bool &mesh,
                             const AcGeVector3d &viewDirection, const AcGePoint3d &p1,
                             const AcGePoint3d &p2, const double &d, const double &bore) {
  if (viewportDraw != nullptr)
    drawCylinderMeshStraight(&viewportDraw->geometry(), mesh, viewDirection, p1, p2, d, d, bore,
                             kOutside | kBore | kFirstFace | kSecondFace);
}

void JigMeshes::constructFaceList(AcArray<int> &faces, const unsigned int &n) {
  // Compared while still unsigned, so a huge count cannot turn negative in the cast; it yields an
  // empty list instead.
  const int count = n > static_cast<unsigned int>(kMostPrismSides) ? 0 : static_cast<int>(n);
  faces.setLogicalLength(5 * count);
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    // Each face takes five entries: the corner count 4, then i on the first ring, the two matching
    // points on the second ring and back to the first. For n = 6, face 0 is 4, 0, 6, 7, 1, and the
    // last face wraps round as 4, 5, 11, 6, 0.
    faces[5 * i] = 4;
    faces[5 * i + 1] = i;
    faces[5 * i + 2] = count + i;
    faces[5 * i + 3] = last ? count : count + i + 1;
    faces[5 * i + 4] = last ? 0 : i + 1;
  }
}

bool JigMeshes::drawCylinderMeshCurve2DWireFrame(AcGiGeometry *, const AcGePoint3d &,
                                                 const AcGePoint3d &, const AcGePoint3d &,
                                                 const double &, const double &, const double &,
                                                 const double &, const int &) {
  return true;
}
