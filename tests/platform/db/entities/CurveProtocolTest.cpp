// The curve queries of host curves: parameters, distances, derivatives,
// closest points, offsets, explode, stretch and grip points, extents.
#include "EntityTestSupport.h"

#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/rx/PrintCapture.h"

#include <cmath>
#include <memory>

namespace {

using entity_test::samePoint;
using entity_test::samePoints;

constexpr double kPi = 3.14159265358979323846;

// Deletes what an explode or offset hands over.
struct OwnedEntities {
  AcDbVoidPtrArray items;
  // This also runs when a failed ASSERT leaves the test early. The array holds untyped pointers,
  // so they are cast back to AcDbEntity for the delete to reach the right destructor.
  ~OwnedEntities() {
    for (int i = 0; i < items.length(); ++i)
      delete static_cast<AcDbEntity *>(items[i]);
  }
  // Gives null when the entity is of another class, which lets a test check the class as well as
  // the values. The index must lie within items.
  template <typename T> T *at(int i) const { return T::cast(static_cast<AcDbEntity *>(items[i])); }
};

// Lets a test write its points as a braced list where a constructor wants an AcGePoint3dArray.
AcGePoint3dArray pointArray(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d &p : list)
    out.append(p);
  return out;
}

TEST(CurveProtocol, ParametersOfEachKind) {
  // The parameter of a line is the distance from its start. This one is 4 long, so it runs from 0
  // to 4, parameter 1 is (1, 1, 0), and 5 is out of range.
  AcDbLine line(AcGePoint3d(1, 0, 0), AcGePoint3d(1, 4, 0));
  double t0 = 0.0, t1 = 0.0;
  line.getStartParam(t0);
  line.getEndParam(t1);
  EXPECT_EQ(t0, 0.0);
  EXPECT_EQ(t1, 4.0);
  AcGePoint3d p;
  ASSERT_EQ(line.getPointAtParam(1.0, p), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {1, 1, 0}));
  EXPECT_EQ(line.getPointAtParam(5.0, p), Acad::eInvalidInput);
  double param = 0.0;
  // The point lies one unit beside the line. It is refused rather than dropped onto the nearest
  // point.
  EXPECT_EQ(line.getParamAtPoint(AcGePoint3d(2, 1, 0), param), Acad::eInvalidInput);

  // The end of an arc past angle 0 runs on past 2 pi.
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 3 * kPi / 2, kPi / 2);
  // From 3 pi / 2 to pi / 2 the arc crosses angle 0, so its end counts as pi / 2 + 2 pi = 5 pi /
  // 2, which keeps the end above the start.
  arc.getStartParam(t0);
  arc.getEndParam(t1);
  EXPECT_NEAR(t0, 3 * kPi / 2, 1e-15);
  EXPECT_NEAR(t1, 5 * kPi / 2, 1e-15);
  // The point at angle 0 answers 2 pi, since 0 lies outside the arc's range of 3 pi / 2 to 5 pi /
  // 2.
  ASSERT_EQ(arc.getParamAtPoint(AcGePoint3d(2, 0, 0), param), Acad::eOk);
  EXPECT_NEAR(param, 2 * kPi, 1e-12);
  double dist = 0.0;
  // The sweep is pi and the radius 2, so the length is 2 pi.
  ASSERT_EQ(arc.getDistAtParam(t1, dist), Acad::eOk);
  EXPECT_NEAR(dist, 2 * kPi, 1e-12);

  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  circle.getEndParam(t1);
  EXPECT_NEAR(t1, 2 * kPi, 1e-15);
  EXPECT_TRUE(circle.isClosed());

  // A two-vertex polyline's parameter 0.5 is its middle; on an arc
  // segment the fraction goes by angle.
  AcDbPolyline pline;
  // A bulge of 1 is a counter-clockwise half circle. From (0, 0) to (2, 0) it has radius 1 and
  // dips below the chord, so its middle is (1, -1).
  pline.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pline.addVertexAt(1, AcGePoint2d(2, 0));
  pline.addVertexAt(2, AcGePoint2d(2, 3));
  pline.getEndParam(t1);
  EXPECT_EQ(t1, 2.0);
  ASSERT_EQ(pline.getPointAtParam(0.5, p), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {1, -1, 0}));
  ASSERT_EQ(pline.getPointAtParam(1.5, p), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {2, 1.5, 0}));
  // The half circle is pi long and the straight segment 3. Going back, pi + 1.5 lies halfway along
  // the second segment, hence parameter 1.5.
  ASSERT_EQ(pline.getDistAtParam(2.0, dist), Acad::eOk);
  EXPECT_NEAR(dist, kPi + 3, 1e-12);
  ASSERT_EQ(pline.getParamAtDist(kPi + 1.5, param), Acad::eOk);
  EXPECT_NEAR(param, 1.5, 1e-12);
}

