// Regions from loose curves.
#include "SolidTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"

#include <cmath>
#include <functional>
#include <string>

using namespace solidtest;

namespace {

// Builds planar regions from lines, arcs, ellipses, polylines and splines and compares them with
// areas worked out by hand. Some tests hand a pointer array straight to createFromCurves and
// collect the results in Regions, while others go through regionOf, polygonRegion or discRegion,
// which yield one region or null. Rejected input shows up in two ways: an error status for entries
// that cannot be used, and an empty result for curves that enclose no face. The last tests take
// finished regions further, through explode, clone and transformBy.
constexpr double kPi = 3.14159265358979323846;

// Owns what createFromCurves puts in the list. The array holds bare void pointers, so each must be
// cast back to its type before the delete. Doing this in the destructor frees the regions even
// when an ASSERT leaves the test early.
struct Regions {
  ~Regions() {
    for (int i = 0; i < list.length(); ++i)
      delete static_cast<AcDbRegion *>(list[i]);
  }
  AcDbRegion *at(int i) const { return static_cast<AcDbRegion *>(list[i]); }
  AcDbVoidPtrArray list;
};

// An ASSERT cannot be used in a function that returns a value, so a failed getArea is recorded as
// a test failure and the caller's comparison still runs.
double areaOf(const AcDbRegion *region) {
  double area = 0.0;
  EXPECT_EQ(region->getArea(area), Acad::eOk);
  return area;
}

TEST_F(SolidTest, CurvesInAnyOrderAndDirectionCloseOneLoop) {
  // A U shape drawn out of order, one curve running backwards, ends a
  // hair apart.
  AcDbLine bottom(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  // With the bottom line this one sets the mixed directions: walking top, then right, arrives at
  // (4, 0), the end of bottom, so bottom has to be followed backwards.
  AcDbLine top(AcGePoint3d(0, 2, 0), AcGePoint3d(4, 2, 0));
  AcDbLine right(AcGePoint3d(4, 2, 0), AcGePoint3d(4, 0, 0));
  // Runs from (0, 2) through (-1, 1) down to (0, 0). The extra 1e-8 radians on a radius of 1 moves
  // its end about 1e-8 away from the start of the bottom line, a gap the loop must bridge.
  AcDbArc left(AcGePoint3d(0, 1, 0), AcGeVector3d::kZAxis, 1, kPi / 2, 3 * kPi / 2 + 1e-8);
  AcDbVoidPtrArray curves;
  // Top and bottom share no end point, so joining each curve to the next one in the array would
  // fail; the neighbours have to be searched for.
  curves.append(&top);
  curves.append(&bottom);
  curves.append(&left);
  curves.append(&right);
  Regions regions;
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions.list), Acad::eOk);
  ASSERT_EQ(regions.list.length(), 1);
  // The 4 x 2 rectangle gives 8 and the half disc of radius 1 gives pi / 2, about 9.571 together.
  // The tolerance of 1e-6 leaves room for the 1e-8 gap.
  EXPECT_TRUE(relativelyNear(areaOf(regions.at(0)), 8 + kPi / 2, 1e-6));
  AcGePlane plane;
  ASSERT_EQ(regions.at(0)->getPlane(plane), Acad::eOk);
  // Parallel accepts either sense of the normal, so this test does not settle which way the region
  // faces.
  EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis));
}

TEST_F(SolidTest, EachClosedLoopIsARegionInOrder) {
  AcDbCircle small(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 1);
  AcDbEllipse ellipse(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5);
  AcDbVoidPtrArray curves;
  // The circle goes in first and is also the smaller, so the areas below tell whether the regions
  // keep the order of the input or are sorted by size.
  curves.append(&small);
  curves.append(&ellipse);
  Regions regions;
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions.list), Acad::eOk);
  ASSERT_EQ(regions.list.length(), 2);
  EXPECT_TRUE(relativelyNear(areaOf(regions.at(0)), kPi));
  // The major radius is 3 and the ratio 0.5 makes the minor radius 1.5, so the area is 4.5 pi.
  EXPECT_TRUE(relativelyNear(areaOf(regions.at(1)), kPi * 3 * 1.5));
}

