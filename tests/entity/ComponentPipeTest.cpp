// What the component answers of the pipe it holds: its turn length, whether
// it is cut to a fixed length, its centre line through the record's spare
// fields and through a clone, and the lengths the design application asks
// for through neighbours.
#include "support/ModuleFixture.h"

#include "components/elbow/ElbowsComponent.h"
#include "components/inline/PipeComponent.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <tuple>

namespace {

using velmora::MemoryFiler;

constexpr double kPi = 3.141592653589793;

// Builds the platform array from a braced list, so the geometry data below can be written in
// place, in index order.
AcArray<double> arrayOf(std::initializer_list<double> values) {
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  return array;
}

// Shared helpers for components of group 9. makePipe builds the component and hands it to the
// test, and pipeOf reaches the pipe data inside it. No database is needed, because nothing here
// refers to another object.
class ComponentPipe : public ModuleFixture {
protected:
  // A pipe component of the program code whose head is given, its
  // extension block holding the length and the bend.
  static std::unique_ptr<Velmora_Plant_Component>
  makePipe(int code, double length, double minimum = 0.0, double maximum = 0.0) {
    // Group 9 with type 3 gives data that pipeOf can cast to PipeComponent. The data has to exist
    // before setGeoData can fill it.
    auto component = std::make_unique<Velmora_Plant_Component>(9, CString());
    EXPECT_TRUE(component->createNewGeoParam(3, false));
    // The positions carry the meaning: minimum and maximum go to indexes 2 and 3, the length to
    // index 9, and the bend to indexes 12 and 13 as 10.0 and a quarter turn. Adding or dropping a
    // value shifts whatever follows it.
    component->setGeoData(arrayOf({2.0, 2.0, minimum, maximum, 1.0, 0.0, 0.0, 0.0, -2000.0, length,
                                   0.0, 0.0, 10.0, kPi / 2, -2000.0}),
                          1);
    component->setProgramCode(code);
    return component;
  }
  // Gives null when the component has no data or data of another class. The tests use the result
  // unchecked, so pass only a component from makePipe or a copy read or cloned from one.
  static PipeComponent *pipeOf(Velmora_Plant_Component &component) {
    return dynamic_cast<PipeComponent *>(component.getComDataForWrite());
  }
};

TEST_F(ComponentPipe, TurnLengthOfABentTube) {
  // The filed length is 0, so the expected 10.0 can come only from the bend. It agrees with 10 *
  // tan(pi / 4) = 10, the distance from the end of a quarter turn to its corner.
  auto tube = makePipe(208, 0.0);
  pipeOf(*tube)->setTubingType(PipeComponent::kBentTube);
  EXPECT_NEAR(tube->getTurnLen(), 10.0, 1e-12);
  // The block is the same apart from the length, bend included, yet program code 1 without the
  // bent tubing type answers 0.
  auto straight = makePipe(1, 8.0);
  EXPECT_DOUBLE_EQ(straight->getTurnLen(), 0.0);
  // createNewGeoParam is not called here, so there is no data to ask and the answer must be 0
  // instead of a crash.
  Velmora_Plant_Component withoutData(9, CString());
  EXPECT_DOUBLE_EQ(withoutData.getTurnLen(), 0.0);

  // An elbow answers its own turn length, measured to its corner.
  Velmora_Plant_Component elbow(4, CString());
  ASSERT_TRUE(elbow.createNewGeoParam(3, false));
  // The expected value is taken from the elbow's own data, so this checks that the component
  // passes the question on, whatever the number is.
  const auto *data = dynamic_cast<const ElbowsComponent *>(elbow.getComDataForRead());
  ASSERT_NE(data, nullptr);
  EXPECT_DOUBLE_EQ(elbow.getTurnLen(), data->getActualTurnLen());
}

TEST_F(ComponentPipe, FixedLengthsAreTheCatalogueOnesAndTheTooShort) {
  struct Case {
    double length;
    double minimum;
    double maximum;
    bool fixed;
  };
  // Limits match at their ends and not as a range: with 10 and 20, lengths 10 and 20 are fixed but
  // 15 is not. With both limits 0, length 10 is free, while 0.05 and 0 are fixed for being too
  // short.
  for (const Case &c :
       {Case{0.05, 0.0, 0.0, true}, Case{10.0, 10.0, 20.0, true}, Case{20.0, 10.0, 20.0, true},
        Case{15.0, 10.0, 20.0, false}, Case{10.0, 0.0, 0.0, false}, Case{0.0, 0.0, 0.0, true}}) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(makePipe(1, c.length, c.minimum, c.maximum)->isPipeFixedLength(), c.fixed);
  }
  // A component with data that is not a pipe answers false, as does one with no data at all.
  Velmora_Plant_Component coupling(2, CString());
  ASSERT_TRUE(coupling.createNewGeoParam(30, false));
  EXPECT_FALSE(coupling.isPipeFixedLength());
  Velmora_Plant_Component withoutData(9, CString());
  EXPECT_FALSE(withoutData.isPipeFixedLength());
}

