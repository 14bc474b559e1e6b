/*
 * Checks CouplingsComponent for full, half and reducing couplings and for a type without a body,
 * against codes, lengths, volumes and drawings worked out by hand. The free function setUp
 * composes one flat list of numbers, with appendEnd adding a block for each of the two ends, and
 * the tests then question the component directly. HalfCouplingGrips needs more: a working database
 * holding a coupling, a weld and a pipe, linked by object id so that a grip move can be followed
 * from one to the next. Its objects have to be closed before they are opened again by id and
 * before the database goes.
 */
#include "InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/OutputContract.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

// Holds nothing of its own, but gives the tests here and the grip fixture below one common base.
class Couplings : public InlineComponentFixture {};

// An end-type block with an OAL, a pipe engagement and the dimensions the
// end-type symbols need.
void appendEnd(std::vector<double> &values, int connection, int code, double oal,
               double engagement) {
  // Has to come directly before the offsets below, which are counted back from the end of the
  // list.
  appendEndType(values, connection, code, oal, engagement);
  // With 13 taken off the size, at + 12 is the last value of the block just added. A block of
  // another length would shift these writes onto the wrong values. The value at + 9 is left as
  // appendEndType wrote it.
  const size_t at = values.size() - 13;
  values[at + 4] = 0.2; // face length
  values[at + 5] = 3.0; // face diameters
  values[at + 6] = 3.0;
  values[at + 7] = 2.5; // hub diameters
  values[at + 8] = 2.5;
  values[at + 10] = 2.1; // engagement diameters
  values[at + 11] = 2.1;
}

// A coupling along X from the origin: outer diameters 2 and 1.5, length 3,
// hub 2.5, the extension to the pipe's centre, both ends of one code.
void setUp(CouplingsComponent &coupling, int type, int e0, int e1, double oal = 0.5,
           double engagement = 0.25, double extension = 1.0) {
  // The pair of -2000 values brackets the extension block, which the getters read back as
  // extension, insert status 2 and ratio 0.5. The end blocks follow in the order of their
  // connections, 0 before 1.
  std::vector<double> values = {2.0, 1.5, 3.0, 2.5, 1.0, -2000, extension, 2, 0.5, -2000};
  appendEnd(values, 0, e0, oal, engagement);
  appendEnd(values, 1, e1, oal, engagement);
  handOver(coupling, values, type, 2);
}

// A pair of equal socket or threaded ends picks the code for types 30 and 32, while for type 31
// the second end alone decides: 1/14 gives 40, but 14/1 gives 40 as a fallback. A mixed 14/15 on
// type 30 gets 39 without a fallback and yet is not hard-coded, so the two flags are not simply
// opposites. Type 77 has a code but no hard-coded body, and an unknown type answers -1.
TEST_F(Couplings, ProgramCodesAndHardCodedBodies) {
  struct Case {
    int type;
    int e0;
    int e1;
    int code;
    bool fallback;
    bool hardCoded;
  };
  const Case cases[] = {
      {30, 14, 14, 39, false, true},   {30, 15, 15, 53, false, true},
      {30, 1, 1, 39, true, false},     {30, 14, 15, 39, false, false},
      {31, 1, 14, 40, false, true},    {31, 1, 15, 54, false, true},
      {31, 14, 1, 40, true, false},    {32, 14, 14, 118, false, true},
      {32, 15, 15, 119, false, true},  {32, 2, 2, 118, true, false},
      {77, 14, 14, 157, false, false}, {99, 14, 14, -1, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.e0) + "/" + std::to_string(c.e1));
    CouplingsComponent coupling;
    setUp(coupling, c.type, c.e0, c.e1);
    // Seeded with the wrong answer, so the call must write the flag itself to pass.
    bool fallback = !c.fallback;
    EXPECT_EQ(coupling.getProgramCodeByCompTypeAndEndType(fallback), c.code);
    EXPECT_EQ(fallback, c.fallback);
    EXPECT_EQ(coupling.DrawComponentByHardCode(), c.hardCoded);
  }
}

