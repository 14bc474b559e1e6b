/*
 * Draws the toolkit's jig previews into a RecordingDraw and checks the recorded meshes, shells,
 * circles and lines by geometry: distances from an axis or a ring centre, point counts and face
 * lists. The fixture owns one recorder, which serves as geometry, world draw or viewport draw
 * depending on the function called. Entries pile up across calls, so tests clear them before a
 * draw whose output they count afresh. Straight tubes, bends and prisms are tested first, then the
 * elbow and pipe functions that combine such surfaces, and last the inputs that must leave the
 * recorder empty.
 */
#include "platform/gi/RecordingDraw.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using F = Create3DSolidFunction;
using velmora::DrawEntry;
using velmora::DrawEntryKind;
using velmora::RecordingDraw;

const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// Distance of a point from the line through a along unit direction u.
double offAxis(const AcGePoint3d &p, const AcGePoint3d &a, const AcGeVector3d &u) {
  const AcGeVector3d v = p - a;
  // Removing the part of v along u leaves the perpendicular part, which holds only for a unit u.
  // For p = (1, 3, 11), a = (1, 1, 1) and u = Z, v is (0, 2, 10) and the result is 2.
  return (v - u * v.dotProduct(u)).length();
}

class JigMeshes : public ::testing::Test {
protected:
  AcGiGeometry *geometry() { return &rec.worldGeometry(); }
  std::vector<const DrawEntry *> meshes() const { return rec.entriesOfKind(DrawEntryKind::Mesh); }
  RecordingDraw rec;
};

// The lengths 0.0001 and 0.0003 lie on either side of the limit. The accepted tube has a bore, so
// mask 15 gives four meshes: outside, bore and two ring-shaped ends.
TEST_F(JigMeshes, AStraightTubeIsDrawnFromTwiceTheCalculationEpsilonOn) {
  const bool shaded = true;
  const AcGePoint3d p1(0, 0, 0);
  EXPECT_FALSE(F::drawCylinderMeshStraight(geometry(), shaded, kZ, p1, AcGePoint3d(0.0001, 0, 0),
                                           2.0, 2.0, 1.0, 15));
  EXPECT_TRUE(rec.primitives().empty());
  EXPECT_TRUE(F::drawCylinderMeshStraight(geometry(), shaded, kZ, p1, AcGePoint3d(0.0003, 0, 0),
                                          2.0, 2.0, 1.0, 15));
  EXPECT_EQ(meshes().size(), 4u);
  EXPECT_FALSE(F::drawCylinderMeshStraight(nullptr, shaded, kZ, p1, AcGePoint3d(5, 0, 0), 2.0, 2.0,
                                           1.0, 15));
}

TEST_F(JigMeshes, TheMaskChoosesTheSurfacesAndTheRingsLieOnTheirCircles) {
  const bool shaded = true;
  const AcGePoint3d p1(1, 1, 1), p2(1, 1, 11);
  // Mask 15, no bore: outside and two full end discs.
  ASSERT_TRUE(F::drawCylinderMeshStraight(geometry(), shaded, kX, p1, p2, 4.0, 0.0, 0.0, 15));
  const auto drawn = meshes();
  ASSERT_EQ(drawn.size(), 3u);
  for (const DrawEntry *mesh : drawn) {
    EXPECT_EQ(mesh->rows, 2u);
    // Sixteen segments need seventeen columns, because the first point is repeated to close the
    // ring. Index 17 is therefore where the second ring starts.
    EXPECT_EQ(mesh->columns, 17u);
    ASSERT_EQ(mesh->worldPoints.size(), 34u);
    EXPECT_TRUE(mesh->worldPoints[0].isEqualTo(mesh->worldPoints[16]));
  }
  // The outside: both rings of radius 2 (d2 = 0: not tapered).
  for (const AcGePoint3d &p : drawn[0]->worldPoints)
    EXPECT_NEAR(offAxis(p, p1, kZ), 2.0, 1e-9);
  // The face at p1: radius 2 ring and the centre.
  for (int k = 0; k < 17; ++k) {
    // An end disc is a mesh whose second row has collapsed onto the centre, so it needs no
    // separate primitive.
    EXPECT_NEAR(offAxis(drawn[1]->worldPoints[k], p1, kZ), 2.0, 1e-9);
    EXPECT_TRUE(drawn[1]->worldPoints[17 + k].isEqualTo(p1));
    EXPECT_TRUE(drawn[2]->worldPoints[17 + k].isEqualTo(p2));
  }

  rec.clearEntries();
  // Mask bit 2 picks the bore. It keeps radius 0.5 along its whole length although the outside
  // widens from diameter 4 to 6.
  ASSERT_TRUE(F::drawCylinderMeshStraight(geometry(), shaded, kX, p1, p2, 4.0, 6.0, 1.0, 2));
  ASSERT_EQ(meshes().size(), 1u);
  for (const AcGePoint3d &p : meshes()[0]->worldPoints)
    EXPECT_NEAR(offAxis(p, p1, kZ), 0.5, 1e-9);
  rec.clearEntries();
  ASSERT_TRUE(F::drawCylinderMeshStraight(geometry(), shaded, kX, p1, p2, 4.0, 6.0, 1.0, 1));
  ASSERT_EQ(meshes().size(), 1u);
  // Bit 1 picks the outside, which does taper: radius 2 on the ring at p1 and 3 on the ring at p2.
  EXPECT_NEAR(offAxis(meshes()[0]->worldPoints[0], p1, kZ), 2.0, 1e-9);
  EXPECT_NEAR(offAxis(meshes()[0]->worldPoints[17], p1, kZ), 3.0, 1e-9);
  EXPECT_FALSE(F::drawCylinderMeshStraight(geometry(), shaded, kX, p1, p2, 4.0, 6.0, 1.0, 0));
}

