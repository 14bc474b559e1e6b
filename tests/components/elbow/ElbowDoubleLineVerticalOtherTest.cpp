// The double-line vertical view of street elbows, of the 45-degree elbow
// flanged at both ends and of elbows whose end types take part of their
// length (the view's plane is that of the side vector +Y and the normal
// +Z).
#include "ElbowDoubleLineTestSupport.h"

#include "platform/db/entities/AcDbCircle.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::EntityOutput;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;
using velmora::test::PickExpectation;

// Used here for the end type under marker 100; the body's sides are two-point chains, which a pick
// returns as AcDbLine.
const char *kPolyline = "AcDb3dPolyline";
// Serves both as the factor that foreshortens lengths at 45 degrees and as the ratio of the
// ellipses. Sine and cosine are equal at this angle, so it also gives both components of the
// direction vectors below.
const double c45 = std::cos(kPi / 4);

// A street elbow: a socket-weld end of outer diameter `hub` at connection
// 0 and a socket engagement of length 1 at connection 1.
ElbowSpec streetElbow(bool viewSide, double hub = 6.0, int plant = 0) {
  ElbowSpec s;
  s.code = 30;
  // The street elbow is the one spec in this file that leaves the default component type of 4.
  s.type = 8;
  s.viewSide = viewSide;
  s.plant = plant;
  s.centreLine = true;
  s.start.code = kSocketWeld;
  // Just the start's hub varies. The end keeps the default of 6, which is where the circle of
  // radius 3 in the row with hub 4.0 comes from.
  s.start.hubDiameter = hub;
  s.end.code = kSocketEngagement;
  return s;
}

// Flanged at both ends (length 1, face diameter 6; the body starts at
// x = 1).
ElbowSpec flanged45(bool viewSide) {
  ElbowSpec s;
  s.code = 127;
  s.angle = kPi / 4;
  s.viewSide = viewSide;
  s.centreLine = true;
  // The straights stay at 0 in this spec, so the 1 in the corner's x coordinate further down is
  // the flange's length.
  s.start.code = s.end.code = kFlanged;
  s.start.faceDiameter = s.end.faceDiameter = 6.0;
  return s;
}

// A flange at connection 0 and a socket-weld end of length `socketLength`
// at connection 1.
ElbowSpec shortTangent(int code, double angle, bool viewSide, int plant = 0,
                       double socketLength = 1.0) {
  ElbowSpec s;
  s.code = code;
  s.angle = angle;
  s.viewSide = viewSide;
  s.plant = plant;
  s.centreLine = true;
  // The flange keeps the default face diameter of 7. Its radius of 3.5 is what the last test looks
  // for among the exploded circles.
  s.start.code = kFlanged;
  s.end.code = kSocketWeld;
  // At the default of 1 the sides run the full 6 of the leg; a length of 5 makes the routine
  // shorten them.
  s.end.length = socketLength;
  return s;
}

// Turns a braced list into a vector, so that it can be joined to lines() with operator+.
std::vector<std::string> names(std::initializer_list<const char *> list) {
  return std::vector<std::string>(list.begin(), list.end());
}

// The body's pieces, then (when drawn) the end type of connection 1 under
// 100, then the centre line.
OutputExpectation expectation(std::vector<Adesk::LongPtr> drawn, std::vector<std::string> collected,
                              std::vector<PickExpectation> picks, std::vector<Adesk::Int64> listed,
                              bool endType = false) {
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = collected;
  e.picks = picks;
  e.listed = listed;
  if (endType) {
    e.drawnMarkers.push_back(100);
    // A chain of 5 points is collected as 4 lines, though it is drawn, picked and listed under the
    // single marker 100.
    e.collected = e.collected + lines(4);
    e.picks.push_back({100, kPolyline});
    e.listed.push_back(100);
  }
  e.drawnMarkers.push_back(50);
  e.collected.push_back("AcDbLine");
  e.picks.push_back({50, "AcDbLine"});
  // Marker 8 is the free one to probe here, because the flanged elbow's rows use 6, 7 and 9.
  e.picks.push_back({8, nullptr});
  e.listed.push_back(50);
  return e;
}

// One row of a table, shared by the three table tests. The name goes into the failure trace, the
// shapes follow drawing order, and the check may be empty when the lists say enough.
struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  std::function<void(const RecordingDraw &)> check;
};

const std::vector<PickExpectation> kFourPieces = {
    {1, "AcDbLine"}, {2, "AcDbLine"}, {3, nullptr}, {4, nullptr}};

