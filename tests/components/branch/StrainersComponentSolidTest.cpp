/*
 * Builds strainer bodies and centre lines from sample shapes and compares them with closed-form
 * volumes, extents and line ends. Shapes become components through strainerOf; create3DSolid then
 * fills a solid and a flag, and the tests read the return value and the flag separately, because a
 * run whose leg failed gives false with the flag set. Centre lines go through the shared output
 * contract with one callback for drawing, collecting and picking. Infinite and NaN sizes have to
 * leave both paths with nothing built or drawn.
 */
#include "StrainerSamples.h"

#include "support/BodyMeasures.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

class StrainerBodies : public InlineComponentFixture {
protected:
  // A run of 10 and a leg of 4 square to it at 5, both of diameter 2.
  const StrainerShape square{.pair = TurnAndAngle{5.0, kPi * 0.5}};
};

// Two cylinders of radius r whose axes meet square, one ending on the
// other's axis: they share half of the bicylinder.
double teeVolume(double r, double run, double leg) {
  // The bicylinder holds 16 r^3 / 3, so the half counted twice is 8 r^3 / 3. For r 1, a run of 10
  // and a leg of 4 that is 14 pi - 2.667, about 41.316. cylinderVolume takes the diameter, hence 2
  // * r.
  return cylinderVolume(2 * r, run) + cylinderVolume(2 * r, leg) - 8.0 * r * r * r / 3.0;
}

TEST_F(StrainerBodies, TheRunAndTheLegAreCylindersOfTheRunsDiameter) {
  StrainersComponent strainer = strainerOf(square);
  AcDb3dSolid body;
  bool flag = false;
  ASSERT_TRUE(strainer.create3DSolid(&body, flag));
  EXPECT_TRUE(flag);
  EXPECT_NEAR(volumeOf(body), teeVolume(1.0, 10.0, 4.0), 1e-4);
  EXPECT_TRUE(nearPoint(extentsOf(body).minPoint(), AcGePoint3d(0, -1, -1), 1e-6));
  EXPECT_TRUE(nearPoint(extentsOf(body).maxPoint(), AcGePoint3d(10, 4, 1), 1e-6));
}

TEST_F(StrainerBodies, EnhancedTheRunAndTheLegAreBored) {
  StrainerShape shape = square;
  // The bore has radius 1 - 0.2 = 0.8 in run and leg alike, so the hollow is itself a tee and its
  // overlap must also be counted once.
  shape.wall = 0.2;
  StrainersComponent strainer = strainerOf(shape);
  strainer.setEnhancement(true);
  AcDb3dSolid body;
  bool flag = false;
  ASSERT_TRUE(strainer.create3DSolid(&body, flag));
  EXPECT_NEAR(volumeOf(body), teeVolume(1.0, 10.0, 4.0) - teeVolume(0.8, 10.0, 4.0), 1e-4);
}

TEST_F(StrainerBodies, WhatOfTheLegReachesBehindTheInletIsTrimmed) {
  // The derived leg leans forward from a turn point r tan(pi/8) past the
  // inlet: its end disc would reach behind the inlet.
  StrainersComponent strainer = strainerOf({});
  // Keeps the case meaningful: with radius 1 the leg's disc at the turn point reaches back
  // sin(angle), about 0.676, while the turn point is just 0.414 past the inlet, so some 0.26 has
  // to be trimmed.
  ASSERT_GT(std::sin(strainer.getAngle()), std::tan(kPi / 8));
  AcDb3dSolid body;
  bool flag = false;
  ASSERT_TRUE(strainer.create3DSolid(&body, flag));
  EXPECT_NEAR(extentsOf(body).minPoint().x, 0.0, 1e-6);
}

TEST_F(StrainerBodies, ALegThatCannotBeBuiltLeavesTheRun) {
  // A leg dimension that puts the leg's end on the turn point.
  const double angle = 1.0;
  // The leg's length is (cbrh - r cos(angle)) / sin(angle); with r 1 and cbrh equal to cos(angle)
  // the numerator is zero.
  StrainersComponent strainer = strainerOf({.cbrh = std::cos(angle), .pair = TurnAndAngle{5.0, angle}});
  ASSERT_NEAR(strainer.getLeftLen(), 0.0, 1e-12);
  AcDb3dSolid body;
  bool flag = false;
  EXPECT_FALSE(strainer.create3DSolid(&body, flag));
  // The flag tells this partial result from no body at all: the run is in the solid although the
  // call returns false.
  EXPECT_TRUE(flag);
  EXPECT_NEAR(volumeOf(body), cylinderVolume(2.0, 10.0), 1e-4);
}

