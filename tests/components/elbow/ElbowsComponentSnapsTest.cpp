/*
 * Checks which end points an elbow offers for snapping and where it crosses other entities. The
 * draw mode, and for the corner the view mode too, decide the answer, so the tests set them before
 * asking. Snap queries go through one helper that returns the points and another that looks for a
 * point among them. Intersections are tested against a plain line, a null entity and a second
 * elbow held by a component.
 */
#include "components/elbow/ElbowSamples.h"
#include "support/ModuleFixture.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeCircArc3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::makeElbow;

// Sets no angle, so the bend is the default one of ElbowShape.
ElbowShape quarter() {
  ElbowShape shape;
  shape.radius = 6;
  shape.startStraight = 2;
  shape.endStraight = 3;
  return shape;
}

// Order and duplicates do not matter, and an empty array gives false.
bool offers(const AcArray<AcGePoint3d> &points, const AcGePoint3d &point) {
  for (int i = 0; i < points.length(); ++i)
    if (points[i].distanceTo(point) < 1e-9)
      return true;
  return false;
}

// Asks with identity transforms and both reference points at the origin, and drops the ids. The
// tests pass marker 0 when no single piece is meant.
AcArray<AcGePoint3d> snaps(ElbowsComponent &elbow, AcDb::OsnapMode mode, int marker) {
  AcArray<AcGePoint3d> points;
  AcArray<int> ids;
  elbow.getOsnapPoints(mode, marker, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, AcGeMatrix3d(),
                       points, ids, AcGeMatrix3d());
  return points;
}

TEST(ElbowSnaps, TheCornerIsAnEndPointInThePlanAndInThreeDimensions) {
  struct Case {
    int drawMode, viewMode;
    bool corner;
  };
  // In draw modes 1 and 2 the side and end views lose the corner; modes 3 and 4 keep it in those
  // same views.
  for (const Case &c : {Case{1, 0, true}, Case{1, 1, false}, Case{2, 2, false}, Case{3, 1, true},
                        Case{4, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.drawMode << "/" << c.viewMode);
    auto elbow = makeElbow(quarter());
    elbow.setDrawMode(c.drawMode);
    elbow.setViewMode(c.viewMode);
    EXPECT_EQ(offers(snaps(elbow, AcDb::kOsModeEnd, 0), elbow.cornerPoint()), c.corner);
    EXPECT_FALSE(offers(snaps(elbow, AcDb::kOsModeMid, 0), elbow.cornerPoint()));
  }
}

TEST(ElbowSnaps, APieceOffersItsOwnPoints) {
  auto elbow = makeElbow(quarter());
  elbow.setDrawMode(1);
  // The plan band at the start: its ends, then the corner.
  const AcArray<AcGePoint3d> band = snaps(elbow, AcDb::kOsModeEnd, 2);
  EXPECT_TRUE(offers(band, elbow.getEndTypeConnectionPoint(0)));
  EXPECT_TRUE(offers(band, elbow.getStraightStartPoint()));
  EXPECT_TRUE(offers(band, elbow.cornerPoint()));
  // The 3D centre line's straight after the bend.
  elbow.setDrawMode(4);
  const AcArray<AcGePoint3d> straight = snaps(elbow, AcDb::kOsModeEnd, 22);
  EXPECT_TRUE(offers(straight, elbow.getStraightEndPoint()));
  EXPECT_TRUE(offers(straight, elbow.getConnectionPoint(1)));
  // A marker no piece carries offers only the corner.
  EXPECT_EQ(snaps(elbow, AcDb::kOsModeEnd, 77).length(), 1);
}

TEST(ElbowIntersections, TheBendCrossesOtherEntitiesOnItsArc) {
  auto elbow = makeElbow(quarter());
  elbow.setDrawMode(3);
  // The arc through start, middle and end, cut by the line x = y.
  AcDbLine diagonal(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 20, 0));
  AcArray<AcGePoint3d> points;
  EXPECT_EQ(elbow.intersectWith(&diagonal, AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
  // Without this check an empty result would pass, as the loop below would not run.
  ASSERT_GE(points.length(), 1);
  const AcGeCircArc3d arc(elbow.getStartPointToDraw(), elbow.midPoint(), elbow.getEndPoint());
  for (int i = 0; i < points.length(); ++i) {
    EXPECT_NEAR(points[i].x, points[i].y, 1e-9);
    EXPECT_NEAR(points[i].distanceTo(arc.center()), arc.radius(), 1e-9);
  }
  AcArray<AcGePoint3d> none;
  // A null entity is accepted: the call reports eOk and adds no points.
  EXPECT_EQ(elbow.intersectWith(nullptr, AcDb::kOnBothOperands, none, 0, 0), Acad::eOk);
  EXPECT_EQ(none.length(), 0);
}

class ElbowIntersectionsOfComponents : public ModuleFixture {};

TEST_F(ElbowIntersectionsOfComponents, TwoSingleLineArcsCross) {
  auto mine = makeElbow(quarter());
  mine.setDrawMode(1);
  // A second elbow from (4, -4) along y, turning toward x: the arcs cross
  // on the line x - y = 4.
  Velmora_Plant_Component other(4, CString(L"elbow"));
  ASSERT_TRUE(other.createNewGeoParam(4, false));
  auto *data = dynamic_cast<ElbowsComponent *>(other.getComDataForWrite());
  ASSERT_NE(data, nullptr);
  // Serves only as a source of sizes, so both elbows have the same shape.
  auto template_ = makeElbow(quarter());
  AcArray<double> values;
  template_.getGeoData(values);
  data->setGeoData(values, 1);
  data->setProgramCode(3);
  data->set_component_type(4);
  data->setStartPointToDraw(AcGePoint3d(4, -4, 0));
  data->setDirection(AcGeVector3d(0, 1, 0));
  data->setNormal(AcGeVector3d(0, 0, 1));
  // Turning the other way makes this elbow the mirror image of the first in the line x - y = 4.
  data->setTurnLeft(1);
  data->setDrawMode(1);
  AcArray<AcGePoint3d> points;
  mine.intersectWith(&other, AcDb::kOnBothOperands, points, 1, 1);
  // For a first elbow from the origin along x, bending around (2, 6) with radius 6, the crossings
  // are at x = 6 - sqrt(2) and x = 6 + sqrt(2).
  ASSERT_EQ(points.length(), 2);
  for (int i = 0; i < points.length(); ++i)
    EXPECT_NEAR(points[i].x - points[i].y, 4, 1e-6);
}

} // namespace
