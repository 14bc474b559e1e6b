// The flange's bolt holes and orifice taps, its grips and their moves, and
// its listing.
#include "FlangeSamples.h"
#include "support/ComponentGripFixture.h"

#include "data/PipeGripData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace velmora::test;

constexpr double kDegree = 3.141592653589793 / 180.0;

class FlangeTaps : public InlineComponentFixture {};

// The tap's angle from the normal (Z) about the direction (X), in degrees.
double tapDegrees(const FLangesComponent &flange, int tap) {
  const AcGeVector3d v = flange.tapDirection(tap);
  double a = AcGeVector3d::kZAxis.angleTo(v, AcGeVector3d::kXAxis) / kDegree;
  // Rounding can leave a tap on the normal just short of 360 degrees. Folding such values back to
  // about 0 lets them compare with an expected 0.
  return a >= 360.0 - 1e-9 ? a - 360.0 : a;
}

// Eight holes stand 45 degrees apart. In the first row a hole lies on the normal, so the tap moves
// half a step to 22.5. In the last row the holes count from 30, which puts neighbours at 345 and
// 390; the tap at 350 goes to their middle, 367.5, which is 7.5.
TEST_F(FlangeTaps, FirstTapMovesOffTheBoltHoles) {
  struct Row {
    const char *what;
    int mode;
    double userAngle, tapAngle, boltCircle;
    double first, second;
  };
  const Row rows[] = {
      {"midway between holes on the normal", 1, 0.0, 0.0, 7.5, 22.5, 112.5},
      {"no bolt circle: the tap stays", 1, 0.0, 0.0, 0.0, 0.0, 90.0},
      {"holes between the normal: a tap on it is clear", 0, 0.0, 0.0, 7.5, 0.0, 90.0},
      {"user angle past a full turn", 2, 30.0, 350.0, 7.5, 7.5, 97.5},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    FLangesComponent flange;
    FlangeShape shape;
    shape.taps = 4;
    shape.tapDiameter = 0.5;
    shape.tapAngle = row.tapAngle;
    shape.boltCircle = row.boltCircle;
    setUp(flange, shape);
    flange.setBHOFMode(row.mode);
    flange.setBHOFAng(row.userAngle);
    EXPECT_NEAR(tapDegrees(flange, 0), row.first, 1e-9);
    // Four taps are a quarter turn apart, and the shift of the first one carries over to the
    // second.
    EXPECT_NEAR(tapDegrees(flange, 1), row.second, 1e-9);
    // On the rim at mid-thickness.
    const AcGePoint3d t = flange.tapPoint(0);
    EXPECT_NEAR(t.x, 0.5, 1e-12);
    EXPECT_NEAR(std::hypot(t.y, t.z), 4.5, 1e-12);
  }
}

// The flags live in a block behind the flange's other values: a -12000 marker, one flag for each
// of the four taps, and a closing marker. The test compares the complete list, so a change to the
// values in front would show as well.
TEST_F(FlangeTaps, AttachAndClearFollowTheTapPoints) {
  FLangesComponent flange;
  FlangeShape shape;
  shape.taps = 4;
  shape.tapDiameter = 0.5;
  setUp(flange, shape);
  flange.setBHOFMode(1);
  const std::vector<double> head = valuesOf(flange);
  // Not enhanced and not drawn solid: no taps to mark.
  flange.setOrificeHoleAttachTap(flange.tapPoint(2));
  EXPECT_EQ(valuesOf(flange), head);
  EXPECT_FALSE(flange.isOrificeHolePoint(flange.tapPoint(2)));

  flange.setEnhancement(true);
  EXPECT_TRUE(flange.isOrificeHolePoint(flange.tapPoint(2)));
  EXPECT_FALSE(flange.isOrificeHolePoint(AcGePoint3d(0.5, 0, 0)));
  flange.setOrificeHoleAttachTap(flange.tapPoint(2));
  std::vector<double> expected = head;
  for (double v : {-12000.0, 0.0, 0.0, 1.0, 0.0, -12000.0})
    expected.push_back(v);
  EXPECT_EQ(valuesOf(flange), expected);
  flange.setOrificeHoleAttachTap(flange.tapPoint(0));
  // The block has six entries, so five from the end is the first flag, that of tap 0. Marking a
  // second tap reuses the block and does not append another.
  expected[expected.size() - 5] = 1.0;
  EXPECT_EQ(valuesOf(flange), expected);
  EXPECT_TRUE(flange.checkThisOrificeHoleHasNipple(0));
  EXPECT_FALSE(flange.checkThisOrificeHoleHasNipple(1));
  // An index beyond the four taps answers false.
  EXPECT_FALSE(flange.checkThisOrificeHoleHasNipple(7));

  // A point on no tap changes no flag (tap 0 stays as it was).
  flange.clearTapAttachAt(AcGePoint3d(40, 0, 0));
  flange.setOrificeHoleAttachTap(AcGePoint3d(40, 0, 0));
  EXPECT_EQ(valuesOf(flange), expected);

  flange.clearTapAttachAt(flange.tapPoint(0));
  EXPECT_FALSE(flange.checkThisOrificeHoleHasNipple(0));
  EXPECT_TRUE(flange.checkThisOrificeHoleHasNipple(2));

  AcArray<double> block;
  // The value 99 put in first shows that the block is appended to the caller's array. Its marker
  // is then at index 1, the flags at 2 to 5, and index 4 is tap 2, the one still attached.
  block.append(99.0);
  flange.getTapAttachInfor(block);
  ASSERT_EQ(block.length(), 7);
  EXPECT_EQ(block[0], 99.0);
  EXPECT_EQ(block[1], -12000.0);
  EXPECT_EQ(block[4], 1.0);
  EXPECT_EQ(block[6], -12000.0);
}

