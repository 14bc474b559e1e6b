// The double-line horizontal view of elbows whose end types take part of
// their length: two wall lines and the other leg end-on or foreshortened,
// anchored at connection 0 or 1, then that connection's end type.
#include "ElbowDoubleLineTestSupport.h"

#include <functional>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

const char *kPolyline = "AcDb3dPolyline";
const double c45 = std::cos(kPi / 4);

// A flange of length 1 at connection 0 (the body starts at x = 1) and a
// socket-weld end at connection 1, each taking the whole straight of 1.
ElbowSpec specialElbow(int code, double angle, bool viewSide, int plant = 0) {
  ElbowSpec s;
  s.code = code;
  s.angle = angle;
  s.viewSide = viewSide;
  s.plant = plant;
  s.centreLine = true;
  s.startStraight = s.endStraight = 1.0;
  s.start.code = kFlanged;
  s.end.code = kSocketWeld;
  if (code == 145) {
    s.type = 7;
    s.reduced = 3.0;
  }
  return s;
}

// The leg end-on or foreshortened (1), the walls (2, 3), the end type
// (100) and the centre line (50); the walls explode first.
OutputExpectation expectation(const char *endClass) {
  OutputExpectation e;
  e.drawnMarkers = {1, 2, 3, 100, 50};
  e.collected = lines(2) + std::vector<std::string>{endClass} + lines(4) + lines(1);
  e.picks = {{1, endClass},    {2, "AcDbLine"},  {3, "AcDbLine"},
             {100, kPolyline}, {50, "AcDbLine"}, {4, nullptr}};
  e.listed = {1, 2, 3, 100, 50};
  return e;
}

const Shapes kSpecialShapes(const char *end) {
  return {end, "chain2", "chain2", "chain5", "chain2"};
}

struct Case {
  const char *name;
  ElbowSpec spec;
  Shapes shapes;
  OutputExpectation expected;
  std::function<void(const RecordingDraw &)> check;
};

// The foot of p on the line through origin along the unit vector.
AcGePoint3d footOn(const AcGePoint3d &p, const AcGePoint3d &origin, const AcGeVector3d &along) {
  return origin + along * (p - origin).dotProduct(along);
}

TEST(ElbowDoubleLineHorizontalSpecial, DrawsEachCaseOfAngleAndAnchor) {
  const double a45 = kPi / 4, a4501 = degrees(45.01), a22 = degrees(22.5);
  // At 45 degrees the end types take the straights: the elbow ends where
  // its arc does, going on along t1.
  const AcGeVector3d t1(c45, c45, 0);
  const AcGePoint3d end(1 + 6 * c45, 6 - 6 * c45, 0);
  auto ratioIs = [](double ratio) {
    return [ratio](const RecordingDraw &d) {
      ASSERT_EQ(ellipsesOf(d).size(), 1u);
      EXPECT_NEAR(ellipsesOf(d)[0]->radiusRatio, ratio, kTol);
    };
  };
  const Case cases[] = {
      {"right angle, circle", specialElbow(144, kPi / 2, false), kSpecialShapes("circle"),
       expectation("AcDbCircle"),
       [](const RecordingDraw &d) {
         expectPoint(drawnUnder(d, 1).center, AcGePoint3d(7, 0, 0));
         EXPECT_NEAR(drawnUnder(d, 1).radius, 2.0, kTol);
         expectPoint(drawnUnder(d, 2).points[0], AcGePoint3d(7, 0, 2));
         expectPoint(drawnUnder(d, 2).points[1], AcGePoint3d(1, 0, 2));
         expectPoint(drawnUnder(d, 50).points[0], AcGePoint3d::kOrigin);
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(7, 0, 0));
       }},
      {"right angle, half circle", specialElbow(144, kPi / 2, true), kSpecialShapes("arc"),
       expectation("AcDbArc"),
       [](const RecordingDraw &d) {
         expectPoint(drawnUnder(d, 1).points[1], AcGePoint3d(9, 0, 0));
       }},
      {"45 degrees", specialElbow(146, a45, false), kSpecialShapes("ellipse"),
       expectation("AcDbEllipse"),
       [end](const RecordingDraw &d) {
         // Foreshortened by cos a itself, at the foot of the elbow's end.
         expectEllipse(ellipsesOf(d).at(0), AcGePoint3d(end.x, 0, 0), c45, 0.0, 2 * kPi);
         expectPoint(drawnUnder(d, 50).points[1], AcGePoint3d(end.x, 0, 0));
       }},
      {"45 degrees, half", specialElbow(146, a45, true), kSpecialShapes("ellipse"),
       expectation("AcDbEllipse"),
       [end](const RecordingDraw &d) {
         expectEllipse(ellipsesOf(d).at(0), AcGePoint3d(end.x, 0, 0), c45, 0.0, kPi);
       }},
      {"just past 45 degrees", specialElbow(146, a4501, false), kSpecialShapes("ellipse"),
       expectation("AcDbEllipse"), ratioIs(std::cos(a4501) / 1.41)},
      {"22.5 degrees", specialElbow(169, a22, false), kSpecialShapes("ellipse"),
       expectation("AcDbEllipse"), ratioIs(std::cos(a22) / 1.41)},
      {"just short of a right angle", specialElbow(144, kPi / 2 - 0.005, false),
       kSpecialShapes("ellipse"), expectation("AcDbEllipse"),
       ratioIs(std::cos(kPi / 2 - 0.005) / 1.41)},
      {"just past a right angle", specialElbow(144, kPi / 2 + 0.005, false),
       kSpecialShapes("ellipse"), expectation("AcDbEllipse"),
       ratioIs(std::fabs(std::cos(kPi / 2 + 0.005)) / 1.41)},
      {"anchored at the end", specialElbow(145, a45, false, 1), kSpecialShapes("ellipse"),
       expectation("AcDbEllipse"),
       [end, t1](const RecordingDraw &d) {
         // From the reduced end along the outgoing leg to the foot of the
         // start point, sized by the start diameter there.
         const AcGePoint3d foot = footOn(AcGePoint3d::kOrigin, end, -t1);
         expectEllipse(ellipsesOf(d).at(0), foot, c45, 0.0, 2 * kPi);
         EXPECT_NEAR(ellipsesOf(d)[0]->majorAxis.length(), 2.0, kTol);
         expectPoint(drawnUnder(d, 2).points[0], foot + AcGeVector3d(0, 0, 2));
         expectPoint(drawnUnder(d, 2).points[1], end + AcGeVector3d(0, 0, 1.5));
         expectPoint(drawnUnder(d, 50).points[0], end);
         expectPoint(drawnUnder(d, 50).points[1], footOn(AcGePoint3d::kOrigin, end, -t1));
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    auto run = expectOutputContract(
        callOf(elbow, &ElbowsComponent::drawSpecialElbowsInHorViewInDoubleMode), c.expected);
    EXPECT_EQ(shapesOf(*run.draw), c.shapes);
    if (c.check)
      c.check(*run.draw);
  }
}

// Well past a right angle there is no body: only the end type of
// connection 0.
TEST(ElbowDoubleLineHorizontalSpecial, WellPastARightAngleDrawsOnlyTheEndType) {
  ElbowsComponent elbow = makeElbow(specialElbow(144, kPi / 2 + 0.02, false));
  OutputExpectation e;
  e.drawnMarkers = {100};
  e.collected = lines(4);
  e.picks = {{100, kPolyline}, {1, nullptr}, {50, nullptr}};
  e.listed = {100};
  expectOutputContract(callOf(elbow, &ElbowsComponent::drawSpecialElbowsInHorViewInDoubleMode), e);
}

} // namespace