TEST(CurveProtocol, ClosestPointsPlainProlongedAndSeenAlongANormal) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  AcGePoint3d p;
  // The foot of the perpendicular is (5, 0, 0), past the end at x = 2. The plain query stops at
  // the end; with true as the last argument the line is prolonged to the foot.
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(5, 1, 0), p), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {2, 0, 0}));
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(5, 1, 0), p, true), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {5, 0, 0}));
  // Seen along (1, 0, -1) the point (1, 0, 3) lies over (4, 0, 0): the
  // line's end is the nearest, its prolongation reaches that point.
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(1, 0, 3), AcGeVector3d(1, 0, -1), p), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {2, 0, 0}));
  ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(1, 0, 3), AcGeVector3d(1, 0, -1), p, true), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {4, 0, 0}));
  AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2);
  // Prolonging the quarter arc gives its full circle, whose nearest point to (0, -3, 0) is (0, -1,
  // 0), well outside the arc itself.
  ASSERT_EQ(arc.getClosestPointTo(AcGePoint3d(0, -3, 0), p, true), Acad::eOk);
  EXPECT_TRUE(samePoint(p, {0, -1, 0}));
}

TEST(CurveProtocol, FirstDerivativesArePerParameter) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  AcGeVector3d d;
  // The line is 5 long and its parameter is a distance, so the derivative is the unit vector (3,
  // 4, 0) / 5.
  ASSERT_EQ(line.getFirstDeriv(1.0, d), Acad::eOk);
  EXPECT_TRUE(d.isEqualTo(AcGeVector3d(0.6, 0.8, 0)));
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, kPi);
  // The arc's parameter is an angle, so the derivative is as long as the radius. At the top of a
  // counter-clockwise arc of radius 2 it points to (-2, 0, 0).
  ASSERT_EQ(arc.getFirstDeriv(kPi / 2, d), Acad::eOk);
  EXPECT_TRUE(d.isEqualTo(AcGeVector3d(-2, 0, 0), AcGeTol()));
}

