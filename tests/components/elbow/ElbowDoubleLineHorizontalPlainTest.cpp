// The double-line horizontal view of plain elbows: a band along the
// incoming axis closed by the outgoing leg end-on, foreshortened or, past a
// right angle, by the far side of the bend.
#include "ElbowDoubleLineTestSupport.h"

#include "platform/db/entities/AcDbEllipse.h"

#include <functional>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

// Drives the horizontal view routine for elbows without end types through a table of angles. Up to
// a right angle the piece that closes the band is drawn first, under marker 1; past it the band
// comes first, and one expectation builder covers each order. Every case also states the x where
// the band ends, which is R * sin(angle) for an acute bend without tangents and R from a right
// angle on, plus the start tangent. A case's own check may be null.
struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  // Where the band ends on the incoming axis, and what else to check.
  double farPoint;
  std::function<void(const RecordingDraw &)> check;
};

const char *kPolyline = "AcDb3dPolyline";

// The end piece is drawn first but exploded last, after the band's three lines.
OutputExpectation endPieceFirst(const char *endClass, bool centreLine = false) {
  OutputExpectation e;
  e.drawnMarkers = {1, 2};
  e.collected = lines(3) + std::vector<std::string>{endClass};
  e.picks = {{1, endClass}, {2, kPolyline}, {50, nullptr}, {3, nullptr}};
  e.listed = {1, 2};
  if (centreLine) {
    e.drawnMarkers.push_back(50);
    e.collected.push_back("AcDbLine");
    // Index 2 is the {50, nullptr} pick set above, so that list must keep its order; with a centre
    // line the same marker yields a line.
    e.picks[2] = {50, "AcDbLine"};
    e.listed.push_back(50);
  }
  return e;
}

// Markers 1 and 2 change places against endPieceFirst, while the exploded list keeps the band's
// lines ahead of the arc.
OutputExpectation bandFirst() {
  OutputExpectation e;
  e.drawnMarkers = {1, 2};
  e.collected = lines(3) + std::vector<std::string>{"AcDbArc"};
  e.picks = {{1, kPolyline}, {2, "AcDbArc"}};
  e.listed = {1, 2};
  return e;
}

// Leaves radius and diameter at ElbowSpec's defaults, which the checks below count on as 6 and 4.
ElbowSpec spec(double angle, bool viewSide, int code = 3) {
  ElbowSpec s;
  s.code = code;
  s.angle = angle;
  s.viewSide = viewSide;
  return s;
}

void expectEllipse(const RecordingDraw &draw, double ratio, double endAngle) {
  const std::vector<const DrawEntry *> found = ellipsesOf(draw);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0]->radiusRatio, ratio, kTol);
  // Compares the sweep, so a half ellipse passes with pi wherever it starts.
  EXPECT_NEAR(found[0]->endAngle - found[0]->startAngle, endAngle, kTol);
}

