/*
 * Builds bands, mitred corners, framed quadrangles, elliptical and circular arcs and arrow heads,
 * and passes them to an EntityOutput as marked pieces. Each shape has a core routine that checks
 * its input and works out its points first, so that degenerate input leaves before any piece is
 * emitted. The overloads taking the host's arguments put an EntityOutput on the stack, run the
 * core and, where they return an entity, release the picked one. Their counter serves as the first
 * marker of the shape. Only the mitred band moves that counter, and only while drawing.
 */
#include "toolkit/FilledShapes.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/CurveTools.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/ToolkitConstants.h"

#include <array>
#include <cmath>
#include <memory>

using velmora::EntityOutput;

namespace {

using Quad = std::array<AcGePoint3d, 4>;

// N comes from the array type, so the vertex count handed to the host cannot drift from the number
// of points. The same helper serves four-cornered bands and the three-cornered arrow head.
template <size_t N>
Adesk::Boolean drawPolygon(AcGiWorldDraw &wd, const std::array<AcGePoint3d, N> &p) {
  return wd.geometry().polygon(static_cast<Adesk::UInt32>(N), p.data());
}

// The polyline is left open, so its last point is not joined to its first: four corners give three
// segments, three corners give two. The caller owns the new entity.
template <size_t N> AcDbEntity *openPolyline(const std::array<AcGePoint3d, N> &p) {
  AcGePoint3dArray points;
  for (const AcGePoint3d &point : p)
    points.append(point);
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, Adesk::kFalse);
}

// Applied to computed corners, because finite inputs can still overflow to infinity once they are
// scaled and added.
bool allFinite(const Quad &quad) {
  for (const AcGePoint3d &p : quad)
    if (!velmora::isFinite(p))
      return false;
  return true;
}

// The band of createfillPoly: false when the segment gives no side.
bool bandCorners(const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGeVector3d &normal,
                 double width, Quad &band) {
  // The side vector is perpendicular to both the segment and the normal. It has no direction when
  // the points coincide or the segment runs along the normal, and the band is then refused.
  AcGeVector3d side;
  if (!velmora::allFinite({p1, p2}) || !velmora::isLineWidth(width) ||
      !velmora::unitOf((p2 - p1).crossProduct(normal), side))
    return false;
  const AcGeVector3d h = side * (width / 2.0);
  // The corners run round the outline, so the polygon does not cross itself. For p1 (0,0,0), p2
  // (10,0,0), normal (0,0,1) and width 2, h is (0,-1,0) and the band is (0,1), (0,-1), (10,-1),
  // (10,1).
  band = {p1 - h, p1 + h, p2 + h, p2 - h};
  return allFinite(band);
}

// The two legs of the mitred band: false when the points line up or meet.
bool mitredLegs(const AcGePoint3d &first, const AcGePoint3d &corner, const AcGePoint3d &last,
                double width, Quad &legA, Quad &legB) {
  AcGeVector3d u1, u2, m, s1, s2;
  // The order of these tests matters, since each unit vector feeds the next: u1 and u2 point away
  // from the corner, m is normal to their plane, and s1 and s2 are the in-plane perpendiculars of
  // the legs. Both are built from the same m, so s1 points out of the bend while s2 points into
  // it.
  if (!velmora::allFinite({first, corner, last}) || !velmora::isLineWidth(width) ||
      !velmora::unitOf(first - corner, u1) || !velmora::unitOf(last - corner, u2) ||
      !velmora::unitOf(u2.crossProduct(u1), m) || !velmora::unitOf(m.crossProduct(u1), s1) ||
      !velmora::unitOf(m.crossProduct(u2), s2))
    return false;
  // phi is the angle between the legs, and t is how far along a leg the mitre point lies from the
  // corner. At 90 degrees t equals half the width; at 60 degrees it is about 1.73 times that, so
  // sharper bends give longer mitres.
  const double phi = u1.angleTo(u2);
  const AcGeVector3d h1 = s1 * (width / 2.0);
  const AcGeVector3d h2 = s2 * (width / 2.0);
  const double t = (width / 2.0) / std::tan(phi / 2.0);
  const AcGePoint3d outer = corner + h1 - u1 * t;
  const AcGePoint3d inner = corner - h1 + u1 * t;
  // Both legs share the edge from outer to inner, which closes the joint without gap or overlap.
  // For corner (0,0), first (10,0), last (0,10) and width 2, outer is (-1,-1) and inner (1,1);
  // legA is (10,-1), outer, inner, (10,1) and legB is (-1,10), outer, inner, (1,10). legB starts
  // with minus h2 because s2 points inwards.
  legA = {first + h1, outer, inner, first - h1};
  legB = {last - h2, outer, inner, last + h2};
  return allFinite(legA) && allFinite(legB);
}

