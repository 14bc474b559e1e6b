/*
 * Checks the points, directions and lengths a pipe answers, and the centre lines it accepts. Most
 * tests set a pipe up from a PipeShape, which starts at the origin, runs along X and has Z as its
 * normal, so the expected coordinates can be worked out by hand. For the program codes 201 and 202
 * the geometry comes from a curve instead, given directly, built from points or read from a
 * database entity. Several tests reuse one pipe or one result array on purpose, to show that a
 * later call replaces or clears what an earlier one left.
 */
#include "InlineSamples.h"
#include "support/ModuleFixture.h"

#include "data/BendShape.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velmora::test;
constexpr double kPi = 3.141592653589793;

// The default tolerance suits expected values written to four decimals, such as 7.0711.
void expectPoint(const AcGePoint3d &actual, const AcGePoint3d &expected, double tol = 1e-4) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

void expectVector(const AcGeVector3d &actual, const AcGeVector3d &expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Start, direction and normal keep their defaults, so with a turn of -1 the bend centre lies at
// (0, 10, 0) and with 1 on the other side of the run.
PipeShape bentTube(double angle, int turnLeft = -1) {
  PipeShape shape;
  shape.programCode = 208;
  shape.tubingType = PipeComponent::kBentTube;
  shape.bendRadius = 10.0;
  shape.bendAngle = angle;
  shape.turnLeft = turnLeft;
  return shape;
}

class PipeGeometry : public velmora::test::InlineComponentFixture {};

// The middle lies 10 from the centre at 45 degrees: x is 10 sin 45 = 7.0711 and y is 10 - 7.0711 =
// 2.9289. The arc length is 10 times pi/2 = 15.7080, and the turn length 10 tan 45 = 10, which
// puts the corner at (10, 0, 0).
TEST_F(PipeGeometry, AQuarterBendOfTubing) {
  PipeComponent tube;
  setUp(tube, bentTube(kPi / 2));
  expectPoint(tube.centerPointTubingElbow(), AcGePoint3d(0, 10, 0));
  expectPoint(tube.getEndPoint(), AcGePoint3d(10, 10, 0));
  expectPoint(tube.midPointTubingElbow(), AcGePoint3d(7.0711, 2.9289, 0));
  expectVector(tube.getEndVector(), AcGeVector3d(0, 1, 0));
  EXPECT_NEAR(tube.getMainLen(), 15.7080, 1e-4);
  EXPECT_NEAR(tube.getTotalLen(), 15.7080, 1e-4);
  EXPECT_NEAR(tube.getTurnLen(), 10.0, 1e-9);
  expectPoint(tube.tubingCornerPoint(), AcGePoint3d(10, 0, 0));
  expectPoint(tube.cornerPointTubingElbow(), AcGePoint3d(10, 0, 0));

  // Turning the other way mirrors the bend across the run.
  PipeComponent other;
  setUp(other, bentTube(kPi / 2, 1));
  expectPoint(other.getEndPoint(), AcGePoint3d(10, -10, 0));
  expectVector(other.getEndVector(), AcGeVector3d(0, -1, 0));
}

// Both ends of the range where the tangents give no usable corner: at a half turn they are
// parallel, and at a tiny angle they all but coincide.
TEST_F(PipeGeometry, HalfTurnsAndTinyBends) {
  PipeComponent half;
  setUp(half, bentTube(kPi));
  // The tangent of half the angle has no finite value here, so the turn length is the bend radius.
  EXPECT_DOUBLE_EQ(half.getTurnLen(), 10.0);
  // The two corner queries agree for a quarter bend but part here: one gives the point 10 from the
  // centre along the run, the other the point 10 from the start.
  expectPoint(half.cornerPointTubingElbow(), AcGePoint3d(10, 10, 0));
  expectPoint(half.tubingCornerPoint(), AcGePoint3d(10, 0, 0));
  expectPoint(half.getEndPoint(), AcGePoint3d(0, 20, 0));

  PipeComponent tiny;
  setUp(tiny, bentTube(0.00005));
  tiny.setStartPointToDraw(AcGePoint3d(3, 4, 5));
  // With so small an angle the corner is the start point itself, wherever the tube has been
  // placed.
  EXPECT_EQ(tiny.cornerPointTubingElbow(), AcGePoint3d(3, 4, 5));
}

// Only the program code and the tubing type vary; the component type stays 3. The cases without an
// end differ in their vector: tubing of no kind and a missing curve give a zero vector, while an
// unknown code still gives the pipe's direction.
TEST_F(PipeGeometry, EndsByKindOfPipe) {
  struct Case {
    const char *name;
    int code;
    int tubing;
    AcGePoint3d end;
    AcGeVector3d vector;
  };
  const Case cases[] = {
      {"straight pipe", 1, 0, AcGePoint3d(8, 0, 0), AcGeVector3d::kXAxis},
      {"component type 76", 26, 0, AcGePoint3d(8, 0, 0), AcGeVector3d::kXAxis},
      {"flanged pipe", 125, 0, AcGePoint3d(8, 0, 0), AcGeVector3d::kXAxis},
      {"filed under an elbow's flanged code", 126, 0, AcGePoint3d(8, 0, 0), AcGeVector3d::kXAxis},
      {"filed under an angled tee's code", 131, 0, AcGePoint3d(8, 0, 0), AcGeVector3d::kXAxis},
      {"straight tube", 208, 2, AcGePoint3d(8, 0, 0), AcGeVector3d::kXAxis},
      {"tubing of no kind", 208, 0, AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 0)},
      {"centre line without curve", 201, 0, AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 0)},
      {"unknown code", 99, 0, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PipeComponent pipe;
    PipeShape shape;
    shape.programCode = c.code;
    shape.tubingType = c.tubing;
    shape.length = 8.0;
    setUp(pipe, shape);
    expectPoint(pipe.getEndPoint(), c.end, 1e-12);
    expectVector(pipe.getEndVector(), c.vector);
  }
  // Along a curve: its end and its end tangent.
  PipeComponent curved;
  PipeShape shape;
  shape.programCode = 202;
  setUp(curved, shape);
  // The line shares neither start nor direction with the shape, whose own end would be (10, 0, 0),
  // so the answers can only come from the curve.
  AcDbLine line(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 6, 0));
  curved.initCurve(&line);
  expectPoint(curved.getEndPoint(), AcGePoint3d(1, 6, 0), 1e-12);
  expectVector(curved.getEndVector(), AcGeVector3d(0, 1, 0));
}

