/*
 * Checks the records by which a component refers to other drawing objects through their ids:
 * attachments, neighbours and bolts per connection, along with connection points, sizes and
 * extended data. The referenced objects are appended to a database, while the component under test
 * mostly stays outside it and is called directly. Some neighbour queries also look at the host's
 * working database, which is global state, so the tests that set it put it back to null before
 * their database is destroyed.
 */
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/resbuf.h"
#include "platform/rx/PrintCapture.h"

#include <vector>

namespace {

class ComponentLinks : public ModuleFixture {
protected:
  // Appends a new component and returns its id. The check is an EXPECT because GoogleTest's ASSERT
  // macros return without a value and cannot be used in a function that returns one; a failed
  // append is therefore reported, but the test carries on.
  AcDbObjectId addComponent(int group = 9) {
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(&db, new Velmora_Plant_Component(group, CString()), &id),
              Acad::eOk);
    return id;
  }
  // Built anew for each test and destroyed with the fixture, before the ModuleFixture base, so ids
  // never carry over from one test to the next.
  AcDbDatabase db;
};

// One id can have two records at once: a normal attachment and a base ball record, whose type
// reads as 20. The test adds, lists and removes the two kinds in turn to show which calls see
// which kind.
TEST_F(ComponentLinks, AttachmentsAreKeptOnePerIdExceptBaseBalls) {
  AcDbObjectId olet = addComponent(8);
  Velmora_Plant_Component header(9, CString());
  EXPECT_EQ(header.getAttachCount(), 0);
  EXPECT_EQ(header.getAttachTypeFromId(olet), -1);

  header.setAttachOletId(olet, 1, AcGeVector3d(0, 0, 0), 0.5);
  // The second call for the same id replaces the first record, so type 1 with 0.5 becomes type 7
  // with 0.75. The direction reads as the Z axis afterwards, not the zero vector given first.
  header.attchOletsToComp(7, olet, 0.75);
  int type = 0;
  double value = 0.0;
  AcGeVector3d direction;
  header.getOletAttachInfor(olet, type, value, direction);
  EXPECT_EQ(type, 7);
  EXPECT_EQ(value, 0.75);
  EXPECT_EQ(direction, AcGeVector3d::kZAxis);

  header.setAttachBaseBalls(olet, 4);
  // The base ball record is not counted, so the count stays at 1 although two records now exist.
  EXPECT_EQ(header.getAttachCount(), 1);
  AcArray<AcDbObjectId> ids;
  AcArray<int> numbers;
  header.getAttachBaseBalls(ids, numbers);
  ASSERT_EQ(numbers.length(), 1);
  EXPECT_EQ(numbers[0], 4);
  AcArray<int> types;
  header.getListAttachComp(ids, types);
  EXPECT_EQ(ids.length(), 2); // base balls too, when their id opens
  // This list leaves the base ball out. The array shrinks from 2 ids to 1 without being cleared
  // here, so the call replaces its content.
  header.getListAttachCompIncludedPipeSupportAssembly(ids, types);
  EXPECT_EQ(ids.length(), 1);

  header.removeBaseBall(olet);
  EXPECT_EQ(header.getAttachTypeFromId(olet), 7);
  header.setAttachBaseBalls(olet, 2);
  // Both records have this id. The type 7 record was added first and is the one removed, which
  // leaves the base ball record to answer with type 20.
  header.removeOlet(olet); // the first record with the id
  EXPECT_EQ(header.getAttachTypeFromId(olet), 20);
  header.removeAllOlets();
  EXPECT_FALSE(header.isHaveAttachOlet(olet));
}

TEST_F(ComponentLinks, AttachmentListsSkipWhatDoesNotOpenAndKeepErasedPlaces) {
  AcDbObjectId olet = addComponent(8);
  AcDbObjectId line;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDbLine(), &line), Acad::eOk);
  AcDbObjectId erased = addComponent(8);
  AcDbObject *object = nullptr;
  // An object has to be open for write to be erased, and closed again before other code can open
  // it.
  ASSERT_EQ(acdbOpenAcDbObject(object, erased, AcDb::kForWrite), Acad::eOk);
  object->erase();
  object->close();

  Velmora_Plant_Component header(9, CString());
  std::vector<ComponentAttachedData> records = {
      {olet, 1, 0.5, AcGeVector3d::kZAxis},
      {line, 12, 0.25, AcGeVector3d::kZAxis},
      {erased, 2, 0.1, AcGeVector3d::kZAxis}};
  // Three records: one that opens as a component, one that is a plain line and one that is erased.
  // Storage keeps the three places, whereas the list query below returns only the component.
  header.setAttachData(records);
  std::vector<ComponentAttachedData> kept;
  header.getAllAttachData(kept);
  ASSERT_EQ(kept.size(), 3u);
  // The erased object's id reads back as null, but its record stays, so the positions of the
  // records do not shift.
  EXPECT_TRUE(kept[2].attachedId.isNull());

  AcArray<AcDbObjectId> ids;
  AcArray<int> types;
  AcArray<double> values;
  // Starts with one entry to tell appending from replacing: one found attachment makes two
  // directions, while the ids array holds only one.
  std::vector<AcGeVector3d> directions = {AcGeVector3d::kXAxis};
  header.getListAttach(ids, types, values, directions);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], olet);
  EXPECT_EQ(directions.size(), 2u); // appended to, not emptied
}