// Corners and bands share one index, so that the caller can explode side k as its centre line and
// draw or pick it as band k.
struct QuadrangleSides {
  Quad corners;              // Q0 .. Q3
  std::array<Quad, 4> bands; // band k on side Qk-Qk+1
};

// Works out a frame of four mitred bands around a quadrangle that is w1 wide at p1 and w2 wide at
// p2. The bands reach t to either side of the outline, so each is 2t thick. The axis and normal
// are used at the length given, so widths and t are true lengths only for perpendicular unit
// vectors. The axis must point from p1 towards p2 for r to lie outside. After a false return, out
// may be partly filled and must not be used.
bool quadrangleSides(const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGeVector3d &axis,
                     const AcGeVector3d &normal, int side, double w1, double w2, double t,
                     QuadrangleSides &out) {
  if (!velmora::allFinite({p1, p2}) || !velmora::isFinite(axis) || !velmora::isFinite(normal) ||
      !velmora::isExtent(w1) || !velmora::isLineWidth(w2) || !velmora::isLineWidth(t))
    return false;
  // side is a factor, not just a sign: 1 or -1 chooses the direction in which the corners are
  // numbered, and 0 makes the vector vanish, which the next test refuses.
  const AcGeVector3d across = normal.crossProduct(axis) * static_cast<double>(side);
  if (across.isZeroLength() || axis.isZeroLength())
    return false;
  const Quad q = {p1 - across * (w1 / 2.0), p2 - across * (w2 / 2.0), p2 + across * (w2 / 2.0),
                  p1 + across * (w1 / 2.0)};
  // Only the end at p2 may have no length (a triangle).
  for (int k = 0; k < 4; ++k)
    if ((q[(k + 1) % 4] - q[k]).isZeroLength() && !(k == 1 && w2 == 0.0))
      return false;
  const double alpha0 = (q[1] - q[0]).angleTo(q[3] - q[0]);
  const double alpha3 = (q[3] - q[2]).angleTo(q[3] - q[0]);
  // Q0-Q3 and Q1-Q2 both run along the across vector, so the angles at the two ends of a slanted
  // side add up to a half turn. Taking the angles at Q1 and Q2 as supplements avoids measuring
  // against side Q1-Q2, which has no length in a triangle.
  const double alpha[4] = {alpha0, velmora::kPi - alpha0, velmora::kPi - alpha3, alpha3};
  double c[4];
  for (int k = 0; k < 4; ++k) {
    // An interior angle of 0 or a half turn leaves no mitre.
    if (!(alpha[k] > velmora::kCalcEpsilon) || !(alpha[k] < velmora::kPi - velmora::kCalcEpsilon))
      return false;
    // Distance by which the offset corner moves along the end side when both adjoining sides are
    // shifted by t. A right angle gives exactly t.
    c[k] = t / std::tan(alpha[k] / 2.0);
  }
  // r holds the outer and s the inner mitre points. With p1 (0,0), p2 (10,0), axis X, normal Z,
  // side 1, both widths 4 and t 1, Q0 is (0,-2), r[0] is (-1,-3) and s[0] is (1,-1).
  const AcGePoint3d r[4] = {q[0] - axis * t - across * c[0], q[1] + axis * t - across * c[1],
                            q[2] + axis * t + across * c[2], q[3] - axis * t + across * c[3]};
  const AcGePoint3d s[4] = {q[0] + axis * t + across * c[0], q[1] - axis * t + across * c[1],
                            q[2] - axis * t - across * c[2], q[3] + axis * t - across * c[3]};
  out.corners = q;
  for (int k = 0; k < 4; ++k) {
    const int next = (k + 1) % 4;
    // Neighbouring bands share the edge from r to s at their common corner, so they meet along the
    // mitre. The modulo joins band 3 back to corner 0.
    out.bands[k] = {r[k], r[next], s[next], s[k]};
    if (!allFinite(out.bands[k]))
      return false;
  }
  return true;
}

