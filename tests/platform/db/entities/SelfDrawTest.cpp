// What each host entity draws into a recording, with the traits as the
// caller left them.
#include "EntityTestSupport.h"

#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPoint.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/gi/RecordingDraw.h"

#include <cmath>

namespace {

using entity_test::samePoint;
using entity_test::samePoints;
using velmora::DrawEntry;
using velmora::DrawEntryKind;
using velmora::RecordingDraw;

constexpr double kPi = 3.14159265358979323846;

// Lets a test compare the whole sequence of entries at once, so that an extra, missing or
// misplaced one fails. The tests ASSERT on it before they index entries, since a wrong count could
// make the index invalid.
std::vector<DrawEntryKind> kindsOf(const RecordingDraw &rec) {
  std::vector<DrawEntryKind> kinds;
  for (const DrawEntry &e : rec.entries())
    kinds.push_back(e.kind);
  return kinds;
}

TEST(SelfDraw, LineIsOneTwoPointPolyline) {
  RecordingDraw rec;
  AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  line.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::Polyline});
  EXPECT_TRUE(samePoints(rec.entries()[0].points, {{1, 2, 3}, {4, 5, 6}}));
}

TEST(SelfDraw, CircleAndArcDrawTheirOwnPrimitives) {
  RecordingDraw rec;
  AcDbCircle circle(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 2.0);
  circle.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::Circle});
  EXPECT_TRUE(samePoint(rec.entries()[0].center, {1, 0, 0}));
  EXPECT_EQ(rec.entries()[0].radius, 2.0);
  EXPECT_TRUE(rec.entries()[0].normal.isEqualTo(AcGeVector3d::kZAxis));

  // The recording keeps gathering entries, so it is emptied to make index 0 the next entity's
  // first entry. A reference taken into entries before a clear must not be used after it.
  rec.clearEntries();
  AcDbArc arc(AcGePoint3d(0, 0, 0), 3.0, kPi / 2, kPi);
  arc.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::CircularArc});
  const DrawEntry &e = rec.entries()[0];
  EXPECT_EQ(e.radius, 3.0);
  // The arc starts at 90 degrees, so its start vector is (0, 1, 0). The computed cosine of kPi / 2
  // is not exactly 0, hence the tolerance.
  EXPECT_TRUE(e.startVector.isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol()));
  EXPECT_NEAR(e.sweepAngle, kPi / 2, 1e-12);

  // A null circle draws nothing.
  rec.clearEntries();
  AcDbCircle null(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, -1.0);
  EXPECT_TRUE(null.isNull());
  null.worldDraw(rec.asWorldDraw());
  EXPECT_TRUE(rec.entries().empty());
}

TEST(SelfDraw, EllipseSaysWhatItIsThenDrawsSixtyFourSamplesPerTurn) {
  // The point count is intervals plus one: a full turn has 64 + 1 = 65, a half turn 32 + 1 = 33. A
  // sweep of 0.1 covers about one sixty-fourth of a turn, yet 9 points are expected, so a short
  // arc still gets eight intervals.
  struct Case {
    double start, end;
    size_t points;
  } cases[] = {{0.0, 2 * kPi, 65}, {0.0, kPi, 33}, {0.0, 0.1, 9}};
  for (const Case &c : cases) {
    RecordingDraw rec;
    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5, c.start, c.end);
    ellipse.worldDraw(rec.asWorldDraw());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    ASSERT_EQ(kindsOf(rec), (std::vector<DrawEntryKind>{DrawEntryKind::Ellipse, DrawEntryKind::Polyline}));
    const DrawEntry &logged = rec.entries()[0];
    EXPECT_TRUE(logged.majorAxis.isEqualTo(AcGeVector3d(2, 0, 0)));
    EXPECT_EQ(logged.radiusRatio, 0.5);
    const DrawEntry &line = rec.entries()[1];
    EXPECT_EQ(line.points.size(), c.points) << c.end;
    EXPECT_TRUE(samePoint(line.points.front(), {2, 0, 0}));
    // Each sample is put into x^2/4 + y^2 = 1, so the points must lie on the ellipse itself and
    // not on a chord.
    for (const AcGePoint3d &p : line.points)
      EXPECT_NEAR(p.x * p.x / 4 + p.y * p.y, 1.0, 1e-12);
  }
}

TEST(SelfDraw, PolylineDrawsItselfAsOnePline) {
  RecordingDraw rec;
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
  pline.addVertexAt(1, AcGePoint2d(3, 0));
  pline.worldDraw(rec.asWorldDraw());
  // The polyline goes out whole, with its bulges and widths, and is not broken into chords. The
  // second vertex was added without a bulge and reads 0.
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::Pline});
  const DrawEntry &e = rec.entries()[0];
  EXPECT_TRUE(samePoints(e.points, {{0, 0, 0}, {3, 0, 0}}));
  EXPECT_EQ(e.bulges, (std::vector<double>{0.5, 0.0}));
  EXPECT_EQ(e.startWidths[0], 0.1);
  EXPECT_EQ(e.endWidths[0], 0.2);
}