TEST_F(SolidTest, BulgedPolylineAndClosed3dPolyline) {
  // A slot: two half circles (bulge 1) joined by straight sides.
  AcDbPolyline slot;
  slot.addVertexAt(0, AcGePoint2d(0, 0), 0.0);
  // A bulge belongs to the segment that starts at its vertex. This one bends (4, 0) to (4, 2); the
  // one on vertex 3 bends the closing segment from (0, 2) back to (0, 0), which exists only
  // because the polyline is set closed.
  slot.addVertexAt(1, AcGePoint2d(4, 0), 1.0);
  slot.addVertexAt(2, AcGePoint2d(4, 2), 0.0);
  slot.addVertexAt(3, AcGePoint2d(0, 2), 1.0);
  slot.setClosed(true);
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(0, 0, 5));
  corners.append(AcGePoint3d(2, 0, 5));
  corners.append(AcGePoint3d(0, 3, 5));
  // The triangle lies at z = 5 and the slot at z = 0, so one call has to find a separate plane for
  // each loop.
  AcDb3dPolyline triangle(AcDb::k3dSimplePoly, corners, true);
  AcDbVoidPtrArray curves;
  curves.append(&slot);
  curves.append(&triangle);
  Regions regions;
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions.list), Acad::eOk);
  ASSERT_EQ(regions.list.length(), 2);
  // The straight part is 4 x 2 and the two half circles of radius 1 make one full disc: 8 + pi.
  // The triangle has legs 2 and 3, hence 3.
  EXPECT_TRUE(relativelyNear(areaOf(regions.at(0)), 8 + kPi));
  EXPECT_TRUE(relativelyNear(areaOf(regions.at(1)), 3));
}

TEST_F(SolidTest, OpenCurvesGiveNoRegionAndBadEntriesAreRefused) {
  AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbLine b(AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0));
  AcDbVoidPtrArray curves;
  curves.append(&a);
  curves.append(&b);
  Regions regions;
  // Two lines that meet only at (1, 0) leave the chain open. That is no error: the status is eOk
  // and the list stays empty.
  EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions.list), Acad::eOk);
  EXPECT_EQ(regions.list.length(), 0);
  // The two lines are still in the array, so one null among usable curves is enough to refuse the
  // whole call.
  curves.append(nullptr);
  EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions.list), Acad::eInvalidInput);
  AcDb3dSolid notACurve;
  AcDbVoidPtrArray wrong;
  // A solid is an entity but not a curve; it must be refused by its type, not skipped as an open
  // curve would be.
  wrong.append(&notACurve);
  EXPECT_EQ(AcDbRegion::createFromCurves(wrong, regions.list), Acad::eInvalidInput);
}

// Loops that fold back on themselves or cross themselves enclose no face.
TEST_F(SolidTest, DegenerateLoopsGiveNoRegion) {
  // The second loop has a height of 1e-300, which differs from zero, so an exact comparison of
  // coordinates would let it through. In the third the edges (0, 0)-(2, 2) and (2, 0)-(0, 2) cross
  // at (1, 1), and its two halves cancel to a signed area of 0.
  const std::vector<std::vector<AcGePoint3d>> loops = {
      {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},          // collinear
      {{0, 0, 0}, {1, 0, 0}, {1, 1e-300, 0}},     // no area
      {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, // crosses itself
  };
  for (const auto &points : loops) {
    SCOPED_TRACE(points.size());
    EXPECT_EQ(polygonRegion(points), nullptr);
  }
  // A proper loop beside them still makes its region.
  EXPECT_NE(polygonRegion({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}), nullptr);
}

// A loop of lines and an arc whose lines cross: no region, as for polygons.
TEST_F(SolidTest, CurvedLoopThatCrossesItselfGivesNoRegion) {
  // The curves do join end to end, and the two diagonals cross at (1, 1). The arc stays at x <= 0
  // and meets the lines only at its ends, so the crossing of the lines is the sole reason for the
  // null.
  EXPECT_EQ(regionOf({new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)),
                      new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(2, 0, 0)),
                      new AcDbLine(AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0)),
                      new AcDbArc(AcGePoint3d(0, 1, 0), AcGeVector3d::kZAxis, 1, kPi / 2,
                                  3 * kPi / 2)}),
            nullptr);
  // The same arc closing a square: the square and the half disc.
  auto region = regionOf({new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)),
                          new AcDbLine(AcGePoint3d(2, 0, 0), AcGePoint3d(2, 2, 0)),
                          new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(0, 2, 0)),
                          new AcDbArc(AcGePoint3d(0, 1, 0), AcGeVector3d::kZAxis, 1, kPi / 2,
                                      3 * kPi / 2)});
  ASSERT_NE(region, nullptr);
  EXPECT_NEAR(areaOf(region.get()), 4 + kPi / 2, 1e-9);
}