// The quarter ellipse as a polyline in its local frame, placed on the
// frame (centre, u, normalise(u x w), w); null when it cannot be placed.
std::unique_ptr<AcDbPolyline> quarterEllipse(const AcGePoint3d &centre, const AcGeVector3d &u,
                                             const AcGeVector3d &w, const AcGeVector3d &y, double a,
                                             double b, double width, int s1, int s2) {
  // The local curve has half axis b / a along x and b along y. With a 2 and b 6 it runs from (0,6)
  // to (3,0) when both signs are 1.
  const double q = b / a;
  const double step = q / 8.0;
  AcGePoint3d local[9];
  for (int i = 0; i <= 8; ++i) {
    const double along = i * step;
    // s1 picks the side along x, and the product of s1 and s2 the side along y, so two negative
    // signs give a negative x and a positive y. The fmax keeps the radicand from going below zero
    // at the end of the curve, where a rounding error would otherwise produce NaN.
    local[i] = AcGePoint3d(s1 * along,
                           (s1 * s2) * a * std::sqrt(std::fmax(q * q - along * along, 0.0)), 0.0);
  }
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setConstantWidth(width);
  // Nine samples make four arc segments: the even ones become vertices, while the odd ones only
  // serve as the middle points from which the bulges are taken. Segment 1, for example, goes from
  // sample 2 through 3 to 4.
  for (unsigned int k = 0; k < 4; ++k) {
    const double bulge = CurveTools::GetBulge(local[2 * k], local[2 * k + 1], local[2 * k + 2]);
    polyline->addVertexAt(k, AcGePoint2d(local[2 * k].x, local[2 * k].y), bulge);
  }
  polyline->addVertexAt(4, AcGePoint2d(local[8].x, local[8].y), 0.0);
  // Local y maps to u x w, not w x u: with u along X and w along Z it lands on negative Y. The
  // frame is not squared up here, so u and w should be perpendicular; transformBy may refuse a
  // skewed frame.
  const AcGeMatrix3d place =
      AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                  AcGeVector3d::kZAxis, centre, u, y, w);
  if (polyline->transformBy(place) != Acad::eOk)
    return nullptr;
  return polyline;
}

} // namespace

// ---- band ------------------------------------------------------------------

void FilledShapes::createfillPoly(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &p1,
                                  const AcGePoint3d &p2, const AcGeVector3d &normal, double width) {
  Quad band;
  if (!bandCorners(p1, p2, normal, width, band))
    return;
  // Set on the host's world draw in whatever mode, whereas the reset after the piece acts only
  // while drawing. Both come after the corner check, so a refused band leaves the fill type alone.
  out.presetFillType(kAcGiFillAlways);
  out.piece(
      marker, [&](AcGiWorldDraw &wd) { return drawPolygon(wd, band); },
      [&]() -> AcDbEntity * { return new AcDbLine(p1, p2); });
  out.setFillType(kAcGiFillNever);
}

// The counter is passed on by value as the marker and does not move, so a caller numbering several
// bands has to advance it. release() has to be called before out goes out of scope, since its
// destructor disposes of a pick nobody took.
AcDbEntity *FilledShapes::createfillPoly(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                         const AcGeVector3d &normal, double width,
                                         AcGiWorldDraw *worldDraw, int &counter,
                                         AcArray<Adesk::Int64> &markers, AcArray<void *> *entities,
                                         bool pick, int pickId) {
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  createfillPoly(out, counter, p1, p2, normal, width);
  return out.release();
}

// Without an entity list this form can only draw. The 0 is a placeholder marker, as this kind of
// output sets no selection markers.
void FilledShapes::createfillPoly(AcGiWorldDraw *worldDraw, const AcGePoint3d &p1,
                                  const AcGePoint3d &p2, const AcGeVector3d &normal,
                                  const double &width) {
  EntityOutput out(worldDraw, nullptr);
  createfillPoly(out, 0, p1, p2, normal, width);
}

// ---- mitred band -------------------------------------------------------------

