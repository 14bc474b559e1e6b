/*
 * Checks CapsComponent by handing it a flat list of numbers and comparing what it answers, builds
 * and draws with values worked out by hand. The free function setUp composes that list and hands
 * it over, after which the tests for codes, lengths, solids, insulation and drawings question the
 * component directly. The CapEntity tests go through a Velmora_Plant_Component instead, since
 * grips are collected and moved on behalf of an entity. Those tests share the static grip records
 * in PipingCompData: putAppData comes before grips are collected, and deleteAppData after they are
 * done with. Entities and grips returned in arrays are deleted by the test.
 */
#include "InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/OutputContract.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbGripData.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

// A cap whose end-type setting the entity would copy in.
struct TestCap : CapsComponent {
  void setIncludeEndtype(bool value) { includeEndtype = value; }
};

class Caps : public InlineComponentFixture {};

// A cap along X from the origin: outer diameter 2, its length and hub, an
// end type at connection 0 (no length unless given).
void setUp(CapsComponent &cap, int type, int endType, double length = 4.0, double hub = 2.0,
           double oal = 0.0) {
  // The component knows these numbers by their position, so length and hub must stay third and
  // fourth, with the end-type block after them. With the defaults this gives a cap 4 long with a
  // hub of 2.
  std::vector<double> values = {2.0, 2.0, length, hub, 1.5};
  appendEndType(values, 0, endType, oal);
  handOver(cap, values, type, 1);
}

// Types 1 and 2 take their code from the end type. For type 1, end types 55, 1 and even -1 share
// code 12 without counting as a fallback, while type 2 with end type 1 gets the code of its
// regular ends and does report one. Type 3 has no code and answers -1.
TEST_F(Caps, ProgramCodeByTypeAndEndType) {
  struct Case {
    int type;
    int end;
    int code;
    bool fallback;
  };
  const Case cases[] = {{1, 14, 38, false}, {1, 15, 52, false}, {1, 2, 156, false},
                        {1, 55, 12, false}, {1, 1, 12, false},  {1, -1, 12, false},
                        {2, 18, 56, false}, {2, 19, 56, false}, {2, 1, 56, true},
                        {3, 1, -1, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.end));
    CapsComponent cap;
    setUp(cap, c.type, c.end);
    // Starts as the opposite of the expected value, so a call that leaves the flag untouched fails
    // the comparison below.
    bool fallback = !c.fallback;
    EXPECT_EQ(cap.getProgramCodeByCompTypeAndEndType(fallback), c.code);
    EXPECT_EQ(fallback, c.fallback);
  }
}