// Loops of lines and arcs, tilted out of the drawing plane and drawn either
// way round: each gives its face, of its area, facing as its first curve.
TEST_F(SolidTest, LoopsOfLinesAndArcsGiveTheirFaceInAnyPlane) {
  // The curves come from a function because each case runs twice, flat and tilted, and transformBy
  // changes the entities it is given. The first curve of each case must be an arc: the loop below
  // reads the expected facing from it through AcDbArc::cast.
  struct Case {
    const char *name;
    std::function<std::vector<AcDbEntity *>()> curves;
    double area;
  };
  const AcGePoint3d c(2, 1, 0);
  // The corners (0, 0) and (0, 2) lie at (-2, -1) and (-2, 1) from the centre, both at distance
  // sqrt(5). Low and high are their angles, about -2.678 and 2.678.
  const double r = std::sqrt(5.0), low = std::atan2(-1.0, -2.0), high = std::atan2(1.0, -2.0);
  const Case cases[] = {
      // A 4 x 1 strip under a half disc of radius 2.
      {"half disc on a strip",
       [] {
         return std::vector<AcDbEntity *>{
             new AcDbArc(AcGePoint3d(2, 1, 0), AcGeVector3d::kZAxis, 2, 0, kPi),
             new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(0, 0, 0)),
             new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)),
             new AcDbLine(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 1, 0))};
       },
       4 + 2 * kPi},
      // The same drawn clockwise, the arc's normal down.
      {"drawn clockwise",
       [] {
         // With the normal down, the arc's own x axis points to -x, so it starts at (0, 1) and
         // passes over the top to (4, 1). The line from (0, 1) to (0, 0) runs against that
         // direction, so the facing cannot be taken from just any curve.
         return std::vector<AcDbEntity *>{
             new AcDbArc(AcGePoint3d(2, 1, 0), -AcGeVector3d::kZAxis, 2, 0, kPi),
             new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(0, 0, 0)),
             new AcDbLine(AcGePoint3d(4, 0, 0), AcGePoint3d(0, 0, 0)),
             new AcDbLine(AcGePoint3d(4, 1, 0), AcGePoint3d(4, 0, 0))};
       },
       4 + 2 * kPi},
      // A 4 x 2 rectangle with the segment of the circle about (2, 1)
      // through its left corners beyond its left side.
      {"arc bowing out",
       [&] {
         // Going from high to low passes through the angle pi, the short way, reaching x = 2 -
         // sqrt(5), about -0.236. The sweep is t = 2 atan(0.5) and sin t = 0.8, so the segment
         // adds r * r / 2 * (t - sin t), about 0.318.
         return std::vector<AcDbEntity *>{new AcDbArc(c, AcGeVector3d::kZAxis, r, high, low),
                                          new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)),
                                          new AcDbLine(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 2, 0)),
                                          new AcDbLine(AcGePoint3d(4, 2, 0), AcGePoint3d(0, 2, 0))};
       },
       8 + r * r / 2 * (2 * std::atan(0.5) - 0.8)},
      // The rectangle less the same segment of the circle about (-2, 1).
      {"arc bowing in",
       [&] {
         // This arc reaches x = sqrt(5) - 2, about 0.236, inside the rectangle. It runs upwards
         // along the left side, so following it leads clockwise round the loop, yet the face is
         // expected to look along the arc's normal, +z.
         return std::vector<AcDbEntity *>{
             new AcDbArc(AcGePoint3d(-2, 1, 0), AcGeVector3d::kZAxis, r, -std::atan(0.5),
                         std::atan(0.5)),
             new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)),
             new AcDbLine(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 2, 0)),
             new AcDbLine(AcGePoint3d(4, 2, 0), AcGePoint3d(0, 2, 0))};
       },
       8 - r * r / 2 * (2 * std::atan(0.5) - 0.8)},
      // A square of 2 with its corners rounded by a radius of 0.5: lines
      // tangent to the arcs at every corner.
      {"rounded square",
       [] {
         std::vector<AcDbEntity *> curves;
         const double q = 0.5;
         const AcGePoint3d centres[4] = {{2 - q, q, 0}, {2 - q, 2 - q, 0}, {q, 2 - q, 0}, {q, q, 0}};
         for (int k = 0; k < 4; ++k) {
           // Arc k sweeps the quarter turn from a to a + pi / 2. For k = 0 the centre is (1.5,
           // 0.5) and the arc goes from (1.5, 0) to (2, 0.5).
           const double a = -kPi / 2 + k * kPi / 2;
           curves.push_back(new AcDbArc(centres[k], AcGeVector3d::kZAxis, q, a, a + kPi / 2));
           const AcGePoint3d from = centres[k] + AcGeVector3d(std::cos(a + kPi / 2), std::sin(a + kPi / 2), 0) * q;
           const AcGePoint3d &next = centres[(k + 1) % 4];
           const double b = a + kPi / 2;
           // The next arc begins at the angle where this one ends, so the same direction applied
           // to the next centre gives its start. For k = 0 the line runs from (2, 0.5) to (2,
           // 1.5).
           curves.push_back(new AcDbLine(from, next + AcGeVector3d(std::cos(b), std::sin(b), 0) * q));
         }
         return curves;
       },
       4 - (1 - kPi / 4)},
  };
  // A rotation about an axis away from the origin is rigid, so the flat areas still hold while the
  // plane is neither through the origin nor along an axis.
  const AcGeMatrix3d tilt = AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal(),
                                                   AcGePoint3d(5, -3, 2));
  for (const Case &k : cases) {
    for (bool tilted : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (tilted ? ", tilted" : ""));
      std::vector<AcDbEntity *> curves = k.curves();
      // Read from the untilted arc and then turned by the same matrix as the curves, so the
      // expected normal does not rest on what the arc reports after its own transform.
      AcGeVector3d facing = AcDbArc::cast(curves.front())->normal();
      if (tilted) {
        for (AcDbEntity *curve : curves)
          ASSERT_EQ(curve->transformBy(tilt), Acad::eOk);
        facing.transformBy(tilt);
      }
      const auto region = regionOf(curves);
      ASSERT_NE(region, nullptr);
      EXPECT_NEAR(areaOf(region.get()), k.area, 1e-9 * k.area);
      AcGeVector3d normal;
      ASSERT_EQ(region->getNormal(normal), Acad::eOk);
      // Codirectional, unlike parallel, fails for a face that looks the opposite way.
      EXPECT_TRUE(normal.isCodirectionalTo(facing)) << normal.x << " " << normal.y << " " << normal.z;
    }
  }
}