// Draw mode 3 opens the taps without the enhancement being set, and it does so for marking and
// clearing alike. If the two had different conditions, a flag could be set and then not removed.
TEST_F(FlangeTaps, SetAndClearShareTheirPrecondition) {
  FLangesComponent flange;
  FlangeShape shape;
  shape.taps = 2;
  shape.tapDiameter = 0.5;
  setUp(flange, shape);
  flange.setDrawMode(3);
  flange.setOrificeHoleAttachTap(flange.tapPoint(1));
  EXPECT_TRUE(flange.checkThisOrificeHoleHasNipple(1));
  flange.clearTapAttachAt(flange.tapPoint(1));
  EXPECT_FALSE(flange.checkThisOrificeHoleHasNipple(1));

  // No tap diameter: no taps at all.
  FLangesComponent plain;
  // The shape still asks for two taps and the enhancement is on below, so the zero diameter alone
  // rules them out.
  shape.tapDiameter = 0.0;
  setUp(plain, shape);
  plain.setEnhancement(true);
  const std::vector<double> before = valuesOf(plain);
  plain.setOrificeHoleAttachTap(plain.tapPoint(0));
  EXPECT_EQ(valuesOf(plain), before);
}

// A bolt circle of 0.3 is too small to be real here and counts as missing. The estimate is halfway
// between hub and rim, 4 + (10 - 4) / 2 = 7. The thickness includes the extension, 1 + 0.25, and
// the first hole stands half a step off, 360 / 8 / 2 = 22.5 degrees.
TEST_F(FlangeTaps, BoltHoleDataEstimatesAMissingCircle) {
  FLangesComponent flange;
  FlangeShape shape;
  shape.boltCircle = 0.3;
  shape.diameter = 10.0;
  shape.hubLarge = 4.0;
  shape.extension = {0.25};
  setUp(flange, shape);
  int count = 0;
  double thickness = 0, circle = 0, start = 0, hole = 0;
  flange.getFlangedBoltHoleData(count, thickness, circle, start, hole, 0);
  EXPECT_EQ(count, 8);
  EXPECT_DOUBLE_EQ(thickness, 1.25);
  EXPECT_DOUBLE_EQ(circle, 7.0);
  EXPECT_NEAR(start, 22.5 * kDegree, 1e-12);
  EXPECT_DOUBLE_EQ(hole, 0.75);

  // The blind flange estimates from its face, the stub end starts at 0.
  FLangesComponent blind;
  shape.componentType = 25;
  setUp(blind, shape);
  blind.getFlangedBoltHoleData(count, thickness, circle, start, hole, 0);
  // The estimate starts from the face diameter 6.2 in place of the hub and gives 8.1.
  EXPECT_DOUBLE_EQ(circle, 6.2 + (10.0 - 6.2) / 2.0);
  FLangesComponent stub;
  shape.componentType = 20;
  setUp(stub, shape);
  stub.getFlangedBoltHoleData(count, thickness, circle, start, hole, 0);
  EXPECT_DOUBLE_EQ(start, 0.0);
}

class FlangeListing : public ComponentGripFixture {};