TEST_F(PipeGeometry, StraightSegmentQueries) {
  PipeComponent pipe;
  setUp(pipe);
  // The end points don't count as contained, only what lies between them.
  EXPECT_FALSE(pipe.isContainsPoint(AcGePoint3d(0, 0, 0)));
  EXPECT_FALSE(pipe.isContainsPoint(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(pipe.isContainsPoint(AcGePoint3d(5, 0, 0)));
  EXPECT_FALSE(pipe.isContainsPoint(AcGePoint3d(5, 1, 0)));
  // Starts off the pipe, so that a call that leaves it unset would show.
  AcGePoint3d closest(-1, -1, -1);
  EXPECT_TRUE(pipe.getClosestPointTo(AcGePoint3d(4, 0, 0), closest));
  EXPECT_EQ(closest, AcGePoint3d(4, 0, 0));
  // A point off the pipe is refused, not projected onto it.
  EXPECT_FALSE(pipe.getClosestPointTo(AcGePoint3d(4, 3, 0), closest));

  // Setting the end point changes the length to that of the 3-4-5 triangle but leaves the
  // direction as it was, so the end the pipe answers is not the point given.
  pipe.setEndPoint(AcGePoint3d(3, 4, 0));
  EXPECT_DOUBLE_EQ(pipe.getPipeLength(), 5.0);
  EXPECT_EQ(pipe.getDirection(), AcGeVector3d::kXAxis);
}

// A segment holds its length and then the allowances at its start and its end. At a right-angled
// corner the allowance is the outer radius times the tangent of half the turn, 1 times tan 45 = 1.
// The free ends of the run have 0, and the lengths stay the full 10 between corners.
TEST_F(PipeGeometry, MitreAllowancesOfAPolylineCentreLine) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcDbPolyline zigzag;
  const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
  for (unsigned int i = 0; i < 4; ++i)
    zigzag.addVertexAt(i, corners[i]);
  pipe.initCurve(&zigzag);
  std::vector<PipeComponent::MiterSegment> segments;
  ASSERT_TRUE(pipe.getMiterPipeLength(segments));
  const std::vector<PipeComponent::MiterSegment> expected = {
      {10, {0, 1}}, {10, {1, 1}}, {10, {1, 0}}};
  ASSERT_EQ(segments.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(segments[i].first, expected[i].first, 1e-9);
    EXPECT_NEAR(segments[i].second.first, expected[i].second.first, 1e-9);
    EXPECT_NEAR(segments[i].second.second, expected[i].second.second, 1e-9);
  }

  // A vertex in the middle of a straight run still divides it into segments, but a joint without a
  // turn takes no allowance.
  AcDbPolyline straight;
  for (unsigned int i = 0; i < 3; ++i)
    straight.addVertexAt(i, AcGePoint2d(i * 5.0, 0));
  pipe.initCurve(&straight);
  ASSERT_TRUE(pipe.getMiterPipeLength(segments));
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].second, std::make_pair(0.0, 0.0));
  EXPECT_EQ(segments[1].second, std::make_pair(0.0, 0.0));

  AcDbPolyline two;
  two.addVertexAt(0, AcGePoint2d(0, 0));
  two.addVertexAt(1, AcGePoint2d(3, 4));
  pipe.initCurve(&two);
  ASSERT_TRUE(pipe.getMiterPipeLength(segments));
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_NEAR(segments[0].first, 5.0, 1e-12);

  // The array still holds the segment of the previous curve, so a failed call has to empty it.
  pipe.clearCenterLine();
  EXPECT_FALSE(pipe.getMiterPipeLength(segments));
  EXPECT_TRUE(segments.empty());
}

