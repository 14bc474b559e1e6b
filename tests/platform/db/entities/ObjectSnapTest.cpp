// Object snaps of host curves in every mode, as the host answers them.
#include "EntityTestSupport.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"

#include <cmath>
#include <memory>

namespace {

using entity_test::samePoints;

constexpr double kPi = 3.14159265358979323846;
const double kHalfRoot3 = std::sqrt(3.0) / 2.0;

struct SnapCase {
  const char *name;
  AcDb::OsnapMode mode;
  AcGePoint3d pick;
  AcGePoint3d last;
  std::vector<AcGePoint3d> expected;
};

std::vector<AcGePoint3d> snap(const AcDbEntity &entity, const SnapCase &c) {
  AcGePoint3dArray points;
  AcDbIntArray geomIds;
  // Plan view: the view direction is the third row.
  EXPECT_EQ(entity.getOsnapPoints(c.mode, 0, c.pick, c.last, AcGeMatrix3d::kIdentity, points, geomIds), Acad::eOk);
  EXPECT_TRUE(geomIds.isEmpty());
  return entity_test::toVector(points);
}

void runTable(const AcDbEntity &entity, const std::vector<SnapCase> &cases) {
  for (const SnapCase &c : cases)
    EXPECT_TRUE(samePoints(snap(entity, c), c.expected)) << c.name;
}

TEST(ObjectSnap, LineSnapsItsEndsMiddlePerpendicularFootAndNearestPoint) {
  const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  runTable(line, {
                     {"end", AcDb::kOsModeEnd, {1, 1, 0}, {}, {{0, 0, 0}, {4, 0, 0}}},
                     {"mid", AcDb::kOsModeMid, {1, 1, 0}, {}, {{2, 0, 0}}},
                     {"cen", AcDb::kOsModeCen, {1, 1, 0}, {}, {}},
                     {"quad", AcDb::kOsModeQuad, {1, 1, 0}, {}, {}},
                     // The foot lies on the line prolonged past its end.
                     {"perp", AcDb::kOsModePerp, {1, 1, 0}, {6, 3, 0}, {{6, 0, 0}}},
                     {"tan", AcDb::kOsModeTan, {1, 1, 0}, {6, 3, 0}, {}},
                     // Seen from above, a pick off the line's height snaps onto it.
                     {"near", AcDb::kOsModeNear, {1.5, 0.5, 7}, {}, {{1.5, 0, 0}}},
                     {"near past the end", AcDb::kOsModeNear, {5, 0.5, 0}, {}, {{4, 0, 0}}},
                     {"node", AcDb::kOsModeNode, {1, 1, 0}, {}, {}},
                     {"intersection", AcDb::kOsModeIntersec, {1, 1, 0}, {}, {}},
                 });
}

TEST(ObjectSnap, ArcSnapsOnlyInsideItsSweep) {
  // Upper half of the circle of radius 2 about (1, 1).
  const AcDbArc arc(AcGePoint3d(1, 1, 0), 2.0, 0.0, kPi);
  runTable(arc, {
                    {"end", AcDb::kOsModeEnd, {0, 0, 0}, {}, {{3, 1, 0}, {-1, 1, 0}}},
                    {"mid", AcDb::kOsModeMid, {0, 0, 0}, {}, {{1, 3, 0}}},
                    {"cen", AcDb::kOsModeCen, {0, 0, 0}, {}, {{1, 1, 0}}},
                    {"quad", AcDb::kOsModeQuad, {0, 0, 0}, {}, {{3, 1, 0}, {1, 3, 0}, {-1, 1, 0}}},
                    // From above: both feet of the diameter through the last point lie on the arc.
                    {"perp", AcDb::kOsModePerp, {0, 0, 0}, {1, 5, 0}, {{1, 3, 0}}},
                    {"perp both", AcDb::kOsModePerp, {0, 0, 0}, {5, 1, 0}, {{3, 1, 0}, {-1, 1, 0}}},
                    // Tangents from (5, 1): at 60 degrees either side; only the upper one is on the arc.
                    {"tan", AcDb::kOsModeTan, {0, 0, 0}, {5, 1, 0}, {{2, 1 + 2 * kHalfRoot3, 0}}},
                    {"tan from inside", AcDb::kOsModeTan, {0, 0, 0}, {1, 2, 0}, {}},
                    {"near", AcDb::kOsModeNear, {1, 10, 0}, {}, {{1, 3, 0}}},
                    {"near off the sweep", AcDb::kOsModeNear, {1, -10, 0}, {}, {{3, 1, 0}}},
                });
}

TEST(ObjectSnap, CircleHasNoEndsButFourQuadrantsAndTwoTangents) {
  const AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  runTable(circle, {
                       {"end", AcDb::kOsModeEnd, {0, 0, 0}, {}, {}},
                       {"mid", AcDb::kOsModeMid, {0, 0, 0}, {}, {}},
                       {"cen", AcDb::kOsModeCen, {0, 0, 0}, {}, {{0, 0, 0}}},
                       {"quad", AcDb::kOsModeQuad, {0, 0, 0}, {}, {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}},
                       {"perp", AcDb::kOsModePerp, {0, 0, 0}, {0, 3, 0}, {{0, 1, 0}, {0, -1, 0}}},
                       {"tan", AcDb::kOsModeTan, {0, 0, 0}, {2, 0, 0}, {{0.5, kHalfRoot3, 0}, {0.5, -kHalfRoot3, 0}}},
                       {"near", AcDb::kOsModeNear, {3, 4, 0}, {}, {{0.6, 0.8, 0}}},
                   });
}

TEST(ObjectSnap, QuadrantsFollowTheArbitraryAxisOfTheNormal) {
  // Normal +X: the ECS x axis is perpVector(X) = Y, its y axis Z.
  const AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, 2.0);
  runTable(circle, {{"quad", AcDb::kOsModeQuad, {0, 0, 0}, {}, {{0, 2, 0}, {0, 0, 2}, {0, -2, 0}, {0, 0, -2}}}});
}

