/*
 * Exercises the editing side of a nozzle: grips, stretching, transformation, its frame and object
 * snaps, ending with values that are not usable numbers. Asking for grips fills a list of records
 * shared by all nozzles and raises a shared flag. A hot grip or a grip move then reports to the
 * design application and lowers the flag, so that one edit gives one report. The nozzle itself is
 * not moved by its grips, while stretching and transforming do change its ends. Because the
 * records and the flag are static, what one nozzle leaves behind is visible to the next.
 */
#include "NozzleSamples.h"
#include "support/DesignApplicationStandIn.h"
#include "support/HeldEntity.h"
#include "support/ModuleFixture.h"

#include "entity/Velmora_Generic_Nozzle.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/ModelSpace.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/gi/RecordingDraw.h"

#include <limits>
#include <memory>
#include <vector>

namespace {

using velmora::testing::makeNozzle;

class NozzleEdits : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The load message sets the module's working tolerance, which is much finer before it is sent.
    acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  }
};

// A distance that is not a number compares false, so such points never count as near.
bool near(const AcGePoint3d &a, const AcGePoint3d &b) { return a.distanceTo(b) < 1e-9; }

using OpenNozzle = velmora::test::HeldEntity<Velmora_Generic_Nozzle>;
using Grips = velmora::test::ShownGrips;

// ---- grips -------------------------------------------------------------------

struct GripCase {
  bool withNeighbour;
  bool xdataRemoved;
  int grips;
};

TEST_F(NozzleEdits, AnOpenNozzleShowsTheArrowGripBeyondItsFace) {
  // The arrow needs a nozzle with no neighbour whose extended data is not marked as removed.
  // Either condition alone takes it away and leaves the two end grips.
  for (const GripCase &c :
       {GripCase{false, false, 3}, GripCase{true, false, 2}, GripCase{false, true, 2}}) {
    SCOPED_TRACE(c.grips);
    OpenNozzle held(makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 10), 6.0, 2));
    Velmora_Generic_Nozzle *nozzle = held.open(AcDb::kForWrite);
    // Any id that is not null serves as the neighbour here; the layer's id is simply at hand.
    if (c.withNeighbour)
      nozzle->setNeighBorId(held.db.layerZero(), 0);
    nozzle->setRemoveXdata(c.xdataRemoved);
    Grips shown;
    ASSERT_EQ(nozzle->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, -1), 0), Acad::eOk);
    ASSERT_EQ(shown.grips.length(), c.grips);
    EXPECT_TRUE(near(shown.grips[0]->gripPoint(), AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(near(shown.grips[1]->gripPoint(), AcGePoint3d(0, 0, 10)));
    // An end grip has no drawing callback of its own, whereas the arrow grip must have one.
    EXPECT_EQ(shown.grips[0]->worldDraw(), nullptr);
    EXPECT_TRUE(Velmora_Generic_Nozzle::nozzleGripsShown);
    if (c.grips == 3) {
      // The arrow stands beyond the face by a fifth of the size in drawing units: 0.2 * 6 * 25.4 =
      // 30.48, so its height is 40.48.
      EXPECT_TRUE(near(shown.grips[2]->gripPoint(), AcGePoint3d(0, 0, 10 + 0.2 * 6 * 25.4)));
      EXPECT_NE(shown.grips[2]->worldDraw(), nullptr);
      // The record at index 2 belongs to the third grip. Its base point is the face end and not
      // the grip's own position, and its direction runs from the start to the end.
      const pipe_grip_data &arrow = Velmora_Generic_Nozzle::msAppData[2];
      EXPECT_EQ(arrow.type, 2);
      EXPECT_EQ(arrow.entity, held.id);
      EXPECT_TRUE(near(arrow.basePoint, AcGePoint3d(0, 0, 10)));
      EXPECT_TRUE(arrow.direction.isEqualTo(AcGeVector3d(0, 0, 1)));
    }
    // Ending the grips has to free all the records, since they are shared and would otherwise
    // carry over into the next case.
    nozzle->gripStatus(AcDb::kGripsDone);
    for (const pipe_grip_data &record : Velmora_Generic_Nozzle::msAppData)
      EXPECT_TRUE(record.isFree());
  }
}

struct HotCase {
  int grip;
  int connection;
  int action;
  AcGePoint3d base;
};