void FilledShapes::createFillPolygonal(EntityOutput &out, int &counter, const AcGePoint3d &first,
                                       const AcGePoint3d &corner, const AcGePoint3d &last,
                                       double width) {
  Quad legA, legB;
  // Leaving here also skips the counter step below, so a triple that gives no mitre uses up no
  // marker.
  if (!mitredLegs(first, corner, last, width, legA, legB))
    return;
  out.setFillType(kAcGiFillAlways);
  // Exploding gives the plain leg from first to corner, while a pick gives the outline of the
  // filled band; the two differ, hence the separate callables.
  out.pieceCollectAs(
      counter, [&](AcGiWorldDraw &wd) { return drawPolygon(wd, legA); },
      [&](EntityOutput &o) { o.append(new AcDbLine(first, corner)); },
      [&] { return openPolyline(legA); });
  // The counter is widened before 1 is added, so the sum cannot overflow int.
  out.pieceCollectAs(
      Adesk::Int64(counter) + 1, [&](AcGiWorldDraw &wd) { return drawPolygon(wd, legB); },
      [&](EntityOutput &o) { o.append(new AcDbLine(corner, last)); },
      [&] { return openPolyline(legB); });
  out.setFillType(kAcGiFillNever);
  // Two markers are used but the counter moves by one, so in a chain the second leg of one corner
  // shares its marker with the first leg of the next. Drawing two corners from counter 5 uses 5
  // and 6, then 6 and 7, and leaves the counter at 7.
  out.advanceWhenDrawing(counter);
}

void FilledShapes::createFillPolygonal(EntityOutput &out, int &counter,
                                       const AcArray<AcGePoint3d> &firsts,
                                       const AcArray<AcGePoint3d> &corners,
                                       const AcArray<AcGePoint3d> &lasts, double width) {
  // The shortest array sets the number of corners, and surplus points are ignored: lengths 3, 3
  // and 2 give two corners. The loop also ends as soon as a corner has answered the pick.
  int count = firsts.length();
  if (corners.length() < count)
    count = corners.length();
  if (lasts.length() < count)
    count = lasts.length();
  for (int i = 0; i < count && !out.done(); ++i)
    createFillPolygonal(out, counter, firsts[i], corners[i], lasts[i], width);
}

AcDbEntity *FilledShapes::createFillPolygonal(AcGiWorldDraw *worldDraw, int &counter,
                                              AcArray<Adesk::Int64> &markers,
                                              const AcGePoint3d &first, const AcGePoint3d &corner,
                                              const AcGePoint3d &last, double width,
                                              AcArray<void *> *entities, bool pick, int pickId) {
  // The counter goes through by reference here, so the caller sees it advanced after a drawing
  // call.
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  createFillPolygonal(out, counter, first, corner, last, width);
  return out.release();
}

AcDbEntity *FilledShapes::createFillPolygonal(AcGiWorldDraw *worldDraw, int &counter,
                                              AcArray<Adesk::Int64> &markers,
                                              const AcArray<AcGePoint3d> &firsts,
                                              const AcArray<AcGePoint3d> &corners,
                                              const AcArray<AcGePoint3d> &lasts, double width,
                                              AcArray<void *> *entities, bool pick, int pickId) {
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  createFillPolygonal(out, counter, firsts, corners, lasts, width);
  return out.release();
}

void FilledShapes::createFillPolygonal(AcGiWorldDraw *worldDraw, const AcGePoint3d &first,
                                       const AcGePoint3d &corner, const AcGePoint3d &last,
                                       const double &width) {
  EntityOutput out(worldDraw, nullptr);
  // The core needs an int it can advance; the value is thrown away because this output sets no
  // selection markers.
  int unused = 0;
  createFillPolygonal(out, unused, first, corner, last, width);
}

// ---- quadrangle ----------------------------------------------------------------

void FilledShapes::fillSidesOfQuadrangle(EntityOutput &out, Adesk::Int64 marker,
                                         const AcGePoint3d &p1, const AcGePoint3d &p2,
                                         const AcGeVector3d &axis, const AcGeVector3d &normal,
                                         int side, double w1, double w2, double t) {
  QuadrangleSides shape;
  if (!quadrangleSides(p1, p2, axis, normal, side, w1, w2, t, shape))
    return;
  // Sides take four consecutive markers: marker 10 gives 10 to 13. The loop need not test done(),
  // because pieceCollectAs does not pick again once it holds an entity. The references into shape
  // stay valid, as the callables run before pieceCollectAs returns.
  for (int k = 0; k < 4; ++k) {
    const Quad &band = shape.bands[k];
    const AcGePoint3d &from = shape.corners[k];
    const AcGePoint3d &to = shape.corners[(k + 1) % 4];
    out.pieceCollectAs(
        marker + k,
        [&](AcGiWorldDraw &wd) {
          // The traits are switched inside the draw callable, so they are touched only when a band
          // is really drawn. The polygon's answer is kept aside so that the fill type can be put
          // back before it is returned.
          wd.subEntityTraits().setFillType(kAcGiFillAlways);
          const Adesk::Boolean answer = drawPolygon(wd, band);
          wd.subEntityTraits().setFillType(kAcGiFillNever);
          return answer;
        },
        [&](EntityOutput &o) { o.append(new AcDbLine(from, to)); },
        [&] { return openPolyline(band); });
  }
}