TEST_F(Couplings, LengthsAndEnds) {
  CouplingsComponent socketWelded;
  setUp(socketWelded, 30, 14, 14);
  EXPECT_NEAR(socketWelded.getMainLen(),
              3.0 - socketWelded.getActualLengthOfEndType(0) -
                  socketWelded.getActualLengthOfEndType(1),
              1e-12);
  // The turn point lies halfway along the main length, not halfway along the overall length of 3.
  EXPECT_NEAR(socketWelded.getTurnLen(), socketWelded.getMainLen() / 2, 1e-12);

  CouplingsComponent buttWelded;
  setUp(buttWelded, 30, 1, 1);
  EXPECT_NEAR(buttWelded.getMainLen(), 3.0, 1e-12); // the butt-weld lengths cancel

  CouplingsComponent half;
  setUp(half, 31, 1, 15);
  EXPECT_EQ(half.getProgramCode(), 54);
  // The end lies 1.0 past the main length, which equals the extension handed over by setUp.
  EXPECT_TRUE(nearPoint(half.getEndPoint(), AcGePoint3d(half.getMainLen() + 1.0, 0, 0)));

  CouplingsComponent bodiless;
  setUp(bodiless, 77, 14, 14);
  EXPECT_DOUBLE_EQ(bodiless.getMainLen(), 3.0);
  AcDb3dSolid nothing;
  // Starts as true to show that the call clears it. Having no body counts as success here: the
  // answer is true, the flag false and the solid stays null.
  bool made = true;
  EXPECT_TRUE(bodiless.create3DSolid(&nothing, made));
  EXPECT_FALSE(made);
  EXPECT_TRUE(nothing.isNull());

  // The extension block by position.
  EXPECT_DOUBLE_EQ(half.getExtendedToCenterOfPipe(), 1.0);
  EXPECT_EQ(half.getStatusInsertHalfCoupling(), 2);
  EXPECT_DOUBLE_EQ(half.getRatio(), 0.5);
  half.setStatusInsertHalfCoupling(5);
  EXPECT_EQ(half.getStatusInsertHalfCoupling(), 5);

  AcGePoint3d p[6];
  socketWelded.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // The fifth point is the middle between the two ends, and the third stays at the origin because
  // a coupling has no branch to report there.
  EXPECT_TRUE(nearPoint(p[4], p[0] + (p[1] - p[0]) * 0.5));
  EXPECT_EQ(p[2], AcGePoint3d::kOrigin);
  // The two points are 4 apart and give the new direction, +Y, while the first of them becomes
  // connection 0.
  socketWelded.setLocationFromXdataPoints(AcGePoint3d(0, 5, 0), AcGePoint3d(0, 9, 0), p[2], p[3],
                                          p[4], p[5]);
  EXPECT_TRUE(socketWelded.getDirection().isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_TRUE(nearPoint(socketWelded.getConnectionPoint(0), AcGePoint3d(0, 5, 0)));
}

TEST_F(Couplings, UnitsLeaveTheExtensionBlockAndTheCodes) {
  CouplingsComponent coupling;
  // Lengths are multiplied by 25.4, so 2 becomes 50.8 and the end block's 0.5 becomes 12.7. The
  // fifth value grows by the pound-to-kilogram factor instead. The markers, the three values
  // between the -2000 pair and the end-type code 14 must pass through unchanged, or the list could
  // no longer be read by its markers.
  coupling.setGeoData(
      arrayOf({2, 1.5, 3, 2.5, 1.0, -2000, 1.0, 2, 0.5, -2000, -3000, 14, 0, 0.5, -3000}), 1);
  coupling.setSystemMeasure(2);
  coupling.convertDataIfNeed();
  const std::vector<double> expected = {50.8,  38.1, 76.2, 63.5, 0.45359290943563974,
                                        -2000, 1.0,  2,    0.5,  -2000,
                                        -3000, 14,   0,    12.7, -3000};
  const std::vector<double> after = valuesOf(coupling);
  // Stops the test on a length mismatch, since the loop below indexes both lists alike.
  ASSERT_EQ(after.size(), expected.size());
  for (size_t i = 0; i < after.size(); ++i)
    EXPECT_NEAR(after[i], expected[i], 1e-9) << i;
}

TEST_F(Couplings, BodiesBetweenTheirEndsAndBoredThrough) {
  // Not hard-coded: the hub between the end-type points.
  CouplingsComponent plain;
  // End types with no length of their own leave the whole 3.0 to the hub, so the volume is that of
  // a plain cylinder 2.5 across.
  setUp(plain, 30, 1, 1, 0.0, 0.0);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(plain.create3DSolid(&body, made));
  EXPECT_TRUE(made);
  EXPECT_NEAR(volumeOf(body), cylinderVolume(2.5, 3.0), 1e-6);

  // Socket-weld ends: the hub from before the start over the coupling's
  // length; with the wall, the sockets and the bore are cut out.
  CouplingsComponent socketWelded;
  setUp(socketWelded, 30, 14, 14, 0.5, 0.25);
  std::vector<double> values = valuesOf(socketWelded);
  // Goes in right after the five leading values and ahead of the extension block. The iterator is
  // taken from values on the spot, as an insert may invalidate older ones.
  values.insert(values.begin() + 5, {-1000.0, 0.2, 0.2, -1000.0});
  socketWelded.setGeoData(toArray(values), 1);
  AcDb3dSolid hub;
  ASSERT_TRUE(socketWelded.create3DSolid(&hub, made));
  // The wall values are already in the list, but without the enhancement the body stays solid.
  EXPECT_NEAR(volumeOf(hub), cylinderVolume(2.5, 3.0), 1e-6);
  socketWelded.setEnhancement(true);
  AcDb3dSolid bored;
  ASSERT_TRUE(socketWelded.create3DSolid(&bored, made));
  // Each socket is 2.0 across and as deep as the engagement, 0.25. The bore between them is 2.0 -
  // 2 * 0.2 = 1.6 across and 3.0 - 2 * 0.25 = 2.5 long. What remains is pi / 4 * (18.75 - 2 -
  // 6.4), about 8.13.
  const double expected =
      cylinderVolume(2.5, 3.0) - 2 * cylinderVolume(2.0, 0.25) - cylinderVolume(1.6, 2.5);
  EXPECT_NEAR(volumeOf(bored), expected, 1e-5);

  // Without the enhancement every variant is its hub alone.
  for (int type : {31, 32}) {
    CouplingsComponent other;
    setUp(other, type, 14, 14);
    AcDb3dSolid solid;
    ASSERT_TRUE(other.create3DSolid(&solid, made));
    EXPECT_NEAR(volumeOf(solid), cylinderVolume(2.5, 3.0), 1e-6) << type;
  }

  // A hub of no length builds nothing but is no failure when not hard-coded.
  CouplingsComponent empty;
  // Two ends of 1.5 use up the length of 3, so the hub between them has length 0. The flag is set
  // to true beforehand so that a call which does not clear it is noticed.
  setUp(empty, 30, 2, 2, 1.5, 0.0);
  AcDb3dSolid none;
  made = true;
  EXPECT_TRUE(empty.create3DSolid(&none, made));
  EXPECT_FALSE(made);
}

// ---- drawing -----------------------------------------------------------------

TEST_F(Couplings, DrawingsAgreeInEveryMode) {
  OutputExpectation hubOutline;
  hubOutline.drawnMarkers = {1, 50};
  // Collected, the outline and the axis come as five separate lines, whereas a pick of marker 1 or
  // 50 hands back one polyline. Marker 100 is never drawn, so picking it has to find nothing.
  hubOutline.collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"};
  hubOutline.picks = {{1, "AcDb3dPolyline"}, {50, "AcDb3dPolyline"}, {100, nullptr}};
  hubOutline.listed = {1, 50};

  OutputExpectation seenAlongSingle;
  seenAlongSingle.drawnMarkers = {1, 2};
  seenAlongSingle.collected = {"AcDbCircle", "AcDbLine"};
  seenAlongSingle.picks = {{1, "AcDbCircle"}, {2, "AcDbLine"}, {3, nullptr}};
  seenAlongSingle.listed = {1, 2};

  struct Case {
    const char *name;
    int type;
    int end;
    bool doubleLine;
    int view;
    OutputExpectation expected;
  };
  const Case cases[] = {
      {"socket-weld coupling, double line, plan", 30, 14, true, 0, hubOutline},
      {"half coupling, double line, horizontal", 31, 14, true, 1, hubOutline},
      {"reducing coupling, single line, along it", 32, 15, false, 2, seenAlongSingle},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    CouplingsComponent coupling;
    // Both ends get the same code, unlike the half couplings elsewhere in these tests, which have
    // a butt-welded first end.
    setUp(coupling, c.type, c.end, c.end);
    coupling.setViewMode(c.view);
    coupling.setTurnCenterLine(true);
    // One call object serves drawing, collecting and picking, so the expectation holds the modes
    // against each other as well as against the listed values.
    expectOutputContract(drawingCallOf(coupling, c.doubleLine, c.view, 0.4), c.expected);
  }
}

TEST_F(Couplings, TheBandCoversSocketAndThreadedEnds) {
  for (int end : {14, 15}) {
    SCOPED_TRACE(end);
    CouplingsComponent coupling;
    setUp(coupling, 30, end, end);
    AcArray<void *> list;
    AcArray<Adesk::Int64> markers;
    AcDbEntity *picked = nullptr;
    coupling.drawSingleMode(nullptr, picked, markers, &list, 0.4, false, 0);
    ASSERT_FALSE(list.isEmpty());
    // The band is the first entity collected. The cast gives null for another kind of entity,
    // which the assertion below catches before the start point is read.
    std::unique_ptr<AcDbLine> band(AcDbLine::cast(static_cast<AcDbEntity *>(list[0])));
    ASSERT_NE(band, nullptr);
    // The start depends on the end type. A socket end starts the band at the connection point
    // itself, a threaded one at the end type's own connection point moved back by its actual
    // length.
    const AcGePoint3d from = end == 14
                                 ? coupling.getConnectionPoint(0)
                                 : coupling.getEndTypeConnectionPoint(0) -
                                       AcGeVector3d::kXAxis * coupling.getActualLengthOfEndType(0);
    EXPECT_TRUE(nearPoint(band->startPoint(), from));
    for (int i = 1; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
  }
}

TEST_F(Couplings, ACouplingWithoutBodyShowsItsEndsAndItsAxis) {
  CouplingsComponent coupling;
  setUp(coupling, 77, 14, 14);
  coupling.setViewMode(0);
  RecordingDraw draw;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  coupling.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, 0.4, false, 0);
  // Must stop the test when nothing was drawn, because front() on an empty sequence is undefined.
  ASSERT_FALSE(draw.markerSequence().empty());
  EXPECT_EQ(draw.markerSequence().front(), 50);
  ASSERT_FALSE(markers.isEmpty());
  EXPECT_EQ(markers[0], 50);

  // Seen along it: the 3D centre line, drawn but never listed in a pick.
  RecordingDraw along;
  AcArray<Adesk::Int64> listed;
  coupling.drawDoubleModeByView(2, along.asWorldDraw(), picked, listed, nullptr, false, 0);
  // The centre line is the last thing drawn, after the ends, hence back() and not front().
  EXPECT_EQ(along.markerSequence().back(), 20);
  AcArray<Adesk::Int64> pickListed;
  coupling.drawDoubleModeByView(2, nullptr, picked, pickListed, nullptr, true, 0);
  for (int i = 0; i < pickListed.length(); ++i)
    EXPECT_NE(pickListed[i], 20);
}

// ---- grips of a half coupling -----------------------------------------------------

class HalfCouplingGrips : public Couplings {
protected:
  // The base fixture is set up first. The database is then made the working one, and grip records
  // left over from other tests are cleared, as msAppData is static.
  void SetUp() override {
    Couplings::SetUp();
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    PipingCompData::msAppData.clear();
  }
  // Undoes SetUp in reverse. The working database is unset before it is destroyed, so the host
  // services never hold a dangling pointer.
  void TearDown() override {
    PipingCompData::msAppData.clear();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    Couplings::TearDown();
  }
  // Once appended, the component belongs to the database, so it is closed here and never deleted.
  // Callers get just the id and open the object again through it.
  AcDbObjectId add(int group, int type) {
    auto *component = new Velmora_Plant_Component(group, CString(L"test"));
    component->setCompType(type);
    component->createNewGeoParam(type, false);
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(db.get(), component, &id), Acad::eOk);
    component->close();
    return id;
  }
  std::unique_ptr<AcDbDatabase> db;
};