TEST_F(ComponentLinks, NeighboursByConnection) {
  AcDbObjectId first = addComponent();
  AcDbObjectId second = addComponent();
  Velmora_Plant_Component tee(14, CString());
  ASSERT_TRUE(tee.createNewGeoParam(0, false));
  tee.initNeighborData();
  EXPECT_EQ(tee.getNeighborsCount(), 0);
  // The tee holds three records after this call with connection 9, none of them counted as a
  // neighbour before it. The call with connection 100 further down brings the number of records to
  // four.
  tee.setNeighborAtConnection(9, first, 0, 0);
  std::vector<NeighborInfor> records;
  tee.getAllNeighbor(records);
  EXPECT_EQ(records.size(), 3u);
  tee.setNeighborAtConnection(100, first, 0, 0);
  records.clear();
  tee.getAllNeighbor(records);
  EXPECT_EQ(records.size(), 4u);

  // The arguments are the connection, the neighbour's id, its position and the group flag, as the
  // getters below confirm. Adding the bolt afterwards must leave these values as they are.
  tee.setNeighborAtConnection(1, first, 0, 1);
  tee.setIdBoltAtConnection(second, 1);
  EXPECT_EQ(tee.getNeighborIdAtConnectionIncludeNozzle(1), first);
  EXPECT_EQ(tee.getNeighborPosAtConnectionIncludeNozzle(1), 0);
  EXPECT_EQ(tee.getNeighborGroupFlagAtConnection(1), 1);
  EXPECT_EQ(tee.getIdBoltAtConnection(1), second);
  AcArray<AcDbObjectId> bolts;
  AcArray<int> connections;
  EXPECT_EQ(tee.getAllBoltId(bolts, connections), 1);
  EXPECT_EQ(connections[0], 1);

  // With true the neighbours go but the group flag stays at 1; with false the flag is cleared to 0
  // as well.
  tee.resetNeighbors(true);
  EXPECT_EQ(tee.getNeighborsCount(), 0);
  EXPECT_EQ(tee.getNeighborGroupFlagAtConnection(1), 1);
  tee.resetNeighbors(false);
  EXPECT_EQ(tee.getNeighborGroupFlagAtConnection(1), 0);
}

TEST_F(ComponentLinks, NeighbourOfTheWorkingDrawingThatOpensAsAComponent) {
  AcDbObjectId first = addComponent();
  AcDbObjectId line;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDbLine(), &line), Acad::eOk);
  Velmora_Plant_Component pipe(9, CString());
  ASSERT_TRUE(pipe.createNewGeoParam(0, false));
  pipe.setNeighborAtConnection(0, first, 1, 0);
  // A plain line is stored without complaint. It is the query that rejects it, answering with a
  // null id and position -1.
  pipe.setNeighborAtConnection(1, line, 0, 0);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(pipe.getNeighborIdAtConnection(0), first);
  EXPECT_EQ(pipe.getNeighborPosAtConnection(0), 1);
  EXPECT_TRUE(pipe.getNeighborIdAtConnection(1).isNull());
  EXPECT_EQ(pipe.getNeighborPosAtConnection(1), -1);
  // The stored record is unchanged. Only the working drawing differs, and that alone makes the
  // same query return null.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_TRUE(pipe.getNeighborIdAtConnection(0).isNull()); // not of the working drawing
}