TEST_F(FlangeListing, ListingLinesAreExact) {
  FLangesComponent flange;
  setUp(flange, flangeOfType(26));
  CStringArray lines;
  flange.getPrintInfo(lines);
  CStringArray common;
  // The qualified call skips the flange's own version and yields just the common lines. Their
  // number is the offset at which the flange's lines begin, so this test holds when the common
  // part changes.
  flange.PipingCompBase_2I::getPrintInfo(common);
  // The first hole follows from the other lines: the circle's radius is 3.75, and at 22.5 degrees
  // from Z this gives 3.75 x sin = 1.435 towards -Y and 3.75 x cos = 3.465 in z.
  const wchar_t *own[] = {
      L"flange length   : 3.000",
      L"       diameter : 9.000",
      L"       thickness: 1.000",
      L"hub LE diameter : 5.000",
      L"bolts number      : 8",
      L"  hole diameter   : 0.750",
      L"  circle diameter : 7.500",
      L"  starting angle  : 22.500 (degrees)",
      L"  1st hole (x,y,z): (0.000,-1.435,3.465)",
  };
  ASSERT_EQ(lines.GetSize(), common.GetSize() + 9);
  for (int i = 0; i < 9; ++i)
    EXPECT_STREQ(lines[common.GetSize() + i].GetString(), own[i]);

  flange.setLapJointId(neighbour());
  // The same array is passed again, and the count of ten own lines shows that the first listing is
  // replaced.
  flange.getPrintInfo(lines);
  ASSERT_EQ(lines.GetSize(), common.GetSize() + 10);
  EXPECT_STREQ(lines[lines.GetSize() - 1].GetString(), L"lap-joint has attached stub-end");

  // No bolt holes: the count is 0 and the other lines stay.
  FLangesComponent bare;
  FlangeShape shape;
  shape.holes = 0;
  setUp(bare, shape);
  bare.getPrintInfo(lines);
  ASSERT_EQ(lines.GetSize(), common.GetSize() + 9);
  EXPECT_STREQ(lines[common.GetSize() + 4].GetString(), L"bolts number      : 0");
  // With no holes there is no step to halve, so the angle is printed as 0 and no division by the
  // count takes place.
  EXPECT_STREQ(lines[common.GetSize() + 7].GetString(), L"  starting angle  : 0.000 (degrees)");
}

class FlangeGrips : public ComponentGripFixture {
protected:
  // The entity is moved into held(), so afterwards it may be reached just through the returned
  // pointer. The program code is worked out last, when type, neighbours and status are in place.
  // The flange whose grips are tested is a separate object, and this entity serves as its owner.
  Velmora_Plant_Component *owner(int type, bool held0, bool held1, int status = 0,
                                 int nozzleEnd = -1) {
    auto entity = std::make_unique<Velmora_Plant_Component>(5, CString(L"flange"));
    entity->setCompType(type);
    entity->createNewGeoParam(type, false);
    Velmora_Plant_Component *component = held(std::move(entity), held0, held1);
    component->setComponentStatus(status, nozzleEnd);
    PipingCompData *data = component->getComDataForWrite();
    bool approximate = false;
    data->setProgramCode(data->getProgramCodeByCompTypeAndEndType(approximate));
    return component;
  }
  static int count(const std::vector<Shown> &grips, int type) {
    int n = 0;
    for (const Shown &grip : grips)
      n += grip.type == type ? 1 : 0;
    return n;
  }
};