TEST_F(PipeGeometry, VerticesOfEachKindOfCentreLine) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcArray<AcGePoint3d> points;
  EXPECT_FALSE(pipe.getAllVertexsOfMiterPipe(points));

  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0));
  pipe.initCurve(&line);
  ASSERT_TRUE(pipe.getAllVertexsOfMiterPipe(points));
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[1], AcGePoint3d(0, 5, 0));

  AcGePoint3dArray controls;
  for (double x : {0.0, 1.0, 2.0, 3.0})
    controls.append(AcGePoint3d(x, x * x, 0));
  AcGeDoubleArray knots;
  // Eight knots, as four control points of degree 3 need: 4 + 3 + 1.
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0})
    knots.append(k);
  AcDbSpline controlled(3, false, false, false, controls, knots, AcGeDoubleArray());
  pipe.initCurve(&controlled);
  // A spline built from control points has no fit points to give. The call still succeeds, and it
  // clears the two points left over from the line.
  EXPECT_TRUE(pipe.getAllVertexsOfMiterPipe(points));
  EXPECT_TRUE(points.isEmpty());

  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0));
  polyline.addVertexAt(1, AcGePoint2d(4, 0));
  polyline.setElevation(2.0);
  pipe.initCurve(&polyline);
  // The flag is set by the vertex query, not by initCurve, so it is false until the query has run.
  EXPECT_FALSE(pipe.isMiterPolyline());
  ASSERT_TRUE(pipe.getAllVertexsOfMiterPipe(points));
  EXPECT_TRUE(pipe.isMiterPolyline());
  ASSERT_EQ(points.length(), 2);
  // The height comes from the polyline's elevation, since its own vertices are flat.
  EXPECT_EQ(points[1], AcGePoint3d(4, 0, 2));
}