// The outline form answers false even though it has drawn. Viewed along its own axis a tube has no
// silhouette, so just the two end circles appear; viewed from the side, two lines join them.
TEST_F(JigMeshes, TheOutlinesOfAStraightTubeAreItsEndCirclesAndSilhouette) {
  const bool outlines = false;
  const AcGePoint3d p1(0, 0, 0), p2(10, 0, 0);
  EXPECT_FALSE(F::drawCylinderMeshStraight(geometry(), outlines, kX, p1, p2, 2.0, 0.0, 0.0, 15));
  EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::Circle).size(), 2u);
  EXPECT_TRUE(rec.entriesOfKind(DrawEntryKind::WorldLine).empty());
  rec.clearEntries();
  EXPECT_FALSE(F::drawCylinderMeshStraight(geometry(), outlines, kZ, p1, p2, 2.0, 0.0, 0.0, 15));
  const auto circles = rec.entriesOfKind(DrawEntryKind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_DOUBLE_EQ(circles[0]->radius, 1.0);
  EXPECT_TRUE(circles[1]->center.isEqualTo(p2));
  const auto lines = rec.entriesOfKind(DrawEntryKind::WorldLine);
  ASSERT_EQ(lines.size(), 2u);
  // Seen from +Z the silhouette lies at y = +-1.
  EXPECT_NEAR(std::fabs(lines[0]->worldPoints[0].y), 1.0, 1e-12);
  // A zero sum together with the magnitude of 1 puts the two lines on opposite sides of the axis.
  EXPECT_NEAR(lines[0]->worldPoints[0].y + lines[1]->worldPoints[0].y, 0.0, 1e-12);
}

