/*
 * Checks where piping components meet plain lines, and whether they accept a point as lying on
 * their centre line or outer surface. Line crossings go through one helper, which asks both
 * intersectWith overloads and returns the points of the first. The remaining tests pass a point
 * and a view direction straight to the component, since the answer can change with the view.
 * Components are built inside each test, so no state carries over.
 */
#include "DataTestComponents.h"
#include "support/PointChecks.h"

#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora::test;

namespace {

// Both calls must report eOk even when nothing is hit. The overloads are compared by number of
// points; the coordinates returned come from the first.
std::vector<AcGePoint3d> crossings(PipingCompData &data, const AcDbEntity &other) {
  AcArray<AcGePoint3d> points;
  EXPECT_EQ(data.intersectWith(&other, AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
  AcArray<AcGePoint3d> projected;
  EXPECT_EQ(data.intersectWith(&other, AcDb::kOnBothOperands, AcGePlane(), projected, 0, 0),
            Acad::eOk);
  EXPECT_EQ(projected.length(), points.length())
      << "the plane overload finds the same in the XY plane";
  return std::vector<AcGePoint3d>(points.begin(), points.end());
}

TEST(Intersect, CentreLinesInTheSolidDrawModes) {
  PipeLike pipe;
  pipe.setDrawMode(3);
  expectPoints(crossings(pipe, AcDbLine({5, -1, 0}, {5, 1, 0})), {{5, 0, 0}});

  TeeLike tee;
  tee.setDrawMode(3);
  // The line climbs 2 per unit of x, so it cuts the main run at x = 3.5 and the branch, which
  // stands at x = 4, at y = 1.
  expectPoints(crossings(tee, AcDbLine({3, -1, 0}, {5, 3, 0})), {{3.5, 0, 0}, {4, 1, 0}});

  CrossLike cross;
  expectPoints(crossings(cross, AcDbLine({3, -1.5, 0}, {5, -1.5, 0})), {{4, -1.5, 0}});

  AngleValveLike valve;
  expectPoints(crossings(valve, AcDbLine({9, 1, 0}, {11, 1, 0})), {{10, 1, 0}});

  // A wye meets lines on its legs, not on the chord from its start to its end.
  WyeLike wye;
  expectPoints(crossings(wye, AcDbLine({2, -1, 0}, {2, 1, 0})), {{2, 0, 0}});
  // Both legs leave the turn point (4, 0, 0) at 45 degrees, so one unit further on, at x = 5, they
  // are at y = 1 and y = -1.
  expectPoints(crossings(wye, AcDbLine({5, -5, 0}, {5, 5, 0})), {{5, 1, 0}, {5, -1, 0}});

  ElbowLike elbow;
  EXPECT_TRUE(crossings(elbow, AcDbLine({-1, -1, 0}, {1, 1, 0})).empty());
}

// A pipe whose double-line outline is its centre line, as one host line.
class OutlinedPipe : public PipeLike {
public:
  void drawDoubleMode(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *, bool find, int) override {
    // The line is handed out for a find request without a draw target; the marker is appended on
    // every call.
    if (draw == nullptr && find)
      entity = new AcDbLine(getStartPointToDraw(), getEndPoint());
    markers.append(1);
  }
};

TEST(Intersect, DoubleLineOutlineMeetsOnlyComponents) {
  OutlinedPipe pipe;
  pipe.setDrawMode(2);
  // The same line meets a pipe in draw mode 3 at (5, 0, 0); here it must find nothing, although
  // the outline runs through that point.
  EXPECT_TRUE(crossings(pipe, AcDbLine({5, -1, 0}, {5, 1, 0})).empty());
  PipeLike bare;
  bare.setDrawMode(1);
  EXPECT_TRUE(crossings(bare, AcDbLine({5, -1, 0}, {5, 1, 0})).empty());
}

TEST(Intersect, PointOnCentreLineByLineMode) {
  const AcGeVector3d alongZ(0, 0, 1), alongX(1, 0, 0);
  PipeLike pipe;
  EXPECT_TRUE(pipe.isPointOnCenterLine({5, 0, 0}, alongZ, 0));
  EXPECT_FALSE(pipe.isPointOnCenterLine({5, 0, 0}, alongX, 0));
  EXPECT_FALSE(pipe.isPointOnCenterLine({5, 0, 0}, alongZ, 1));
  // Line mode 7 accepts the view along the axis that mode 0 rejects above.
  EXPECT_TRUE(pipe.isPointOnCenterLine({5, 0, 0}, alongX, 7));
  EXPECT_FALSE(pipe.isPointOnCenterLine({5, 0.5, 0}, alongZ, 2));

  AngleValveLike valve;
  EXPECT_FALSE(valve.isPointOnCenterLine({5, 0, 0}, alongZ, 0));
  EXPECT_TRUE(valve.isPointOnCenterLine({5, 0, 0}, alongZ, 2));
  EXPECT_TRUE(valve.isPointOnCenterLine({10, 2, 0}, alongZ, 2));

  TeeLike tee;
  EXPECT_TRUE(tee.isPointOnCenterLine({4, 3, 0}, alongZ, 0));
  // The branch runs along Y, so this view looks down its length: mode 0 refuses it, mode 2 does
  // not.
  EXPECT_FALSE(tee.isPointOnCenterLine({4, 3, 0}, AcGeVector3d(0, 1, 0), 0));
  EXPECT_TRUE(tee.isPointOnCenterLine({4, 3, 0}, AcGeVector3d(0, 1, 0), 2));
  EXPECT_FALSE(tee.isPointOnCenterLine({4, 3, 0}, alongZ, 1));

  CapLike cap;
  EXPECT_TRUE(cap.isPointOnCenterLine({5, 0, 0}, alongZ, 2));
  EXPECT_FALSE(cap.isPointOnCenterLine({5, 0, 0}, alongZ, 5));

  CrossLike cross;
  EXPECT_TRUE(cross.isPointOnCenterLine({4, -1, 0}, alongZ, 0));
}

TEST(Intersect, PointOnTheOuterSurface) {
  PipeLike reducer;
  reducer.setProgramCode(10); // connection 1 has the reduced diameter 1
  EXPECT_TRUE(reducer.isPointOnSurface({5, 0.5, 0}, {0, 0, 1}));
  EXPECT_FALSE(reducer.isPointOnSurface({5, 0.5, 0}, {1, 0, 0})) << "viewed along the axis";
  EXPECT_FALSE(reducer.isPointOnSurface({12, 0.5, 0}, {0, 0, 1})) << "beyond the end";
  EXPECT_FALSE(reducer.isPointOnSurface({5, 0.8, 0}, {0, 0, 1}));

  WyeLike wye;
  EXPECT_TRUE(wye.isPointOnSurface({2, 1, 0}, {1, 0, 0})) << "a wye takes any view";

  TeeLike tee;
  EXPECT_TRUE(tee.isPointOnSurface({5, 0, 1}, {0, 1, 0}));
  EXPECT_TRUE(tee.isPointOnSurface({4, 2, 1}, {1, 0, 0})) << "on the branch";

  CapLike cap;
  // A cap is the reverse of the pipe: it wants the view along its axis and refuses one across it.
  EXPECT_TRUE(cap.isPointOnSurface({10, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(cap.isPointOnSurface({10, 0, 0}, {0, 1, 0}));

  AngleValveLike valve;
  EXPECT_FALSE(valve.isPointOnSurface({5, 1, 0}, {0, 0, 1}));
}

} // namespace