TEST_F(PipeGeometry, CentreLinesFromPoints) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  // Has to come before the curve is built, which takes its colour from here.
  pipe.setCenterColor(3);
  AcArray<AcGePoint3d> one;
  one.append(AcGePoint3d(1, 1, 1));
  EXPECT_FALSE(pipe.initCenterByArrayPoint(one));
  EXPECT_EQ(pipe.centerLineCurve(), nullptr);

  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(2, 0, 7)); // its height is not used
  points.append(AcGePoint3d(2, 0, 7)); // a repeated point makes no span
  points.append(AcGePoint3d(2, 6, 0));
  points.append(AcGePoint3d(10, 6, 0));
  // Three vertices remain of the four points, and the length is 6 + 8 = 14. The direction comes
  // from the first span that has a length; the repeated point would give a zero vector.
  ASSERT_TRUE(pipe.initCenterByArrayPoint(points));
  const AcDbPolyline *polyline = AcDbPolyline::cast(pipe.centerLineCurve());
  ASSERT_NE(polyline, nullptr);
  EXPECT_EQ(polyline->numVerts(), 3u);
  EXPECT_EQ(pipe.getStartPointToDraw(), AcGePoint3d(2, 0, 0));
  EXPECT_NEAR(pipe.getPipeLength(), 14.0, 1e-9);
  expectVector(pipe.getDirection(), AcGeVector3d(0, 1, 0));
  expectVector(pipe.getNormal(), AcGeVector3d(0, 1, 0).perpVector());
  EXPECT_EQ(polyline->colorIndex(), 3);

  // A spline through fit points takes its direction one unit along.
  AcArray<AcGePoint3d> fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(10, 0, 0));
  fit.append(AcGePoint3d(20, 0, 0));
  int degree = 0;
  bool flag = false;
  double tolerance = 0.0;
  AcArray<AcGePoint3d> controls;
  AcArray<double> knots, weights;
  // With the control points, knots and weights left empty, the curve is made from the fit points
  // alone.
  ASSERT_TRUE(pipe.initCenterByArrayPointForRollPipe(fit, degree, flag, flag, flag, tolerance,
                                                     tolerance, controls, knots, weights));
  ASSERT_NE(AcDbSpline::cast(pipe.centerLineCurve()), nullptr);
  EXPECT_NEAR(pipe.getPipeLength(), 20.0, 1e-6);
  expectVector(pipe.getDirection(), AcGeVector3d::kXAxis, 1e-6);
}

// The mitred setter takes a simple 3D polyline and refuses a spline-fitted one, which the rolled
// setter accepts. A refusal also drops the curve set before it.
TEST_F(PipeGeometry, CentreLinesFromDrawingEntities) {
  AcDbDatabase db;
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(0, 0, 4));
  points.append(AcGePoint3d(3, 0, 4));
  AcDbObjectId simple, fitted, notACurve;
  ASSERT_EQ(
      velmora::appendToModelSpace(&db, new AcDb3dPolyline(AcDb::k3dSimplePoly, points), &simple),
      Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDb3dPolyline(AcDb::k3dCubicSplinePoly, points),
                                        &fitted),
            Acad::eOk);
  // A bare entity is in the database but is no curve, so it tests the type check apart from the
  // null id.
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDbEntity(), &notACurve), Acad::eOk);

  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  shape.turnLeft = 1;
  setUp(pipe, shape);
  ASSERT_TRUE(pipe.setMiterPipeCenterLine(simple));
  // The mitred setter puts the turn back to -1 from the 1 given above; the rolled setter further
  // down leaves it alone.
  EXPECT_EQ(pipe.getTurnLeft(), -1);
  // The path rises 4 and then runs 3, so the length is 7 and the direction is that of the first
  // leg, along Z.
  EXPECT_NEAR(pipe.getPipeLength(), 7.0, 1e-9);
  expectVector(pipe.getDirection(), AcGeVector3d::kZAxis);
  AcArray<AcGePoint3d> vertices;
  ASSERT_TRUE(pipe.getAllVertexsOfMiterPipe(vertices));
  EXPECT_EQ(vertices.length(), 3);

  EXPECT_FALSE(pipe.setMiterPipeCenterLine(fitted));
  EXPECT_EQ(pipe.centerLineCurve(), nullptr);
  EXPECT_FALSE(pipe.setMiterPipeCenterLine(notACurve));
  EXPECT_FALSE(pipe.setMiterPipeCenterLine(AcDbObjectId()));

  pipe.setTurnLeft(1);
  ASSERT_TRUE(pipe.setRolledPipeCenterLine(fitted));
  EXPECT_EQ(pipe.getTurnLeft(), 1);
  EXPECT_FALSE(pipe.setRolledPipeCenterLine(notACurve));
  EXPECT_EQ(pipe.centerLineCurve(), nullptr);
}