// An arc that bows out across a side of the loop: no region.
TEST_F(SolidTest, ArcCrossingASideGivesNoRegion) {
  // The long way round the circle about (2, 1) through the rectangle's left
  // corners reaches x 4.24, past its right side.
  const AcGePoint3d c(2, 1, 0);
  const double r = std::sqrt(5.0), low = std::atan2(-1.0, -2.0), high = std::atan2(1.0, -2.0);
  // From low to high the arc passes the angle 0. The circle goes through all four corners of the
  // rectangle, so the arc meets the loop again at (4, 0) and (4, 2) and bulges beyond the side
  // between them.
  EXPECT_EQ(regionOf({new AcDbArc(c, AcGeVector3d::kZAxis, r, low, high),
                      new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)),
                      new AcDbLine(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 2, 0)),
                      new AcDbLine(AcGePoint3d(4, 2, 0), AcGePoint3d(0, 2, 0))}),
            nullptr);
}

TEST_F(SolidTest, RegionFaultFailsTheBuild) {
  // Must be armed before the call. The circle alone is a proper closed loop, so the error below
  // comes from the injected fault, and a failed build has to leave the list empty.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kRegion, 1);
  AcDbCircle circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
  AcDbVoidPtrArray curves;
  curves.append(&circle);
  Regions regions;
  EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions.list), Acad::eGeneralModelingFailure);
  EXPECT_EQ(regions.list.length(), 0);
}

TEST_F(SolidTest, ExplodeGivesTheBoundaryCurves) {
  auto region = polygonRegion({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});
  ASSERT_NE(region, nullptr);
  AcDbVoidPtrArray curves;
  ASSERT_EQ(region->explode(curves), Acad::eOk);
  ASSERT_EQ(curves.length(), 3);
  double length = 0;
  for (int i = 0; i < curves.length(); ++i) {
    // Explode hands over new entities as bare pointers; each is taken into a unique_ptr at once.
    std::unique_ptr<AcDbEntity> curve(static_cast<AcDbEntity *>(curves[i]));
    auto *line = AcDbLine::cast(curve.get());
    ASSERT_NE(line, nullptr);
    length += line->startPoint().distanceTo(line->endPoint());
  }
  // The sides are 3, 1 and sqrt(10). Their sum does not depend on the order or direction in which
  // the edges come out.
  EXPECT_NEAR(length, 4 + std::sqrt(10.0), 1e-9);
}