// The component written and read back into a fresh one.
std::unique_ptr<Velmora_Plant_Component> readBack(const Velmora_Plant_Component &written) {
  MemoryFiler filer;
  EXPECT_EQ(written.dwgOutFields(&filer), Acad::eOk);
  // One filer serves for writing and reading, so it must go back to the start before the read.
  filer.rewind();
  // Made without a group: the group and the data class have to come from the record.
  auto read = std::make_unique<Velmora_Plant_Component>();
  EXPECT_EQ(read->dwgInFields(&filer), Acad::eOk);
  return read;
}

TEST_F(ComponentPipe, APolylineCentreLineKeepsItsPlaneAndWidthsThroughTheRecord) {
  auto component = makePipe(201, 10.0);
  // Integer spare 1 at 1 lends the record's spare fields to the centre line. The 7.0 set next is a
  // marker: in the record its place is taken by the elevation 2.5, which is what the reader then
  // reports.
  component->setIntegerSpareField1(1);
  component->setDoubleSpareField1(7.0);
  AcDbPolyline polyline;
  // The first segment tapers from 0.1 to 0.4 and the second starts at 0.4, so no constant width
  // describes this polyline.
  polyline.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.1, 0.4);
  polyline.addVertexAt(1, AcGePoint2d(5, 0), 0.0, 0.4, 0.2);
  polyline.addVertexAt(2, AcGePoint2d(5, 5));
  polyline.setElevation(2.5);
  polyline.setThickness(0.75);
  // Elevation, thickness and normal all differ from a new polyline's defaults, so a value that was
  // not carried over would show.
  polyline.setNormal(AcGeVector3d(0, 1, 0));
  pipeOf(*component)->initCurve(&polyline);

  auto read = readBack(*component);
  // The writer keeps its own spares; the reader takes what was written.
  EXPECT_DOUBLE_EQ(component->getDoubleSpareField1(), 7.0);
  EXPECT_DOUBLE_EQ(read->getDoubleSpareField1(), 2.5);
  const AcDbPolyline *curve = AcDbPolyline::cast(pipeOf(*read)->centerLineCurve());
  ASSERT_NE(curve, nullptr);
  EXPECT_DOUBLE_EQ(curve->elevation(), 2.5);
  EXPECT_DOUBLE_EQ(curve->thickness(), 0.75);
  EXPECT_TRUE(curve->normal().isEqualTo(AcGeVector3d(0, 1, 0)));
  // Widths that vary survive: the record's constant width 0 is not applied.
  double start = 0.0, end = 0.0;
  curve->getWidthsAt(0, start, end);
  EXPECT_DOUBLE_EQ(start, 0.1);
  EXPECT_DOUBLE_EQ(end, 0.4);
  curve->getWidthsAt(1, start, end);
  EXPECT_DOUBLE_EQ(start, 0.4);

  // A constant width comes back constant.
  AcDbPolyline wide;
  wide.addVertexAt(0, AcGePoint2d(0, 0));
  wide.addVertexAt(1, AcGePoint2d(5, 0));
  wide.setConstantWidth(0.3);
  // Replaces the tapered centre line in the same component, with integer spare 1 still at 1.
  pipeOf(*component)->initCurve(&wide);
  auto again = readBack(*component);
  double width = 0.0;
  ASSERT_EQ(AcDbPolyline::cast(pipeOf(*again)->centerLineCurve())->getConstantWidth(width),
            Acad::eOk);
  EXPECT_DOUBLE_EQ(width, 0.3);
}