TEST_F(StrainerBodies, NoBodyWithoutARecord) {
  const double nan = std::nan("");
  // Zero sizes, NaN sizes and a type with no program code (63) are refused outright, so here the
  // flag stays false too.
  for (const StrainerShape &shape :
       {StrainerShape{.od = 0.0, .clen = 0.0, .cbrh = 0.0, .weight = 0.0},
        StrainerShape{.od = nan}, StrainerShape{.clen = nan}, StrainerShape{.type = 63}}) {
    StrainersComponent strainer = strainerOf(shape);
    AcDb3dSolid body;
    bool flag = false;
    EXPECT_FALSE(strainer.create3DSolid(&body, flag));
    EXPECT_FALSE(flag);
  }
  StrainersComponent strainer = strainerOf(square);
  bool flag = false;
  EXPECT_FALSE(strainer.create3DSolid(nullptr, flag));
}

// Strainers with a leg or run that is no number.
std::vector<StrainerShape> strainersOfNoNumber() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  return {StrainerShape{.cbrh = inf, .pair = TurnAndAngle{5.0, kPi * 0.5}},
          StrainerShape{.cbrh = nan, .pair = TurnAndAngle{5.0, kPi * 0.5}},
          StrainerShape{.cbrh = inf}, StrainerShape{.clen = inf}};
}

TEST_F(StrainerBodies, ALegOrRunOfNoNumberBuildsNothing) {
  std::vector<StrainerShape> shapes = strainersOfNoNumber();
  // A flanged leg of endless length puts the leg's end type point out of
  // reach (its connection point stays).
  shapes.push_back({.leg = EndBlock{.code = 2, .oal = std::numeric_limits<double>::infinity()}});
  for (const StrainerShape &shape : shapes) {
    SCOPED_TRACE(testing::Message() << "cbrh " << shape.cbrh << " clen " << shape.clen);
    StrainersComponent strainer = strainerOf(shape);
    AcDb3dSolid body;
    bool flag = false;
    EXPECT_FALSE(strainer.create3DSolid(&body, flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(body.isNull());
  }
}

TEST_F(StrainerBodies, ALegOrRunOfNoNumberHasNoCentreLines) {
  OutputExpectation nothing;
  nothing.picks = {{20, nullptr}, {21, nullptr}};
  for (const StrainerShape &shape : strainersOfNoNumber()) {
    SCOPED_TRACE(testing::Message() << "cbrh " << shape.cbrh << " clen " << shape.clen);
    StrainersComponent strainer = strainerOf(shape);
    expectOutputContract(
        [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
            Adesk::Int64 id) -> AcDbEntity * {
          AcDbEntity *picked = nullptr;
          // The call succeeds even with nothing to draw; the absence shows in the null picks and
          // empty lists.
          EXPECT_TRUE(strainer.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
          return picked;
        },
        nothing);
  }
}

TEST_F(StrainerBodies, TheCentreLinesOfTheRunAndTheLeg) {
  StrainersComponent strainer = strainerOf(square);
  strainer.setCenterColor(3);
  OutputExpectation expected;
  expected.drawnMarkers = {20, 21};
  expected.collected = {"AcDbLine", "AcDbLine"};
  // 22 is one past the leg's marker and must pick nothing.
  expected.picks = {{20, "AcDbLine"}, {21, "AcDbLine"}, {22, nullptr}};
  expected.listed = {20, 21};
  const OutputRun run = expectOutputContract(
      [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
          Adesk::Int64 id) -> AcDbEntity * {
        AcDbEntity *picked = nullptr;
        EXPECT_TRUE(strainer.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
        return picked;
      },
      expected);
  ASSERT_EQ(run.collected.size(), 2u);
  EXPECT_EQ(run.collected[0]->colorIndex(), 3);
  const auto *leg = static_cast<const AcDbLine *>(run.collected[1].get());
  // The leg's line starts at its far end, (5, 4), and finishes on the turn point, so swapping the
  // ends would fail here.
  EXPECT_TRUE(nearPoint(leg->startPoint(), AcGePoint3d(5, 4, 0)));
  EXPECT_TRUE(nearPoint(leg->endPoint(), AcGePoint3d(5, 0, 0)));
}

} // namespace