AcDbEntity *FilledShapes::fillSidesOfQuadrangle(AcGiWorldDraw *worldDraw, int &counter,
                                                AcArray<Adesk::Int64> &markers,
                                                AcArray<void *> *entities, AcGePoint3d &p1,
                                                AcGePoint3d &p2, AcGeVector3d &axis,
                                                AcGeVector3d &normal, int side, double w1,
                                                double w2, double t, bool pick, int pickId) {
  // The counter is not moved, although up to four markers starting from it are in use; the caller
  // must step past them before numbering anything else.
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  fillSidesOfQuadrangle(out, counter, p1, p2, axis, normal, side, w1, w2, t);
  return out.release();
}

// ---- quarter ellipse -------------------------------------------------------------

void FilledShapes::createFillSemiEllipse(EntityOutput &out, Adesk::Int64 marker,
                                         const AcGePoint3d &centre, const AcGeVector3d &u,
                                         const AcGeVector3d &w, double a, double b, double width,
                                         int s1, int s2) {
  AcGeVector3d unitU, unitW, y;
  // The quotient b / a is tested as well as its parts, because two acceptable numbers can still
  // overflow or vanish when divided, and the curve is sampled along that quotient.
  if (!velmora::isFinite(centre) || !velmora::isExtent(a) || !velmora::isExtent(b) ||
      !velmora::isExtent(b / a) || !velmora::isLineWidth(width) || s1 == 0 || s2 == 0 ||
      !velmora::unitOf(u, unitU) || !velmora::unitOf(w, unitW) ||
      !velmora::unitOf(unitU.crossProduct(unitW), y))
    return;
  // The signs are reduced to 1 or -1 because quarterEllipse multiplies coordinates by them; a 3
  // passed straight through would stretch the curve. Zero has no side and was refused above.
  std::unique_ptr<AcDbPolyline> polyline =
      quarterEllipse(centre, unitU, unitW, y, a, b, width, s1 > 0 ? 1 : -1, s2 > 0 ? 1 : -1);
  if (!polyline)
    return;
  const double q = b / a;
  // Ownership of the polyline passes to the output. It is drawn with its width but collected with
  // width 0, and a pick is answered by the ellipse made here instead of the polyline.
  out.pline(marker, std::move(polyline), 0.0, [&]() -> AcDbEntity * {
    return new AcDbEllipse(centre, unitW, y * (2.0 * q), 0.5, 0.0, velmora::kPi);
  });
}

AcDbEntity *FilledShapes::createFillSemiEllipse(const AcGePoint3d &centre, AcGeVector3d u,
                                                AcGeVector3d w, double a, double b,
                                                AcGiWorldDraw *worldDraw, int &counter,
                                                AcArray<Adesk::Int64> &markers, double width,
                                                int s1, int s2, AcArray<void *> *entities,
                                                bool pick, int pickId) {
  // DrawThenPick makes a call that has both a world draw and the pick flag draw the curve first
  // and then answer the pick.
  EntityOutput out(worldDraw, markers, entities, pick, pickId, velmora::PickWithDraw::DrawThenPick);
  createFillSemiEllipse(out, counter, centre, u, w, a, b, width, s1, s2);
  return out.release();
}

// ---- elliptical arc ---------------------------------------------------------------