TEST_F(PipeGeometry, PointsOnTheCentreLineAndTheSurface) {
  PipeComponent pipe;
  setUp(pipe);
  const AcGeVector3d acrossView(0, 0, 1);
  const AcGeVector3d alongView(1, 0, 0);
  // The last argument matters when the view runs along the pipe: 0 and 3 refuse the point, 1 and 2
  // accept it. Seen across, 0 is enough.
  EXPECT_TRUE(pipe.isPointOnCenterLine(AcGePoint3d(5, 0, 0), acrossView, 0));
  EXPECT_FALSE(pipe.isPointOnCenterLine(AcGePoint3d(5, 0, 0), alongView, 0));
  EXPECT_TRUE(pipe.isPointOnCenterLine(AcGePoint3d(5, 0, 0), alongView, 1));
  EXPECT_TRUE(pipe.isPointOnCenterLine(AcGePoint3d(5, 0, 0), alongView, 2));
  EXPECT_FALSE(pipe.isPointOnCenterLine(AcGePoint3d(5, 0, 0), alongView, 3));
  EXPECT_FALSE(pipe.isPointOnCenterLine(AcGePoint3d(11, 0, 0), acrossView, 1));
  // A distance of 1 is the outer radius, so the point lies on the outline; 1.5 lies beyond it.
  EXPECT_TRUE(pipe.isPointOnSurface(AcGePoint3d(5, 1, 0), acrossView));
  EXPECT_FALSE(pipe.isPointOnSurface(AcGePoint3d(5, 1.5, 0), acrossView));
  EXPECT_FALSE(pipe.isPointOnSurface(AcGePoint3d(5, 1, 0), alongView));

  PipeComponent tube;
  setUp(tube, bentTube(kPi / 2));
  EXPECT_TRUE(tube.isPointOnCenterLine(AcGePoint3d(7.0711, 2.9289, 0), alongView, 7));
  // The whole circle counts, not only the arc.
  EXPECT_TRUE(tube.isPointOnCenterLine(AcGePoint3d(-10, 10, 0), alongView, 0));
  // This point is also 10 from the centre but out of the plane of the bend, so the distance alone
  // doesn't decide.
  EXPECT_FALSE(tube.isPointOnCenterLine(AcGePoint3d(0, 10, 10), alongView, 0));
  // The point is 1 from the axis at the start of the bend, where a straight pipe would accept it;
  // a bent tube doesn't.
  EXPECT_FALSE(tube.isPointOnSurface(AcGePoint3d(0, 1, 0), acrossView));

  PipeComponent mitred;
  PipeShape shape;
  shape.programCode = 201;
  setUp(mitred, shape);
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0));
  polyline.addVertexAt(1, AcGePoint2d(10, 0));
  polyline.addVertexAt(2, AcGePoint2d(10, 10));
  mitred.initCurve(&polyline);
  // The point is on the second leg, which runs along Y. The view is judged against that leg, not
  // against the pipe's own direction along X.
  EXPECT_TRUE(mitred.isPointOnCenterLine(AcGePoint3d(10, 5, 0), AcGeVector3d(1, 0, 0), 0));
  EXPECT_FALSE(mitred.isPointOnCenterLine(AcGePoint3d(10, 5, 0), AcGeVector3d(0, 1, 0), 0));
  EXPECT_TRUE(mitred.isPointOnSurface(AcGePoint3d(11, 5, 0), acrossView));
}

