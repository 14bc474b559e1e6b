/*
 * Runs the grip glyph functions against a RecordingDraw and reads back what they recorded, so no
 * display is needed. A table gives each glyph's outline in grip sizes, and the first test scales
 * it into world coordinates and compares vertex by vertex. Two more tests pin one glyph's corners
 * at the origin and require silence on degenerate input. The last part checks where a command grip
 * is placed for a given view; it depends on the static F::m_tol, which its fixture sets and puts
 * back.
 */
#include "platform/gi/RecordingDraw.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using F = Create3DSolidFunction;
using velmora::DrawEntry;
using velmora::DrawEntryKind;
using velmora::RecordingDraw;

using Glyph = bool (*)(const AcGePoint3d &, const AcGeVector3d &, const AcGeVector3d &, double,
                       AcGiWorldDraw *);

// A point of the glyph in grip sizes: i along dir, j along n.
struct Unit {
  double i, j;
};

struct GlyphCase {
  const char *name;
  Glyph glyph;
  // Coordinates along dir and n (n = normalise(dir x second)).
  std::vector<std::vector<Unit>> polygons;
  // When set, one filled circle of radius s around pt is expected besides the polygons, facing
  // along second.
  bool disc;
  // Chooses the expected colour index: 1 when set, 256 otherwise.
  bool red;
};

// The glyph drawn at pt with dir and second, s = 2, compared with its
// polygons given in grip sizes.
TEST(GripGlyphs, EachGlyphDrawsItsFilledPolygonsInGripSizes) {
  // Vertex order and count matter, because the comparison is index by index. The plus sign repeats
  // its first corner as a thirteenth point, while the other polygons leave the closing edge
  // implicit.
  const std::vector<GlyphCase> cases = {
      {"plus sign",
       &F::createArrowAtPoint,
       {{{-1.5, 0.5},
         {-0.5, 0.5},
         {-0.5, 1.5},
         {0.5, 1.5},
         {0.5, 0.5},
         {1.5, 0.5},
         {1.5, -0.5},
         {0.5, -0.5},
         {0.5, -1.5},
         {-0.5, -1.5},
         {-0.5, -0.5},
         {-1.5, -0.5},
         {-1.5, 0.5}}},
       false,
       false},
      {"flip and rotate",
       &F::createFlip_Rot_GraphicOverlayGripPoint,
       {{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}, {{1, -2}, {1, 2}, {2.5, 0}}},
       false,
       true},
      {"replace",
       &F::create_replace_at_point,
       {{{-2, -1.6}, {-2, -2.2}, {2, -2.2}, {2, -1.6}}, {{-2, -1}, {2, -1}, {0, 2}}},
       false,
       true},
      {"replace topworks",
       &F::createReplaceTopworkGripPoint,
       {{{-2, 0.25}, {-2, -0.25}, {-1, -0.25}, {-1, 0.25}},
        {{1, 0.25}, {1, -0.25}, {2, -0.25}, {2, 0.25}},
        {{-0.25, 1}, {0.25, 1}, {0.25, 3}, {-0.25, 3}}},
       true,
       true},
  };
  const AcGePoint3d pt(10, 20, 30);
  const AcGeVector3d dir(0, 1, 0), second(1, 0, 0);
  const AcGeVector3d n = dir.crossProduct(second); // -Z
  const double s = 2.0;
  for (const GlyphCase &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDraw rec;
    // The marker is set before the glyph runs, so primitives that still carry 5 show that the
    // glyph left it alone.
    rec.subEntityTraits().setSelectionMarker(5);
    // False is the answer after a successful draw as well as for a null draw below, so it can't be
    // read as failure.
    EXPECT_FALSE(c.glyph(pt, dir, second, s, &rec));
    const auto polygons = rec.entriesOfKind(DrawEntryKind::Polygon);
    ASSERT_EQ(polygons.size(), c.polygons.size());
    for (size_t k = 0; k < polygons.size(); ++k) {
      ASSERT_EQ(polygons[k]->worldPoints.size(), c.polygons[k].size());
      for (size_t v = 0; v < c.polygons[k].size(); ++v) {
        // For the plus sign's first corner (-1.5, 0.5) with s = 2 this is three units back along Y
        // and one along -Z: (10, 17, 29).
        const AcGePoint3d expected =
            pt + dir * (s * c.polygons[k][v].i) + n * (s * c.polygons[k][v].j);
        EXPECT_TRUE(polygons[k]->worldPoints[v].isEqualTo(expected, AcGeTol(1e-9, 1e-9)))
            << "polygon " << k << " vertex " << v;
      }
      EXPECT_EQ(polygons[k]->traits.fill, kAcGiFillAlways);
      EXPECT_EQ(polygons[k]->traits.color, c.red ? 1 : 256);
    }
    const auto circles = rec.entriesOfKind(DrawEntryKind::Circle);
    ASSERT_EQ(circles.size(), c.disc ? 1u : 0u);
    if (c.disc) {
      EXPECT_TRUE(circles[0]->center.isEqualTo(pt));
      EXPECT_DOUBLE_EQ(circles[0]->radius, s);
      EXPECT_TRUE(circles[0]->normal.isEqualTo(second));
      EXPECT_EQ(circles[0]->traits.fill, kAcGiFillAlways);
    }
    // Glyphs set no marker and make no entity; they leave the fill on.
    EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::SetSelectionMarker).size(), 1u); // the test's own
    for (const DrawEntry *primitive : rec.primitives())
      EXPECT_EQ(primitive->traits.marker, 5);
    EXPECT_EQ(rec.currentTraits().fill, kAcGiFillAlways);
    EXPECT_FALSE(c.glyph(pt, dir, second, s, nullptr));
  }
}

