/*
 * Checks the 3D centre line of an elbow in its three uses: drawn, collected into a list and picked
 * by marker. shaped() makes the description, makeElbow turns it into an elbow, and centerLine3D
 * answers for it. Which pieces come back depends on the straights and on whether the bend is
 * smooth or mitred, and a bend of no angle must leave the outputs untouched.
 */
#include "components/elbow/ElbowSamples.h"
#include "support/OutputContract.h"

#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::expectOutputContract;
using velmora::test::makeElbow;
using velmora::test::OutputExpectation;

struct CentreLineCase {
  const char *what;
  ElbowShape shape;
  OutputExpectation expected;
};

// A segment count above zero switches the shape to the codes of a mitred bend; the default of 0
// keeps the shape's own codes and gives a smooth arc.
ElbowShape shaped(double start, double end, double segments = 0) {
  ElbowShape s;
  s.radius = 6;
  s.angle = kPi / 2;
  s.startStraight = start;
  s.endStraight = end;
  if (segments > 0) {
    s.programCode = 200;
    s.subProgramCode = 120;
    s.segments = segments;
  }
  return s;
}

TEST(ElbowCentreLine, DrawsCollectsAndPicksTheArcStraightsAndMitres) {
  const std::vector<std::string> lines3 = {"AcDbLine", "AcDbLine", "AcDbLine"};
  // A null class means that the marker picks nothing. With straights of no length only marker 20
  // is drawn, yet both lines are still collected and markers 21 and 22 still listed.
  const CentreLineCase cases[] = {
      {"smooth with straights",
       shaped(2, 3),
       {{20, 21, 22},
        {"AcDbArc", "AcDbLine", "AcDbLine"},
        {{20, "AcDbArc"}, {21, "AcDbLine"}, {22, "AcDbLine"}, {23, nullptr}},
        {20, 21, 22}}},
      {"smooth, straights of no length drawn not",
       shaped(0, 0),
       {{20}, {"AcDbArc", "AcDbLine", "AcDbLine"}, {{20, "AcDbArc"}, {23, nullptr}}, {20, 21, 22}}},
      // Start, two mitre corners, end.
      {"mitred in three",
       shaped(0, 0, 3),
       {{20}, lines3, {{20, "AcDb3dPolyline"}, {21, nullptr}}, {20}}},
  };
  for (const CentreLineCase &c : cases) {
    SCOPED_TRACE(c.what);
    auto elbow = makeElbow(c.shape);
    expectOutputContract(
        [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
            Adesk::Int64 id) {
          AcDbEntity *picked = nullptr;
          EXPECT_TRUE(elbow.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
          return picked;
        },
        c.expected);
  }
}

TEST(ElbowCentreLine, CollectedPiecesTakeTheCentreLineLook) {
  for (double segments : {0.0, 3.0}) {
    auto elbow = makeElbow(shaped(0, 0, segments));
    elbow.setCenterColor(3);
    AcArray<Adesk::Int64> markers;
    AcArray<void *> list;
    AcDbEntity *picked = nullptr;
    ASSERT_TRUE(elbow.centerLine3D(nullptr, picked, markers, &list, false, 0));
    ASSERT_GT(list.length(), 0);
    for (int i = 0; i < list.length(); ++i) {
      // The list holds bare void pointers and the caller owns what was collected, so each entity
      // is taken over here and deleted at the end of its turn.
      std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity *>(list[i]));
      EXPECT_EQ(entity->colorIndex(), 3);
    }
    // The zero-length straights of a smooth elbow are kept.
    if (segments == 0.0) {
      EXPECT_EQ(list.length(), 3);
    }
  }
  // A pick of the straight of a mitred elbow answers nothing.
  auto mitred = makeElbow(shaped(0, 0, 3));
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  mitred.centerLine3D(nullptr, picked, markers, nullptr, true, 21);
  EXPECT_EQ(picked, nullptr);
}

TEST(ElbowCentreLine, BadBendsDrawNothing) {
  ElbowShape bad = shaped(1, 1);
  bad.angle = 0;
  auto elbow = makeElbow(bad);
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *picked = nullptr;
  // Collecting and picking both have to refuse by returning false, not merely by producing
  // nothing.
  EXPECT_FALSE(elbow.centerLine3D(nullptr, picked, markers, &list, false, 0));
  EXPECT_FALSE(elbow.centerLine3D(nullptr, picked, markers, nullptr, true, 20));
  EXPECT_EQ(list.length(), 0);
  EXPECT_EQ(markers.length(), 0);
  EXPECT_EQ(picked, nullptr);
}

} // namespace