TEST_F(NozzleEdits, AHotGripIsReportedOnceWithItsConnectionAndAction) {
  velmora::testing::DesignApplicationStandIn application;
  // Grips 0 and 1 report their own end with action 0. The arrow reports connection 1, like the
  // face end grip, and is told apart by action 4; its point is the face end, although the grip
  // stands further out.
  for (const HotCase &c :
       {HotCase{0, 0, 0, AcGePoint3d(0, 0, 0)}, HotCase{1, 1, 0, AcGePoint3d(10, 0, 0)},
        HotCase{2, 1, 4, AcGePoint3d(10, 0, 0)}}) {
    SCOPED_TRACE(c.grip);
    OpenNozzle held(makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 4.0, 1));
    Velmora_Generic_Nozzle *nozzle = held.open(AcDb::kForRead);
    Grips shown;
    nozzle->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, -1), 0);
    // The nozzle is closed before the callback runs, as the callback is given the id and not the
    // open pointer.
    held.close();
    shown.grips[c.grip]->callHotGrip(held.id, 0);
    // Reading the report also clears it: the count is 1 here and 0 at the next reading unless
    // something new was reported. The report is therefore kept in a variable for the checks below.
    velmora::testing::MoveGripReport report = application.lastMove();
    EXPECT_EQ(report.calls, 1);
    EXPECT_EQ(report.entity, held.id);
    EXPECT_EQ(report.group, -1);
    EXPECT_EQ(report.connection, c.connection);
    EXPECT_EQ(report.action, c.action);
    EXPECT_EQ(report.flag, 1);
    // The reported point is a vector from the origin, so it is added to the origin before it is
    // compared.
    EXPECT_TRUE(near(AcGePoint3d::kOrigin + report.point, c.base));
    // The callback lowers the shared flag, which keeps the move that follows from reporting the
    // same edit again.
    EXPECT_FALSE(Velmora_Generic_Nozzle::nozzleGripsShown);

    // The move that follows in the same edit reports nothing.
    nozzle = held.open(AcDb::kForWrite);
    // The one entry is null, so the move is not told which grip was dragged.
    AcDbVoidPtrArray appData;
    appData.append(nullptr);
    const AcGePoint3d before = nozzle->getEndPoint();
    nozzle->moveGripPointsAt(appData, AcGeVector3d(1, 1, 0), 0);
    EXPECT_EQ(application.lastMove().calls, 0);
    EXPECT_EQ(nozzle->getEndPoint(), before);
    nozzle->gripStatus(AcDb::kGripsDone);
  }
}

TEST_F(NozzleEdits, AMoveAfterGripsShownAgainReportsTheFaceEndAndNeverMovesTheNozzle) {
  velmora::testing::DesignApplicationStandIn application;
  OpenNozzle held(makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 4.0, 1));
  Velmora_Generic_Nozzle *nozzle = held.open(AcDb::kForRead);
  Grips first;
  nozzle->getGripPoints(first.grips, 1.0, 5, AcGeVector3d(0, 0, -1), 0);
  first.grips[0]->callHotGrip(held.id, 0);
  // This reading clears the first report, so the count of 1 checked further down can come only
  // from the move.
  EXPECT_EQ(application.lastMove().calls, 1);
  Grips second;
  // Showing the grips again raises the flag, and the next move may report once more.
  nozzle->getGripPoints(second.grips, 1.0, 5, AcGeVector3d(0, 0, -1), 0);
  nozzle = held.open(AcDb::kForWrite);
  AcDbVoidPtrArray appData;
  appData.append(nullptr);
  nozzle->moveGripPointsAt(appData, AcGeVector3d(0, 3, 0), 0);
  velmora::testing::MoveGripReport report = application.lastMove();
  // The move knows no grip, so it reports connection 0 and action 0 together with the face end.
  // The point is the present end (10, 0, 0) without the offset of (0, 3, 0).
  EXPECT_EQ(report.calls, 1);
  EXPECT_EQ(report.connection, 0);
  EXPECT_EQ(report.action, 0);
  EXPECT_TRUE(near(AcGePoint3d::kOrigin + report.point, AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(near(nozzle->getStartPoint(), AcGePoint3d(0, 0, 0)));
  // The first move has lowered the flag, so a second one without new grips stays silent.
  nozzle->moveGripPointsAt(appData, AcGeVector3d(0, 3, 0), 0);
  EXPECT_EQ(application.lastMove().calls, 0);
}

TEST_F(NozzleEdits, WithoutTheDesignApplicationNothingIsReportedAndNothingBreaks) {
  OpenNozzle held(makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 4.0, 1));
  Velmora_Generic_Nozzle *nozzle = held.open(AcDb::kForRead);
  Grips shown;
  nozzle->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, -1), 0);
  EXPECT_EQ(shown.grips[1]->callHotGrip(held.id, 0), AcDbGripOperations::eOk);
  EXPECT_FALSE(Velmora_Generic_Nozzle::nozzleGripsShown);
}

