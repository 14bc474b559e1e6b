/*
 * Checks how a header turns a picked point into the value it stores for an attached component, and
 * that value back into a plug point. The attach code decides what the value means: a fraction of a
 * run or branch, an angle on an arc, or the number of a leg, connection or support point. Tests
 * store a record with one of two setAttachOletId overloads, from a point or from a ready value,
 * then read it through valueOf and getOletPlugPoint. Further tests cover keeping clear of the
 * ends, updating stored positions, choosing a code for a point, and headers or ids that give no
 * answer.
 */
#include "OletHeaders.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/rx/AcRxAbort.h"
#include "supports/PipeSupportComponent.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora::testing;

constexpr double kPi = 3.141592653589793;

// The drawing is a member, so it is constructed before SetUp runs and outlives the headers that a
// test body makes.
class OletPositions : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Sends the module its drawing-load message once the base fixture is up, and before the test
    // body runs.
    acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  }
  AttachedDrawing drawing;
};

// The comparison is strict and absolute, so a NaN coordinate counts as not near. Tests scaled to
// millimetres pass a wider tolerance.
bool near(const AcGePoint3d &a, const AcGePoint3d &b, double tol = 1e-9) {
  return a.distanceTo(b) < tol;
}

// std::to_string prints six decimals, so a miss smaller than that can show the expected numbers in
// the failure message.
std::string text(const AcGePoint3d &p) {
  return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")";
}

double valueOf(const Velmora_Plant_Component &header, const AcDbObjectId &id) {
  int type = -1;
  // No test expects a negative value, so a lookup that leaves this one untouched cannot pass for a
  // stored result.
  double value = -99.0;
  AcGeVector3d direction;
  header.getOletAttachInfor(id, type, value, direction);
  return value;
}

enum class Header { Run, Tee, Elbow, Flange, LapFlange, Coupling, Reducer16, Mitred, BentTube };

// Each call builds a new header, so no attach record carries over from one case to the next.
std::unique_ptr<Velmora_Plant_Component> header(Header kind) {
  switch (kind) {
  case Header::Run:
    return makeRun(100.0, 4.0);
  case Header::Tee:
    return makeTee();
  case Header::Elbow:
    return makeElbow();
  case Header::Flange:
    return makeComponent(5, 0, 17, {4.0, 4.0, 3.0, 1.5, 9.0});
  case Header::LapFlange:
    return makeComponent(5, 0, 16, {4.0, 4.0, 3.0, 1.5, 9.0});
  case Header::Coupling:
    return makeComponent(2, 0, 30, {4.0, 4.0, 3.0});
  // Only the group and type differ from the plain run; the length of 100 and the diameter of 4 are
  // the same, so fractions compare directly.
  case Header::Reducer16:
    return makeRun(100.0, 4.0, 1, 10, 16);
  case Header::Mitred:
    return makeMitredPipe();
  case Header::BentTube:
    return makeBentTube();
  }
  // Reached only by a value outside the enumerators, as each of them returns from the switch.
  return nullptr;
}

// One attach type on one header: the point picked (with the standing
// direction), the value it gives, and the plug point read back with no gap.
struct PositionCase {
  const char *name;
  Header on;
  int code;
  // Several codes ignore the picked point. Their cases use (7,0,0) and still expect a value of 0
  // and a fixed plug point.
  AcGePoint3d picked;
  AcGeVector3d direction;
  // What is stored, in the unit of the code: picking x = 50 on the run of 100 stores 0.5, while 45
  // degrees on an arc stores pi/4.
  double value;
  AcGePoint3d plug;
};

// Defined ahead of the points and the table that use it, since objects at namespace scope in one
// source file are initialised in the order they are written.
const double s45 = std::sqrt(0.5) * 10.0; // 10 sin 45
const AcGePoint3d arc45(2.0 + s45, 10.0 - s45, 0.0);
// Lies 30 degrees round the bend but at radius 5, half the elbow's own: x = 2 + 5 sin 30 = 4.5.
// The value is still the angle, pi/6, and the point must come back at its own radius.
const AcGePoint3d arc30(2.0 + 5.0 * 0.5, 10.0 - 5.0 * std::sqrt(0.75), 0.0);
const AcGePoint3d tubeArc45(s45, 10.0 - s45, 0.0);
const AcGeVector3d kUp(0, 0, 1);