TEST_F(Caps, LengthsPointsAndListing) {
  TestCap cap;
  setUp(cap, 1, 2, 5.0, 3.0, 1.5);
  cap.setStartPointToDraw(AcGePoint3d(1, 0, 0));
  // A flanged cap holds its end type within its length unless told not to.
  EXPECT_NEAR(cap.getMainLen(), 5.0 - cap.getActualLengthOfEndType(0) + cap.getEndTypeLength(0),
              1e-12);
  // With the setting off, the end type no longer changes the length: main and total length are
  // both the 5.0 handed in. The points below rest on this, so the start at x = 1 puts the far end
  // at 1 + 5 = 6 and the middle at 3.5.
  cap.setIncludeEndtype(false);
  EXPECT_DOUBLE_EQ(cap.getMainLen(), 5.0);
  EXPECT_DOUBLE_EQ(cap.getTotalLen(), 5.0);
  EXPECT_EQ(cap.getEndPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(cap.getTurnPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(cap.getEndPointToInsertOlet(), AcGePoint3d(6, 0, 0));

  AcGePoint3d p[6];
  cap.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_EQ(p[0], AcGePoint3d(1, 0, 0));
  EXPECT_EQ(p[1], AcGePoint3d(6, 0, 0));
  EXPECT_EQ(p[4], AcGePoint3d(3.5, 0, 0));
  EXPECT_EQ(p[2], AcGePoint3d::kOrigin);

  // Only the first two points are new. The direction comes from the line between them, here +Z,
  // and the first becomes connection 0. Their distance of 7 differs from the cap's length of 5, so
  // the direction has to come out as a unit vector.
  cap.setLocationFromXdataPoints(AcGePoint3d(0, 0, 2), AcGePoint3d(0, 0, 9), p[2], p[3], p[4],
                                 p[5]);
  EXPECT_TRUE(cap.getDirection().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(cap.getTurnLeft(), -1);
  EXPECT_TRUE(nearPoint(cap.getConnectionPoint(0), AcGePoint3d(0, 0, 2)));

  CStringArray lines;
  cap.getPrintInfo(lines);
  ASSERT_GE(lines.GetSize(), 3);
  // Counted from the end, so that lines printed ahead of the cap's own three do not matter here.
  const int n = static_cast<int>(lines.GetSize());
  EXPECT_STREQ(lines[n - 3].GetString(), L"caps main OD: 2.000");
  EXPECT_STREQ(lines[n - 2].GetString(), L"      length: 5.000");
  EXPECT_STREQ(lines[n - 1].GetString(), L"      hub OD: 3.000");
}

TEST_F(Caps, APlainCapIsAHubUnderAnEllipticalHead) {
  CapsComponent cap;
  setUp(cap, 1, 1, 4.0, 2.0);
  AcDb3dSolid body;
  bool hubMade = false;
  ASSERT_TRUE(cap.create3DSolid(&body, hubMade));
  EXPECT_TRUE(hubMade);
  // The head is half an ellipsoid a quarter of the hub high: radius 1, height 2 / 4 = 0.5, volume
  // 2/3 * pi * 1 * 1 * 0.5, about 1.047. That leaves 4 - 0.5 = 3.5 of the length for the hub, and
  // the apex lands at x = 4.
  const double head = 2.0 / 3.0 * kPi * 1.0 * 1.0 * 0.5;
  EXPECT_NEAR(volumeOf(body), cylinderVolume(2.0, 3.5) + head, 1e-4);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(4, 1, 1), 1e-6));

  // The enhanced wall: a bore of 1.8 and an inner head 0.4 deep.
  std::vector<double> values = valuesOf(cap);
  // The pair of -1000 values brackets the wall block, and both wall values are 0.1. The bore is
  // therefore 2 - 2 * 0.1 = 1.8 wide, and the inner head has radius 0.9 and height 0.5 - 0.1 =
  // 0.4.
  for (double v : {-1000.0, 0.1, 0.1, -1000.0})
    values.push_back(v);
  cap.setGeoData(toArray(values), 1);
  // The wall values alone are not what this test relies on: the enhancement is switched on as well
  // before the hollow body is built.
  cap.setEnhancement(true);
  AcDb3dSolid hollow;
  ASSERT_TRUE(cap.create3DSolid(&hollow, hubMade));
  const double inner = 2.0 / 3.0 * kPi * 0.9 * 0.9 * 0.4;
  EXPECT_NEAR(volumeOf(hollow), cylinderVolume(2.0, 3.5) + head - cylinderVolume(1.8, 3.5) - inner,
              1e-4);
}

TEST_F(Caps, AShortCapIsItsHeadAlone) {
  CapsComponent cap;
  // The length of 0.5 equals the head's height for a hub of 2, so nothing is left for a hub. The
  // call still succeeds, and hubMade is what tells this case from a full cap.
  setUp(cap, 1, 1, 0.5, 2.0);
  AcDb3dSolid body;
  bool hubMade = false;
  ASSERT_TRUE(cap.create3DSolid(&body, hubMade));
  EXPECT_FALSE(hubMade);
  EXPECT_NEAR(volumeOf(body), 2.0 / 3.0 * kPi * 0.5, 1e-4);
  EXPECT_NEAR(extentsOf(body).maxPoint().x, 0.5, 1e-6);
}

TEST_F(Caps, SocketAndThreadedCapsAreHubsOverTheirEnds) {
  for (int end : {14, 15}) {
    SCOPED_TRACE(end);
    CapsComponent cap;
    setUp(cap, 1, end, 3.0, 2.5, 1.0);
    AcDb3dSolid body;
    bool hubMade = false;
    ASSERT_TRUE(cap.create3DSolid(&body, hubMade));
    EXPECT_TRUE(hubMade);
    // The hub covers the end type as well as the main length, so its cylinder is longer than
    // getMainLen alone by the end type's actual length.
    const double reach = cap.getActualLengthOfEndType(0) + cap.getMainLen();
    EXPECT_NEAR(volumeOf(body), cylinderVolume(2.5, reach), 1e-6);
  }
  CapsComponent other;
  // A type without a body makes create3DSolid answer false, and so does a null solid.
  setUp(other, 5, 1);
  AcDb3dSolid body;
  bool hubMade = false;
  EXPECT_FALSE(other.create3DSolid(&body, hubMade));
  EXPECT_FALSE(other.create3DSolid(nullptr, hubMade));
}

TEST_F(Caps, InsulationIsTheHubGrownByTheThickness) {
  CapsComponent cap;
  setUp(cap, 1, 55, 4.0, 2.0);
  AcDb3dSolid insulation;
  ASSERT_TRUE(cap.drawInsulation3D(&insulation, 0.5, 1, 1));
  // The thickness counts on both sides of the hub: 2 + 2 * 0.5 = 3 across. The length stays 4, as
  // nothing is added at the ends.
  EXPECT_NEAR(volumeOf(insulation), cylinderVolume(3.0, 4.0), 1e-6);
}

class CapEntity : public Caps {
protected:
  // Returns the owning entity rather than the cap data, which tests fetch again from it. The check
  // is an EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
  // function that returns one.
  std::unique_ptr<Velmora_Plant_Component> make() {
    auto component = std::make_unique<Velmora_Plant_Component>(1, CString());
    EXPECT_TRUE(component->createNewGeoParam(1, false));
    auto *cap = dynamic_cast<CapsComponent *>(component->getComDataForWrite());
    setUp(*cap, 1, 1, 4.0, 2.0);
    return component;
  }
  // The types of the grips shown, in the order shown.
  static std::vector<int> shownTypes() {
    std::vector<int> types;
    // Stops at currentAppData and not at the container's end, so that just the records filled
    // since putAppData are read.
    for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it)
      types.push_back(it->type);
    return types;
  }
};