TEST_F(PipeGeometry, ExtendedDataPointsAndTheirRestore) {
  PipeComponent pipe;
  PipeShape shape;
  shape.length = 8.0;
  setUp(pipe, shape);
  AcGePoint3d p[6];
  // What the six points mean depends on the pipe. A straight one gives its end second and its
  // middle fifth; a bent tube gives its corner first and its end third.
  pipe.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  for (int i : {0, 2, 3, 5})
    EXPECT_EQ(p[i], AcGePoint3d(0, 0, 0));
  EXPECT_EQ(p[1], AcGePoint3d(8, 0, 0));
  EXPECT_EQ(p[4], AcGePoint3d(4, 0, 0));

  PipeComponent tube;
  setUp(tube, bentTube(kPi / 2));
  tube.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  expectPoint(p[0], AcGePoint3d(10, 0, 0));
  expectPoint(p[2], AcGePoint3d(10, 10, 0));
  EXPECT_EQ(p[5], AcGePoint3d::kOrigin);

  PipeComponent placed;
  setUp(placed);
  // The new direction is the pipe's old normal, so a normal square to it has to be found. The last
  // four points are left over from the tube and have no part in the result.
  placed.setLocationFromXdataPoints(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 5), p[2], p[3], p[4],
                                    p[5]);
  expectVector(placed.getDirection(), AcGeVector3d::kZAxis);
  expectVector(placed.getNormal(), AcGeVector3d::kZAxis.perpVector());
  EXPECT_EQ(placed.getTurnLeft(), -1);
  EXPECT_DOUBLE_EQ(placed.getPipeLength(), 5.0);
  placed.setLocationFromXdataPoints(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0), p[2], p[3], p[4],
                                    p[5]);
  EXPECT_EQ(placed.getStartPointToDraw(), AcGePoint3d(1, 1, 0));
  // For a run in the XY plane the normal is Z again, even though the call before had turned it
  // away.
  expectVector(placed.getNormal(), AcGeVector3d::kZAxis);
  EXPECT_DOUBLE_EQ(placed.getPipeLength(), 5.0);
}

TEST_F(PipeGeometry, TransformsMoveTheCurveWithThePipe) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0));
  pipe.initCurve(&line);
  pipe.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 2, 0)));
  // The end comes from the curve and the start from the pipe, so the two agree only if the
  // transform moves both. The shape's length of 10 plays no part.
  expectPoint(pipe.getEndPoint(), AcGePoint3d(6, 2, 0), 1e-12);
  expectPoint(pipe.getStartPointToDraw(), AcGePoint3d(0, 2, 0), 1e-12);
}

} // namespace

namespace {

// The bend must hold the same points as the single queries give for a quarter bend. It is asked
// for through the const base class, the way a caller that knows only PipingCompData would. A bent
// tube gives no routed elbow, and a straight pipe gives no bend.
TEST_F(PipeGeometry, OnlyABentTubeAnswersTheBendItsHeaderOletsSitOn) {
  PipeComponent tube;
  setUp(tube, bentTube(kPi / 2));
  velmora::BendShape bend;
  ASSERT_TRUE(static_cast<const PipingCompData &>(tube).getBendShape(bend));
  expectPoint(bend.start, AcGePoint3d(0, 0, 0));
  expectPoint(bend.end, AcGePoint3d(10, 10, 0));
  expectPoint(bend.middle, AcGePoint3d(7.0711, 2.9289, 0));
  expectPoint(bend.centre, AcGePoint3d(0, 10, 0));
  expectPoint(bend.corner, AcGePoint3d(10, 0, 0));
  EXPECT_DOUBLE_EQ(bend.radius, 10.0);
  velmora::RoutedElbow routed;
  EXPECT_FALSE(tube.getRoutedElbow(routed));

  PipeComponent straight;
  setUp(straight, PipeShape());
  EXPECT_FALSE(straight.getBendShape(bend));
}

} // namespace