TEST_F(NozzleEdits, TheArrowGripDrawsItsGlyphAlongTheAxis) {
  OpenNozzle held(makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 4.0, 1));
  Velmora_Generic_Nozzle *nozzle = held.open(AcDb::kForRead);
  Grips shown;
  nozzle->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, -1), 0);
  ASSERT_EQ(shown.grips.length(), 3);
  velmora::RecordingDraw drawn;
  EXPECT_TRUE(shown.grips[2]->callWorldDraw(drawn.asWorldDraw(), held.id,
                                            AcDbGripOperations::kWarmGrip, nullptr, 0.5));
  // The loop below would pass on an empty drawing, so this comes first.
  ASSERT_FALSE(drawn.primitives().empty());
  for (const velmora::DrawEntry *piece : drawn.primitives())
    for (const AcGePoint3d &p : piece->points)
      EXPECT_LT(p.distanceTo(shown.grips[2]->gripPoint()), 2.0);
  // A grip whose point no record holds draws nothing and still answers true.
  AcDbGripData stray(AcGePoint3d(50, 50, 50), nullptr);
  velmora::RecordingDraw none;
  EXPECT_TRUE(Velmora_Generic_Nozzle::gripWorldDraw(&stray, none.asWorldDraw(), held.id,
                                                    AcDbGripOperations::kWarmGrip, nullptr, 0.5));
  EXPECT_TRUE(none.primitives().empty());
}

TEST_F(NozzleEdits, DeletingTheRecordsDropsTheFourthAndFreesTheRest) {
  // All five records start out occupied, so one that was left untouched would fail the checks.
  // After the call four remain, and they are free and inactive.
  Velmora_Generic_Nozzle::msAppData.assign(5, pipe_grip_data());
  for (pipe_grip_data &record : Velmora_Generic_Nozzle::msAppData) {
    record.type = 1;
    record.active = true;
  }
  Velmora_Generic_Nozzle::deleteAppData();
  ASSERT_EQ(Velmora_Generic_Nozzle::msAppData.size(), 4u);
  for (const pipe_grip_data &record : Velmora_Generic_Nozzle::msAppData) {
    EXPECT_TRUE(record.isFree());
    EXPECT_FALSE(record.active);
  }
}

// ---- stretch and transformation --------------------------------------------------

struct StretchCase {
  // Index 0 is the start and index 1 the end. Naming both moves the nozzle as a whole, and naming
  // none leaves it where it is.
  std::vector<int> indices;
  AcGeVector3d offset;
  AcGePoint3d start;
  AcGePoint3d end;
};

TEST_F(NozzleEdits, StretchingOneEndKeepsTheOtherAndPointsAtTheNewEnd) {
  // Normally one end moves by the offset and the other stays, as when the end goes from (10, 0, 0)
  // to (10, 5, 0). An offset of (-10, 0, 0) would put the end on the start and leave no axis, so
  // the start moves by the same offset to (-10, 0, 0).
  const std::vector<StretchCase> cases = {
      {{1}, AcGeVector3d(0, 5, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)},
      {{1}, AcGeVector3d(-4, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0)},
      {{0}, AcGeVector3d(0, 0, -3), AcGePoint3d(0, 0, -3), AcGePoint3d(10, 0, 0)},
      // onto the other end: the whole nozzle moves
      {{1}, AcGeVector3d(-10, 0, 0), AcGePoint3d(-10, 0, 0), AcGePoint3d(0, 0, 0)},
      {{0, 1}, AcGeVector3d(1, 2, 3), AcGePoint3d(1, 2, 3), AcGePoint3d(11, 2, 3)},
      {{}, AcGeVector3d(1, 2, 3), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)},
  };
  for (const StretchCase &c : cases) {
    auto nozzle = makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 4.0, 1);
    AcDbIntArray indices;
    for (int i : c.indices)
      indices.append(i);
    ASSERT_EQ(nozzle->moveStretchPointsAt(indices, c.offset), Acad::eOk);
    EXPECT_TRUE(near(nozzle->getStartPoint(), c.start));
    EXPECT_TRUE(near(nozzle->getEndPoint(), c.end));
  }
}