TEST_F(JigMeshes, ABendMeshTapersRingByRingAndNeedsMoreThanTwoAndAHalfDegrees) {
  const bool shaded = true;
  const AcGePoint3d centre(0, 0, 0), start(10, 0, 0), end(0, 10, 0);
  const AcGePoint3d mid(10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 0);
  const double quarter = velmora::kPi / 2.0;
  ASSERT_TRUE(F::drawCylinderMeshCurve(geometry(), shaded, kZ, centre, start, mid, end, quarter,
                                       2.0, 4.0, 0.0, 3));
  ASSERT_EQ(meshes().size(), 1u);
  const DrawEntry &bend = *meshes()[0];
  EXPECT_EQ(bend.rows, 17u);
  EXPECT_EQ(bend.columns, 17u);
  for (int i = 0; i <= 16; ++i) {
    // Ring i sits at its share of the quarter turn and its radius grows linearly. Ring 8 is at 45
    // degrees with radius 1.5, halfway between 1 and 2.
    const double a = quarter * i / 16.0;
    const AcGePoint3d ringCentre(10 * std::cos(a), 10 * std::sin(a), 0);
    for (int k = 0; k < 17; ++k)
      EXPECT_NEAR(bend.worldPoints[17 * i + k].distanceTo(ringCentre), 1.0 + i / 16.0, 1e-9);
  }
  rec.clearEntries();
  // kPi / 72 is exactly 2.5 degrees and is refused, so the limit itself is excluded.
  EXPECT_FALSE(F::drawCylinderMeshCurve(geometry(), shaded, kZ, centre, start, mid, end,
                                        velmora::kPi / 72.0, 2.0, 0.0, 0.0, 1));
  EXPECT_TRUE(rec.primitives().empty());
  // The outline form draws for any bend.
  EXPECT_TRUE(F::drawCylinderMeshCurve(geometry(), false, kZ, centre, start, mid, end,
                                       velmora::kPi / 72.0, 2.0, 0.0, 0.0, 1));
  const auto sides = rec.entriesOfKind(DrawEntryKind::Polyline);
  ASSERT_EQ(sides.size(), 2u);
  // A tube of radius 1 on a bend of radius 10 has its sides at 9 and 11 from the centre. The first
  // side begins at the end point of the bend, not at its start.
  for (const DrawEntry *side : sides) {
    ASSERT_EQ(side->worldPoints.size(), 20u);
    for (const AcGePoint3d &p : side->worldPoints)
      EXPECT_NEAR(std::fabs(p.distanceTo(centre) - 10.0), 1.0, 1e-9);
  }
  EXPECT_TRUE(sides[0]->worldPoints.front().isEqualTo(AcGePoint3d(0, 11, 0)) ||
              sides[0]->worldPoints.front().isEqualTo(AcGePoint3d(0, 9, 0)));
}

TEST_F(JigMeshes, APrismShowsTheShellsItsMaskAsksFor) {
  const AcGePoint3d p1(0, 0, 0), p2(0, 0, 5);
  ASSERT_TRUE(F::drawPolygonMeshStraight(geometry(), p1, p2, 2.0, 6, 0.0, 0.0, 1));
  auto shells = rec.entriesOfKind(DrawEntryKind::Shell);
  ASSERT_EQ(shells.size(), 1u);
  // Six corners at each end, all at half the given diameter, so the diameter is that of the circle
  // through the corners. The 30 face entries are six quads of one count and four indices.
  ASSERT_EQ(shells[0]->worldPoints.size(), 12u);
  for (const AcGePoint3d &p : shells[0]->worldPoints)
    EXPECT_NEAR(offAxis(p, p1, kZ), 1.0, 1e-9);
  EXPECT_EQ(shells[0]->faces.size(), 30u);
  rec.clearEntries();
  // Bit 8 asks for the cap at p2 alone.
  ASSERT_TRUE(F::drawPolygonMeshStraight(geometry(), p1, p2, 2.0, 6, 0.0, 0.0, 8));
  shells = rec.entriesOfKind(DrawEntryKind::Shell);
  ASSERT_EQ(shells.size(), 1u);
  for (const AcGePoint3d &p : shells[0]->worldPoints)
    EXPECT_NEAR(p.z, 5.0, 1e-12);
  EXPECT_FALSE(F::drawPolygonMeshStraight(geometry(), p1, p2, 2.0, 0, 0.0, 0.0, 1));
  EXPECT_FALSE(F::drawPolygonMeshStraight(geometry(), p1, p1, 2.0, 6, 0.0, 0.0, 1));
}

// Old content must go, hence the 99. Each quad is its count, then a corner of the first end, the
// two matching corners of the second end and the next corner of the first. With three sides the
// last quad, 4 2 5 3 0, wraps back to corners 3 and 0.
TEST(JigFaceList, ClosesAroundThePrism) {
  AcArray<int> faces;
  faces.append(99);
  F::constructFaceList(faces, 3);
  const std::vector<int> expected = {4, 0, 3, 4, 1, 4, 1, 4, 5, 2, 4, 2, 5, 3, 0};
  ASSERT_EQ(faces.length(), 15);
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(faces[i], expected[i]);
}