// Some values worked out: the attached footprint of 10 needs 5 to each side, so a pick at x = -5
// stores 0.05 and one at 120 stores 0.95. Code 13 measures from the far end, so 60 gives 0.4. On
// the mitred pipe the whole part is the leg counted from 1 and the rest the fraction along it, so
// halfway up the second leg is 2.5. Branches and end tangents are measured from their outer end:
// (12,11.5,0) lies 0.5 of 2 from it and gives 0.25.
const std::vector<PositionCase> kPositions = {
    // the run of a pipe of length 100, outer diameter 4 (attached footprint 10)
    {"olet on the run", Header::Run, 1, {50, 0, 0}, kUp, 0.5, {50, 0, 0}},
    {"olet before the run", Header::Run, 1, {-5, 0, 0}, kUp, 0.05, {5, 0, 0}},
    {"olet beyond the run", Header::Run, 1, {120, 3, 0}, kUp, 0.95, {95, 0, 0}},
    {"olet off the axis", Header::Run, 1, {30, 2, 1}, kUp, 0.3, {30, 0, 0}},
    {"olet not kept clear", Header::Run, 7, {30, 0, 0}, kUp, 0.3, {30, 0, 0}},
    {"olet read back plain", Header::Run, 21, {2, 0, 0}, kUp, 0.02, {2, 0, 0}},
    {"end of an olet run", Header::Run, 6, {7, 0, 0}, kUp, 0.0, {100, 0, 0}},
    {"fixed offset", Header::Run, 9, {30, 3, 0}, kUp, 0.3, {30, 3, 0}},
    {"end of a tap run", Header::Run, 11, {7, 0, 0}, kUp, 0.0, {100, 0, 0}},
    {"tap on the run", Header::Run, 12, {40, 0, 2}, kUp, 0.4, {40, 0, 2}},
    {"tap from the end", Header::Run, 13, {60, 0, 2}, kUp, 0.4, {60, 0, 2}},
    {"olet on a mitred run", Header::Run, 16, {40, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"tap on a mitred run", Header::Run, 17, {40, 0, 0}, kUp, 0.0, {0, 0, 0}},
    // a mitred pipe of outer diameter 4 along (0,0,0) (40,0,0) (40,30,0)
    {"olet on a mitre's second leg", Header::Mitred, 16, {40, 15, 1}, kUp, 2.5, {40, 15, 0}},
    {"tap on a mitre's first leg", Header::Mitred, 17, {20, 0, 2}, kUp, 1.5, {20, 0, 2}},
    {"olet out of a mitre's reach", Header::Mitred, 16, {20, 5, 0}, kUp, 0.0, {0, 0, 0}},
    {"tap at a mitre's corner", Header::Mitred, 17, {40, 0, 2}, kUp, 2.0, {40, 0, 2}},
    {"tap on a rim", Header::Run, 18, {40, 0, 0}, kUp, 0.0, {0, 0, 2}},
    {"at a connection", Header::Run, 19, {100, 0, 0}, kUp, 1.0, {100, 0, 0}},
    {"at the topworks", Header::Run, 23, {7, 0, 0}, kUp, 0.0, {50, 0, 0}},
    {"set back at connection 0", Header::Run, 29, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"set back at connection 1", Header::Run, 30, {7, 0, 0}, kUp, 0.0, {100, 0, 0}},
    {"set back at no connection", Header::Run, 37, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"at connection 1", Header::Run, 39, {7, 0, 0}, kUp, 0.0, {100, 0, 0}},
    {"at connection 8", Header::Run, 46, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"middle of a reducer", Header::Run, 47, {7, 0, 0}, kUp, 0.0, {50, 0, 2}},
    {"no placement 0", Header::Run, 0, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"no placement 28", Header::Run, 28, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"no placement 48", Header::Run, 48, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"arc code on a run", Header::Run, 3, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"support point on a run", Header::Run, 22, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
    {"reducer run", Header::Reducer16, 7, {25, 0, 0}, kUp, 0.25, {25, 0, 0}},
    // the branch of a tee: from (5,4,0) in to (5,0,0)
    {"olet on the branch", Header::Tee, 2, {5, 2, 0}, kUp, 0.5, {5, 2, 0}},
    {"tap on the branch", Header::Tee, 14, {7, 2, 0}, {1, 0, 0}, 0.5, {7, 2, 0}},
    {"tee connection 2", Header::Tee, 19, {5, 4, 0}, kUp, 2.0, {5, 4, 0}},
    // the elbow: arc from (2,0,0) to (12,10,0) about (2,10,0), tangents of 2
    {"olet on the arc", Header::Elbow, 3, arc45, kUp, kPi / 4, arc45},
    {"olet on the arc, off its plane", Header::Elbow, 8, arc45 + kUp * 3.0, kUp, kPi / 4, arc45},
    {"tap on the arc", Header::Elbow, 15, arc45 + kUp * 2.0, kUp, kPi / 4, arc45 + kUp * 2.0},
    {"arc start", Header::Elbow, 4, {7, 0, 0}, kUp, 0.0, {2, 0, 0}},
    {"arc end", Header::Elbow, 5, {7, 0, 0}, kUp, 0.0, {12, 10, 0}},
    {"inside the bend", Header::Elbow, 10, arc30, kUp, kPi / 6, arc30},
    {"support at the arc start", Header::Elbow, 22, {2, 0, 0}, kUp, 12.0, {2, 0, 0}},
    {"support at the corner", Header::Elbow, 22, {12, 0, 0}, kUp, 11.0, {12, 0, 0}},
    {"olet on the start tangent", Header::Elbow, 24, {1, 0, 0}, kUp, 0.5, {1, 0, 0}},
    {"olet on the end tangent", Header::Elbow, 25, {12, 11.5, 0}, kUp, 0.25, {12, 11.5, 0}},
    {"tap on the start tangent", Header::Elbow, 26, {1.5, 0, 2}, kUp, 0.75, {1.5, 0, 2}},
    {"tap on the end tangent", Header::Elbow, 27, {12, 11, 2}, kUp, 0.5, {12, 11, 2}},
    {"elbow connection 1", Header::Elbow, 19, {12, 12, 0}, kUp, 1.0, {12, 12, 0}},
    // a tube bent by 90 degrees, radius 10: arc from (0,0,0) to (10,10,0)
    // about (0,10,0)
    {"olet on a bent tube", Header::BentTube, 3, tubeArc45, kUp, kPi / 4, tubeArc45},
    {"tap on a bent tube", Header::BentTube, 15, tubeArc45 + kUp * 2.0, kUp, kPi / 4,
     tubeArc45 + kUp * 2.0},
    {"support at a bent tube's start", Header::BentTube, 22, {0, 0, 0}, kUp, 12.0, {0, 0, 0}},
    {"support at a bent tube's corner", Header::BentTube, 22, {10, 0, 0}, kUp, 11.0, {10, 0, 0}},
    // flanges, couplings
    {"on a flange rim", Header::Flange, 18, {7, 0, 0}, kUp, 0.0, {0.75, 0, 4.5}},
    {"on a lap joint's stub", Header::LapFlange, 29, {7, 0, 0}, kUp, 0.0, {1.5, 0, 0}},
    {"bolt set on a coupling", Header::Coupling, 38, {7, 0, 0}, kUp, 0.0, {0, 0, 0}},
};

TEST_F(OletPositions, EachCodeTurnsAPointIntoItsValueAndBack) {
  for (const PositionCase &c : kPositions) {
    SCOPED_TRACE(c.name);
    auto host = header(c.on);
    const AcDbObjectId attached = drawing.addFootprint(10.0);
    // This overload takes the picked point and works out the value itself; the one with the code
    // second stores a value as given.
    host->setAttachOletId(attached, c.picked, c.direction, c.code);
    EXPECT_EQ(host->getAttachTypeFromId(attached), c.code);
    EXPECT_NEAR(valueOf(*host, attached), c.value, 1e-9);
    // A gap of 0 reads the stored position back without moving it, so the result shows the value's
    // own meaning.
    const AcGePoint3d plug = host->getOletPlugPoint(attached, 0.0);
    EXPECT_TRUE(near(plug, c.plug)) << text(plug);
  }
}

// The value 0.02 stands for x = 2, nearer the start than half the footprint plus the gap, 5 + 1,
// so the plug point moves to 6. From the far end, 99 moves back to 100 - 6 = 94, and 50 stays.
// Both unit systems must give the same picture, scaled by 25.4.
TEST_F(OletPositions, TheKeepClearRuleInEitherUnitSystem) {
  // Footprint 10 (254 mm) on a run of 100 (2540 mm), gap 1 (25.4 mm).
  for (double unit : {1.0, 25.4}) {
    SCOPED_TRACE(unit);
    auto run = makeRun(100.0 * unit, 4.0 * unit, unit > 1.0 ? 2 : 1);
    const AcDbObjectId olet = drawing.addFootprint(10.0 * unit);
    run->setAttachOletId(olet, 1, kUp, 0.02);
    EXPECT_TRUE(near(run->getOletPlugPoint(olet, 1.0 * unit), AcGePoint3d(6 * unit, 0, 0), 1e-6));
    // With no gap the stored 2 comes back as it is, although half the footprint alone would ask
    // for 5.
    EXPECT_TRUE(near(run->getOletPlugPoint(olet, 0.0), AcGePoint3d(2 * unit, 0, 0), 1e-6));
    run->setAttachOletId(olet, 1, kUp, 0.99);
    EXPECT_TRUE(near(run->getOletPlugPoint(olet, 1.0 * unit), AcGePoint3d(94 * unit, 0, 0), 1e-6));
    run->setAttachOletId(olet, 1, kUp, 0.5);
    EXPECT_TRUE(near(run->getOletPlugPoint(olet, 1.0 * unit), AcGePoint3d(50 * unit, 0, 0), 1e-6));
    // Codes 7 and 21 are never kept clear.
    for (int code : {7, 21}) {
      run->setAttachOletId(olet, code, kUp, 0.02);
      EXPECT_TRUE(near(run->getOletPlugPoint(olet, 1.0 * unit), AcGePoint3d(2 * unit, 0, 0), 1e-6));
    }
    // Taps on the surface keep clear too, then stand on the surface.
    run->setAttachOletId(olet, 12, kUp, 0.02);
    // Moved along the axis first and lifted afterwards: x becomes 6, and the pipe's radius of 2
    // gives z.
    EXPECT_TRUE(
        near(run->getOletPlugPoint(olet, 1.0 * unit), AcGePoint3d(6 * unit, 0, 2 * unit), 1e-6));
  }
}

// A restraint may sit right at an end. Its footprint is 10 as well, but the pick beyond the run
// stores exactly 1 and not the 0.95 that another component of that size gets.
TEST_F(OletPositions, ARestraintPickedBeyondTheRunStoresItsEnd) {
  auto run = makeRun(100.0, 4.0);
  const AcDbObjectId restraint = drawing.add(makeComponent(19, 0, 150, {10.0, 10.0, 1.0}));
  run->setAttachOletId(restraint, AcGePoint3d(130, 0, 0), kUp, 1);
  EXPECT_EQ(valueOf(*run, restraint), 1.0);
  run->setAttachOletId(restraint, AcGePoint3d(-30, 0, 0), kUp, 1);
  EXPECT_EQ(valueOf(*run, restraint), 0.0);
}

TEST_F(OletPositions, ALateralOletKeepsClearByItsTwoSides) {
  // Leaning towards the run's end: the far side of its base reaches 3.88
  // along the run and the near side not at all.
  auto run = makeRun(100.0, 4.0);
  // A unit vector halfway between the run and the upright, matching the 45 degrees given to the
  // olet.
  const AcGeVector3d lean(std::sqrt(0.5), 0, std::sqrt(0.5));
  const AcDbObjectId olet = drawing.add(makeLateralOlet(45.0, lean));
  run->setAttachOletId(olet, AcGePoint3d(1, 0, 0), lean, 1);
  EXPECT_NEAR(valueOf(*run, olet), 0.01, 1e-9);
  run->setAttachOletId(olet, AcGePoint3d(-3, 0, 0), lean, 1);
  // The near side needs no room, so a pick before the start is brought to 0 and no further in.
  EXPECT_NEAR(valueOf(*run, olet), 0.0, 1e-9);
  run->setAttachOletId(olet, AcGePoint3d(99, 0, 0), lean, 1);
  // The base length along the lean is 2 / sin 45 + 2.66 = 5.488, and its share along the run is
  // 5.488 x 0.7071 = 3.881. A pick at 99 therefore stores about 0.9612.
  const double farSide = (2.0 / std::sqrt(0.5) + 1.33 + 1.33) * std::sqrt(0.5);
  EXPECT_NEAR(valueOf(*run, olet), (100.0 - farSide) / 100.0, 1e-9);
}

TEST_F(OletPositions, TheElbowSupportPointsInNumberOrder) {
  // The elbow lies in the XY plane: points 1 to 4 stand above and below the
  // axis at the two ends of the arc.
  auto elbow = makeElbow();
  const AcDbObjectId support = drawing.addFootprint(3.0, 22);
  // After the first four come the points in the elbow's plane, outer then inner at each arc end (5
  // to 8), the arc end (9), the middle of the arc (10), the corner (11) and the arc start (12).
  const std::vector<AcGePoint3d> expected = {{2, 0, 2},   {2, 0, -2}, {12, 10, 2}, {12, 10, -2},
                                             {2, -2, 0},  {2, 2, 0},  {14, 10, 0}, {10, 10, 0},
                                             {12, 10, 0}, arc45,      {12, 0, 0},  {2, 0, 0},
                                             {2, 0, 2},   {2, 0, -2}, {12, 10, 2}, {12, 10, -2}};
  for (int number = 1; number <= 16; ++number) {
    SCOPED_TRACE(number);
    // Here the number itself is the stored value, so reading the plug point tests the way from
    // number to point on its own.
    elbow->setAttachOletId(support, 22, kUp, number);
    EXPECT_TRUE(near(elbow->getOletPlugPoint(support, 0.0), expected[number - 1]))
        << text(elbow->getOletPlugPoint(support, 0.0));
    // Picked again, the point gives its number; without a sized first
    // part, 13 to 16 are 1 to 4 again.
    elbow->setAttachOletId(support, expected[number - 1], kUp, 22);
    // Where two numbers share a point the lower one is stored, so 13 comes back as 1.
    EXPECT_EQ(valueOf(*elbow, support), number > 12 ? number - 12 : number);
  }
  // A point that matches none of the numbers stores 0, and 0 reads back as the origin, not as the
  // nearest support point.
  elbow->setAttachOletId(support, AcGePoint3d(5, 5, 5), kUp, 22);
  EXPECT_EQ(valueOf(*elbow, support), 0.0);
  EXPECT_TRUE(near(elbow->getOletPlugPoint(support, 0.0), AcGePoint3d::kOrigin));
}

TEST_F(OletPositions, ASupportWithASizedFirstPartSitsWithinItsWidth) {
  auto elbow = makeElbow();
  // Makes a support whose first part is a rod of the given diameter, which is the width that the
  // support points are corrected by.
  const auto rodOf = [](double diameter) {
    auto support = makeComponent(22, 0, 203, {1.0});
    SupportItemData rod;
    rod.partType = kRod;
    rod.values.append(4.0);
    rod.values.append(diameter);
    static_cast<PipeSupportComponent *>(support->getComDataForWrite())->setSupportPartsData({rod});
    return support;
  };
  const auto plugAt = [&](const AcDbObjectId &support, int number) {
    elbow->setAttachOletId(support, 22, kUp, number);
    return elbow->getOletPlugPoint(support, 0.0);
  };
  // Wider than the pipe (diameter 4): points 1 and 2 fall on the arc start,
  // 13 and 14 half the pipe on along the elbow's direction.
  const AcDbObjectId wide = drawing.add(rodOf(6.0));
  // Half the rod is 3, more than the pipe's radius of 2, so no height is left and the point drops
  // onto the axis.
  EXPECT_TRUE(near(plugAt(wide, 1), AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(near(plugAt(wide, 2), AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(near(plugAt(wide, 13), AcGePoint3d(4, 0, 0)));
  EXPECT_TRUE(near(plugAt(wide, 14), AcGePoint3d(4, 0, 0)));
  // Narrower: pulled in by half its width, the radial points by half of it.
  const AcDbObjectId narrow = drawing.add(rodOf(2.0));
  // Half the rod is 1, so the height goes from 2 to 2 - 1 = 1. Point 13 moves by the same 1 along
  // X, from the arc start at x = 2 to 3.
  EXPECT_TRUE(near(plugAt(narrow, 1), AcGePoint3d(2, 0, 1)));
  EXPECT_TRUE(near(plugAt(narrow, 13), AcGePoint3d(3, 0, 1)));
  EXPECT_TRUE(near(plugAt(narrow, 3), AcGePoint3d(12, 10, 1)));
  // At the arc's end the shift runs back along the second leg, so y goes from 10 to 9; like point
  // 13, this one moves towards the corner.
  EXPECT_TRUE(near(plugAt(narrow, 15), AcGePoint3d(12, 9, 1)));
  EXPECT_TRUE(near(plugAt(narrow, 5), AcGePoint3d(2, -1, 0)));
  EXPECT_TRUE(near(plugAt(narrow, 8), AcGePoint3d(11, 10, 0)));
  // Points on the axis have no offset to shorten, so the rod's width leaves them alone.
  EXPECT_TRUE(near(plugAt(narrow, 9), AcGePoint3d(12, 10, 0)));
  // Picked at point 13 it is stored as 13 now that 13 differs from 1.
  elbow->setAttachOletId(narrow, AcGePoint3d(3, 0, 1), kUp, 22);
  EXPECT_EQ(valueOf(*elbow, narrow), 13.0);
}

// A tangent of length 0 has no fraction to store. The value is exactly 0 wherever the pick is, and
// the plug point falls on the arc's start or end, raised by the radius of 2 for the tap codes 26
// and 27.
TEST_F(OletPositions, TangentCodesOnAnElbowWithoutStraights) {
  auto elbow = makeElbow(0.0, 0.0);
  const AcDbObjectId olet = drawing.addFootprint(1.0);
  const struct {
    int code;
    AcGePoint3d plug;
  } cases[] = {{24, {0, 0, 0}}, {25, {10, 10, 0}}, {26, {0, 0, 2}}, {27, {10, 10, 2}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    elbow->setAttachOletId(olet, AcGePoint3d(3, 3, 0), kUp, c.code);
    EXPECT_EQ(valueOf(*elbow, olet), 0.0);
    EXPECT_TRUE(near(elbow->getOletPlugPoint(olet, 0.0), c.plug));
  }
}

TEST_F(OletPositions, APlugVectorIsTheStoredDirectionOrTheConnectionVector) {
  auto run = makeRun(100.0, 4.0);
  const AcDbObjectId olet = drawing.addFootprint(1.0);
  EXPECT_TRUE(run->getOletPlugVector(olet).isEqualTo(AcGeVector3d::kZAxis)); // no record: normal
  run->setAttachOletId(olet, 1, AcGeVector3d(0, 1, 0), 0.5);
  EXPECT_TRUE(run->getOletPlugVector(olet).isEqualTo(AcGeVector3d(0, 1, 0)));
  run->setAttachOletId(olet, 19, AcGeVector3d(0, 1, 0), 1.0);
  // For code 19 the value is a connection number, and the vector of connection 1 wins over the
  // stored direction (0,1,0).
  EXPECT_TRUE(run->getOletPlugVector(olet).isEqualTo(AcGeVector3d(1, 0, 0)));
  run->setAttachOletId(olet, 19, AcGeVector3d(0, 1, 0), 5.0);
  EXPECT_TRUE(run->getOletPlugVector(olet).isZeroLength());
  // Larger than a 32-bit int can hold, and C++ leaves such a conversion undefined, so the number
  // has to be ruled out before it serves as an index.
  run->setAttachOletId(olet, 19, AcGeVector3d(0, 1, 0), 1.0e12);
  EXPECT_TRUE(run->getOletPlugVector(olet).isZeroLength());
}

TEST_F(OletPositions, UpdatingTakesTheDistanceAlongRunOrBranch) {
  auto run = makeRun(100.0, 4.0);
  const AcDbObjectId olet = drawing.addFootprint(1.0);
  run->setAttachOletId(olet, 21, kUp, 0.1);
  run->updateOletPosition(olet, AcGePoint3d(40, 0, 0));
  EXPECT_NEAR(valueOf(*run, olet), 0.4, 1e-12);
  run->setAttachOletId(olet, 12, kUp, 0.1);
  run->updateOletPosition(olet, AcGePoint3d(40, 0, 0));
  // Code 12 is not among those that an update moves, so the earlier 0.1 stays.
  EXPECT_NEAR(valueOf(*run, olet), 0.1, 1e-12);
  auto tee = makeTee();
  tee->setAttachOletId(olet, 2, kUp, 0.0);
  tee->updateOletPosition(olet, AcGePoint3d(5, 1, 0));
  // Counted from the branch's outer end at y = 4: y = 1 is 3 of 4 along, which is 0.75.
  EXPECT_NEAR(valueOf(*tee, olet), 0.75, 1e-12);
}

TEST_F(OletPositions, ResettingTheListFollowsTheAttachedComponentsAndKeepsDirections) {
  auto run = makeRun(100.0, 4.0);
  auto olet = makeComponent(2, 0, 30, {1.0, 1.0, 1.0});
  olet->getComDataForWrite()->setStartPointToDraw(AcGePoint3d(25, 0, 0));
  const AcDbObjectId moved = drawing.add(std::move(olet));
  const AcDbObjectId erased = drawing.addFootprint(1.0);
  run->setAttachOletId(moved, 9, AcGeVector3d(0, 1, 0), 0.9);
  run->setAttachOletId(erased, 1, AcGeVector3d(0, 1, 0), 0.6);
  // Gives the same id a second record, so the reset has to tell records apart by their kind and
  // not only by their id.
  run->setAttachBaseBalls(moved, 7);
  Velmora_Plant_Component *gone = nullptr;
  ASSERT_EQ(acdbOpenObject(gone, erased, AcDb::kForWrite), Acad::eOk);
  gone->erase();
  gone->close();

  run->resetListOletPosition();
  std::vector<ComponentAttachedData> records;
  run->getAllAttachData(records);
  // Fatal, because the lines below index the records, which are expected in the order they were
  // attached.
  ASSERT_EQ(records.size(), 3u);
  // The fraction comes from where the attached component now starts, 25 of 100, and replaces the
  // 0.9 stored before.
  EXPECT_NEAR(records[0].attachValue, 0.25, 1e-12);
  EXPECT_TRUE(records[0].attachDirection.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_EQ(records[1].attachValue, 0.6); // cannot be opened: stays
  EXPECT_EQ(records[2].attachValue, 7.0); // base balls are never positioned
}

TEST_F(OletPositions, ABoltSetOnACouplingLearnsItSitsThere) {
  auto coupling = header(Header::Coupling);
  // Attaching with code 40 also writes to the bolt set, so the result is read from the bolt set in
  // the drawing and not from the coupling.
  const AcDbObjectId bolts = drawing.add(makeComponent(6, 54, 24, {0.6, 0.0, 3.5}));
  coupling->setAttachOletId(bolts, AcGePoint3d(), kUp, 40);
  Velmora_Plant_Component *read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, bolts, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->getGasketBoltAttachOnFlangeCoupling(), 2);
  read->close();
  // On any other header nothing is written.
  const AcDbObjectId other = drawing.add(makeComponent(6, 54, 24, {0.6, 0.0, 3.5}));
  // The header is a temporary that is gone after this statement; only what it may have written to
  // the bolt set is left to check.
  makeRun(10.0, 1.0)->setAttachOletId(other, AcGePoint3d(), kUp, 40);
  ASSERT_EQ(acdbOpenObject(read, other, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->getGasketBoltAttachOnFlangeCoupling(), 0);
  read->close();
}

TEST_F(OletPositions, TheAttachTypeOfAPointPicked) {
  auto tee = makeTee();
  // The point lies on the branch in both calls and the direction decides: across the branch gives
  // the branch code 2, along it the run code 1.
  EXPECT_EQ(tee->calculateOletsTypeOnComp(AcGePoint3d(5, 2, 0), AcGeVector3d(1, 0, 0)), 2);
  EXPECT_EQ(tee->calculateOletsTypeOnComp(AcGePoint3d(5, 2, 0), AcGeVector3d(0, 1, 0)), 1);
  EXPECT_EQ(
      tee->calculateTapTypeOnComp(AcGePoint3d(7, 2, 0), AcGeVector3d(1, 0, 0), AcDbObjectId::kNull),
      14);
  EXPECT_EQ(
      tee->calculateTapTypeOnComp(AcGePoint3d(7, 2, 0), AcGeVector3d(0, 1, 0), AcDbObjectId::kNull),
      12);
  auto elbow = makeElbow();
  EXPECT_EQ(elbow->calculateOletsTypeOnComp(AcGePoint3d(1, 0, 0), kUp), 24);
  EXPECT_EQ(elbow->calculateOletsTypeOnComp(AcGePoint3d(12, 11, 0), kUp), 25);
  EXPECT_EQ(elbow->calculateOletsTypeOnComp(arc45, kUp), 3);
  EXPECT_EQ(elbow->calculateTapTypeOnComp(AcGePoint3d(1, 0, 2), kUp, AcDbObjectId::kNull), 26);
  EXPECT_EQ(elbow->calculateTapTypeOnComp(AcGePoint3d(12, 11, -2), kUp, AcDbObjectId::kNull), 27);
  // At z = 1 the point is inside the surface, which has a radius of 2, so it does not count as a
  // tap on the tangent and falls back to the arc code.
  EXPECT_EQ(elbow->calculateTapTypeOnComp(AcGePoint3d(1, 0, 1), kUp, AcDbObjectId::kNull), 15);
  auto run = makeRun(100.0, 4.0);
  const AcDbObjectId someone = drawing.addFootprint(1.0);
  EXPECT_EQ(run->calculateOletsTypeOnComp(AcGePoint3d(5, 0, 0), kUp), 1);
  EXPECT_EQ(run->calculateTapTypeOnComp(AcGePoint3d(5, 0, 2), kUp, someone), 12);
  // Same point and direction as the line before; without a component id the tap gets the fixed
  // offset code 9 instead of 12.
  EXPECT_EQ(run->calculateTapTypeOnComp(AcGePoint3d(5, 0, 2), kUp, AcDbObjectId::kNull), 9);
  EXPECT_EQ(makeComponent(1, 0, 12, {4.0, 4.0})->calculateOletsTypeOnComp(AcGePoint3d(), kUp), 6);
  EXPECT_EQ(makeRun(1, 1, 1, 10, 16)->calculateTapTypeOnComp(AcGePoint3d(), kUp, someone), 13);
  EXPECT_EQ(makeRun(1, 1, 1, 10, 15)->calculateTapTypeOnComp(AcGePoint3d(), kUp, someone), 47);
  auto mitred = makeMitredPipe();
  EXPECT_EQ(mitred->calculateOletsTypeOnComp(AcGePoint3d(20, 0, 0), kUp), 16);
  EXPECT_EQ(mitred->calculateTapTypeOnComp(AcGePoint3d(20, 0, 2), kUp, someone), 17);
  // A component with no group, type or dimensions given still answers with the plain run codes.
  Velmora_Plant_Component bare;
  EXPECT_EQ(bare.calculateOletsTypeOnComp(AcGePoint3d(), kUp), 1);
  EXPECT_EQ(bare.calculateTapTypeOnComp(AcGePoint3d(), kUp, someone), 9);
}

TEST_F(OletPositions, IdsWithoutARecordOrComponentAnswerTheStartAndTheNormal) {
  auto run = makeRun(100.0, 4.0);
  run->getComDataForWrite()->setStartPointToDraw(AcGePoint3d(1, 2, 3));
  // Still in the drawing at this point but never attached, so the first checks are about a missing
  // record. It is erased further down.
  const AcDbObjectId erased = drawing.addFootprint(10.0);
  const AcDbObjectId line = drawing.db.layerZero(); // not a component
  EXPECT_TRUE(near(run->getOletPlugPoint(AcDbObjectId::kNull, 1.0), AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(near(run->getOletPlugPoint(erased, 1.0), AcGePoint3d(1, 2, 3)));
  run->updateOletPosition(erased, AcGePoint3d(50, 0, 0)); // no record: nothing
  EXPECT_FALSE(run->isHaveAttachOlet(erased));

  Velmora_Plant_Component *gone = nullptr;
  ASSERT_EQ(acdbOpenObject(gone, erased, AcDb::kForWrite), Acad::eOk);
  gone->erase();
  gone->close();
  // Footprint 0 for what cannot be opened: not moved clear of the start.
  for (const AcDbObjectId &id : {erased, line, AcDbObjectId::kNull}) {
    run->setAttachOletId(id, 1, kUp, 0.001);
    // 0.001 of 100 is 0.1, added to the start at x = 1.
    EXPECT_TRUE(near(run->getOletPlugPoint(id, 0.0), AcGePoint3d(1.1, 2, 3)));
    run->setAttachOletId(id, AcGePoint3d(-5, 0, 0), kUp, 1);
    // A footprint of 10 would have stored 0.05 here; exactly 0 shows that no room was reserved.
    EXPECT_EQ(valueOf(*run, id), 0.0);
  }
}

TEST_F(OletPositions, AHeaderWithoutLengthOrDataGivesNoFractions) {
  auto run = makeRun(0.0, 4.0);
  const AcDbObjectId olet = drawing.addFootprint(10.0);
  for (int code : {1, 7, 9, 12, 13, 21}) {
    run->setAttachOletId(olet, AcGePoint3d(5, 0, 0), kUp, code);
    // Compared exactly, so a NaN or infinity from dividing by the zero length would fail as well.
    EXPECT_EQ(valueOf(*run, olet), 0.0) << code;
  }
  Velmora_Plant_Component bare;
  bare.setAttachOletId(olet, AcGePoint3d(5, 0, 0), kUp, 1);
  EXPECT_EQ(valueOf(bare, olet), 0.0);
  EXPECT_TRUE(near(bare.getOletPlugPoint(olet, 1.0), AcGePoint3d::kOrigin));
  bare.resetListOletPosition();
  EXPECT_TRUE(bare.getOletPlugVector(olet).isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(OletPositions, NothingIsWrittenToAHeaderNotOpenForWrite) {
  const AcDbObjectId olet = drawing.addFootprint(10.0);
  const AcDbObjectId id = drawing.add(makeComponent(2, 0, 30, {4.0, 4.0, 3.0}));
  Velmora_Plant_Component *header = nullptr;
  ASSERT_EQ(acdbOpenObject(header, id, AcDb::kForRead), Acad::eOk);
  {
    // Lives in its own block, so it is gone before the header is examined and closed below.
    velmora::AbortTrap trap;
    const std::vector<std::function<void()>> writes = {
        [&] { header->setAttachOletId(olet, AcGePoint3d(), kUp, 1); },
        [&] { header->updateOletPosition(olet, AcGePoint3d()); },
        [&] { header->resetListOletPosition(); },
    };
    for (const auto &write : writes)
      EXPECT_THROW(write(), velmora::RxAbort);
  }
  // The aborted calls must not leave a half-made record behind.
  EXPECT_EQ(header->getAttachCount(), 0);
  header->close();
}

} // namespace