void FilledShapes::createSemiEllipse(EntityOutput &out, Adesk::Int64 marker,
                                     const AcGePoint3d &centre, const AcGeVector3d &normal,
                                     const AcGeVector3d &majorAxis, double ratio, double startAngle,
                                     double endAngle, const AcDbObjectId &linetype) {
  if (!velmora::isFinite(startAngle) || !velmora::isFinite(endAngle))
    return;
  // Each call builds a fresh ellipse, so the drawn, collected and picked ones never share an
  // owner. An ellipse that reports itself null is dropped and comes back as a null pointer.
  auto make = [&]() -> std::unique_ptr<AcDbEllipse> {
    auto ellipse =
        std::make_unique<AcDbEllipse>(centre, normal, majorAxis, ratio, startAngle, endAngle);
    if (ellipse->isNull())
      return nullptr;
    return ellipse;
  };
  // A trial build that is freed at once. The draw and collect callables use the result of make()
  // without a null check, so this test has to stay ahead of them.
  if (!make())
    return;
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        std::unique_ptr<AcDbEllipse> ellipse = make();
        ellipse->setLinetype(linetype, true);
        // The callable returns nothing, so lastDrawAnswer() keeps the value it had before this
        // piece.
        ellipse->worldDraw(&wd);
      },
      [&](EntityOutput &o) {
        std::unique_ptr<AcDbEllipse> ellipse = make();
        ellipse->setLinetype(linetype, true);
        o.append(ellipse.release());
      },
      [&]() -> AcDbEntity * { return make().release(); });
}

AcDbEntity *FilledShapes::createSemiEllipse(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                            const AcGeVector3d &majorAxis, double ratio,
                                            double startAngle, double endAngle,
                                            AcGiWorldDraw *worldDraw, int &counter,
                                            AcArray<Adesk::Int64> &markers,
                                            AcArray<void *> *entities, AcDbObjectId linetype,
                                            bool pick, int pickId) {
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  createSemiEllipse(out, counter, centre, normal, majorAxis, ratio, startAngle, endAngle, linetype);
  return out.release();
}

// ---- semi-ellipse of lines ----------------------------------------------------------

void FilledShapes::createSemiEllipse(EntityOutput &out, Adesk::Int64 marker,
                                     const AcGePoint3d &centre, const AcGeVector3d &dir, double a,
                                     double b, int s) {
  constexpr int kSteps = 100;
  if (!velmora::isFinite(centre) || !velmora::isFinite(dir) || dir.isZeroLength() ||
      !velmora::isExtent(a) || !velmora::isExtent(b) || !velmora::isExtent(a * b) || s == 0)
    return;
  // angleTo gives an unsigned angle from 0 to a half turn, so the sign of dir.y tells the lower
  // half from the upper. All points are placed at centre.z, so dir should lie in the XY plane for
  // theta to be its heading.
  double theta = AcGeVector3d::kXAxis.angleTo(dir);
  if (dir.y < 0.0)
    theta = -theta;
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  // This is the half axis along dir; dividing by a below makes the one across it equal to b. With
  // a 2 and b 3 the curve reaches 6 along dir and 3 to each side.
  const double length = a * b;
  AcGePoint3dArray upper, lower;
  for (int i = 0; i <= kSteps; ++i) {
    // The factor 0.01 is one over kSteps, so the two must change together or the curve stops short
    // of its end or runs past it. At the last step the root is zero and the upper and lower halves
    // meet. s scales x and y, so 1 or -1 keeps the size.
    const double along = i * 0.01 * length;
    const double x = s * along;
    const double e = std::sqrt(std::fmax(length * length - along * along, 0.0));
    const double ys[2] = {e * s / a, -e * s / a};
    for (int side = 0; side < 2; ++side) {
      const double y = ys[side];
      (side == 0 ? upper : lower)
          .append(AcGePoint3d(centre.x + x * cosT - y * sinT, centre.y + x * sinT + y * cosT,
                              centre.z));
    }
  }
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        // Both halves are drawn under one marker, and only the answer for the lower one is passed
        // on.
        wd.geometry().polyline(kSteps + 1, upper.asArrayPtr());
        return wd.geometry().polyline(kSteps + 1, lower.asArrayPtr());
      },
      [&](EntityOutput &o) {
        // Each half has 101 points and so 100 segments; exploding adds 200 lines, alternating
        // between upper and lower.
        for (int i = 0; i < kSteps; ++i) {
          o.append(new AcDbLine(upper[i], upper[i + 1]));
          o.append(new AcDbLine(lower[i], lower[i + 1]));
        }
      },
      []() -> AcDbEntity * { return nullptr; });
}

