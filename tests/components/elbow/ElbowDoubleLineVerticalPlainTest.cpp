// The double-line vertical view of plain elbows, looking along the
// direction (the view's plane is that of the side vector +Y and the normal
// +Z): the right angle, the return-bend rendering past it and the
// foreshortened rendering short of it.
#include "ElbowDoubleLineTestSupport.h"

#include <functional>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

// Runs a table of elbow specs through drawNonEndtypeElbowsInVerViewInDoubleMode and checks what is
// drawn, collected and picked. plainElbow builds the spec and expectation the markers and entity
// names it must yield; one loop compares them, then the order of the shapes and, where a case has
// a check, its exact points. Some cases sit close on either side of a right angle, so the bounds
// between the three renderings are pinned as well as their shapes.
const char *kPolyline = "AcDb3dPolyline";

// Turns the centre line on for each spec, which is why expectation can add marker 50
// unconditionally.
ElbowSpec plainElbow(int code, double angle, bool viewSide, int plant = 0) {
  ElbowSpec s;
  s.code = code;
  s.angle = angle;
  s.viewSide = viewSide;
  s.plant = plant;
  s.centreLine = true;
  return s;
}

// Takes only the body's markers, names and picks and adds the centre line's share: one more line
// and marker 50. No case draws marker 9, so a pick on it must return null. For drawn {1, 2}, both
// drawnMarkers and listed end as {1, 2, 50}.
OutputExpectation expectation(std::vector<Adesk::LongPtr> drawn, std::vector<std::string> collected,
                              std::vector<velmora::test::PickExpectation> picks) {
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = collected + lines(1);
  e.picks = picks;
  e.picks.push_back({50, "AcDbLine"});
  e.picks.push_back({9, nullptr});
  for (Adesk::LongPtr m : drawn)
    e.listed.push_back(m);
  e.drawnMarkers.push_back(50);
  e.listed.push_back(50);
  return e;
}

struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  // Null for the cases that only settle which rendering is chosen. The loop tests it first, since
  // calling an empty std::function throws.
  std::function<void(const RecordingDraw &)> check;
};

std::vector<std::string> one(const char *name) { return {name}; }