TEST_F(NozzleEdits, StretchPointsAreTheTwoEnds) {
  auto nozzle = makeNozzle(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0), 4.0, 1);
  AcGePoint3dArray points;
  // This leftover point must be gone afterwards: the call replaces the contents of the array
  // instead of adding to them.
  points.append(AcGePoint3d(9, 9, 9));
  ASSERT_EQ(nozzle->getStretchPoints(points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0], AcGePoint3d(1, 0, 0));
  EXPECT_EQ(points[1], AcGePoint3d(2, 0, 0));
}

// The ends coincide before the stretch but not after it, so the rule that moves the whole nozzle
// does not apply and the start stays put.
TEST_F(NozzleEdits, AStretchOfANozzleOfNoLengthMovesTheEndOnly) {
  auto nozzle = makeNozzle(AcGePoint3d(3, 3, 3), AcGePoint3d(3, 3, 3), 4.0, 1);
  AcDbIntArray indices;
  indices.append(1);
  nozzle->moveStretchPointsAt(indices, AcGeVector3d(0, 0, 2));
  EXPECT_TRUE(near(nozzle->getStartPoint(), AcGePoint3d(3, 3, 3)));
  EXPECT_TRUE(near(nozzle->getEndPoint(), AcGePoint3d(3, 3, 5)));
}

TEST_F(NozzleEdits, ATransformationMovesBothEnds) {
  auto nozzle = makeNozzle(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0), 4.0, 1);
  // A quarter turn about Z takes (1, 0, 0) to (0, 1, 0) and (2, 0, 0) to (0, 2, 0).
  ASSERT_EQ(nozzle->transformBy(AcGeMatrix3d::rotation(1.5707963267948966, AcGeVector3d::kZAxis)),
            Acad::eOk);
  EXPECT_TRUE(near(nozzle->getStartPoint(), AcGePoint3d(0, 1, 0)));
  EXPECT_TRUE(near(nozzle->getEndPoint(), AcGePoint3d(0, 2, 0)));
}

// ---- frame and snaps ---------------------------------------------------------------

std::vector<AcGePoint3d> snap(const Velmora_Generic_Nozzle &nozzle, AcDb::OsnapMode mode,
                              const AcGePoint3d &pick = AcGePoint3d(4, 2, 7),
                              const AcGePoint3d &last = AcGePoint3d(3, 4, 0)) {
  // The arrays start empty on each call, so the result holds the points of one mode alone. The
  // mode that finds the nearest point uses the pick, and the perpendicular mode uses the last
  // point.
  AcGePoint3dArray points;
  AcDbIntArray ids;
  nozzle.getOsnapPoints(mode, 0, pick, last, AcGeMatrix3d::kIdentity, points, ids);
  return std::vector<AcGePoint3d>(points.begin(), points.end());
}

TEST_F(NozzleEdits, SnapsOfTheAxisAndTheFace) {
  auto nozzle = makeNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 4.0, 1);
  using Points = std::vector<AcGePoint3d>;
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModeEnd), (Points{{0, 0, 0}, {10, 0, 0}}));
  // The middle is that of the axis, while the centre is that of the face circle and so lies at the
  // end.
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModeMid), (Points{{5, 0, 0}}));
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModeCen), (Points{{10, 0, 0}}));
  // The last point (3, 4, 0) dropped onto the X axis gives (3, 0, 0).
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModePerp), (Points{{3, 0, 0}}));
  Points nearest = snap(*nozzle, AcDb::kOsModeNear);
  ASSERT_EQ(nearest.size(), 1u);
  // The pick (4, 2, 7) lies nearest to (4, 0, 0) on the axis.
  EXPECT_TRUE(near(nearest[0], AcGePoint3d(4, 0, 0)));
  // The face is drawn as a circle, yet it offers no quadrant points.
  EXPECT_TRUE(snap(*nozzle, AcDb::kOsModeQuad).empty());
  // Perpendicular works along the infinite axis.
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModePerp, AcGePoint3d(), AcGePoint3d(-7, 1, 1)),
            (Points{{-7, 0, 0}}));
}