TEST(ElbowDoubleLineHorizontalPlain, DrawsEachCaseOfTheAngle) {
  const double R = 6.0;
  ElbowSpec withTangent = spec(degrees(22.5), false, 108);
  withTangent.startStraight = 1.0;
  withTangent.endStraight = 2.0;
  ElbowSpec reducing = spec(kPi / 2, false, 4);
  // Type 7 with a reduced diameter of 3 ends the band at a half height of 1.5 instead of 2.
  reducing.type = 7;
  reducing.reduced = 3.0;
  ElbowSpec withCentre = spec(kPi / 2, false);
  withCentre.centreLine = true;
  withCentre.startStraight = 1.5;

  // The angles bracket the switch between cases: 0.00009 past pi / 2 still counts as a right
  // angle, 0.0002 short of it gives an ellipse and 0.0002 past it draws the band first.
  const Case cases[] = {
      {"right angle, circle",
       spec(kPi / 2, false),
       {"circle", "chain4"},
       endPieceFirst("AcDbCircle"),
       R,
       [](const RecordingDraw &d) {
         const DrawEntry &c = drawnUnder(d, 1);
         expectPoint(c.center, AcGePoint3d(6, 0, 0));
         EXPECT_NEAR(c.radius, 2.0, kTol);
         expectPoint(AcGePoint3d::kOrigin + c.normal, AcGePoint3d(0, 1, 0));
       }},
      {"just within a right angle",
       spec(kPi / 2 + 0.00009, false),
       {"circle", "chain4"},
       endPieceFirst("AcDbCircle"),
       R,
       nullptr},
      {"right angle, half circle",
       spec(kPi / 2, true),
       {"arc", "chain4"},
       endPieceFirst("AcDbArc"),
       R,
       [](const RecordingDraw &d) {
         const DrawEntry &a = drawnUnder(d, 1);
         expectPoint(a.points[0], AcGePoint3d(6, 0, 2));
         // The arc bulges away from the band, to 6 + 2 = 8, and has no line across its straight
         // side.
         expectPoint(a.points[1], AcGePoint3d(8, 0, 0));
         expectPoint(a.points[2], AcGePoint3d(6, 0, -2));
       }},
      {"45 degrees, full ellipse",
       spec(kPi / 4, false, 5),
       {"ellipse", "chain4"},
       endPieceFirst("AcDbEllipse"),
       R * std::sin(kPi / 4),
       [](const RecordingDraw &d) { expectEllipse(d, std::sin(kPi / 4), 2 * kPi); }},
      {"45 degrees, half ellipse",
       spec(kPi / 4, true, 5),
       {"ellipse", "chain4"},
       endPieceFirst("AcDbEllipse"),
       R * std::sin(kPi / 4),
       [](const RecordingDraw &d) { expectEllipse(d, std::sin(kPi / 4), kPi); }},
      {"22.5 degrees with tangents",
       withTangent,
       {"ellipse", "chain4"},
       endPieceFirst("AcDbEllipse"),
       1.0 + (R + 2.0) * std::sin(degrees(22.5)),
       [](const RecordingDraw &d) { expectEllipse(d, std::sin(degrees(22.5)), 2 * kPi); }},
      {"just short of a right angle",
       spec(kPi / 2 - 0.0002, false),
       {"ellipse", "chain4"},
       endPieceFirst("AcDbEllipse"),
       R * std::sin(kPi / 2 - 0.0002),
       nullptr},
      {"just past a right angle",
       spec(kPi / 2 + 0.0002, false),
       {"chain4", "arc"},
       bandFirst(),
       R,
       nullptr},
      {"return bend",
       spec(kPi, false, 7),
       {"chain4", "arc"},
       bandFirst(),
       R,
       [](const RecordingDraw &d) {
         const DrawEntry &a = drawnUnder(d, 2);
         // The arc starts at the band's upper far corner; although the bend turns back, its
         // outermost x stays 6 + 2 = 8.
         expectPoint(a.points[0], AcGePoint3d(6, 0, 2));
         expectPoint(a.points[1], AcGePoint3d(8, 0, 0));
       }},
      {"reducing, narrowing band",
       reducing,
       {"circle", "chain4"},
       endPieceFirst("AcDbCircle"),
       R,
       [](const RecordingDraw &d) {
         EXPECT_NEAR(drawnUnder(d, 1).radius, 1.5, kTol);
         const DrawEntry &band = drawnUnder(d, 2);
         // Points run from the far end back to the start and out again, so 0 and 3 have the
         // reduced half height.
         expectPoint(band.points[0], AcGePoint3d(6, 0, 1.5));
         expectPoint(band.points[1], AcGePoint3d(0, 0, 2));
         expectPoint(band.points[2], AcGePoint3d(0, 0, -2));
         expectPoint(band.points[3], AcGePoint3d(6, 0, -1.5));
       }},
      {"centre line to the far point",
       withCentre,
       {"circle", "chain4", "chain2"},
       endPieceFirst("AcDbCircle", true),
       1.5 + R,
       [](const RecordingDraw &d) {
         const DrawEntry &c = drawnUnder(d, 50);
         expectPoint(c.points[0], AcGePoint3d::kOrigin);
         // 1.5 of start tangent and 6 of radius.
         expectPoint(c.points[1], AcGePoint3d(7.5, 0, 0));
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawNonEndytpeElbowsInHorViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    // The band is open at the far point, where the end piece closes it.
    const std::vector<const DrawEntry *> chains =
        run.draw->primitivesWithMarker(c.shapes[0] == "chain4" ? 1 : 2);
    // The band's marker depends on which piece was drawn first; this check keeps chains[0] below
    // from reading an empty vector.
    ASSERT_FALSE(chains.empty());
    EXPECT_NEAR(chains[0]->points[0].x, c.farPoint, kTol);
    EXPECT_NEAR(chains[0]->points[3].x, c.farPoint, kTol);
    if (c.check)
      c.check(*run.draw);
  }
}

} // namespace