// An arrow disappears at an end that is held or sits at a nozzle. An attached tap loses its own
// arrow and also removes the replace grip. A lap joint on its stub end loses both end arrows, and
// a stub end shows no tap arrows although the shape asks for four taps.
TEST_F(FlangeGrips, GripsByKindTapsAndNeighbours) {
  struct Row {
    const char *what;
    int type;
    bool held0, held1;
    int status, nozzleEnd;
    bool lapSet;
    int attachedTaps;
    int startArrows, endArrows, replaces, tapArrows;
  };
  const Row rows[] = {
      {"free weld neck", 23, false, false, 0, -1, false, 0, 1, 1, 1, 4},
      {"held at both ends", 23, true, true, 0, -1, false, 0, 0, 0, 1, 4},
      {"start at a nozzle", 23, false, false, 1, 0, false, 0, 0, 1, 1, 4},
      {"end at a nozzle", 23, false, false, 1, 1, false, 0, 1, 0, 1, 4},
      {"one tap attached", 23, false, false, 0, -1, false, 1, 1, 1, 0, 3},
      {"all taps attached", 23, false, false, 0, -1, false, 4, 1, 1, 0, 0},
      {"lap joint on its stub end", 26, false, false, 0, -1, true, 0, 0, 0, 0, 4},
      {"free lap joint", 26, false, false, 0, -1, false, 0, 1, 1, 0, 4},
      {"stub end: no taps", 20, false, false, 0, -1, false, 0, 1, 1, 1, 0},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    // Grips of the previous row must not remain in the tables, or they would be counted again.
    clearGripTables();
    Velmora_Plant_Component *entity = owner(row.type, row.held0, row.held1, row.status,
                                            row.nozzleEnd);
    FLangesComponent flange;
    FlangeShape shape;
    shape.componentType = row.type;
    shape.taps = 4;
    shape.tapDiameter = 0.5;
    setUp(flange, shape);
    // Taps can be marked only once the flange is enhanced, so this has to come before the loop
    // that attaches them.
    flange.setEnhancement(true);
    // The entity's own neighbour is used when there is one. The lap joint row holds neither end,
    // so it takes a fresh neighbour from the fixture.
    if (row.lapSet)
      flange.setLapJointId(entity->getNeighborIdAtConnection(0).isNull()
                               ? neighbour()
                               : entity->getNeighborIdAtConnection(0));
    for (int k = 0; k < row.attachedTaps; ++k)
      flange.setOrificeHoleAttachTap(flange.tapPoint(k));
    const std::vector<Shown> grips = gripsOf(flange, entity);
    // Start, end and middle grips appear once in every row, whatever is held or attached.
    EXPECT_EQ(count(grips, 0), 1);
    EXPECT_EQ(count(grips, 2), 1);
    EXPECT_EQ(count(grips, PipeGrip::kInlineMid), 1);
    EXPECT_EQ(count(grips, 1), row.startArrows);
    EXPECT_EQ(count(grips, 3), row.endArrows);
    EXPECT_EQ(count(grips, PipeGrip::kReplace), row.replaces);
    EXPECT_EQ(count(grips, 27), row.tapArrows);
    for (const Shown &grip : grips) {
      if (grip.type == 1) {
        // The arrow stands 0.2 x 4.5 = 0.9 in front of the start, with the start itself as its
        // base.
        EXPECT_TRUE(grip.point.isEqualTo(AcGePoint3d(-0.9, 0, 0)));
        EXPECT_TRUE(grip.base.isEqualTo(AcGePoint3d::kOrigin));
      }
      if (grip.type == 27) {
        // 0.2 x the main size past the rim, based on the tap point.
        const AcGeVector3d out = grip.point - AcGePoint3d(0.5, 0, 0);
        // Measured from the axis at mid-thickness, the arrow is at the rim radius 4.5 plus the
        // same 0.9.
        EXPECT_NEAR(out.length(), 4.5 + 0.9, 1e-9);
        EXPECT_TRUE(flange.isOrificeHolePoint(grip.base));
      }
    }
  }
}

// Answer 1 moves the flange itself, 0 leaves it in place, and 10 hands an action back to the
// caller together with the connection it concerns. The end arrow shows why the type matters: it
// gives action 4 on a weld neck flange but 10 on a blind one.
TEST_F(FlangeGrips, EachGripMovesAsItsKindAllows) {
  struct Row {
    const char *what;
    int type;
    bool held0;
    bool lapSet;
    int grip;
    int answer, action, connection;
  };
  const Row rows[] = {
      {"start of a free flange moves it", 23, false, false, 0, 1, -1, -1},
      {"start of a held flange moves the run", 23, true, false, 0, 10, 7, 0},
      {"middle of a held flange", 23, true, false, 26, 10, 7, 0},
      {"lap joint on its stub end stays", 26, true, true, 2, 0, -1, -1},
      {"start arrow stretches", 23, false, false, 1, 10, 4, 0},
      {"end arrow stretches", 23, false, false, 3, 10, 4, 1},
      {"blind flange end arrow", 25, false, false, 3, 10, 10, 1},
      {"tap arrow", 23, false, false, 27, 10, 11, -1},
      {"replace", 23, false, false, 29, 10, 13, -1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    clearGripTables();
    Velmora_Plant_Component *entity = owner(row.type, row.held0, false);
    FLangesComponent flange;
    FlangeShape shape;
    shape.componentType = row.type;
    // A single tap leaves one arrow of type 27, so the search below cannot pick a different tap.
    shape.taps = 1;
    shape.tapDiameter = 0.5;
    setUp(flange, shape);
    flange.setEnhancement(true);
    // The lap joint row also holds the start, so connection 0 has a neighbour whose id can be used
    // directly.
    if (row.lapSet)
      flange.setLapJointId(entity->getNeighborIdAtConnection(0));
    // Without this flag a row whose grip is not offered would pass with nothing checked.
    bool found = false;
    for (const Shown &grip : gripsOf(flange, entity)) {
      if (grip.type != row.grip)
        continue;
      found = true;
      const Moved moved = move(flange, entity, grip.point);
      EXPECT_EQ(moved.answer, row.answer);
      EXPECT_EQ(moved.info.gripAction, row.action);
      EXPECT_EQ(moved.info.connectionIndex, row.connection);
      // The group is compared just where an action is returned; it equals the 5 that owner() gives
      // the entity.
      if (row.answer == 10) {
        EXPECT_EQ(moved.info.componentGroup, 5);
      }
      break;
    }
    EXPECT_TRUE(found);
  }
}

} // namespace