TEST(CurveProtocol, FitPointSplineInterpolatesWithChordLengthParameters) {
  const AcGePoint3dArray fit = pointArray({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}, {10, 3, 2}});
  AcDbSpline spline(fit);
  ASSERT_FALSE(spline.isNull());
  EXPECT_TRUE(spline.hasFitData());
  // Adds up the distances between fit points, which are the parameters where the curve must meet
  // them: 0, 5, 10 and 10 + sqrt(29).
  double along = 0.0;
  for (int i = 0; i < fit.length(); ++i) {
    if (i > 0)
      along += fit[i].distanceTo(fit[i - 1]);
    AcGePoint3d p;
    ASSERT_EQ(spline.getPointAtParam(along, p), Acad::eOk);
    EXPECT_TRUE(samePoint(p, fit[i], 1e-9)) << i;
  }
  int degree = 0;
  // The flags start as true and fitTol further down as 1.0, so that a call which left them alone
  // would not pass for an answer of false.
  Adesk::Boolean rational = true, closed = true, periodic = true;
  AcGePoint3dArray control;
  AcGeDoubleArray knots, weights;
  double controlTol = 0.0, knotTol = 0.0;
  ASSERT_EQ(spline.getNurbsData(degree, rational, closed, periodic, control, knots, weights, controlTol, knotTol),
            Acad::eOk);
  EXPECT_EQ(degree, 3);
  EXPECT_FALSE(rational);
  // Four fit points give four control points, and a cubic then needs 4 + 3 + 1 = 8 knots.
  EXPECT_EQ(control.length(), 4);
  EXPECT_EQ(knots.length(), 8);
  AcGePoint3dArray fitBack;
  double fitTol = 1.0;
  Adesk::Boolean tangents = true;
  AcGeVector3d startTangent, endTangent;
  ASSERT_EQ(spline.getFitData(fitBack, degree, fitTol, tangents, startTangent, endTangent), Acad::eOk);
  // A tolerance of 0 asks for the fit points back exactly, not recomputed from the curve.
  EXPECT_TRUE(samePoints(fitBack, entity_test::toVector(fit), 0.0));
  EXPECT_FALSE(tangents);

  // End tangents are met.
  AcDbSpline tangent(fit, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  AcGeVector3d d;
  // The derivative's length depends on the parameters, so only its direction is compared.
  ASSERT_EQ(tangent.getFirstDeriv(0.0, d), Acad::eOk);
  EXPECT_TRUE(d.normal().isEqualTo(AcGeVector3d(1, 0, 0), AcGeTol()));
  double end = 0.0;
  tangent.getEndParam(end);
  ASSERT_EQ(tangent.getFirstDeriv(end, d), Acad::eOk);
  EXPECT_TRUE(d.normal().isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol()));

  // A rational quadratic quarter circle from its control data.
  AcGeDoubleArray k, w;
  for (double v : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    k.append(v);
  // The middle weight is the cosine of 45 degrees, which makes the quadratic a true circle. With
  // equal weights the point at 0.5 would be (0.75, 0.75), about 1.06 from the centre instead of 1.
  // Three control points of degree 2 take the six knots above.
  for (double v : {1.0, std::sqrt(0.5), 1.0})
    w.append(v);
  AcDbSpline quarter(2, Adesk::kTrue, Adesk::kFalse, Adesk::kFalse, pointArray({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), k, w);
  ASSERT_FALSE(quarter.isNull());
  EXPECT_FALSE(quarter.hasFitData());
  for (double t : {0.1, 0.3, 0.5, 0.9}) {
    AcGePoint3d p;
    quarter.getPointAtParam(t, p);
    EXPECT_NEAR(p.asVector().length(), 1.0, 1e-12);
  }
  // A spline built from control data has no fit points to hand back.
  EXPECT_NE(quarter.getFitData(fitBack, degree, fitTol, tangents, startTangent, endTangent), Acad::eOk);
  // Data that does not make a curve gives a null spline.
  AcDbSpline bad(3, Adesk::kFalse, Adesk::kFalse, Adesk::kFalse, pointArray({{0, 0, 0}}), k, w);
  // One control point is too few for degree 3, which needs at least four. A constructor has no
  // status to return, so the failure shows in isNull().
  EXPECT_TRUE(bad.isNull());
}

TEST(CurveProtocol, OffsetsGoToTheRightSeenFromTheNormal) {
  {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
    OwnedEntities out;
    // Going along +x with the normal towards the viewer, the right-hand side is -y.
    ASSERT_EQ(line.getOffsetCurves(1.0, out.items), Acad::eOk);
    ASSERT_EQ(out.items.length(), 1);
    EXPECT_TRUE(samePoint(out.at<AcDbLine>(0)->startPoint(), {0, -1, 0}));
  }
  {
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, kPi);
    OwnedEntities out;
    // On a counter-clockwise arc the right-hand side is the outside, so 0.5 takes the radius from
    // 2 to 2.5. An offset of -2 would leave a radius of 0 and is refused.
    ASSERT_EQ(arc.getOffsetCurves(0.5, out.items), Acad::eOk);
    EXPECT_EQ(out.at<AcDbArc>(0)->radius(), 2.5);
    EXPECT_EQ(arc.getOffsetCurves(-2.0, out.items), Acad::eInvalidInput);
  }
  {
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
    OwnedEntities out;
    ASSERT_EQ(circle.getOffsetCurves(-0.5, out.items), Acad::eOk);
    // A negative distance goes to the left, which is inwards here: 2 - 0.5 = 1.5.
    EXPECT_EQ(out.at<AcDbCircle>(0)->radius(), 1.5);
  }
  {
    // An L turning left: the right-hand offset corner moves out to (5, -1).
    AcDbPolyline pline;
    pline.addVertexAt(0, AcGePoint2d(0, 0));
    pline.addVertexAt(1, AcGePoint2d(4, 0));
    pline.addVertexAt(2, AcGePoint2d(4, 4));
    OwnedEntities out;
    ASSERT_EQ(pline.getOffsetCurves(1.0, out.items), Acad::eOk);
    AcDbPolyline *offset = out.at<AcDbPolyline>(0);
    ASSERT_NE(offset, nullptr);
    ASSERT_EQ(offset->numVerts(), 3u);
    AcGePoint3d p;
    // The first segment moves to y = -1 and the second to x = 5, and the corner is where the two
    // meet. The open ends are moved straight sideways and not lengthened.
    offset->getPointAt(0, p);
    EXPECT_TRUE(samePoint(p, {0, -1, 0}));
    offset->getPointAt(1, p);
    EXPECT_TRUE(samePoint(p, {5, -1, 0}));
    offset->getPointAt(2, p);
    EXPECT_TRUE(samePoint(p, {5, 4, 0}));
  }
  {
    // A counter-clockwise closed square grows outwards, every corner joined.
    AcDbPolyline square;
    square.addVertexAt(0, AcGePoint2d(0, 0));
    square.addVertexAt(1, AcGePoint2d(2, 0));
    square.addVertexAt(2, AcGePoint2d(2, 2));
    square.addVertexAt(3, AcGePoint2d(0, 2));
    square.setClosed(true);
    OwnedEntities out;
    ASSERT_EQ(square.getOffsetCurves(1.0, out.items), Acad::eOk);
    AcDbPolyline *offset = out.at<AcDbPolyline>(0);
    ASSERT_TRUE(offset->isClosed());
    // The grip points of this polyline are its vertices, so they give the four corners in one
    // call. The side grows from 2 to 4, one unit on either side.
    AcGePoint3dArray corners;
    AcDbIntArray modes, ids;
    offset->getGripPoints(corners, modes, ids);
    EXPECT_TRUE(samePoints(corners, {{-1, -1, 0}, {3, -1, 0}, {3, 3, 0}, {-1, 3, 0}}));
  }
  {
    // A bulged segment keeps its centre and grows its radius.
    AcDbPolyline pline;
    pline.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    pline.addVertexAt(1, AcGePoint2d(2, 0));
    OwnedEntities out;
    ASSERT_EQ(pline.getOffsetCurves(0.5, out.items), Acad::eOk);
    AcDbPolyline *offset = out.at<AcDbPolyline>(0);
    AcGePoint3d a, b;
    offset->getPointAt(0, a);
    offset->getPointAt(1, b);
    // The centre is (1, 0) and the radius goes from 1 to 1.5, so the ends are 1 - 1.5 and 1 + 1.5.
    // The swept angle does not change, and so neither does the bulge.
    EXPECT_TRUE(samePoint(a, {-0.5, 0, 0}));
    EXPECT_TRUE(samePoint(b, {2.5, 0, 0}));
    double bulge = 0.0;
    offset->getBulgeAt(0, bulge);
    EXPECT_NEAR(bulge, 1.0, 1e-12);
  }
  {
    AcDb2dPolyline old(AcDb::k2dSimplePoly, pointArray({{0, 0, 0}, {4, 0, 0}}));
    OwnedEntities out;
    ASSERT_EQ(old.getOffsetCurves(2.0, out.items), Acad::eOk);
    // The offset keeps the class of its source: an AcDb2dPolyline does not turn into an
    // AcDbPolyline.
    ASSERT_NE(out.at<AcDb2dPolyline>(0), nullptr);
    AcGePoint3d p;
    out.at<AcDb2dPolyline>(0)->getStartPoint(p);
    EXPECT_TRUE(samePoint(p, {0, -2, 0}));
  }
  {
    AcDbSpline spline(pointArray({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    AcDb3dPolyline poly(AcDb::k3dSimplePoly, pointArray({{0, 0, 0}, {1, 1, 1}}));
    OwnedEntities out;
    // Splines and 3d polylines refuse to be offset, and a refusal must add nothing to the array.
    EXPECT_EQ(spline.getOffsetCurves(1.0, out.items), Acad::eNotApplicable);
    EXPECT_EQ(poly.getOffsetCurves(1.0, out.items), Acad::eNotApplicable);
    EXPECT_TRUE(out.items.isEmpty());
  }
}

TEST(CurveProtocol, PolylineSegmentsByType) {
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0));
  pline.addVertexAt(1, AcGePoint2d(2, 0), -1.0);
  pline.addVertexAt(2, AcGePoint2d(4, 0));
  // Repeats the vertex before it to make a segment of no length.
  pline.addVertexAt(3, AcGePoint2d(4, 0));
  EXPECT_EQ(pline.segType(0), AcDbPolyline::kLine);
  EXPECT_EQ(pline.segType(1), AcDbPolyline::kArc);
  EXPECT_EQ(pline.segType(2), AcDbPolyline::kCoincident);
  // Vertex 3 is the last of an open polyline, so no segment starts there and it counts as a point.
  // Index 4 is past the end and gives kEmpty.
  EXPECT_EQ(pline.segType(3), AcDbPolyline::kPoint);
  EXPECT_EQ(pline.segType(4), AcDbPolyline::kEmpty);
  AcGeLineSeg3d line;
  ASSERT_EQ(pline.getLineSegAt(0, line), Acad::eOk);
  EXPECT_TRUE(samePoint(line.endPoint(), {2, 0, 0}));
  // Each accessor serves its own segment type, so segType() has to be asked first or the status
  // checked.
  EXPECT_NE(pline.getLineSegAt(1, line), Acad::eOk);
  AcGeCircArc3d arc3;
  ASSERT_EQ(pline.getArcSegAt(1, arc3), Acad::eOk);
  EXPECT_TRUE(samePoint(arc3.startPoint(), {2, 0, 0}));
  EXPECT_TRUE(samePoint(arc3.endPoint(), {4, 0, 0}));
  // The ends alone do not tell which way the arc bends. The middle angle does: a bulge of -1 runs
  // clockwise from (2, 0) over (3, 1) to (4, 0).
  EXPECT_TRUE(samePoint(arc3.evalPoint(0.5 * (arc3.startAng() + arc3.endAng())), {3, 1, 0}));
  AcGeCircArc2d arc2;
  ASSERT_EQ(pline.getArcSegAt(1, arc2), Acad::eOk);
  const AcGePoint2d top = arc2.evalPoint(0.5 * (arc2.startAng() + arc2.endAng()));
  EXPECT_NEAR(top.x, 3.0, 1e-12);
  EXPECT_NEAR(top.y, 1.0, 1e-12);
  double width = 0.0;
  EXPECT_EQ(pline.getConstantWidth(width), Acad::eOk);
  // Gives segment 0 a width the others lack, so there is no constant width until
  // setConstantWidth() below puts the same value on them all.
  pline.setWidthsAt(0, 0.5, 0.5);
  EXPECT_NE(pline.getConstantWidth(width), Acad::eOk);
  pline.setConstantWidth(0.25);
  ASSERT_EQ(pline.getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 0.25);
}

// A curve class of a module that answers none of the curve queries itself.
class BareCurve : public AcDbCurve {};

TEST(CurveProtocol, ABareCurveClassIsNotImplementedYet) {
  BareCurve bare;
  double param = 0.0;
  AcGePoint3d p;
  AcDbVoidPtrArray out;
  // AcDbCurve itself answers these queries with a status, so a class that overrides none of them
  // can still be asked.
  EXPECT_EQ(bare.getStartParam(param), Acad::eNotImplementedYet);
  EXPECT_EQ(bare.getPointAtParam(0.0, p), Acad::eNotImplementedYet);
  EXPECT_EQ(bare.getClosestPointTo(p, p), Acad::eNotImplementedYet);
  EXPECT_EQ(bare.getOffsetCurves(1.0, out), Acad::eNotImplementedYet);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcGePoint3dArray points;
  // A good line against a curve that cannot answer must report an error. An eOk with no points
  // would read as "they do not meet".
  EXPECT_NE(line.intersectWith(&bare, AcDb::kOnBothOperands, points), Acad::eOk);
}

TEST(CurveProtocol, ConvertFromA2dPolylineKeepsVerticesBulgesAndWidths) {
  AcGeDoubleArray bulges;
  bulges.append(0.5);
  bulges.append(0.0);
  // After the points come the elevation 3.0, the closed flag, the default start and end widths and
  // the bulges. These are the values looked for in the new polyline.
  AcDb2dPolyline old(AcDb::k2dSimplePoly, pointArray({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}), 3.0, Adesk::kTrue, 0.1, 0.2,
                     &bulges);
  old.setColorIndex(4);
  AcDbPolyline pline;
  AcDbEntity *entity = &old;
  ASSERT_EQ(pline.convertFrom(entity, Adesk::kFalse), Acad::eOk);
  // With kFalse as second argument the source is not replaced, so the pointer still names old,
  // which can be converted again below.
  EXPECT_EQ(entity, &old);
  ASSERT_EQ(pline.numVerts(), 3u);
  EXPECT_TRUE(pline.isClosed());
  EXPECT_EQ(pline.elevation(), 3.0);
  EXPECT_EQ(pline.colorIndex(), 4);
  double bulge = 0.0, w0 = 0.0, w1 = 0.0;
  pline.getBulgeAt(0, bulge);
  pline.getWidthsAt(0, w0, w1);
  EXPECT_EQ(bulge, 0.5);
  EXPECT_EQ(w0, 0.1);
  EXPECT_EQ(w1, 0.2);

  // Spline-fit polylines are not converted.
  old.setPolyType(AcDb::k2dCubicSplinePoly);
  EXPECT_NE(pline.convertFrom(entity, Adesk::kFalse), Acad::eOk);
}

TEST(CurveProtocol, ConvertFromAFitCurveTakesTheCircleThroughNeighbours) {
  // Points on the unit circle 90 degrees apart, counter-clockwise: every
  // segment is a quarter of that circle.
  AcDb2dPolyline fitted(AcDb::k2dFitCurvePoly, pointArray({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}));
  AcDbPolyline pline;
  AcDbEntity *entity = &fitted;
  ASSERT_EQ(pline.convertFrom(entity, Adesk::kFalse), Acad::eOk);
  ASSERT_EQ(pline.numVerts(), 4u);
  // Four vertices of an open polyline have three segments, so the last vertex is left out.
  for (unsigned int i = 0; i + 1 < 4; ++i) {
    double bulge = 0.0;
    pline.getBulgeAt(i, bulge);
    // A bulge is the tangent of a quarter of the swept angle: for 90 degrees tan(22.5 degrees),
    // about 0.414, and positive because the points run counter-clockwise.
    EXPECT_NEAR(bulge, std::tan(kPi / 8), 1e-12) << i;
    AcGePoint2d p;
    pline.getPointAt(i, p);
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-15);
  }
}

