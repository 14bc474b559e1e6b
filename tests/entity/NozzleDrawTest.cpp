/*
 * Draws, explodes and measures a nozzle, which appears as a straight line from its start to its
 * end with a circle at the end for its face. The circle's radius comes from the nozzle's size and
 * unit system, and its normal follows the line. A recorder captures the drawn pieces, and the
 * exploded entities and extents are checked against the same geometry, so a change to the radius
 * rule affects all three.
 */
#include "support/ModuleFixture.h"
#include "NozzleSamples.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"

#include <cmath>

namespace {

using velmora::DrawEntryKind;
using velmora::testing::makeNozzle;

class NozzleDraw : public ModuleFixture {};

struct RadiusCase {
  int systemMeasure;
  double size;
  double radius;
};

TEST_F(NozzleDraw, TheFaceCircleFollowsTheSizeInEitherUnitSystem) {
  // The radius is half of the size times 1.3 plus 4. Size 6 gives (7.8 + 4) / 2 = 5.9 for measures
  // 1 and -1. Measure 2 first multiplies the size by 25.4, giving (198.12 + 4) / 2 = 101.06. A
  // size of 0 still leaves a radius of 2.
  for (const RadiusCase &c : {RadiusCase{2, 6.0, 101.06}, RadiusCase{1, 6.0, 5.9},
                              RadiusCase{-1, 6.0, 5.9}, RadiusCase{2, 0.0, 2.0}}) {
    SCOPED_TRACE(c.systemMeasure);
    auto nozzle = makeNozzle(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 13), c.size, c.systemMeasure);
    velmora::RecordingDraw draw;
    ASSERT_TRUE(draw.drawAsHost(nozzle.get()));
    std::vector<const velmora::DrawEntry *> pieces = draw.primitives();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0]->kind, DrawEntryKind::Polyline);
    // The line and the circle carry different markers, 1 and 2, and come in that order.
    EXPECT_EQ(pieces[0]->traits.marker, 1);
    ASSERT_EQ(pieces[0]->points.size(), 2u);
    EXPECT_EQ(pieces[0]->points[0], AcGePoint3d(1, 2, 3));
    EXPECT_EQ(pieces[0]->points[1], AcGePoint3d(1, 2, 13));
    EXPECT_FALSE(pieces[0]->hasNormal);
    EXPECT_EQ(pieces[1]->kind, DrawEntryKind::Circle);
    EXPECT_EQ(pieces[1]->traits.marker, 2);
    EXPECT_EQ(pieces[1]->center, AcGePoint3d(1, 2, 13));
    EXPECT_NEAR(pieces[1]->radius, c.radius, 1e-9);
    EXPECT_TRUE(pieces[1]->normal.isEqualTo(AcGeVector3d(0, 0, 1)));
  }
}

TEST_F(NozzleDraw, PiecesTakeTheNozzlesLayerAndColour) {
  AcDbDatabase db;
  auto nozzle = makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 2.0, 1);
  nozzle->setDatabaseDefaults(&db);
  // The colour is set after the database defaults, which would otherwise overwrite it.
  nozzle->setColorIndex(3);
  velmora::RecordingDraw draw;
  draw.drawAsHost(nozzle.get());
  for (const velmora::DrawEntry *piece : draw.primitives()) {
    EXPECT_EQ(piece->traits.color, 3);
    EXPECT_EQ(piece->traits.layer, db.layerZero());
  }
}

// With both ends at one point there is no direction to take the normal from, so the X axis stands
// in. The circle is still drawn.
TEST_F(NozzleDraw, CoincidingEndsDrawTheCircleAboutTheXAxis) {
  auto nozzle = makeNozzle(AcGePoint3d(4, 4, 4), AcGePoint3d(4, 4, 4), 1.0, 1);
  velmora::RecordingDraw draw;
  draw.drawAsHost(nozzle.get());
  std::vector<const velmora::DrawEntry *> circles = draw.entriesOfKind(DrawEntryKind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_TRUE(circles[0]->normal.isEqualTo(AcGeVector3d::kXAxis));
}

TEST_F(NozzleDraw, ExplodeGivesTheLineThenTheCircleOnTheNozzlesLayerAndColour) {
  AcDbDatabase db;
  auto nozzle = makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 8, 0), 6.0, 2);
  nozzle->setDatabaseDefaults(&db);
  nozzle->setColorIndex(5);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(nozzle->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  // The array holds untyped pointers, so each is first turned back into an entity; the cast by
  // class then answers null if the piece is of another kind.
  auto *line = AcDbLine::cast(static_cast<AcRxObject *>(static_cast<AcDbEntity *>(parts[0])));
  auto *circle = AcDbCircle::cast(static_cast<AcRxObject *>(static_cast<AcDbEntity *>(parts[1])));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(0, 8, 0));
  EXPECT_EQ(circle->center(), AcGePoint3d(0, 8, 0));
  EXPECT_NEAR(circle->radius(), 101.06, 1e-9);
  EXPECT_TRUE(circle->normal().isEqualTo(AcGeVector3d(0, 1, 0)));
  for (void *part : parts) {
    auto *entity = static_cast<AcDbEntity *>(part);
    EXPECT_EQ(entity->colorIndex(), 5);
    EXPECT_EQ(entity->layerId(), db.layerZero());
    // Exploding hands new entities to the caller, who has to delete them.
    delete entity;
  }
}

TEST_F(NozzleDraw, ExtentsHoldTheAxisAndTheFaceCircle) {
  auto nozzle = makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 2.0, 1);
  // For size 2 this is (2.6 + 4) / 2 = 3.3. The circle stands square to the X axis, so it widens
  // the box in Y and Z but adds nothing along X.
  const double r = (2.0 * 1.3 + 4.0) * 0.5;
  AcDbExtents extents;
  ASSERT_EQ(nozzle->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, -r, -r)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(10, r, r)));
}

} // namespace