TEST_F(ComponentPipe, ATwoDPolylineCentreLineKeepsItsThicknessAndNormal) {
  // Program code 202 goes with the AcDb2dPolyline centre line, as 201 does with AcDbPolyline in
  // the other tests.
  auto component = makePipe(202, 10.0);
  component->setIntegerSpareField1(1);
  AcDb2dPolyline polyline;
  polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 0)));
  polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(4, 3, 0)));
  polyline.setThickness(1.25);
  polyline.setNormal(AcGeVector3d(1, 0, 0));
  pipeOf(*component)->initCurve(&polyline);
  auto read = readBack(*component);
  const AcDb2dPolyline *curve = AcDb2dPolyline::cast(pipeOf(*read)->centerLineCurve());
  ASSERT_NE(curve, nullptr);
  EXPECT_DOUBLE_EQ(curve->thickness(), 1.25);
  EXPECT_TRUE(curve->normal().isEqualTo(AcGeVector3d(1, 0, 0)));

  // Without integer spare 1 at 1 the spares are the component's own.
  component->setIntegerSpareField1(0);
  component->setDoubleSpareField1(4.0);
  auto plain = readBack(*component);
  EXPECT_DOUBLE_EQ(plain->getDoubleSpareField1(), 4.0);
  // The component's own polyline still has thickness 1.25. With the spares no longer lent to it,
  // that value is not carried and the curve read back has 0.
  EXPECT_DOUBLE_EQ(AcDb2dPolyline::cast(pipeOf(*plain)->centerLineCurve())->thickness(), 0.0);
}

TEST_F(ComponentPipe, ACloneHoldsACentreLineOfItsOwn) {
  auto component = makePipe(201, 10.0);
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0));
  polyline.addVertexAt(1, AcGePoint2d(6, 0));
  pipeOf(*component)->initCurve(&polyline);
  // The clone comes back as a plain AcDbObject that the caller must delete, so it goes into a
  // unique_ptr before it is cast.
  std::unique_ptr<AcDbObject> copy(component->Velmora_Plant_Component_Clone());
  auto *clone = Velmora_Plant_Component::cast(copy.get());
  ASSERT_NE(clone, nullptr);
  const AcDbCurve *curve = pipeOf(*clone)->centerLineCurve();
  ASSERT_NE(curve, nullptr);
  // Compares addresses: two components sharing one curve would fail here even though its shape is
  // right.
  EXPECT_NE(curve, pipeOf(*component)->centerLineCurve());
  AcGePoint3d end;
  curve->getEndPoint(end);
  EXPECT_EQ(end, AcGePoint3d(6, 0, 0));
}

// Adds a database to the pipe helpers, because neighbours are stored as object ids and have to be
// opened through one. A test adds its components, joins them and then asks for lengths by id.
class ComponentPipeRun : public ComponentPipe {
protected:
  void SetUp() override {
    ComponentPipe::SetUp();
    // The tolerances are static members shared by the whole program, so they are set here and not
    // left to whatever ran before.
    Create3DSolidFunction::m_tol.setEqualPoint(0.01);
    Create3DSolidFunction::m_tol.setEqualVector(0.001);
    db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    // The host services hold a plain pointer to the database, so it is cleared before the database
    // is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    ComponentPipe::TearDown();
  }
  AcDbObjectId add(std::unique_ptr<Velmora_Plant_Component> component) {
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(db.get(), component.get(), &id), Acad::eOk);
    // The database owns the component once it is appended. Releasing it first keeps the unique_ptr
    // from deleting it a second time.
    component.release()->close();
    return id;
  }
  AcDbObjectId addOf(int group, int type) {
    auto component = std::make_unique<Velmora_Plant_Component>(group, CString());
    EXPECT_TRUE(component->createNewGeoParam(type, false));
    return add(std::move(component));
  }
  void join(AcDbObjectId a, int at, AcDbObjectId b, int bAt) {
    // Files the joint on both sides: join(coupling, 1, pipe, 0) gives the coupling the pipe at its
    // connection 1 and the pipe the coupling at its connection 0.
    for (auto [self, here, other, there] : {std::tuple{a, at, b, bAt}, std::tuple{b, bAt, a, at}}) {
      Velmora_Plant_Component *component = nullptr;
      // A failed ASSERT leaves join but not the test that called it.
      ASSERT_EQ(acdbOpenObject(component, self, AcDb::kForWrite), Acad::eOk);
      component->setNeighborAtConnection(here, other, there, 0);
      component->close();
    }
  }
  std::unique_ptr<AcDbDatabase> db;
};

