/*
 * Checks the attachment data object by itself, without an entity around it: its geometry, its
 * solid, the six exchange points, its symbols, its snaps and its unit conversion. The program code
 * decides nearly everything, so most tests run a table of codes against hand values. The exchange
 * tests write the points from one object and read them into the same or a differently placed one.
 * The symbol tests compare three uses of the drawing code: drawing with markers, collecting pieces
 * for explode, and picking a piece by its marker.
 */
#include "supports/AttachmentComponent.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"
#include "support/OutputContract.h"
#include "support/PointChecks.h"
#include "supports/SymbolTestKit.h"

#include "platform/rx/AcutStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

class Attachment : public ModuleFixture {};

constexpr double kPi = 3.14159265358979323846;

// The values are read by position: the first is the main diameter and, except for code 204, the
// third is the length. Data and system get the same measure, so the numbers already stand in the
// unit in use and a test sees them unscaled.
AttachmentComponent attachment(int code, std::vector<double> values, int measure = 1) {
  AttachmentComponent a;
  AcArray<double> geo;
  for (double v : values)
    geo.append(v);
  a.setGeoData(geo, measure);
  a.setSystemMeasure(measure);
  a.setProgramCode(code);
  a.setDirection(AcGeVector3d(1, 0, 0));
  a.setNormal(AcGeVector3d(0, 0, 1));
  a.setStartPointToDraw(AcGePoint3d::kOrigin);
  return a;
}

// A saddle uses a longer list than the other codes: its diameter is the fourth value, its offset
// the fifth and its angle, in radians, the seventh. The sixth stays 3.0 for every saddle made
// here.
AttachmentComponent saddle(double od, double offset, double angle) {
  AttachmentComponent a = attachment(204, {2.0, 1.0, 0.25, od, offset, 3.0, angle});
  a.setSubProgramCode(2);
  return a;
}

TEST_F(Attachment, EndPointAndLengthByProgramCode) {
  struct Case {
    int code;
    AcGePoint3d end;
    double length;
  };
  // Codes 209, 210 and 207 report their end at their start although their length is still 10, so
  // the distance between the two points is not a substitute for getMainLen. Code 204 takes neither
  // from the third value: it gives 2 and 3 here, not 10.
  for (const Case &c :
       {Case{204, {2, 0, 0}, 3.0}, Case{205, {10, 0, 0}, 10.0}, Case{211, {10, 0, 0}, 10.0},
        Case{209, {0, 0, 0}, 10.0}, Case{210, {0, 0, 0}, 10.0}, Case{207, {0, 0, 0}, 10.0}}) {
    AttachmentComponent a = attachment(c.code, {2.0, 1.0, 10.0, 3.0, 2.0, 1.0, 0.0});
    EXPECT_TRUE(nearPoint(a.getEndPoint(), c.end, 1e-12)) << c.code;
    EXPECT_DOUBLE_EQ(a.getMainLen(), c.length) << c.code;
    EXPECT_EQ(a.getWeightIndex(), c.code == 204 ? 5 : 3);
    EXPECT_EQ(a.getEndTypeAt(0), 55);
    EXPECT_EQ(a.getActualEndTypeAt(1), 55);
  }
}

TEST_F(Attachment, BodyIsACylinderAndAZeroLengthOneIsShort) {
  for (double length : {10.0, 0.0}) {
    AttachmentComponent a = attachment(205, {2.0, 1.0, length, 1.0});
    AcDb3dSolid solid;
    bool flag = false;
    ASSERT_TRUE(a.create3DSolid(&solid, flag));
    EXPECT_TRUE(flag);
    // A length of zero would give no solid at all, so the body is built 0.05 long instead.
    const double expected = length > 0.0 ? length : 0.05;
    EXPECT_NEAR(volumeOf(solid), cylinderVolume(2.0, expected),
                1e-6 * cylinderVolume(2.0, expected));
  }
}