// Gives a braced list of picks its vector type; the lambda that returns such a list needs this to
// have a return type to deduce.
std::vector<PickExpectation> picksOf(std::initializer_list<PickExpectation> list) {
  return std::vector<PickExpectation>(list.begin(), list.end());
}

// Street elbows draw two sides, two round contours and a centre line. The start's hub diameter
// decides where the sides begin and which contours are circles or arcs.
TEST(ElbowDoubleLineVerticalOther, DrawsStreetElbowsByTheirStartEndType) {
  const double root5 = std::sqrt(5.0);
  const Case cases[] = {
      {"wide start end type, circles",
       streetElbow(true),
       {"chain2", "chain2", "circle", "circle", "chain2"},
       expectation(
           {1, 2, 3, 4}, lines(2) + names({"AcDbCircle", "AcDbCircle"}),
           picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbCircle"}, {4, "AcDbCircle"}}),
           {1, 2, 3, 4}),
       [root5](const RecordingDraw &d) {
         // The sides begin where z = 2 meets the start's circle of radius 3: sqrt(9 - 4) =
         // sqrt(5). They end at the bend radius of 6.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(0, root5, 2));
         expectPoint(drawnUnder(d, 1).points[1], AcGePoint3d(0, 6, 2));
         EXPECT_NEAR(drawnUnder(d, 4).radius, 3.0, kTol);
         // On past the outgoing leg by the engagement's length.
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(0, 7, 0));
       }},
      {"wide start end type, half circles",
       streetElbow(false),
       {"chain2", "chain2", "arc", "arc", "chain2"},
       expectation({1, 2, 3, 4}, lines(2) + names({"AcDbArc", "AcDbArc"}),
                   picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}, {4, "AcDbArc"}}),
                   {1, 2, 3, 4}),
       [](const RecordingDraw &d) {
         // points[1] is the middle of an arc, on the side away from the leg: 2 for the pipe's
         // radius, 3 for the socket's.
         expectPoint(drawnUnder(d, 3).points[1], AcGePoint3d(0, -2, 0));
         expectPoint(drawnUnder(d, 4).points[1], AcGePoint3d(0, -3, 0));
       }},
      {"start end type no wider than the pipe",
       streetElbow(false, 4.0),
       {"chain2", "chain2", "circle", "arc", "chain2"},
       expectation({1, 2, 3, 4}, lines(2) + names({"AcDbCircle", "AcDbArc"}),
                   picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbCircle"}, {4, "AcDbArc"}}),
                   {1, 2, 3, 4}),
       [](const RecordingDraw &d) {
         // The circle of the end type at connection 1.
         EXPECT_NEAR(drawnUnder(d, 3).radius, 3.0, kTol);
         // A hub of 4 has radius 2, the same as the pipe, so nothing covers the start of the sides
         // and they begin at y = 0 instead of sqrt(5).
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(0, 0, 2));
       }},
      {"placed at the foot of the start",
       streetElbow(false, 6.0, 1),
       {"chain2", "chain2", "arc", "arc", "chain2"},
       expectation({1, 2, 3, 4}, lines(2) + names({"AcDbArc", "AcDbArc"}),
                   picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}, {4, "AcDbArc"}}),
                   {1, 2, 3, 4}),
       [](const RecordingDraw &d) {
         // Plant 1 moves the view from x = 0 to 6 * tan(45 degrees) = 6. No flange length is
         // added, as the start is a socket.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(6, 0, 2));
         expectPoint(drawnUnder(d, 50).points[0], AcGePoint3d(6, 0, 0));
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawOtherElbowsInVerViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

TEST(ElbowDoubleLineVerticalOther, DrawsTheFlangedElbowInTheOutgoingLegsFrame) {
  // The corner, and the outgoing leg's frame: back along it (S'), its
  // plane's normal (D').
  const AcGePoint3d T(1 + 6 * std::tan(kPi / 8), 0, 0);
  // A unit vector in the plane of the bend. Pm and Pn are reached by subtracting it, so both lie
  // towards -X and +Y from T.
  const AcGeVector3d Sp(c45, -c45, 0);
  // 6 * (1 - 0.7071) is about 1.757: the bend's share of the distance from the corner.
  const AcGePoint3d Pm = T - Sp * (6 * (1 - c45));
  // Adds the flange's length of 1, foreshortened to 0.707, so Pn is about 2.464 from T.
  const AcGePoint3d Pn = Pm - Sp * c45;
  // The collected classes of both rows differ in the last body piece alone: a whole circle for the
  // half face, an arc for the full one. The centre line is added by expectation().
  const auto ellipsesAnd = [](const char *last) {
    return names({"AcDbEllipse", "AcDbEllipse"}) + lines(2) + names({"AcDbCircle"}) + lines(2) +
           names({"AcDbEllipse", last});
  };
  // Three ellipses share marker 1 and nothing is drawn under 2, so a pick on 1 gives an ellipse
  // and a pick on 2 nothing. Marker 1 can be picked although the rows leave it out of the listed
  // markers.
  const auto picks = [](const char *last) {
    return picksOf({{1, "AcDbEllipse"},
                    {2, nullptr},
                    {3, "AcDbLine"},
                    {4, "AcDbLine"},
                    {5, "AcDbCircle"},
                    {6, "AcDbLine"},
                    {7, "AcDbLine"},
                    {9, last}});
  };
  const Case cases[] = {
      {"half face",
       flanged45(false),
       {"ellipse", "ellipse", "chain2", "chain2", "circle", "chain2", "chain2", "ellipse", "circle",
        "chain2"},
       expectation({1, 1, 3, 4, 5, 6, 7, 1, 9}, ellipsesAnd("AcDbCircle"), picks("AcDbCircle"),
                   {3, 4, 5, 6, 7, 9}),
       [&](const RecordingDraw &d) {
         const std::vector<const DrawEntry *> found = ellipsesOf(d);
         // Stops this lambda before the indexing if an ellipse is absent; the loop still goes on
         // to the next row.
         ASSERT_EQ(found.size(), 3u);
         // The near rim at Pm is the half from pi to 2 pi, the outer rim at Pn is whole, and the
         // third ellipse is the pipe's, with major axis 2.
         expectEllipse(found[0], Pm, c45, kPi, 2 * kPi);
         expectEllipse(found[1], Pn, c45, 0.0, 2 * kPi);
         expectEllipse(found[2], Pn, c45, 0.0, kPi);
         EXPECT_NEAR(found[2]->majorAxis.length(), 2.0, kTol);
         expectPoint(drawnUnder(d, 5).center, T);
         // Half the start flange's face diameter of 6, drawn round the corner T.
         EXPECT_NEAR(drawnUnder(d, 5).radius, 3.0, kTol);
         expectPoint(drawnUnder(d, 50).points[0], T);
         // The centre line runs on to Pn and so takes in the flange's foreshortened length, not
         // just the bend.
         expectPoint(drawnUnder(d, 50).points[1], Pn);
       }},
      {"full face",
       flanged45(true),
       {"ellipse", "ellipse", "chain2", "chain2", "circle", "chain2", "chain2", "ellipse", "arc",
        "chain2"},
       expectation({1, 1, 3, 4, 5, 6, 7, 1, 9}, ellipsesAnd("AcDbArc"), picks("AcDbArc"),
                   {3, 4, 5, 6, 7, 9}),
       [&](const RecordingDraw &d) {
         // With the view side set, the pipe's ellipse is drawn whole instead of from 0 to pi.
         expectEllipse(ellipsesOf(d).at(2), Pn, c45, 0.0, 2 * kPi);
         // The middle of the pipe's arc: one pipe radius of 2 from T, on the side opposite to Pn.
         expectPoint(drawnUnder(d, 9).points[1], T + Sp * 2);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawOtherElbowsInVerViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

// Covers codes 144 and 146 with a flange at the start and a socket at the end. A right angle gives
// two sides, a contour and the end type under 100; an acute angle gives an ellipse and no end type
// under 100.
TEST(ElbowDoubleLineVerticalOther, DrawsShortTangentElbowsByAngleAndFrame) {
  // About 4.472, the amount by which the sides fall short of y = 6 when the end type is 5 long.
  const double root20 = std::sqrt(20.0);
  const AcGePoint3d T(1 + 6 * std::tan(kPi / 8), 0, 0);
  const AcGeVector3d Sp(c45, -c45, 0);
  // The foot of the start point on the outgoing leg's line through T.
  const AcGePoint3d foot = T + Sp * (AcGePoint3d::kOrigin - T).dotProduct(Sp);
  // For the half rendering. The ellipse under marker 1 is drawn and can be picked but is not
  // listed, hence 2, 3, 4 at the end.
  const auto halfAcute = expectation(
      {1, 2, 3, 4}, names({"AcDbEllipse"}) + lines(2) + names({"AcDbCircle"}),
      picksOf({{1, "AcDbEllipse"}, {2, "AcDbLine"}, {3, "AcDbLine"}, {4, "AcDbCircle"}}),
      {2, 3, 4});
  // For the full rendering: an arc comes second here and pushes the sides to markers 3 and 4,
  // where the half rendering has them at 2 and 3.
  const auto fullAcute = expectation(
      {1, 2, 3, 4}, names({"AcDbEllipse", "AcDbArc"}) + lines(2),
      picksOf({{1, "AcDbEllipse"}, {2, "AcDbArc"}, {3, "AcDbLine"}, {4, "AcDbLine"}}), {2, 3, 4});
  const Case cases[] = {
      {"right angle, half circle",
       shortTangent(144, kPi / 2, true),
       {"chain2", "chain2", "arc", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(2) + names({"AcDbArc"}),
                   picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}}), {1, 2, 3}, true),
       [](const RecordingDraw &d) {
         // The sides start at x = 0 although the start is a flange: at a right angle its length
         // does not move them.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(0, 0, 2));
         expectPoint(drawnUnder(d, 1).points[1], AcGePoint3d(0, 6, 2));
         expectPoint(drawnUnder(d, 3).points[1], AcGePoint3d(0, -2, 0));
         // The end type of connection 1 one radius along the side vector.
         expectPoint(drawnUnder(d, 100).points[0], AcGePoint3d(0, 6, -3));
         // The centre line ends with the sides at y = 6, where the end type begins.
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(0, 6, 0));
       }},
      {"right angle, circle",
       shortTangent(144, kPi / 2, false),
       {"chain2", "chain2", "circle", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(2) + names({"AcDbCircle"}),
                   picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbCircle"}}), {1, 2, 3}, true),
       [](const RecordingDraw &d) { EXPECT_NEAR(drawnUnder(d, 3).radius, 2.0, kTol); }},
      {"within the right angle's tolerance",
       shortTangent(144, kPi / 2 + 0.0005, true),
       {"chain2", "chain2", "arc", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(2) + names({"AcDbArc"}),
                   picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}}), {1, 2, 3}, true),
       nullptr},
      {"right angle, long end type shortens the sides",
       shortTangent(144, kPi / 2, true, 0, 5.0),
       {"chain2", "chain2", "arc", "chain5", "chain2"},
       expectation({1, 2, 3}, lines(2) + names({"AcDbArc"}),
                   picksOf({{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}}), {1, 2, 3}, true),
       [root20](const RecordingDraw &d) {
         // 6 - sqrt(20) is about 1.528. The row's lists match those of the ordinary right angle,
         // so this point is what shows the shortening.
         expectPoint(drawnUnder(d, 1).points[1], AcGePoint3d(0, 6 - root20, 2));
       }},
      {"45 degrees, half rendering",
       shortTangent(146, kPi / 4, false),
       {"ellipse", "chain2", "chain2", "circle", "chain2"},
       halfAcute,
       [&](const RecordingDraw &d) {
         // Code 146 is foreshortened by cos a itself.
         expectEllipse(ellipsesOf(d).at(0), foot, c45, 0.0, kPi);
         expectPoint(drawnUnder(d, 4).center, T);
         // foot is the origin projected on the line through T along Sp: about (1.743, 1.743, 0),
         // which is 2.464 from T.
         expectPoint(drawnUnder(d, 50).points[1], foot);
       }},
      {"45 degrees, full rendering",
       shortTangent(146, kPi / 4, true),
       {"ellipse", "arc", "chain2", "chain2", "chain2"},
       fullAcute,
       [&](const RecordingDraw &d) {
         expectEllipse(ellipsesOf(d).at(0), foot, c45, 0.0, 2 * kPi);
         // The arc bulges from T by the pipe radius of 2, on the side away from the ellipse.
         expectPoint(drawnUnder(d, 2).points[1], T + Sp * 2);
       }},
      {"45 degrees in the view's frame",
       shortTangent(146, kPi / 4, true, 1),
       {"ellipse", "chain2", "chain2", "circle", "chain2"},
       halfAcute,
       [&](const RecordingDraw &d) {
         // Back along the side vector to the foot of the elbow's end.
         const AcGePoint3d end(1 + 6 * c45, 6 - 6 * c45, 0);
         // Keeps the corner's x and takes the y of the bend's end, 6 - 6 * 0.7071, about 1.757.
         // Plant 1 also gives the half rendering here, although the view side is set.
         const AcGePoint3d endFoot(T.x, end.y, 0);
         expectEllipse(ellipsesOf(d).at(0), endFoot, c45, 0.0, kPi);
         expectPoint(drawnUnder(d, 2).points[1], endFoot + AcGeVector3d(0, 0, 2));
       }},
      {"short of a right angle",
       shortTangent(144, kPi / 2 - 0.02, true),
       {"ellipse", "arc", "chain2", "chain2", "chain2"},
       fullAcute,
       [](const RecordingDraw &d) {
         // Code 144 divides the cosine by the literal 1.41, giving about 0.01418. Writing sqrt(2)
         // instead would miss by about 4e-5, far more than kTol.
         EXPECT_NEAR(ellipsesOf(d).at(0)->radiusRatio, std::cos(kPi / 2 - 0.02) / 1.41, kTol);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A new elbow per row keeps one row's settings out of the next; callOf() refers to it, so it
    // must live through the call.
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawOtherElbowsInVerViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

// Between the two tolerances the short-tangent elbows have nothing to draw
// from.
TEST(ElbowDoubleLineVerticalOther, NearlyRightAngleDrawsNothing) {
  // 0.005 lies between the 0.0005 still taken as a right angle and the 0.02 already drawn as an
  // acute one.
  ElbowsComponent elbow = makeElbow(shortTangent(144, kPi / 2 - 0.005, true));
  OutputExpectation e;
  // The expected lists stay empty, and picks for the body, the centre line and the end type must
  // come back with nothing.
  e.picks = {{1, nullptr}, {50, nullptr}, {100, nullptr}};
  expectOutputContract(callOf(elbow, &ElbowsComponent::drawOtherElbowsInVerViewInDoubleMode), e);
}

// Two circles explode at another end type's size than they are drawn at:
// the flanged elbow's at connection 1's flange, the short-tangent elbow's
// with a long end type at connection 0's outer diameter.
TEST(ElbowDoubleLineVerticalOther, SomeCirclesExplodeAtTheirEndTypesSize) {
  ElbowSpec flanged = flanged45(false);
  // Makes the two flanges differ, so the radius shows which one was used: 3 from the start's face
  // of 6, 4 from the end's face of 8.
  flanged.end.faceDiameter = 8.0;
  // The socket length of 5 brings in the shortened sides, and the unset view side gives a circle
  // rather than an arc.
  ElbowSpec shortened = shortTangent(144, kPi / 2, false, 0, 5.0);
  struct Case {
    ElbowSpec spec;
    Adesk::LongPtr marker;
    double drawn, exploded;
  };
  // The short-tangent circle is drawn at half the start flange's length.
  for (const Case &c : {Case{flanged, 5, 3.0, 4.0}, Case{shortened, 3, 0.5, 3.5}}) {
    // Two passes over the same elbow follow, one recording what is drawn and one collecting
    // entities, so that their radii can be compared.
    ElbowsComponent elbow = makeElbow(c.spec);
    RecordingDraw draw;
    AcArray<Adesk::Int64> markers;
    AcArray<void *> list;
    {
      // With a world draw and no list, the routine draws into the recording.
      EntityOutput out(draw.asWorldDraw(), markers, nullptr, false, 0);
      elbow.drawOtherElbowsInVerViewInDoubleMode(out);
    }
    EXPECT_NEAR(drawnUnder(draw, c.marker).radius, c.drawn, kTol);
    {
      // With a list and no world draw, the same routine hands over entities instead of drawing.
      EntityOutput out(nullptr, markers, &list, false, 0);
      elbow.drawOtherElbowsInVerViewInDoubleMode(out);
    }
    std::vector<double> radii;
    for (int i = 0; i < list.length(); ++i) {
      // The list holds bare pointers that this test has to free. The owner is made before the type
      // is looked at, so entities that are not circles are released as well.
      std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity *>(list[i]));
      if (auto *circle = dynamic_cast<AcDbCircle *>(entity.get()))
        radii.push_back(circle->radius());
    }
    // The search compares for exact equality, which works because 4.0 and 3.5 have exact binary
    // values. It asks that some circle has the radius, not which one.
    EXPECT_NE(std::find(radii.begin(), radii.end(), c.exploded), radii.end());
  }
}

} // namespace