// Nothing is returned because the pick callable of this shape yields null, so there is never an
// entity to release.
void FilledShapes::createSemiEllipse(const AcGePoint3d &centre, const AcGeVector3d &dir, double a,
                                     double b, AcGiWorldDraw *worldDraw, int &counter,
                                     AcArray<Adesk::Int64> &markers, int s,
                                     AcArray<void *> *entities, bool pick, int pickId) {
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  createSemiEllipse(out, counter, centre, dir, a, b, s);
}

// ---- two opposite arcs ----------------------------------------------------------------

void FilledShapes::createTwoCircleArc(EntityOutput &out, Adesk::Int64 marker,
                                      const AcGePoint3d &centre, double r, const AcGeVector3d &u,
                                      const AcGeVector3d &w) {
  if (!velmora::isFinite(centre) || !velmora::isExtent(r) || !velmora::isFinite(u) ||
      !velmora::isFinite(w) || u.crossProduct(w).isZeroLength())
    return;
  // Each arc reaches 71 degrees to either side of w or its opposite, 142 in all, which leaves a 38
  // degree gap at each end of u. For r 10 the first arc starts 9.46 against u and 3.26 along w,
  // passes 10 along w and ends 9.46 along u. The ends lie on the circle only if u and w are
  // perpendicular unit vectors, which the cross product test does not ensure.
  const double beta = velmora::kPi * 71.0 / 180.0;
  const AcGeVector3d up = w * (r * std::cos(beta));
  const AcGeVector3d side = u * (r * std::sin(beta));
  out.arc(marker, centre + up - side, centre + w * r, centre + up + side);
  out.arc(marker + 1, centre - up - side, centre - w * r, centre - up + side);
}

AcDbEntity *FilledShapes::createTwoCircleArc(const AcGePoint3d &centre, double r,
                                             AcGiWorldDraw *worldDraw, int &counter,
                                             AcArray<Adesk::Int64> &markers, const AcGeVector3d &u,
                                             const AcGeVector3d &w, AcArray<void *> *entities,
                                             bool pick, int pickId) {
  // The arcs take counter and counter + 1, but the counter itself stays where it was.
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  createTwoCircleArc(out, counter, centre, r, u, w);
  return out.release();
}

// ---- arrow head --------------------------------------------------------------------------

void FilledShapes::createArrow(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &tip,
                               double length, double halfWidth, const AcGeVector3d &u,
                               const AcGeVector3d &w) {
  if (!velmora::isFinite(tip) || !velmora::isExtent(length) || !velmora::isExtent(halfWidth) ||
      !velmora::isFinite(u) || !velmora::isFinite(w))
    return;
  // The base lies length behind the tip, against u, and reaches halfWidth to both sides along w.
  // Tip (0,0), length 3, halfWidth 1, u along X and w along Y give (0,0), (-3,1) and (-3,-1).
  const std::array<AcGePoint3d, 3> head = {tip, tip - u * length + w * halfWidth,
                                           tip - u * length - w * halfWidth};
  // The computed corners are checked for overflow first; then a zero cross product catches a head
  // without area, as when u and w are parallel or one of them is zero.
  if (!velmora::allFinite({head[1], head[2]}) ||
      (head[1] - tip).crossProduct(head[2] - tip).isZeroLength())
    return;
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        wd.subEntityTraits().setFillType(kAcGiFillAlways);
        return drawPolygon(wd, head);
      },
      [&](EntityOutput &o) {
        // Exploding gives all three sides, whereas the picked polyline is open and lacks the one
        // from the last base corner back to the tip.
        o.append(new AcDbLine(head[0], head[1]));
        o.append(new AcDbLine(head[0], head[2]));
        o.append(new AcDbLine(head[2], head[1]));
      },
      [&] { return openPolyline(head); });
}

AcDbEntity *FilledShapes::createArrow(const AcGePoint3d &tip, const double &length,
                                      const double &halfWidth, const AcGeVector3d &u,
                                      const AcGeVector3d &w, AcGiWorldDraw *worldDraw, int &counter,
                                      AcArray<Adesk::Int64> &markers, AcArray<void *> *entities,
                                      bool pick, int pickId) {
  EntityOutput out(worldDraw, markers, entities, pick, pickId);
  createArrow(out, counter, tip, length, halfWidth, u, w);
  return out.release();
}