TEST_F(Attachment, SaddleExchangePointsReadBackAsAQuarterTurn) {
  AttachmentComponent a = saddle(3.0, 2.0, 0.0);
  AcGePoint3d p1, p2, p3, p4, p5, p6;
  a.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  EXPECT_TRUE(nearPoint(p1, AcGePoint3d(0, 0, 0), 0.0));
  EXPECT_TRUE(nearPoint(p5, AcGePoint3d(0, 0, 0), 0.0));
  EXPECT_TRUE(nearPoint(p2, AcGePoint3d(5, 0, 0), 1e-12));
  // An angle of 0 goes out as a point straight along the side vector, which reads back as a
  // quarter turn. Zero therefore does not survive the exchange, while the 45 degrees of the next
  // test does.
  EXPECT_TRUE(nearPoint(p3, AcGePoint3d::kOrigin + a.getVside() * 3.0, 1e-12));
  a.setLocationFromXdataPoints(p1, p2, p3, p4, p5, p6);
  EXPECT_NEAR(a.getAngleToMainPipe(), kPi / 2.0, 1e-12);
  EXPECT_TRUE(a.getNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
}

TEST_F(Attachment, SaddleRoundTripRestoresItsPlace) {
  AttachmentComponent a = saddle(3.0, 2.0, kPi / 4.0);
  a.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  AcGePoint3d p1, p2, p3, p4, p5, p6;
  a.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  // The receiver starts with zero diameter, offset and angle, so the values checked below can only
  // have come from the points.
  AttachmentComponent b = saddle(0.0, 0.0, 0.0);
  b.setLocationFromXdataPoints(p1, p2, p3, p4, p5, p6);
  EXPECT_TRUE(nearPoint(b.getStartPointToDraw(), AcGePoint3d(1, 2, 3), 1e-12));
  EXPECT_TRUE(b.getDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(b.getNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_NEAR(b.getAngleToMainPipe(), kPi / 4.0, 1e-12);
  EXPECT_NEAR(b.getSaddleOD(), 3.0, 1e-12);
  EXPECT_NEAR(b.getSaddleOffset(), 2.0, 1e-12);
}

TEST_F(Attachment, CoincidentSaddlePointsKeepTheNormal) {
  AttachmentComponent a = saddle(3.0, 2.0, 0.0);
  const AcGePoint3d p(4, 4, 4);
  // Six equal points span no vector, so anything normalised or divided by a length could turn into
  // a zero normal or a NaN angle. Only usable results are asked for, not particular ones.
  a.setLocationFromXdataPoints(p, p, p, p, p, p);
  EXPECT_FALSE(a.getNormal().isZeroLength());
  EXPECT_TRUE(std::isfinite(a.getAngleToMainPipe()));
}

TEST_F(Attachment, LineExchangesItsEndFirst) {
  AttachmentComponent a = attachment(211, {2.0, 1.0, 10.0, 1.0});
  a.setStartPointToDraw(AcGePoint3d(1, 1, 0));
  AcGePoint3d p1, p2, p3, p4, p5, p6;
  a.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  // The start is (1, 1, 0) and the length 10, so p1 is the end at x = 11, p2 the start and p5 the
  // middle, (1 + 11) / 2 = 6. A reader that took p1 for the start would turn the line round. The
  // receiver below has length 0 and must find 10 as the distance between p1 and p2.
  EXPECT_TRUE(nearPoint(p1, AcGePoint3d(11, 1, 0), 1e-12));
  EXPECT_TRUE(nearPoint(p2, AcGePoint3d(1, 1, 0), 1e-12));
  EXPECT_TRUE(nearPoint(p5, AcGePoint3d(6, 1, 0), 1e-12));
  AttachmentComponent b = attachment(211, {2.0, 1.0, 0.0, 1.0});
  b.setLocationFromXdataPoints(p1, p2, p3, p4, p5, p6);
  EXPECT_TRUE(nearPoint(b.getStartPointToDraw(), AcGePoint3d(1, 1, 0), 1e-12));
  EXPECT_TRUE(b.getDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_DOUBLE_EQ(b.getMainLen(), 10.0);
}

TEST_F(Attachment, MarksExchangeTheirPlaceWithTheirBodyAndOthersLeaveThePoints) {
  for (int code : {209, 210, 212}) {
    AttachmentComponent a = attachment(code, {2.0, 1.0, 0.0, 1.0});
    a.setStartPointToDraw(AcGePoint3d(3, 4, 0));
    // Away from the origin, p2 shows that it is really overwritten; the others start at the
    // origin, which is also what p5 must hold afterwards.
    AcGePoint3d p1, p2(9, 9, 9), p3, p4, p5, p6;
    a.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
    EXPECT_TRUE(nearPoint(p1, AcGePoint3d(3, 4, 0), 0.0));
    // The far end of the body, 0.05 long without a length; a step along
    // the normal and one along the side.
    EXPECT_TRUE(nearPoint(p2, AcGePoint3d(3.05, 4, 0), 1e-12));
    EXPECT_TRUE(nearPoint(p3, AcGePoint3d(3, 4, 1), 1e-12));
    EXPECT_TRUE(nearPoint(p4, AcGePoint3d(3, 5, 0), 1e-12));
    EXPECT_TRUE(nearPoint(p5, AcGePoint3d::kOrigin, 0.0));
    a.setLocationFromXdataPoints(p1, p2, p3, p4, p5, p6);
    // The points are 0.05 apart only because the body needs some thickness; reading them back must
    // give the stored length of 0, not 0.05.
    EXPECT_DOUBLE_EQ(a.getMainLen(), 0.0);
    EXPECT_TRUE(a.getDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
  }
  AttachmentComponent other = attachment(207, {2.0, 1.0, 0.0, 1.0});
  // Six different points, none at the origin, so that a write to the first or last one would show.
  AcGePoint3d p1(1, 1, 1), p2(2, 2, 2), p3(3, 3, 3), p4(4, 4, 4), p5(5, 5, 5), p6(6, 6, 6);
  other.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  EXPECT_TRUE(nearPoint(p1, AcGePoint3d(1, 1, 1), 0.0));
  EXPECT_TRUE(nearPoint(p6, AcGePoint3d(6, 6, 6), 0.0));
}

// The octagon, tap connection and ring marks: a frame that is not the
// default one, turned to the other side, with and without a length.
TEST_F(Attachment, MarksReadBackTheirOwnExchangePointsWhereTheyWere) {
  struct Case {
    int code;
    double length;
  };
  for (const Case &c : {Case{209, 0.0}, Case{210, 0.0}, Case{212, 0.0}, Case{209, 2.5},
                        Case{212, 2.5}}) {
    SCOPED_TRACE(testing::Message() << c.code << " length " << c.length);
    AttachmentComponent a = attachment(c.code, {2.0, 1.0, c.length, 1.0});
    a.setStartPointToDraw(AcGePoint3d(3, 4, 5));
    a.setDirection(AcGeVector3d(0, 0, 1));
    a.setNormal(AcGeVector3d(0, 1, 0));
    a.setTurnLeft(1);
    AcGePoint3d p1, p2, p3, p4, p5, p6;
    a.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
    EXPECT_TRUE(nearPoint(p1, AcGePoint3d(3, 4, 5), 0.0));

    // The receiver differs from the sender in place, direction, normal and turn, and in length for
    // the 2.5 cases, so whatever agrees afterwards was carried by the points.
    AttachmentComponent b = attachment(c.code, {2.0, 1.0, 0.0, 1.0});
    b.setStartPointToDraw(AcGePoint3d(-7, 0, 0));
    b.setLocationFromXdataPoints(p1, p2, p3, p4, p5, p6);
    EXPECT_TRUE(nearPoint(b.getStartPointToDraw(), AcGePoint3d(3, 4, 5), 1e-12));
    EXPECT_TRUE(b.getDirection().isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(b.getNormal().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_EQ(b.getTurnLeft(), 1);
    EXPECT_DOUBLE_EQ(b.getMainLen(), c.length);
    EXPECT_TRUE(b.getTransMatrix(0, b.getStartPointToDraw())
                    .isEqualTo(a.getTransMatrix(0, a.getStartPointToDraw())));
    AcDb3dSolid before, after;
    bool flag = false;
    ASSERT_TRUE(a.create3DSolid(&before, flag));
    ASSERT_TRUE(b.create3DSolid(&after, flag));
    // Equal volumes only prove equal size, since a body moved or turned keeps its volume; the
    // extents checked next fix where it stands.
    EXPECT_NEAR(volumeOf(after), volumeOf(before), 1e-9 * volumeOf(before));
    EXPECT_TRUE(nearPoint(extentsOf(after).minPoint(), extentsOf(before).minPoint(), 1e-9));
    EXPECT_TRUE(nearPoint(extentsOf(after).maxPoint(), extentsOf(before).maxPoint(), 1e-9));
  }
}

TEST_F(Attachment, PointsThatCarryNoDirectionMoveItAndKeepItsFrame) {
  struct Case {
    int code;
    double length;
  };
  // A mark keeps its body's length; a bar, a line or a location takes the
  // points' distance, none.
  for (const Case &c : {Case{212, 4.0}, Case{209, 4.0}, Case{205, 0.0}, Case{211, 0.0},
                        Case{2, 0.0}}) {
    AttachmentComponent a = attachment(c.code, {2.0, 1.0, 4.0, 1.0});
    // The direction is turned away from the X axis the helper sets, so a frame reset to X would
    // not pass for one that was kept.
    a.setDirection(AcGeVector3d(0, 1, 0));
    const AcGePoint3d p(6, 6, 6);
    a.setLocationFromXdataPoints(p, p, p, p, p, p);
    EXPECT_TRUE(nearPoint(a.getStartPointToDraw(), p, 0.0)) << c.code;
    EXPECT_TRUE(a.getDirection().isEqualTo(AcGeVector3d(0, 1, 0))) << c.code;
    EXPECT_TRUE(a.getNormal().isEqualTo(AcGeVector3d(0, 0, 1))) << c.code;
    EXPECT_DOUBLE_EQ(a.getMainLen(), c.length) << c.code;
  }
}

TEST_F(Attachment, MarksReadFromTheirPlaceAloneKeepTheirDirectionAndLength) {
  // What drawings written before the marks sent their frame carry: p1, and
  // every other point at the origin.
  for (int code : {209, 210, 212}) {
    SCOPED_TRACE(code);
    AttachmentComponent a = attachment(code, {2.0, 1.0, 10.0, 1.0});
    a.setNormal(AcGeVector3d(0, 1, 0));
    a.setTurnLeft(1);
    const AcGePoint3d o = AcGePoint3d::kOrigin;
    // Taken as a frame, these points would give a direction from (30, 40, 0) back to the origin
    // and a length of 50. The mark has to see that they carry none and take only its place from
    // p1.
    a.setLocationFromXdataPoints(AcGePoint3d(30, 40, 0), o, o, o, o, o);
    EXPECT_TRUE(nearPoint(a.getStartPointToDraw(), AcGePoint3d(30, 40, 0), 0.0));
    EXPECT_TRUE(a.getDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(a.getNormal().isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_EQ(a.getTurnLeft(), 1);
    EXPECT_DOUBLE_EQ(a.getMainLen(), 10.0);
  }
}

TEST_F(Attachment, ExplodesEverySymbolInItsOrder) {
  struct Case {
    int code;
    std::vector<std::string> classes;
  };
  const std::vector<Case> cases = {
      {204, {"AcDbText"}},
      {205, {"AcDbPolyline"}},
      {209, {"AcDbLine", "AcDbLine", "AcDb3dPolyline", "AcDbCircle", "AcDbHatch"}},
      {212, {"AcDbLine", "AcDbLine", "AcDbCircle", "AcDbCircle", "AcDbHatch"}},
      {211, {"AcDbLine"}},
      {210, {}},
      {206, {}},
  };
  // The tap connection, code 210, gives nothing through the ordinary explode; its pieces come from
  // drawExplodeTapConnection, which has its own test below.
  for (const Case &c : cases) {
    AttachmentComponent a = attachment(c.code, {2.0, 1.0, 10.0, 1.0, 0.0, 0.0, 0.0}, 2);
    a.setSubProgramCode(2);
    EXPECT_EQ(classesOf(exploded(a)), c.classes) << c.code;
  }
}

TEST_F(Attachment, MarkersDrawnAndPickedPerSymbol) {
  struct Case {
    int code;
    std::vector<Adesk::LongPtr> drawn;
    std::vector<std::pair<int, std::string>> picks;
  };
  // Picking does not simply mirror the other two uses. The fifth piece of code 209 is picked as a
  // circle but explodes as a hatch, and the line of code 211 is drawn under marker 50 but picked
  // under marker 1.
  const std::vector<Case> cases = {
      {205, {2}, {{2, "AcDbPolyline"}, {1, ""}}},
      {209,
       {1, 2, 3, 4, 5},
       {{1, "AcDbLine"},
        {2, "AcDbLine"},
        {3, "AcDb3dPolyline"},
        {4, "AcDbCircle"},
        {5, "AcDbCircle"},
        {6, ""}}},
      {212, {1, 2, 3, 4, 5, 6}, {{3, "AcDbCircle"}, {6, "AcDbCircle"}, {7, ""}}},
      {211, {50}, {{1, "AcDbLine"}, {50, ""}}},
      {204, {}, {{0, ""}, {1, ""}}},
  };
  for (const Case &c : cases) {
    AttachmentComponent a = attachment(c.code, {2.0, 1.0, 10.0, 1.0, 0.0, 0.0, 0.0});
    a.setSubProgramCode(1);
    auto rec = drawn(a);
    std::vector<Adesk::LongPtr> markers = markersDrawn(*rec);
    // What the saddle draws is left out of the comparison; for code 204 only the picks count.
    if (c.code == 204)
      markers.clear();
    EXPECT_EQ(markers, c.drawn) << c.code;
    for (const auto &[marker, name] : c.picks)
      EXPECT_EQ(classOf(picked(a, marker).get()), name) << c.code << " marker " << marker;
  }
}

TEST_F(Attachment, OctagonFlatsLieAtTheSymbolUnitAndItIsRed) {
  AttachmentComponent a = attachment(209, {2.0, 1.0, 0.0, 1.0}, 2);
  auto rec = drawn(a);
  const auto polygons = rec->entriesOfKind(velmora::DrawEntryKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0]->points.size(), 8u);
  const AcGePoint3d &p = polygons[0]->points[0], &q = polygons[0]->points[1];
  const AcGePoint3d mid((p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2);
  // In measure 2 the symbol unit is 25, and it is the distance to the middle of a side, not to a
  // corner. The corners of a regular octagon of that size lie further out, at 25 / cos(22.5
  // degrees), about 27.06.
  EXPECT_NEAR(mid.distanceTo(AcGePoint3d::kOrigin), 25.0, 1e-9);
  EXPECT_EQ(polygons[0]->traits.color, 1);
}

TEST_F(Attachment, ShortBarExplodesWithoutFoldingBack) {
  AttachmentComponent a = attachment(205, {2.0, 1.0, 1.5, 1.0});
  Owned parts = exploded(a);
  const AcDbPolyline *bar = AcDbPolyline::cast(parts.at(0).get());
  ASSERT_NE(bar, nullptr);
  std::vector<double> along;
  for (unsigned i = 0; i < 4; ++i) {
    AcGePoint3d p;
    bar->getPointAt(i, p);
    along.push_back(p.x);
  }
  EXPECT_NEAR(along[0], 0.0, 1e-12);
  // The inner vertices lie a fifth of the length in from each end: 1.5 / 5 = 0.3 and 1.5 - 0.3 =
  // 1.2. This keeps x rising from one vertex to the next, where inset ends longer than half the
  // bar would cross.
  EXPECT_NEAR(along[1], 0.3, 1e-12);
  EXPECT_NEAR(along[2], 1.2, 1e-12);
  EXPECT_NEAR(along[3], 1.5, 1e-12);
  auto rec = drawn(a);
  const auto polygons = rec->entriesOfKind(velmora::DrawEntryKind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0]->points.size(), 6u);
  EXPECT_EQ(polygons[0]->traits.fill, kAcGiFillAlways);
}

TEST_F(Attachment, SaddleLetterHeightFromTheMainSize) {
  AttachmentComponent a = attachment(204, {2.0, 1.0, 0.25, 3.0, 2.0, 3.0, 0.0}, 2);
  a.setMainSize(2.0);
  a.setSubProgramCode(2);
  Owned parts = exploded(a);
  const AcDbText *text = AcDbText::cast(parts.at(0).get());
  ASSERT_NE(text, nullptr);
  // The height is 0.7 * 25.4 for a main size of 2 in measure 2.
  EXPECT_NEAR(text->height(), 17.78, 1e-9);
  a.setSubProgramCode(0);
  Owned none = exploded(a);
  // The text comes back as the caller's copy.
  ACHAR *letter = AcDbText::cast(none.at(0).get())->textString();
  EXPECT_EQ(std::wstring(letter), L"");
  acutDelString(letter);
}

TEST_F(Attachment, TapConnectionExplodesInItsOwnOrderAndDrawsOnlyInTheViewport) {
  AttachmentComponent a = attachment(210, {2.0, 1.0, 0.0, 1.0}, 2);
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *none = nullptr;
  a.drawExplodeTapConnection(nullptr, none, markers, &list, false, 0);
  Owned parts;
  // The list holds bare pointers to the new pieces, and the caller owns them; moving them into
  // parts is what frees them.
  for (int i = 0; i < list.length(); ++i)
    parts.emplace_back(static_cast<AcDbEntity *>(list[i]));
  EXPECT_EQ(classesOf(parts),
            (std::vector<std::string>{"AcDbText", "AcDbCircle", "AcDbLine", "AcDbLine"}));
  EXPECT_EQ(markers.length(), 0);
  for (const auto &e : parts)
    EXPECT_EQ(e->colorIndex(), 0);
  const AcDbCircle *circle = AcDbCircle::cast(parts[1].get());
  EXPECT_DOUBLE_EQ(circle->radius(), 25.0);
  EXPECT_DOUBLE_EQ(AcDbText::cast(parts[0].get())->height(), 6.25);
  // The Y line comes before the X line.
  const AcDbLine *y = AcDbLine::cast(parts[2].get());
  EXPECT_NEAR(std::abs(y->endPoint().x - y->startPoint().x), 0.0, 1e-12);

  // An ordinary world draw gets nothing from a tap connection. It appears only through a viewport
  // draw, and not there either while a plot is being generated.
  EXPECT_TRUE(drawn(a)->primitives().empty());
  RecordingDraw viewport;
  AcDbEntity *picked = nullptr;
  AcArray<Adesk::Int64> shown;
  a.drawDoubleMode(viewport.asViewportDraw(), picked, shown, nullptr, false, 0);
  EXPECT_EQ(viewport.entriesOfKind(velmora::DrawEntryKind::Circle).size(), 1u);
  EXPECT_EQ(shown.length(), 4);
  RecordingDraw plot;
  plot.setPlotGeneration(true);
  a.drawDoubleMode(plot.asViewportDraw(), picked, shown, nullptr, false, 0);
  EXPECT_TRUE(plot.primitives().empty());
}

// The viewport draw shows what explode gives, the label too, under the
// markers it lists.
TEST_F(Attachment, TapConnectionViewportDrawShowsItsLabelAndAgreesWithExplodeAndPick) {
  struct Case {
    int measure;
    double radius;
  };
  for (const Case &c : {Case{1, 1.0}, Case{2, 25.0}}) {
    SCOPED_TRACE(testing::Message() << "measure " << c.measure);
    AttachmentComponent a = attachment(210, {2.0, 1.0, 0.0, 1.0}, c.measure);
    a.setStartPointToDraw(AcGePoint3d(3, 4, 5));
    a.setDirection(AcGeVector3d(0, 1, 0));
    OutputExpectation expected;
    expected.drawnMarkers = {1, 2, 3, 4};
    expected.collected = {"AcDbText", "AcDbCircle", "AcDbLine", "AcDbLine"};
    expected.picks = {
        {1, "AcDbText"}, {2, "AcDbCircle"}, {3, "AcDbLine"}, {4, "AcDbLine"}, {5, nullptr}};
    expected.listed = {1, 2, 3, 4};
    OutputRun run = expectOutputContract(
        [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
            Adesk::Int64 id) -> AcDbEntity * {
          // The symbol needs a viewport draw, so the recorder is handed over in that form. Without
          // a recorder the null draw is passed on, as when pieces are only collected or picked.
          auto *rec = dynamic_cast<RecordingDraw *>(wd);
          AcDbEntity *entity = nullptr;
          a.drawDoubleMode(rec ? rec->asViewportDraw() : nullptr, entity, markers, list, pick,
                           static_cast<int>(id));
          return entity;
        },
        expected);
    const std::vector<const velmora::DrawEntry *> texts =
        run.draw->entriesOfKind(velmora::DrawEntryKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const velmora::DrawEntry &label = *texts[0];
    const AcDbText *text = AcDbText::cast(run.collected.at(0).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(label.traits.marker, 1);
    EXPECT_EQ(label.text, L"TAP CONNECTION");
    // The label is a quarter of the circle's radius high: 0.25 in measure 1 and 6.25 in measure 2.
    EXPECT_DOUBLE_EQ(label.height, 0.25 * c.radius);
    EXPECT_DOUBLE_EQ(text->height(), 0.25 * c.radius);
    EXPECT_TRUE(nearPoint(label.points.at(0), text->position(), 1e-12));
    EXPECT_TRUE(nearPoint(label.points.at(0), AcGePoint3d(3, 4, 5), 1e-12));
    // It reads along the direction, in the plane of the normal.
    EXPECT_TRUE(label.direction.isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(label.normal.isEqualTo(AcGeVector3d(0, 0, 1)));
    const std::vector<const velmora::DrawEntry *> circles =
        run.draw->entriesOfKind(velmora::DrawEntryKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0]->radius, c.radius);
  }
}

TEST_F(Attachment, SnapsToTheStartAndForLinesTheEnd) {
  for (int code : {204, 209, 210, 212, 205, 211}) {
    AttachmentComponent a = attachment(code, {2.0, 1.0, 10.0, 1.0, 0.0, 0.0, 0.0});
    AcArray<AcGePoint3d> points;
    AcArray<int> ids;
    a.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                     AcGeMatrix3d(), points, ids, AcGeMatrix3d());
    // Only the bar and the line offer their end; the other codes give one snap point even though
    // they are passed the same length of 10.
    const bool withEnd = code == 205 || code == 211;
    ASSERT_EQ(points.length(), withEnd ? 2 : 1) << code;
    if (withEnd) {
      EXPECT_TRUE(nearPoint(points[1], AcGePoint3d(10, 0, 0), 1e-12));
    }
  }
}

TEST_F(Attachment, SaddleAngleKeepsItsValueThroughUnits) {
  AttachmentComponent a = saddle(3.0, 2.0, 0.5);
  // The system is now in measure 2 while the stored numbers are declared to be in measure 1, and
  // this difference is what the conversion acts on. Lengths grow by 25.4, so 3 becomes 76.2 and 2
  // becomes 50.8. The angle sits in the same list but is no length; scaled along with the rest,
  // 0.5 would become 12.7.
  a.setSystemMeasure(2);
  a.setGeometryDataUnits(1);
  a.convertDataIfNeed();
  EXPECT_NEAR(a.getSaddleOD(), 76.2, 1e-9);
  EXPECT_NEAR(a.getMainSizeOD(), 50.8, 1e-9);
  EXPECT_DOUBLE_EQ(a.getAngleToMainPipe(), 0.5);
}

} // namespace