TEST(GripGlyphs, ThePlusSignAtTheOriginPassesItsCorners) {
  RecordingDraw rec;
  // dir X and second -Z: n = Y.
  F::createArrowAtPoint(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, -1), 1.0,
                        &rec);
  const auto polygons = rec.entriesOfKind(DrawEntryKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  const std::vector<AcGePoint3d> &p = polygons[0]->worldPoints;
  for (const AcGePoint3d &corner : {AcGePoint3d(-1.5, 0.5, 0), AcGePoint3d(-0.5, 1.5, 0),
                                    AcGePoint3d(1.5, -0.5, 0), AcGePoint3d(0.5, -1.5, 0)})
    EXPECT_NE(
        std::find_if(p.begin(), p.end(), [&](const AcGePoint3d &q) { return q.isEqualTo(corner); }),
        p.end());
}

// Parallel or zero vectors have a zero cross product, so n can't be normalised. Checking all
// entries, not just primitives, also rules out a recorded marker change before the refusal.
TEST(GripGlyphs, GlyphsOfNoPlaneOrSizeDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct BadCase {
    const char *name;
    AcGePoint3d pt;
    AcGeVector3d dir, second;
    double s;
  };
  const BadCase cases[] = {
      {"dir along second", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 1.0},
      {"no dir", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 1.0},
      {"no size", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.0},
      {"a point of no number", {nan, 0, 0}, {1, 0, 0}, {0, 0, 1}, 1.0},
  };
  for (const BadCase &c : cases)
    for (Glyph glyph : {&F::createArrowAtPoint, &F::createFlip_Rot_GraphicOverlayGripPoint,
                        &F::create_replace_at_point, &F::createReplaceTopworkGripPoint}) {
      SCOPED_TRACE(c.name);
      RecordingDraw rec;
      EXPECT_FALSE(glyph(c.pt, c.dir, c.second, c.s, &rec));
      EXPECT_TRUE(rec.entries().empty());
    }
}

// m_tol is shared by the whole process, so the old value is restored after each test to keep other
// tests independent of this one.
class CommandGripPlacement : public ::testing::Test {
protected:
  void SetUp() override {
    saved = F::m_tol;
    F::m_tol = AcGeTol(0.01, 0.001);
  }
  void TearDown() override { F::m_tol = saved; }
  AcGeTol saved;
};

// With size 2 the grip moves 1.4: along a when the view is parallel to b, whatever its sign or
// length, and along b in the other cases. The exception is b at 45 degrees to a view along +X,
// where the grip stays at pt.
TEST_F(CommandGripPlacement, TheGripMovesAlongTheDirectionTheViewShows) {
  const AcGePoint3d pt(1, 2, 3);
  const AcGeVector3d a(0, 1, 0), z(0, 0, 1);
  const AcGeVector3d diagonal = AcGeVector3d(1, 0, 1).normal();
  struct PlaceCase {
    const char *name;
    AcGeVector3d b, view;
    AcGePoint3d expected;
  };
  const PlaceCase cases[] = {
      {"looking along b from +Z", z, {0, 0, 1}, pt + a * 1.4},
      {"looking along -Z", z, {0, 0, -3}, pt + a * 1.4},
      {"looking along +X across b", z, {1, 0, 0}, pt + z * 1.4},
      {"looking along +X, b at 45 degrees", diagonal, {1, 0, 0}, pt},
      {"an oblique view not along b", z, {1, 1, 1}, pt + z * 1.4},
      {"an oblique view along b", diagonal, {2, 0, 2}, pt + a * 1.4},
  };
  // The returning form and the form with an output argument must agree.
  for (const PlaceCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(F::CalculateTriangleGripPoint(pt, a, c.b, c.view, 2.0)
                    .isEqualTo(c.expected, AcGeTol(1e-12, 1e-12)));
    AcGePoint3d out;
    F::CalculateTriangleGripPoint(out, pt, a, c.b, c.view, 2.0);
    EXPECT_TRUE(out.isEqualTo(c.expected, AcGeTol(1e-12, 1e-12)));
  }
  // A NaN view leaves the point where it is, whereas a zero view counts as not parallel to b and
  // moves it along b.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(F::CalculateTriangleGripPoint(pt, a, z, AcGeVector3d(nan, 0, 0), 2.0).isEqualTo(pt));
  EXPECT_TRUE(
      F::CalculateTriangleGripPoint(pt, a, z, AcGeVector3d(0, 0, 0), 2.0).isEqualTo(pt + z * 1.4));
}

} // namespace
