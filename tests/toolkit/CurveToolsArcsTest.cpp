#include "platform/db/entities/AcDbArc.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using F = Create3DSolidFunction;

AcGePoint3d onUnitCircle(double degrees) {
  const double a = degrees * velmora::kPi / 180.0;
  return AcGePoint3d(std::cos(a), std::sin(a), 0.0);
}

struct BulgeCase {
  const char *name;
  AcGePoint3d start, mid, end;
  double bulge;
};

TEST(CurveToolsBulge, MatchesTheTangentOfAQuarterOfTheSweep) {
  const double eighth = std::tan(velmora::kPi / 8.0);
  const double threeEighths = std::tan(3.0 * velmora::kPi / 8.0);
  const double r = std::sqrt(0.5);
  const BulgeCase cases[] = {
      {"quarter counter-clockwise", onUnitCircle(0), onUnitCircle(45), onUnitCircle(90), eighth},
      {"quarter clockwise", onUnitCircle(90), onUnitCircle(45), onUnitCircle(0), -eighth},
      {"half circle counter-clockwise", onUnitCircle(0), onUnitCircle(90), onUnitCircle(180), 1.0},
      {"half circle clockwise", onUnitCircle(180), onUnitCircle(90), onUnitCircle(0), -1.0},
      {"three quarters", onUnitCircle(0), onUnitCircle(135), onUnitCircle(270), threeEighths},
      {"three quarters clockwise", onUnitCircle(270), onUnitCircle(135), onUnitCircle(0),
       -threeEighths},
      // Seen edge-on from +Z both turns are 0: d + radius over half the chord.
      {"edge-on", AcGePoint3d(1, 0, 0), AcGePoint3d(r, 0, r), AcGePoint3d(0, 0, 1), (r + 1.0) / r},
      {"collinear", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0), 0.0},
      {"coincident", AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), 0.0},
      {"not a number", AcGePoint3d(std::nan(""), 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0),
       0.0},
  };
  for (const BulgeCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(F::GetBulge(c.start, c.mid, c.end), c.bulge, 1e-9);
    EXPECT_NEAR(F::GetBulge(AcGeCircArc3d(c.start, c.mid, c.end)), c.bulge, 1e-9);
  }
}

TEST(CurveToolsBulge, DependsOnTheShapeAlone) {
  // A quarter circle of radius 50 about (10, 5, 3), started on its x axis.
  const double h = 50 * std::sqrt(0.5);
  EXPECT_NEAR(
      F::GetBulge(AcGePoint3d(60, 5, 3), AcGePoint3d(10 + h, 5 + h, 3), AcGePoint3d(10, 55, 3)),
      std::tan(velmora::kPi / 8.0), 1e-9);
}

struct ArcCase {
  const char *name;
  AcGePoint3d start, mid, end;
  AcGePoint3d centre;
  double radius;
  double sweep;
};

TEST(CurveToolsArc, RunsFromStartThroughMidToEnd) {
  const double r = std::sqrt(0.5);
  const ArcCase cases[] = {
      {"quarter counter-clockwise", onUnitCircle(0), onUnitCircle(45), onUnitCircle(90),
       AcGePoint3d::kOrigin, 1.0, velmora::kPi / 2},
      {"quarter clockwise", onUnitCircle(90), onUnitCircle(45), onUnitCircle(0),
       AcGePoint3d::kOrigin, 1.0, velmora::kPi / 2},
      // The mid point on the other side of the chord: the complementary arc.
      {"complement through mid", onUnitCircle(0), onUnitCircle(225), onUnitCircle(90),
       AcGePoint3d::kOrigin, 1.0, 1.5 * velmora::kPi},
      {"vertical plane", AcGePoint3d(3, 0, 0), AcGePoint3d(2 + r, 0, r), AcGePoint3d(2, 0, 1),
       AcGePoint3d(2, 0, 0), 1.0, velmora::kPi / 2},
      {"half circle of radius 2", AcGePoint3d(-2, 0, 5), AcGePoint3d(0, 2, 5), AcGePoint3d(2, 0, 5),
       AcGePoint3d(0, 0, 5), 2.0, velmora::kPi},
  };
  for (const ArcCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbArc> arc(F::createArcFrom3Points(c.start, c.mid, c.end));
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(arc->center().isEqualTo(c.centre, AcGeTol(1e-9, 1e-9)));
    EXPECT_NEAR(arc->radius(), c.radius, 1e-9);
    EXPECT_NEAR(arc->totalAngle(), c.sweep, 1e-9);
    AcGePoint3d startPoint, endPoint, middle;
    ASSERT_EQ(arc->getStartPoint(startPoint), Acad::eOk);
    ASSERT_EQ(arc->getEndPoint(endPoint), Acad::eOk);
    EXPECT_LT(startPoint.distanceTo(c.start), 1e-9);
    EXPECT_LT(endPoint.distanceTo(c.end), 1e-9);
    // The arc passes through mid: its closest point is mid itself.
    ASSERT_EQ(arc->getClosestPointTo(c.mid, middle), Acad::eOk);
    EXPECT_LT(middle.distanceTo(c.mid), 1e-9);
    // Counter-clockwise about its own normal: the normal is the turn of the points.
    const AcGeVector3d turn = (c.mid - c.start).crossProduct(c.end - c.mid);
    EXPECT_GT(arc->normal().dotProduct(turn), 0.0);
  }
}

TEST(CurveToolsArc, TheSecondFormIgnoresItsNumber) {
  std::unique_ptr<AcDbArc> a(
      F::createArcFrom3Points(onUnitCircle(0), onUnitCircle(60), onUnitCircle(120), 42.0));
  std::unique_ptr<AcDbArc> b(
      F::createArcFrom3Points(onUnitCircle(0), onUnitCircle(60), onUnitCircle(120)));
  ASSERT_TRUE(a && b);
  EXPECT_DOUBLE_EQ(a->startAngle(), b->startAngle());
  EXPECT_DOUBLE_EQ(a->endAngle(), b->endAngle());
  EXPECT_EQ(a->database(), nullptr);
}

TEST(CurveToolsArc, PointsSpanningNoCircleGiveNoArc) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double huge = std::numeric_limits<double>::infinity();
  EXPECT_EQ(
      F::createArcFrom3Points(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2)),
      nullptr);
  EXPECT_EQ(
      F::createArcFrom3Points(AcGePoint3d(1, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0)),
      nullptr);
  EXPECT_EQ(
      F::createArcFrom3Points(AcGePoint3d(nan, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0)),
      nullptr);
  EXPECT_EQ(
      F::createArcFrom3Points(AcGePoint3d(huge, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(-1, 0, 0)),
      nullptr);
}

} // namespace