TEST(CurveProtocol, PolylinesExplodeIntoLinesAndArcs) {
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0));
  pline.addVertexAt(1, AcGePoint2d(2, 0), -1.0); // clockwise half circle over the chord
  pline.addVertexAt(2, AcGePoint2d(4, 0));
  pline.setColorIndex(2);
  OwnedEntities out;
  ASSERT_EQ(pline.explode(out.items), Acad::eOk);
  ASSERT_EQ(out.items.length(), 2);
  AcDbLine *line = out.at<AcDbLine>(0);
  AcDbArc *arc = out.at<AcDbArc>(1);
  ASSERT_NE(line, nullptr);
  ASSERT_NE(arc, nullptr);
  // The pieces take over the colour of the polyline they come from.
  EXPECT_EQ(line->colorIndex(), 2);
  // A bulge of 1 or -1 makes the chord a diameter, so the centre is the middle of (2, 0) and (4,
  // 0) and the radius is half of 2.
  EXPECT_TRUE(samePoint(arc->center(), {3, 0, 0}));
  EXPECT_EQ(arc->radius(), 1.0);
  // Clockwise from (2, 0) to (4, 0) passes over the top.
  AcGePoint3d mid;
  double t0 = 0.0, t1 = 0.0;
  arc->getStartParam(t0);
  arc->getEndParam(t1);
  // The middle parameter is checked rather than the start and end angles, so the test does not
  // depend on how the clockwise arc is expressed.
  arc->getPointAtParam(0.5 * (t0 + t1), mid);
  EXPECT_TRUE(samePoint(mid, {3, 1, 0}));

  AcDb3dPolyline poly(AcDb::k3dSimplePoly, pointArray({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}}), Adesk::kTrue);
  OwnedEntities lines;
  ASSERT_EQ(poly.explode(lines.items), Acad::eOk);
  // A closed polyline of three vertices gives three lines; the last one leads back to the first
  // vertex.
  ASSERT_EQ(lines.items.length(), 3);
  EXPECT_TRUE(samePoint(lines.at<AcDbLine>(2)->endPoint(), {0, 0, 0}));
}