TEST_F(CapEntity, GripsAndWhatMovingThemAsks) {
  auto component = make();
  PipingCompData *cap = component->getComDataForWrite();
  PipingCompData::putAppData();
  AcArray<AcDbGripData *> grips;
  ASSERT_EQ(cap->getGripPoints(component.get(), grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  const std::vector<int> types = shownTypes();
  ASSERT_GE(types.size(), 2u);
  EXPECT_EQ(types[0], PipeGrip::kReplace);
  EXPECT_EQ(types[1], 3);
  EXPECT_TRUE(nearPoint(grips[1]->gripPoint(), AcGePoint3d(4, 0, 0)));
  // In plan the replace grip stands across the cap at its middle.
  EXPECT_TRUE(nearPoint(grips[0]->gripPoint(), AcGePoint3d(2, 1.4, 0)));

  struct Move {
    int grip;
    int answer;
    int action;
  };
  for (const Move &move : {Move{0, 10, PipeGrip::kReplaceComponent}, Move{1, 10, 10}}) {
    // The grip is made hot first, since moveGripPointsAt is not told which grip was taken. The
    // same move of 1 along X then asks for a replacement with the first grip and for action 10
    // with the second.
    PipingCompData::hotGripfunc(grips[move.grip], AcDbObjectId(), 0);
    PIPE_GRIP_INFOR info;
    EXPECT_EQ(static_cast<int>(cap->moveGripPointsAt(component.get(), AcArray<void *>(),
                                                     AcGeVector3d(1, 0, 0), 0, info)),
              move.answer);
    EXPECT_EQ(info.gripAction, move.action);
    EXPECT_EQ(info.componentGroup, 1);
  }
  for (AcDbGripData *grip : grips)
    delete grip;
  PipingCompData::deleteAppData();

  // A cap with something attached shows only the common grips.
  component->attchOletsToComp(1, AcDbObjectId(), 0.5);
  // A fresh array and a fresh putAppData keep the first round's grips out of this count.
  AcArray<AcDbGripData *> fewer;
  PipingCompData::putAppData();
  cap->getGripPoints(component.get(), fewer, 1.0, 3, AcGeVector3d::kZAxis, 0);
  const std::vector<int> common = shownTypes();
  EXPECT_EQ(std::count(common.begin(), common.end(), PipeGrip::kReplace), 0);
  for (AcDbGripData *grip : fewer)
    delete grip;
  PipingCompData::deleteAppData();
}

// ---- drawing -----------------------------------------------------------------

TEST_F(Caps, DrawingsAgreeInEveryMode) {
  struct Case {
    const char *name;
    int type;
    int end;
    bool doubleLine;
    int view;
    OutputExpectation expected;
  };
  OutputExpectation plainDouble;
  plainDouble.drawnMarkers = {1, 2, 50};
  plainDouble.collected = {"AcDbEllipse", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"};
  plainDouble.picks = {{1, "AcDbEllipse"}, {2, "AcDb3dPolyline"}, {50, "AcDb3dPolyline"}};
  plainDouble.listed = {2, 50};

  OutputExpectation boxDouble;
  boxDouble.drawnMarkers = {1, 50};
  boxDouble.collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"};
  boxDouble.picks = {{1, "AcDb3dPolyline"}, {50, "AcDb3dPolyline"}};
  boxDouble.listed = {1, 50};

  OutputExpectation boxSingle;
  // Nine strips are drawn and nine lines collected, one for one. Markers 2, 3 and 4 come twice
  // each, so this sequence must not be reduced to distinct values.
  boxSingle.drawnMarkers = {1, 2, 2, 3, 3, 4, 4, 5, 50};
  boxSingle.collected = std::vector<std::string>(9, "AcDbLine");
  // The strips' counter moves only while drawing: a pick finds the first
  // two markers alone.
  boxSingle.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, nullptr},
                     {4, nullptr},          {5, nullptr},          {50, "AcDb3dPolyline"}};
  boxSingle.listed = {50};
  // 0.15 is half the 0.3 handed to drawingCallOf, and 1.4143 is just above the square root of 2,
  // which gives about 0.212: the reach of a square mitre's tip from the centre line.
  boxSingle.widthAllowance = 0.15 * 1.4143; // the mitred corners

  const Case cases[] = {
      {"plain cap, double line, plan", 1, 1, true, 0, plainDouble},
      {"plain cap, double line, horizontal", 1, 1, true, 1, plainDouble},
      {"socket-weld cap, double line", 1, 14, true, 0, boxDouble},
      {"threaded cap, single line", 1, 15, false, 0, boxSingle},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CapsComponent cap;
    setUp(cap, c.type, c.end, 4.0, 2.0);
    // The view is given twice, here and in the drawing call, and the two are kept equal.
    cap.setViewMode(c.view);
    cap.setTurnCenterLine(true);
    auto run = expectOutputContract(drawingCallOf(cap, c.doubleLine, c.view, 0.3), c.expected);
    (void)run;
  }
}

TEST_F(Caps, SeenAlongItselfACapIsItsCentreLineThatNoPickFinds) {
  for (bool doubleLine : {false, true}) {
    SCOPED_TRACE(doubleLine);
    CapsComponent cap;
    setUp(cap, 1, 1);
    cap.setViewMode(2);
    const OutputCall call = drawingCallOf(cap, doubleLine, 2, 0.3);
    RecordingDraw draw;
    AcArray<Adesk::Int64> listed;
    EXPECT_EQ(call(draw.asWorldDraw(), listed, nullptr, false, 0), nullptr);
    EXPECT_EQ(draw.markerSequence(), std::vector<Adesk::LongPtr>{20});
    ASSERT_EQ(listed.length(), 1);
    EXPECT_EQ(listed[0], 20);
    // The same call in its three uses: with a draw it draws, with a list it hands over new
    // entities, and with the pick flag set it looks for a marker. The collected entity belongs to
    // the test, hence the delete.
    AcArray<void *> list;
    call(nullptr, listed, &list, false, 0);
    ASSERT_EQ(list.length(), 1);
    delete static_cast<AcDbEntity *>(list[0]);
    AcArray<Adesk::Int64> picked;
    EXPECT_EQ(call(nullptr, picked, nullptr, true, 20), nullptr);
    EXPECT_TRUE(picked.isEmpty());
  }
}

TEST_F(Caps, TheDomeReachesTheFarEndOfTheCap) {
  // For a hub of 4 a quarter-high head measures 1. The length of 3 leaves room for it, while 0.5
  // does not, and the dome must then be flattened to end at 0.5 and still span the full 4 across.
  for (double length : {3.0, 0.5}) {
    SCOPED_TRACE(length);
    CapsComponent cap;
    setUp(cap, 1, 1, length, 4.0);
    AcArray<void *> list;
    AcArray<Adesk::Int64> markers;
    AcDbEntity *picked = nullptr;
    cap.drawDoubleModeByView(0, nullptr, picked, markers, &list, false, 0);
    ASSERT_FALSE(list.isEmpty());
    // The dome comes first in the list. The pointer takes it over, so the loop that deletes the
    // rest starts at 1.
    std::unique_ptr<AcDbEntity> dome(static_cast<AcDbEntity *>(list[0]));
    AcDbExtents box;
    ASSERT_EQ(dome->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.maxPoint().x, length, 1e-6);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 4.0, 1e-6);
    for (int i = 1; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
  }
}

} // namespace