TEST_F(ComponentPipeRun, ThroughItsNeighboursToTheNearestPlainPipe) {
  const AcDbObjectId coupling = addOf(2, 30);
  const AcDbObjectId pipe = add(makePipe(1, 12.0));
  const AcDbObjectId olet = addOf(8, 0);
  // The run is olet, coupling, pipe: connection 1 of the coupling leads to the pipe and connection
  // 0 to the olet.
  join(coupling, 1, pipe, 0);
  join(coupling, 0, olet, 0);

  // Set to -1 before a query, so an untouched output can be told from a length that was written.
  double length = -1.0;
  EXPECT_TRUE(PipingCompData::getPipeNeighborLength(coupling, 1, AcGeVector3d::kXAxis, length));
  EXPECT_DOUBLE_EQ(length, 12.0);
  length = -1.0;
  EXPECT_FALSE(PipingCompData::getPipeNeighborLength(coupling, 1, AcGeVector3d::kYAxis, length));
  EXPECT_DOUBLE_EQ(length, 12.0); // found, but not along the direction asked
  length = -1.0;
  // Connection 0 leads to the olet, with no plain pipe behind it, so the output is left alone.
  EXPECT_FALSE(PipingCompData::getPipeNeighborLength(coupling, 0, AcGeVector3d::kXAxis, length));
  EXPECT_DOUBLE_EQ(length, -1.0);
  // A pipe asked for itself answers at once.
  EXPECT_TRUE(PipingCompData::getPipeNeighborLength(pipe, 0, AcGeVector3d::kXAxis, length));
  EXPECT_TRUE(PipingCompData::getPipeLengthMove(pipe, 0, length));
  EXPECT_DOUBLE_EQ(length, 12.0);
  // This question does not walk to neighbours: the coupling is refused although a pipe is joined
  // to it.
  EXPECT_FALSE(PipingCompData::getPipeLengthMove(coupling, 0, length));
  EXPECT_FALSE(
      PipingCompData::getPipeNeighborLength(AcDbObjectId(), 0, AcGeVector3d::kXAxis, length));

  // Two couplings joined in a ring, and no pipe: the walk still ends.
  const AcDbObjectId first = addOf(2, 30);
  const AcDbObjectId second = addOf(2, 30);
  // Connection 1 of one leads to connection 0 of the other and back again, so a walk that did not
  // notice its return would never finish.
  join(first, 1, second, 0);
  join(second, 1, first, 0);
  length = -1.0;
  EXPECT_FALSE(PipingCompData::getPipeNeighborLength(first, 1, AcGeVector3d::kXAxis, length));
  EXPECT_DOUBLE_EQ(length, -1.0);
}

} // namespace

namespace {

TEST_F(ComponentPipe, PlacedFromTheExtendedDataPoints) {
  // This test runs on the fixture without a database, which does not set the tolerances.
  Create3DSolidFunction::m_tol.setEqualPoint(0.01);
  Create3DSolidFunction::m_tol.setEqualVector(0.001);
  const AcGePoint3d o = AcGePoint3d::kOrigin;
  for (bool move : {false, true}) {
    SCOPED_TRACE(move);
    auto component = makePipe(1, 10.0);
    // The first two points are the pipe's ends, and their distance 8 - 3 = 5 replaces the length
    // 10 in both passes. Only with move on do the start point and the direction, here +Y, follow
    // the points as well.
    component->setLocationFromXdataPoints(AcGePoint3d(2, 3, 0), AcGePoint3d(2, 8, 0), o, o, o, o,
                                          move);
    PipeComponent *pipe = pipeOf(*component);
    EXPECT_DOUBLE_EQ(pipe->getPipeLength(), 5.0);
    if (move) {
      EXPECT_TRUE(pipe->getStartPointToDraw().isEqualTo(AcGePoint3d(2, 3, 0)));
      EXPECT_TRUE(pipe->getDirection().isEqualTo(AcGeVector3d::kYAxis));
      EXPECT_TRUE(pipe->getNormal().isEqualTo(AcGeVector3d::kZAxis));
    } else {
      EXPECT_EQ(pipe->getStartPointToDraw(), AcGePoint3d::kOrigin);
      EXPECT_TRUE(pipe->getDirection().isEqualTo(AcGeVector3d::kXAxis));
      EXPECT_TRUE(pipe->getVside().isEqualTo(AcGeVector3d::kYAxis));
    }
  }
  Velmora_Plant_Component withoutData(9, CString());
  // Nothing is expected afterwards: the call just has to return when there is no data to place.
  withoutData.setLocationFromXdataPoints(o, o, o, o, o, o, true);
}

} // namespace