TEST_F(JigMeshes, AnElbowDrawsItsLongTangentsAndItsBend) {
  const AcGePoint3d centre(0, 0, 0), bendStart(10, 0, 0), bendEnd(0, 10, 0);
  const AcGePoint3d mid(10 * std::sqrt(0.5), 10 * std::sqrt(0.5), 0);
  // The second tangent is 0.0005 long. A straight tube of 0.0003 is drawn when asked for directly,
  // so the elbow applies a larger minimum of its own.
  const AcGePoint3d firstEnd(10, -5, 0), secondEnd(bendEnd + AcGeVector3d(0.0005, 0, 0));
  F::drawEllbow(rec.asWorldDraw(), true, kZ, centre, firstEnd, bendStart, mid, secondEnd, bendEnd,
                velmora::kPi / 2, 2.0, 99.0);
  // The first tangent: four surfaces; the second is too short; the bend:
  // its outside.
  const auto drawn = meshes();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn.back()->rows, 17u);
  // The world form keeps the bend's diameter; the viewport form tapers to
  // the last argument.
  EXPECT_NEAR(drawn.back()->worldPoints[17 * 16].distanceTo(bendEnd), 1.0, 1e-9);
  rec.clearEntries();
  F::drawEllbow(rec.asViewportDraw(), true, kZ, centre, firstEnd, bendStart, mid, secondEnd,
                bendEnd, velmora::kPi / 2, 2.0, 4.0);
  EXPECT_NEAR(meshes().back()->worldPoints[17 * 16].distanceTo(bendEnd), 2.0, 1e-9);
  // The cast selects the world overload, since a bare nullptr would fit both. The call only has to
  // return without touching the pointer.
  F::drawEllbow(static_cast<AcGiWorldDraw *>(nullptr), true, kZ, centre, firstEnd, bendStart, mid,
                secondEnd, bendEnd, velmora::kPi / 2, 2.0, 4.0);
}

TEST_F(JigMeshes, APipeIsAStraightTubeWithItsBore) {
  F::drawMeshPipe(rec.asWorldDraw(), true, kZ, AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 2.0,
                  1.0);
  EXPECT_EQ(meshes().size(), 4u);
  rec.clearEntries();
  F::drawMeshPipe(rec.asViewportDraw(), true, kZ, AcGePoint3d(0, 0, 0), AcGePoint3d(0.0001, 0, 0),
                  2.0, 1.0);
  EXPECT_TRUE(rec.primitives().empty());
  F::drawMeshPipe(static_cast<AcGiWorldDraw *>(nullptr), true, kZ, AcGePoint3d(0, 0, 0),
                  AcGePoint3d(5, 0, 0), 2.0, 1.0);
}

TEST_F(JigMeshes, TheWireFrameBendDrawsNothingAndAnswersTrue) {
  F toolkit;
  EXPECT_TRUE(toolkit.drawCylinderMeshCurve2DWireFrame(geometry(), AcGePoint3d(0, 0, 0),
                                                       AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0),
                                                       1.0, 1.0, 1.0, 0.5, 1));
  EXPECT_TRUE(rec.entries().empty());
}

TEST_F(JigMeshes, TubesOfNoNumberDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const AcGePoint3d p1(0, 0, 0), p2(5, 0, 0), nanPoint(nan, 0, 0);
  // Both forms share these refusals, so the outline path can't let a NaN through that the shaded
  // path stops.
  for (bool shaded : {true, false}) {
    EXPECT_FALSE(F::drawCylinderMeshStraight(geometry(), shaded, kZ, nanPoint, p2, 2, 2, 1, 15));
    EXPECT_FALSE(F::drawCylinderMeshStraight(geometry(), shaded, kZ, p1, p2, nan, 2, 1, 15));
    EXPECT_FALSE(F::drawCylinderMeshStraight(geometry(), shaded, kZ, p1, p2, 0, 2, 1, 15));
    EXPECT_FALSE(
        F::drawCylinderMeshCurve(geometry(), shaded, kZ, p1, p2, nanPoint, p2, 1.0, 2, 0, 0, 1));
    // A bend through collinear points has no plane.
    EXPECT_FALSE(F::drawCylinderMeshCurve(geometry(), shaded, kZ, p1, p2, AcGePoint3d(7, 0, 0),
                                          AcGePoint3d(9, 0, 0), 1.0, 2, 0, 0, 1));
  }
  // With 2^30 sides the two ends need 2^31 vertices, past the range of a 32-bit int, so the count
  // must be refused before sizes are computed from it.
  EXPECT_FALSE(F::drawPolygonMeshStraight(geometry(), p1, p2, 2.0, 1 << 30, 0.0, 0.0, 1));
  EXPECT_TRUE(rec.primitives().empty());
}

} // namespace