TEST(SelfDraw, OtherCurvesDrawPolylines) {
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(0, 0, 0));
  corners.append(AcGePoint3d(1, 0, 1));
  corners.append(AcGePoint3d(1, 1, 2));
  // Closed, so the drawn polyline repeats the first corner at its end: three corners give four
  // points.
  AcDb3dPolyline poly(AcDb::k3dSimplePoly, corners, Adesk::kTrue);
  RecordingDraw rec;
  poly.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::Polyline});
  EXPECT_TRUE(samePoints(rec.entries()[0].points, {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {0, 0, 0}}));

  AcDbSpline spline(corners);
  rec.clearEntries();
  spline.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::Polyline});
  EXPECT_TRUE(samePoint(rec.entries()[0].points.front(), {0, 0, 0}));
  EXPECT_TRUE(samePoint(rec.entries()[0].points.back(), {1, 1, 2}));

  // The corners have z of 0, 1 and 2, but this polyline is flat at elevation 0, so all three are
  // drawn at z = 0.
  AcDb2dPolyline old(AcDb::k2dSimplePoly, corners, 0.0, Adesk::kFalse);
  rec.clearEntries();
  old.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::Polyline});
  // The ECS positions sit at the polyline's elevation.
  EXPECT_TRUE(samePoints(rec.entries()[0].points, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));

  AcDbPoint point(AcGePoint3d(1, 2, 3));
  rec.clearEntries();
  point.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), std::vector<DrawEntryKind>{DrawEntryKind::Polyline});
}

TEST(SelfDraw, TextsDrawOneTextPrimitive) {
  RecordingDraw rec;
  AcDbText text(AcGePoint3d(1, 1, 0), L"PIPE", AcDbObjectId::kNull, 2.5, kPi / 2);
  text.worldDraw(rec.asWorldDraw());
  // As with the ellipse, an entry for the entity comes before the primitive. The rotation of 90
  // degrees shows up as direction (0, 1, 0).
  ASSERT_EQ(kindsOf(rec), (std::vector<DrawEntryKind>{DrawEntryKind::EntityText, DrawEntryKind::Text}));
  const DrawEntry &t = rec.entries()[1];
  EXPECT_EQ(t.text, L"PIPE");
  EXPECT_EQ(t.height, 2.5);
  EXPECT_TRUE(t.direction.isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol()));

  AcDbMText mtext;
  mtext.setLocation(AcGePoint3d(0, 0, 0));
  mtext.setContents(L"A\\PB");
  mtext.setTextHeight(1.0);
  mtext.setAttachment(AcDbMText::kMiddleCenter);
  mtext.setBackgroundFill(true);
  rec.clearEntries();
  mtext.worldDraw(rec.asWorldDraw());
  // The background is a filled polygon drawn first, so that the text lies over it. The fill type
  // is set before the polygon and again after it, and the text must record kAcGiFillNever.
  ASSERT_EQ(kindsOf(rec), (std::vector<DrawEntryKind>{DrawEntryKind::SetFillType, DrawEntryKind::Polygon,
                                                      DrawEntryKind::SetFillType, DrawEntryKind::MText,
                                                      DrawEntryKind::Text}));
  EXPECT_EQ(rec.entries()[1].traits.fill, kAcGiFillAlways);
  EXPECT_EQ(rec.entries()[4].traits.fill, kAcGiFillNever);
  // The paragraph code is recorded as written; the contents are not split into lines here.
  EXPECT_EQ(rec.entries()[4].text, L"A\\PB");

  // A background colour of its own is drawn in it, the text in the caller's.
  AcCmColor yellow;
  yellow.setColorIndex(2);
  mtext.setBackgroundFillColor(yellow);
  // Set before the clear, so nothing the setter may record stays in the list. The colour itself
  // outlasts clearEntries, as the check on the text shows.
  rec.subEntityTraits().setColor(5);
  rec.clearEntries();
  mtext.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(rec.entriesOfKind(DrawEntryKind::Polygon).size(), 1u);
  EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::Polygon)[0]->traits.color, 2);
  EXPECT_EQ(rec.entriesOfKind(DrawEntryKind::Text)[0]->traits.color, 5);
}

TEST(SelfDraw, HatchDrawsItsLoopsFilledWhenSolid) {
  AcDbHatch hatch;
  hatch.setPattern(AcDbHatch::kPreDefined, L"SOLID");
  // The edge array holds bare pointers, so the ring must stay alive while they are used. The type
  // array tells, at the same index, what a pointer leads to.
  AcGeCircArc2d ring(AcGePoint2d(0, 0), 1.0);
  AcGeVoidPointerArray edges;
  edges.append(&ring);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, edges, types), Acad::eOk);
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
  RecordingDraw rec;
  hatch.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), (std::vector<DrawEntryKind>{DrawEntryKind::Hatch, DrawEntryKind::SetFillType,
                                                      DrawEntryKind::Polygon}));
  const DrawEntry &loop = rec.entries()[2];
  EXPECT_EQ(loop.traits.fill, kAcGiFillAlways);
  // A polygon closes itself, so 64 samples are enough; the polyline of the patterned hatch below
  // needs the first point again and has 65.
  EXPECT_EQ(loop.points.size(), 64u);
  for (const AcGePoint3d &p : loop.points)
    EXPECT_NEAR(p.asVector().length(), 1.0, 1e-12);

  // A patterned hatch draws outlines and leaves the fill alone.
  hatch.setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  rec.clearEntries();
  hatch.worldDraw(rec.asWorldDraw());
  ASSERT_EQ(kindsOf(rec), (std::vector<DrawEntryKind>{DrawEntryKind::Hatch, DrawEntryKind::Polyline}));
  EXPECT_EQ(rec.entries()[1].points.size(), 65u);
}

TEST(SelfDraw, DrawingLeavesTheCallersTraitsInForce) {
  RecordingDraw rec;
  rec.subEntityTraits().setColor(3);
  rec.subEntityTraits().setSelectionMarker(7);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  // The line's own colour is 1, but worldDraw does not apply it: the entry must carry the colour 3
  // and marker 7 that the caller set.
  line.setColorIndex(1);
  line.worldDraw(rec.asWorldDraw());
  const std::vector<const DrawEntry *> lines = rec.entriesOfKind(DrawEntryKind::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->traits.color, 3);
  EXPECT_EQ(lines[0]->traits.marker, 7);
}

} // namespace