TEST_F(SolidTest, HalfEllipseClosedByItsAxis) {
  // The half from 0 to pi runs from (4, 0) over (0, 2) to (-4, 0), where the line along the major
  // axis takes over. Half of pi * 4 * 2 is 4 pi.
  auto region = regionOf({new AcDbEllipse(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                          AcGeVector3d(4, 0, 0), 0.5, 0, kPi),
                          new AcDbLine(AcGePoint3d(-4, 0, 0), AcGePoint3d(4, 0, 0))});
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(relativelyNear(areaOf(region.get()), kPi * 4 * 2 / 2));
}

TEST_F(SolidTest, PlanarSplineClosedByALine) {
  // The quadratic Bezier (0,0) (2,4) (4,0) is the parabola y = x (4 - x) / 2,
  // whose cap over the chord has area 16 / 3.
  AcGePoint3dArray poles;
  poles.append(AcGePoint3d(0, 0, 0));
  poles.append(AcGePoint3d(2, 4, 0));
  poles.append(AcGePoint3d(4, 0, 0));
  AcGeDoubleArray knots;
  // Degree 2 with three poles needs 3 + 2 + 1 = 6 knots. Repeating each end three times makes the
  // curve start and end on its outer poles, where the line meets it. The weights stay empty as the
  // curve is not rational.
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  auto region = regionOf({new AcDbSpline(2, false, false, false, poles, knots, AcGeDoubleArray()),
                          new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))});
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(relativelyNear(areaOf(region.get()), 16.0 / 3, 1e-9));
}

TEST_F(SolidTest, ExplodedSlotGivesLinesAndArcs) {
  auto *slot = new AcDbPolyline();
  slot->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
  slot->addVertexAt(1, AcGePoint2d(4, 0), 1.0);
  slot->addVertexAt(2, AcGePoint2d(4, 2), 0.0);
  slot->addVertexAt(3, AcGePoint2d(0, 2), 1.0);
  slot->setClosed(true);
  auto region = regionOf({slot});
  ASSERT_NE(region, nullptr);
  AcDbVoidPtrArray curves;
  ASSERT_EQ(region->explode(curves), Acad::eOk);
  int lines = 0, arcs = 0;
  for (int i = 0; i < curves.length(); ++i) {
    std::unique_ptr<AcDbEntity> curve(static_cast<AcDbEntity *>(curves[i]));
    if (AcDbLine::cast(curve.get()))
      ++lines;
    if (auto *arc = AcDbArc::cast(curve.get())) {
      ++arcs;
      // The sides are 2 apart, so the half circles must come back as true arcs of radius 1, not as
      // chords or splines.
      EXPECT_NEAR(arc->radius(), 1.0, 1e-12);
    }
  }
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(arcs, 2);
}

TEST_F(SolidTest, RegionCloneCarriesItsFace) {
  auto region = discRegion(AcGePoint3d(1, 2, 3), AcGeVector3d::kXAxis, 2);
  ASSERT_NE(region, nullptr);
  // Clone returns a base pointer to a new object that the test owns. The area of 4 pi and the
  // normal along x show that the face came along, not just an empty entity.
  std::unique_ptr<AcDbRegion> copy(AcDbRegion::cast(region->clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(relativelyNear(areaOf(copy.get()), 4 * kPi));
  AcGeVector3d normal;
  ASSERT_EQ(copy->getNormal(normal), Acad::eOk);
  EXPECT_TRUE(normal.isEqualTo(AcGeVector3d::kXAxis));
}

TEST_F(SolidTest, RegionMovesAndScales) {
  auto region = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1);
  ASSERT_NE(region, nullptr);
  // Doubling lengths multiplies the area by four, from pi to 4 pi.
  ASSERT_EQ(region->transformBy(AcGeMatrix3d::scaling(2.0)), Acad::eOk);
  EXPECT_TRUE(relativelyNear(areaOf(region.get()), 4 * kPi));
}

} // namespace