// Several records may share a connection, and the queries do not all pick the same one: the id
// query takes the first acceptable record, while position and group flag come from the last
// component.
TEST_F(ComponentLinks, NeighbourQueriesPickTheirRecordByTheirOwnRule) {
  AcDbObjectId a = addComponent();
  AcDbObjectId b = addComponent();
  AcDbDatabase other;
  AcDbObjectId elsewhere;
  ASSERT_EQ(velmora::appendToModelSpace(&other, new Velmora_Plant_Component(9, CString()),
                                        &elsewhere),
            Acad::eOk);
  // Makes a line that passes for equipment through its extended data; the integer tells a nozzle,
  // 14, from other equipment. The list is released right after setXData, so the line must hold its
  // own copy.
  auto equipment = [this](int kind) {
    auto *line = new AcDbLine();
    resbuf *data =
        acutBuildList(1001, L"ADVANCED_EQUIPMENT_COMPONENT", 1000, L"N1", 1071, kind, 0);
    line->setXData(data);
    acutRelRb(data);
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(&db, line, &id), Acad::eOk);
    return id;
  };
  AcDbObjectId nozzle = equipment(14);
  AcDbObjectId notANozzle = equipment(13);
  AcDbObjectId plainLine;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDbLine(), &plainLine), Acad::eOk);

  Velmora_Plant_Component pipe(9, CString());
  ASSERT_TRUE(pipe.createNewGeoParam(0, false));
  // The order of the records is what is tested. On connection 1 the id query skips the object of
  // the other drawing and finds a, while position 3 and flag 7 come from b, the last one. On
  // connection 2 the equipment is skipped and a is found; on connection 3 the plain line stops the
  // search before a is reached.
  pipe.setNeighborData({NeighborInfor(elsewhere, 5, 1, 1, AcDbObjectId::kNull),
                        NeighborInfor(a, 2, 1, 0, AcDbObjectId::kNull),
                        NeighborInfor(b, 3, 1, 7, AcDbObjectId::kNull),
                        NeighborInfor(nozzle, 0, 0, 0, AcDbObjectId::kNull),
                        NeighborInfor(notANozzle, 0, 2, 0, AcDbObjectId::kNull),
                        NeighborInfor(a, 1, 2, 0, AcDbObjectId::kNull),
                        NeighborInfor(plainLine, 0, 3, 0, AcDbObjectId::kNull),
                        NeighborInfor(a, 1, 3, 0, AcDbObjectId::kNull)});
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(pipe.getNeighborIdAtConnection(1), a);   // the first of the working drawing
  EXPECT_EQ(pipe.getNeighborPosAtConnection(1), 3);  // the last component
  EXPECT_EQ(pipe.getNeighborGroupFlagAtConnection(1), 7);
  EXPECT_EQ(pipe.getNeighborIdAtConnection(0), nozzle);
  EXPECT_EQ(pipe.getNeighborIdAtConnection(2), a);   // other equipment is passed over
  EXPECT_TRUE(pipe.getNeighborIdAtConnection(3).isNull()); // anything else ends the search
  pipe.setProgramCode(24); // a bolt set takes neighbours of any drawing
  EXPECT_EQ(pipe.getNeighborIdAtConnection(1), elsewhere);
  EXPECT_EQ(pipe.getNeighborPosAtConnection(1), 3);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST_F(ComponentLinks, DataQueriesOfAnotherComponentByItsId) {
  AcDbObjectId first = addComponent();
  AcDbObjectId line;
  ASSERT_EQ(velmora::appendToModelSpace(&db, new AcDbLine(), &line), Acad::eOk);
  auto *tee = new Velmora_Plant_Component(14, CString());
  ASSERT_TRUE(tee->createNewGeoParam(0, false));
  // The tee is configured before it is appended, while it can still be changed through the plain
  // pointer without opening it by id.
  tee->setProgramCode(31);
  tee->setNeighborAtConnection(1, first, 0, 0);
  AcDbObjectId teeId;
  ASSERT_EQ(velmora::appendToModelSpace(&db, tee, &teeId), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(&db);

  AcDbObjectId neighbor;
  // A value that no query returns, so that a failed call can be seen to leave the position
  // untouched.
  int position = -7;
  EXPECT_TRUE(PipingCompData::getAttachIdAt(teeId, 1, neighbor, position));
  EXPECT_EQ(neighbor, first);
  EXPECT_EQ(position, 0);
  neighbor = AcDbObjectId::kNull;
  position = -7;
  EXPECT_FALSE(PipingCompData::getAttachIdAt(line, 1, neighbor, position));
  EXPECT_TRUE(neighbor.isNull());
  EXPECT_EQ(position, -7);
  EXPECT_EQ(PipingCompData::getCompGroup(teeId), 14);
  EXPECT_EQ(PipingCompData::getCompGroup(line), 0);
  EXPECT_EQ(PipingCompData::getProgramCode(teeId), 31);
  EXPECT_EQ(PipingCompData::getProgramCode(AcDbObjectId::kNull), 0);

  // Each query closed what it opened.
  Velmora_Plant_Component *writable = nullptr;
  // Opening for write fails while an object is still open elsewhere, so a query that forgot to
  // close the tee would show up here.
  ASSERT_EQ(acdbOpenObject(writable, teeId, AcDb::kForWrite), Acad::eOk);
  writable->close();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// The same point, 0.001 off in z, is rejected before the drawing is loaded and accepted after, so
// the result of isConnectionPoint depends on the module's current tolerance.
TEST_F(ComponentLinks, ConnectionPointsOfTheData) {
  Velmora_Plant_Component tap(21, CString());
  ASSERT_TRUE(tap.createNewGeoParam(0, false));
  tap.getComDataForWrite()->setStartPointToDraw(AcGePoint3d(1, 2, 3));
  int connection = -1;
  AcGePoint3d point;
  ASSERT_TRUE(tap.getPointAtConnection(0, point));
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_FALSE(tap.isConnectionPoint(AcGePoint3d(1, 2, 3.001), connection));
  velmora::PrintCapture quiet;
  acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr); // the drawing tolerance from now on
  EXPECT_TRUE(tap.isConnectionPoint(AcGePoint3d(1, 2, 3.001), connection));
  EXPECT_EQ(connection, 0);
  tap.setProgramCode(210); // a tap connection is never found at its start
  // Reset because the previous call left 0 here, which would make the check below fail even if
  // this call wrote nothing.
  connection = -1;
  // With program code 210 the start is not considered, so the point matches only if the tap's end
  // happens to coincide with it. The expected value is computed from the end point for that
  // reason.
  EXPECT_EQ(tap.isConnectionPoint(AcGePoint3d(1, 2, 3), connection),
            tap.getEndPoint().isEqualTo(AcGePoint3d(1, 2, 3), AcGeTol(0.01, 0.001)));
  EXPECT_NE(connection, 0);
  EXPECT_FALSE(tap.getPointAtConnection(2, point));

  // This component never gets a data object, so the getters must answer with fallbacks: false, the
  // origin and end type 55.
  Velmora_Plant_Component none(20, CString());
  EXPECT_FALSE(none.getPointAtConnection(0, point));
  EXPECT_EQ(none.getStartPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(none.getActualEndTypeForCheckEndTypeRule(0), 55);
}

TEST_F(ComponentLinks, OletSizesAreMainAtTheHeaderAndReducedElsewhere) {
  Velmora_Plant_Component olet(8, CString());
  ASSERT_TRUE(olet.createNewGeoParam(0, false));
  olet.setMainSize(6.0);
  olet.setReduceSize(2.0);
  // Position 1 is the side on the header and gives the main size, 6; position 0 gives the reduced
  // size, 2.
  EXPECT_EQ(olet.getSizeAtPost(1), 6.0);
  EXPECT_EQ(olet.getSizeAtPost(0), 2.0);
  Velmora_Plant_Component tee(14, CString());
  ASSERT_TRUE(tee.createNewGeoParam(0, false));
  EXPECT_EQ(tee.getRightLen(), 0.0);
}

TEST_F(ComponentLinks, ExtendedDataOfTheSixApplications) {
  CStringArray names;
  names.Add(CString(L"A"));
  names.Add(CString(L"B"));
  Velmora_Plant_Component::AssignAppNames(names);
  // Six names are appended after the two already present, so the new ones take indices 2 to 7 and
  // the existing entries keep theirs.
  ASSERT_EQ(names.GetSize(), 8);
  EXPECT_EQ(names[2], CString(L"ZMB1"));
  EXPECT_EQ(names[7], CString(L"Velmora_Custom_Data"));

  Velmora_Plant_Component source(9, CString());
  Velmora_Plant_Component target(9, CString());
  resbuf *data = acutBuildList(1001, L"ZMB_DB", 1000, L"db", 0);
  source.setXData(data);
  acutRelRb(data);
  data = acutBuildList(1001, L"ZMB4", 1000, L"kept", 0);
  target.setXData(data);
  acutRelRb(data);
  // The copy merges by application: ZMB_DB arrives from the source, while the target's ZMB4 entry,
  // which the source lacks, is kept.
  Velmora_Plant_Component::CopyXdata(&source, &target);
  resbuf *copied = target.xData(L"ZMB_DB");
  ASSERT_NE(copied, nullptr);
  // xData hands out a list that the caller has to release.
  acutRelRb(copied);
  resbuf *kept = target.xData(L"ZMB4");
  ASSERT_NE(kept, nullptr);
  acutRelRb(kept);

  EXPECT_EQ(Velmora_Plant_Component::RemoveXdata(&target), 5100);
  EXPECT_EQ(target.xData(L"ZMB_DB"), nullptr);
  EXPECT_EQ(target.xData(L"ZMB4"), nullptr);
  // Removing again when nothing is left gives the same 5100, so the return value does not tell
  // whether data was present.
  EXPECT_EQ(Velmora_Plant_Component::RemoveXdata(&target), 5100);
}

} // namespace