TEST_F(HalfCouplingGrips, AMoveReachesThePipeBeyondAWeld) {
  const AcDbObjectId couplingId = add(2, 31);
  const AcDbObjectId weldId = add(6, 54);
  const AcDbObjectId pipeId = add(9, 3);
  {
    Velmora_Plant_Component *weld = nullptr;
    ASSERT_EQ(acdbOpenObject(weld, weldId, AcDb::kForWrite), Acad::eOk);
    // The arguments name the weld's own connection, the neighbour and the neighbour's connection:
    // the weld's 0 meets the coupling's 1, and its 1 meets the pipe's 0. The coupling does not
    // point back at the weld yet, so it still counts as open at its far end.
    weld->setNeighborAtConnection(0, couplingId, 1, 0);
    weld->setNeighborAtConnection(1, pipeId, 0, 0);
    weld->close();
  }
  Velmora_Plant_Component *component = nullptr;
  ASSERT_EQ(acdbOpenObject(component, couplingId, AcDb::kForWrite), Acad::eOk);
  auto *coupling = dynamic_cast<CouplingsComponent *>(component->getComDataForWrite());
  ASSERT_NE(coupling, nullptr);
  setUp(*coupling, 31, 1, 14);

  // Open at its far end: plain grips at both ends and the arrow beyond.
  PipingCompData::putAppData();
  AcArray<AcDbGripData *> grips;
  coupling->getGripPoints(component, grips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  std::vector<int> types;
  for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it)
    types.push_back(it->type);
  EXPECT_EQ(types, (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(nearPoint(grips[2]->gripPoint(), coupling->getEndPoint() + AcGeVector3d(0.4, 0, 0)));

  // Makes the arrow the hot grip. It stays hot for both moves below, so the different answers come
  // from the new link alone.
  PipingCompData::hotGripfunc(grips[2], AcDbObjectId(), 0);
  PIPE_GRIP_INFOR info;
  EXPECT_EQ(static_cast<int>(
                coupling->moveGripPointsAt(component, AcArray<void *>(), {1, 0, 0}, 0, info)),
            10);
  EXPECT_EQ(info.gripAction, PipeGrip::kStretch);
  EXPECT_EQ(info.connectionIndex, 1);

  // Joined through the weld: any grip moves the pipe beyond it.
  component->setNeighborAtConnection(1, weldId, 0, 0);
  PIPE_GRIP_INFOR joined;
  EXPECT_EQ(static_cast<int>(
                coupling->moveGripPointsAt(component, AcArray<void *>(), {1, 0, 0}, 0, joined)),
            10);
  // The answer names the pipe and not the weld, and the index 0 is the pipe's connection, as
  // stored in the weld's link.
  EXPECT_EQ(joined.entity, pipeId);
  EXPECT_EQ(joined.gripAction, PipeGrip::kMoveRunWithBranch);
  EXPECT_EQ(joined.connectionIndex, 0);
  // The coupling was opened for write and has to be closed before TearDown destroys the database.
  component->close();
  for (AcDbGripData *grip : grips)
    delete grip;
}

} // namespace