TEST(ElbowDoubleLineVerticalPlain, DrawsEachCaseOfTheAngle) {
  const double c45 = std::cos(kPi / 4);
  // Short of a right angle: the corner on the incoming axis, and where the
  // outgoing leg's axis stands one radius x (1 - cos a) further on.
  const AcGePoint3d T(6 * std::tan(kPi / 8), 0, 0);
  // With radius 6 and 45 degrees the step is 6 x (1 - 0.7071) = 1.757, which leads from T =
  // (2.485, 0, 0) to E = (1.243, 1.243, 0).
  const AcGePoint3d E = T + AcGeVector3d(-c45, c45, 0) * (6 * (1 - c45));
  // Shared by three cases. The four-point outline is picked as one polyline but collected as its
  // three segments, hence lines(3) against the single marker 1.
  const auto rightAngle =
      expectation({1, 2}, lines(3) + one("AcDbArc"), {{1, kPolyline}, {2, "AcDbArc"}});
  // An excess of 0.0001 rad still draws as a right angle and 0.0002 no longer does, so the upper
  // tolerance lies between them. The collected names keep an order of their own: the first 45
  // degree case draws its two lines first but collects the ellipse ahead of them.
  const Case cases[] = {
      {"right angle, half circle",
       plainElbow(3, kPi / 2, false),
       {"chain4", "arc", "chain2"},
       rightAngle,
       [](const RecordingDraw &d) {
         const DrawEntry &outline = drawnUnder(d, 1);
         // Half the diameter of 4 to either side in z, and the radius of 6 along the side vector.
         // The side at y = 0, between the last point and the first, stays open.
         expectPoint(outline.points[0], AcGePoint3d(0, 0, 2));
         expectPoint(outline.points[1], AcGePoint3d(0, 6, 2));
         expectPoint(outline.points[2], AcGePoint3d(0, 6, -2));
         expectPoint(outline.points[3], AcGePoint3d(0, 0, -2));
         // On the side away from the leg.
         expectPoint(drawnUnder(d, 2).points[1], AcGePoint3d(0, -2, 0));
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(0, 6, 0));
       }},
      {"right angle, circle",
       plainElbow(3, kPi / 2, true),
       {"chain4", "circle", "chain2"},
       expectation({1, 2}, lines(3) + one("AcDbCircle"), {{1, kPolyline}, {2, "AcDbCircle"}}),
       [](const RecordingDraw &d) {
         expectPoint(drawnUnder(d, 2).center, AcGePoint3d::kOrigin);
         // Added to the origin only so that expectPoint can compare the normal, which must lie
         // along the line of sight.
         expectPoint(AcGePoint3d::kOrigin + drawnUnder(d, 2).normal, AcGePoint3d(1, 0, 0));
       }},
      {"just within a right angle",
       plainElbow(3, kPi / 2 + 0.0001, false),
       {"chain4", "arc", "chain2"},
       rightAngle,
       nullptr},
      {"right angle from the end's foot",
       plainElbow(3, kPi / 2, false, 1),
       {"chain4", "arc", "chain2"},
       rightAngle,
       [](const RecordingDraw &d) {
         // P0 seen along the line through the end along the side vector.
         expectPoint(drawnUnder(d, 1).points[0], AcGePoint3d(6, 0, 2));
         expectPoint(drawnUnder(d, 50).points[0], AcGePoint3d(6, 0, 0));
       }},
      {"just past a right angle",
       plainElbow(3, kPi / 2 + 0.0002, false),
       {"chain2", "chain2", "arc", "arc", "chain2"},
       expectation({1, 2, 3, 4}, lines(2) + repeated("AcDbArc", 2),
                   {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}, {4, "AcDbArc"}}),
       nullptr},
      {"135 degrees, as a return bend",
       plainElbow(7, degrees(135), false),
       {"chain2", "chain2", "arc", "arc", "chain2"},
       expectation({1, 2, 3, 4}, lines(2) + repeated("AcDbArc", 2),
                   {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbArc"}, {4, "AcDbArc"}}),
       [](const RecordingDraw &d) {
         // The second leg stands two radii off, 2 x 6 = 12, although the bend is only 135 degrees;
         // the full return at kPi has the same 12.
         expectPoint(drawnUnder(d, 1).points[1], AcGePoint3d(0, 12, 2));
         // 12 + 2: the far half circle bulges away from the first leg.
         expectPoint(drawnUnder(d, 4).points[1], AcGePoint3d(0, 14, 0));
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(0, 12, 0));
       }},
      {"return bend, circles",
       plainElbow(7, kPi, true),
       {"chain2", "chain2", "circle", "circle", "chain2"},
       expectation({1, 2, 3, 4}, lines(2) + repeated("AcDbCircle", 2),
                   {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbCircle"}, {4, "AcDbCircle"}}),
       [](const RecordingDraw &d) { expectPoint(drawnUnder(d, 4).center, AcGePoint3d(0, 12, 0)); }},
      {"45 degrees, circle at the corner",
       plainElbow(5, kPi / 4, false),
       {"chain2", "chain2", "ellipse", "circle", "chain2"},
       expectation({1, 2, 3, 4}, one("AcDbEllipse") + lines(2) + one("AcDbCircle"),
                   {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbEllipse"}, {4, "AcDbCircle"}}),
       [T, E, c45](const RecordingDraw &d) {
         expectPoint(drawnUnder(d, 4).center, T);
         EXPECT_NEAR(drawnUnder(d, 4).radius, 2.0, kTol);
         // Only the half from pi to 2 pi is drawn here. at(0) throws if there is no ellipse, where
         // plain indexing would read past the end.
         expectEllipse(ellipsesOf(d).at(0), E, c45, kPi, 2 * kPi);
         expectPoint(drawnUnder(d, 50).points[0], T);
         expectPoint(drawnUnder(d, 50).points[1], E);
         // The circle leaves the fill type on for what follows.
         EXPECT_EQ(drawnUnder(d, 50).traits.fill, kAcGiFillAlways);
       }},
      {"45 degrees, ellipse in halves",
       plainElbow(5, kPi / 4, true),
       {"chain2", "chain2", "arc", "ellipse", "ellipse", "chain2"},
       expectation({1, 2, 3, 4, 5}, lines(2) + repeated("AcDbEllipse", 2) + one("AcDbArc"),
                   {{1, "AcDbLine"},
                    {2, "AcDbLine"},
                    {3, "AcDbArc"},
                    {4, "AcDbEllipse"},
                    {5, "AcDbEllipse"}}),
       [E, c45](const RecordingDraw &d) {
         const std::vector<const DrawEntry *> found = ellipsesOf(d);
         // A mismatch leaves only this lambda, before the two entries are read; the loop then goes
         // on to the next case.
         ASSERT_EQ(found.size(), 2u);
         expectEllipse(found[0], E, c45, 0.0, kPi);
         expectEllipse(found[1], E, c45, kPi, 2 * kPi);
       }},
      {"just short of a right angle",
       plainElbow(3, kPi / 2 - 0.0002, true),
       {"chain2", "chain2", "arc", "ellipse", "ellipse", "chain2"},
       expectation({1, 2, 3, 4, 5}, lines(2) + repeated("AcDbEllipse", 2) + one("AcDbArc"),
                   {{1, "AcDbLine"},
                    {2, "AcDbLine"},
                    {3, "AcDbArc"},
                    {4, "AcDbEllipse"},
                    {5, "AcDbEllipse"}}),
       nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawNonEndtypeElbowsInVerViewInDoubleMode), c.expected);
    // Compares the shapes in the order drawn; the centre line's chain2 closes each list.
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

} // namespace