TEST(ObjectSnap, EllipseSnapsItsAxisEndsAndNearestFoot) {
  const AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5);
  runTable(ellipse, {
                        {"end", AcDb::kOsModeEnd, {0, 0, 0}, {}, {}},
                        {"cen", AcDb::kOsModeCen, {0, 0, 0}, {}, {{0, 0, 0}}},
                        {"quad", AcDb::kOsModeQuad, {0, 0, 0}, {}, {{2, 0, 0}, {0, 1, 0}, {-2, 0, 0}, {0, -1, 0}}},
                        {"perp", AcDb::kOsModePerp, {0, 0, 0}, {0, 3, 0}, {{0, 1, 0}}},
                        {"tan", AcDb::kOsModeTan, {0, 0, 0}, {0, 3, 0}, {}},
                        {"near", AcDb::kOsModeNear, {5, 0, 0}, {}, {{2, 0, 0}}},
                    });
}

TEST(ObjectSnap, EllipticArcSnapsItsEndsAndOnlyTheAxisEndsItCovers) {
  // The upper half, from the +major end round to the -major end.
  const AcDbEllipse half(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5, 0.0, kPi);
  runTable(half, {
                     {"end", AcDb::kOsModeEnd, {0, 0, 0}, {}, {{2, 0, 0}, {-2, 0, 0}}},
                     {"mid", AcDb::kOsModeMid, {0, 0, 0}, {}, {{0, 1, 0}}},
                     {"quad", AcDb::kOsModeQuad, {0, 0, 0}, {}, {{2, 0, 0}, {0, 1, 0}, {-2, 0, 0}}},
                     {"near below", AcDb::kOsModeNear, {0.5, -3, 0}, {}, {{2, 0, 0}}},
                 });
}

TEST(ObjectSnap, BulgedPolylineSnapsPerSegment) {
  // (0,0) -> (4,0) straight, then a counter-clockwise half circle to (4,4)
  // about (4,2), then straight to (0,4).
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0));
  pline.addVertexAt(1, AcGePoint2d(4, 0), 1.0);
  pline.addVertexAt(2, AcGePoint2d(4, 4));
  pline.addVertexAt(3, AcGePoint2d(0, 4));
  runTable(pline, {
                      {"end", AcDb::kOsModeEnd, {0, 0, 0}, {}, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}},
                      {"mid", AcDb::kOsModeMid, {0, 0, 0}, {}, {{2, 0, 0}, {6, 2, 0}, {2, 4, 0}}},
                      {"cen", AcDb::kOsModeCen, {0, 0, 0}, {}, {{4, 2, 0}}},
                      {"quad", AcDb::kOsModeQuad, {0, 0, 0}, {}, {{6, 2, 0}, {4, 4, 0}, {4, 0, 0}}},
                      // Feet inside each segment only: the arc's at (6, 2).
                      {"perp", AcDb::kOsModePerp, {0, 0, 0}, {8, 2, 0}, {{6, 2, 0}}},
                      // The arc's feet lie on the diameter through the last point: (6, 2) is on it, (2, 2) not.
                      {"perp on lines", AcDb::kOsModePerp, {0, 0, 0}, {1, 2, 0}, {{1, 0, 0}, {6, 2, 0}, {1, 4, 0}}},
                      // From (8, 2) the tangents touch the arc's circle 60 degrees either side of its x axis.
                      {"tan", AcDb::kOsModeTan, {0, 0, 0}, {8, 2, 0}, {{5, 2 + 2 * kHalfRoot3, 0}, {5, 2 - 2 * kHalfRoot3, 0}}},
                      {"near", AcDb::kOsModeNear, {7, 2, 0}, {}, {{6, 2, 0}}},
                  });
}

TEST(ObjectSnap, ClosedPolylineHasNoSeparateLastEnd) {
  AcDbPolyline square;
  square.addVertexAt(0, AcGePoint2d(0, 0));
  square.addVertexAt(1, AcGePoint2d(2, 0));
  square.addVertexAt(2, AcGePoint2d(2, 2));
  square.addVertexAt(3, AcGePoint2d(0, 2));
  square.setClosed(true);
  runTable(square, {{"end", AcDb::kOsModeEnd, {0, 0, 0}, {}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
                    {"mid", AcDb::kOsModeMid, {0, 0, 0}, {}, {{1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}}}});
}

} // namespace