TEST(CurveProtocol, StretchAndGripPointsMoveWhatTheyName) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  AcGePoint3dArray points;
  line.getStretchPoints(points);
  EXPECT_TRUE(samePoints(points, {{0, 0, 0}, {2, 0, 0}}));
  AcDbIntArray which;
  which.append(1);
  // The indices count the points in the order getStretchPoints() lists them, so 1 is the end of
  // the line and the start stays put.
  ASSERT_EQ(line.moveStretchPointsAt(which, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_TRUE(samePoint(line.endPoint(), {2, 1, 0}));

  AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi);
  // The array is reused from the step before. Without emptying it, index 1 would be listed twice.
  which.removeAll();
  which.append(0);
  which.append(1);
  // Both ends move by the same vector, so the arc is shifted as a whole: its centre moves and its
  // radius stays 1.
  ASSERT_EQ(arc.moveStretchPointsAt(which, AcGeVector3d(5, 0, 0)), Acad::eOk);
  EXPECT_TRUE(samePoint(arc.center(), {5, 0, 0}));
  EXPECT_EQ(arc.radius(), 1.0);

  AcDbSpline spline(pointArray({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
  points.removeAll();
  spline.getStretchPoints(points);
  EXPECT_TRUE(samePoints(points, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
  which.removeAll();
  which.append(1);
  ASSERT_EQ(spline.moveStretchPointsAt(which, AcGeVector3d(0, 1, 0)), Acad::eOk);
  AcGePoint3d onCurve;
  // Fit point 1 went from (1, 1, 0) to (1, 2, 0). If the nearest point on the curve is that very
  // point, the curve was rebuilt to pass through it.
  spline.getClosestPointTo(AcGePoint3d(1, 2, 0), onCurve);
  EXPECT_TRUE(samePoint(onCurve, {1, 2, 0}));

  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  AcDbIntArray modes, ids;
  points.removeAll();
  circle.getGripPoints(points, modes, ids);
  // Grip 0 is the centre and 1 to 4 are the quadrant points, counter-clockwise from +x.
  EXPECT_TRUE(samePoints(points, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}));
  which.removeAll();
  which.append(1);
  ASSERT_EQ(circle.moveGripPointsAt(which, AcGeVector3d(1, 0, 0)), Acad::eOk);
  // The quadrant grip went from (1, 0, 0) to (2, 0, 0). The centre stays, so the radius becomes
  // their distance, 2.
  EXPECT_EQ(circle.radius(), 2.0);
}

TEST(CurveProtocol, ExtentsAreTightBoxes) {
  // The entity pointer is owned because the cases mix several classes. The name is printed on
  // failure to tell which row went wrong.
  struct Case {
    const char *name;
    std::unique_ptr<AcDbEntity> entity;
    AcGePoint3d min, max;
  };
  // The second arc runs from 45 to 135 degrees with radius 2: its ends lie at y = sqrt(2), but it
  // reaches 2 at 90 degrees, which the ends alone would miss. The ellipse has half axes (2, 2) and
  // (-1, 1), so it reaches sqrt(4 + 1) = sqrt(5) in x and in y. The text is 0.6 * 2 * 3 = 3.6 wide
  // and 2 high from (1, 1).
  Case cases[] = {
      {"quarter arc", std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2), {0, 0, 0}, {1, 1, 0}},
      {"arc over the top", std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 2.0, kPi / 4, 3 * kPi / 4),
       {-std::sqrt(2.0), std::sqrt(2.0), 0}, {std::sqrt(2.0), 2, 0}},
      {"tilted circle", std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 1), 1.0),
       {-std::sqrt(0.5), -1, -std::sqrt(0.5)}, {std::sqrt(0.5), 1, std::sqrt(0.5)}},
      {"turned ellipse",
       std::make_unique<AcDbEllipse>(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 2, 0), 0.5),
       {-std::sqrt(5.0), -std::sqrt(5.0), 0}, {std::sqrt(5.0), std::sqrt(5.0), 0}},
      {"text", std::make_unique<AcDbText>(AcGePoint3d(1, 1, 0), L"ABC", AcDbObjectId::kNull, 2.0), {1, 1, 0},
       {1 + 0.6 * 2 * 3, 3, 0}},
  };
  for (Case &c : cases) {
    // A new box for each case, so that the extents of one entity do not widen the box of the next.
    AcDbExtents extents;
    ASSERT_EQ(c.entity->getGeomExtents(extents), Acad::eOk) << c.name;
    EXPECT_TRUE(samePoint(extents.minPoint(), c.min, 1e-9)) << c.name;
    EXPECT_TRUE(samePoint(extents.maxPoint(), c.max, 1e-9)) << c.name;
  }
}

} // namespace

namespace {

TEST(CurveProtocol, ListingFollowsTheEntityHeader) {
  // The capture must exist before list() prints. The circle belongs to no database, and listing
  // has to work for it all the same.
  velmora::PrintCapture capture;
  AcDbCircle circle(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis, 1.5);
  circle.list();
  const std::wstring &text = capture.text();
  const size_t header = text.find(L"AcDbCircle");
  const size_t centre = text.find(L"center point, X=1.0000  Y=2.0000  Z=3.0000");
  const size_t radius = text.find(L"radius 1.5000");
  ASSERT_NE(header, std::wstring::npos) << std::string(text.begin(), text.end());
  ASSERT_NE(centre, std::wstring::npos) << std::string(text.begin(), text.end());
  // The positions are checked first because npos is the largest size_t: a missing radius would
  // still pass the EXPECT_LT below.
  ASSERT_NE(radius, std::wstring::npos) << std::string(text.begin(), text.end());
  EXPECT_LT(header, centre);
  EXPECT_LT(centre, radius);
}

} // namespace