TEST_F(NozzleEdits, AfterTheFrameIsAskedTheNextEndSnapAnswersTheFrameSegment) {
  auto nozzle = makeNozzle(AcGePoint3d(2, 0, 0), AcGePoint3d(2, 10, 0), 4.0, 1);
  AcGeMatrix3d frame;
  // Asking for the frame is more than a reading: it changes what later snaps answer, until an end
  // snap has been taken.
  nozzle->getEcs(frame);
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  frame.getCoordSystem(origin, x, y, z);
  EXPECT_EQ(origin, AcGePoint3d(2, 0, 0));
  EXPECT_TRUE(x.isEqualTo(AcGeVector3d(0, 1, 0)));
  // Many vectors are perpendicular to the axis, so the expected one comes from the same library
  // function. The third axis then completes a right-handed frame.
  EXPECT_TRUE(y.isEqualTo(AcGeVector3d(0, 1, 0).perpVector()));
  EXPECT_TRUE(z.isEqualTo(x.crossProduct(y)));

  using Points = std::vector<AcGePoint3d>;
  // While the frame is pending the centre is the nozzle's start, not its face end as in the test
  // above.
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModeCen), (Points{{2, 0, 0}}));
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModeMid), (Points{{2, 5, 0}}));
  Points nearest = snap(*nozzle, AcDb::kOsModeNear, AcGePoint3d(9, 0.25, 3));
  ASSERT_EQ(nearest.size(), 1u);
  EXPECT_TRUE(near(nearest[0], AcGePoint3d(2, 0.25, 0)));
  // The first end snap answers a segment of length 1 along the axis, centred on the start: y from
  // -0.5 to 0.5. It also uses up the pending state, so the same call repeated gives the real ends.
  // The centre, middle and nearest snaps before it leave that state in place.
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModeEnd), (Points{{2, -0.5, 0}, {2, 0.5, 0}}));
  EXPECT_EQ(snap(*nozzle, AcDb::kOsModeEnd), (Points{{2, 0, 0}, {2, 10, 0}}));
}

// ---- values that are no numbers -------------------------------------------------

TEST_F(NozzleEdits, ANozzleOfValuesThatAreNoNumbersDrawsAndEditsWithoutHarm) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The distance between -1e308 and 1e308 is beyond the range of a double and becomes infinite, so
  // the last case reaches the overflow path with finite input.
  const double huge = 1e308;
  struct DamagedCase {
    AcGePoint3d start;
    AcGePoint3d end;
    double size;
  };
  const DamagedCase cases[] = {
      {AcGePoint3d(nan, 0, 0), AcGePoint3d(10, 0, 0), 6.0},
      {AcGePoint3d(0, 0, 0), AcGePoint3d(nan, nan, nan), 6.0},
      {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), nan},
      {AcGePoint3d(-huge, 0, 0), AcGePoint3d(huge, 0, 0), huge},
  };
  for (const DamagedCase &c : cases) {
    OpenNozzle held(makeNozzle(c.start, c.end, c.size, 2));
    Velmora_Generic_Nozzle *nozzle = held.open(AcDb::kForWrite);
    velmora::RecordingDraw recording;
    // The checks look at return values and not at coordinates, since a value that is not a number
    // compares unequal even to itself.
    EXPECT_TRUE(nozzle->worldDraw(recording.asWorldDraw()));
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(nozzle->explode(pieces), Acad::eOk);
    // The pieces belong to the caller here as well, whatever their coordinates are.
    for (int i = 0; i < pieces.length(); ++i)
      delete static_cast<AcDbEntity *>(pieces[i]);
    AcDbExtents extents;
    nozzle->getGeomExtents(extents);
    Grips shown;
    EXPECT_EQ(nozzle->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, -1), 0), Acad::eOk);
    // The callback is called directly, with no design application present and the nozzle still
    // open for writing.
    for (AcDbGripData *grip : shown.grips)
      Velmora_Generic_Nozzle::hotGripfunc(grip, held.id, 0);
    // The shared records are freed before the next damaged nozzle fills them again.
    nozzle->gripStatus(AcDb::kGripsDone);
    AcGePoint3dArray points;
    AcDbIntArray ids;
    for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeMid, AcDb::kOsModeCen,
                                 AcDb::kOsModePerp, AcDb::kOsModeNear})
      nozzle->getOsnapPoints(mode, 0, AcGePoint3d(1, 1, 0), AcGePoint3d(0, 1, 0),
                             AcGeMatrix3d::kIdentity, points, ids);
    // Both ends are stretched in turn on the same nozzle, so the second stretch starts from what
    // the first one left.
    for (int index : {0, 1}) {
      AcDbIntArray indices;
      indices.append(index);
      EXPECT_EQ(nozzle->moveStretchPointsAt(indices, AcGeVector3d(0, 5, 0)), Acad::eOk);
    }
    EXPECT_EQ(nozzle->transformBy(AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis)), Acad::eOk);
  }
}

} // namespace
