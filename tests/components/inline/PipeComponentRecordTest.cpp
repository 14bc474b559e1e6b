/*
 * Writes pipes to an in-memory filer, reads them back into fresh ones and compares the results,
 * after first checking how the program code is chosen and how the extension block answers by
 * position. A record is one head double, 38 fixed items, the dimension values, the tubing type
 * and, for the centre-line codes 201 and 202, a kind number followed by that kind's curve data.
 * Reader and writer must take the same items in the same order, so tests check that the filer is
 * at its end as well as the returned status.
 */
#include "InlineSamples.h"
#include "support/ModuleFixture.h"

#include "entity/Velmora_Generic_Nozzle.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using velmora::FilerItemKind;
using velmora::MemoryFiler;
using namespace velmora::test;

class PipeRecord : public ModuleFixture {};

PipeShape withCode(int code) {
  PipeShape shape;
  shape.programCode = code;
  return shape;
}

// One row: the component type, the code already stored and the two end types go in, the chosen
// code and the fallback flag come out. Type 3 with ends 1/55 gives 1 in either order, and 1/2
// gives 125. Type 76 gives 26 with nothing stored, but a stored 201, 202 or 208 wins.
struct CodeCase {
  int componentType;
  int storedCode;
  int e0;
  int e1;
  int code;
  bool fallback;
};

TEST(PipeProgramCode, ByComponentTypeAndEndTypes) {
  const CodeCase cases[] = {
      {3, 0, 1, 55, 1, false},     {3, 0, -1, -1, 1, false},    {3, 0, 55, 1, 1, false},
      {3, 0, 1, 2, 125, false},    {3, 0, 2, 2, 125, false},    {3, 0, 14, 14, 125, true},
      {3, 0, 1, 15, 125, true},    {76, 0, 14, 14, 26, false},  {76, 201, 1, 1, 201, false},
      {76, 202, 1, 1, 202, false}, {76, 208, 1, 1, 208, false}, {4, 0, 1, 1, -1, false},
  };
  for (const CodeCase &c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.componentType) + " ends " + std::to_string(c.e0) + "/" +
                 std::to_string(c.e1));
    PipeComponent pipe;
    PipeShape shape;
    shape.componentType = c.componentType;
    shape.programCode = c.storedCode;
    shape.startEnd = c.e0;
    shape.endEnd = c.e1;
    setUp(pipe, shape);
    // Starts as the opposite of the expected answer, so the check passes only if the call really
    // writes the flag.
    bool fallback = !c.fallback;
    EXPECT_EQ(pipe.getProgramCodeByCompTypeAndEndType(fallback), c.code);
    EXPECT_EQ(fallback, c.fallback);
  }
}

TEST(PipeExtensionBlock, ValuesByPositionOnlyWhereTheBlockHoldsThem) {
  PipeComponent pipe;
  // Two head values, then the block between its -2000 markers: length 12, end preparations 3 and
  // 4, elbow radius 9 and angle 1.5, each found by its place after the opening marker.
  pipe.setGeoData(arrayOf({2.0, 2.0, -2000.0, 12.0, 3.0, 4.0, 9.0, 1.5, -2000.0}), 1);
  EXPECT_DOUBLE_EQ(pipe.getPipeLength(), 12.0);
  EXPECT_EQ(pipe.getStartEndPrepData(), 3);
  EXPECT_EQ(pipe.getEndPrepAtPos(1), 4);
  EXPECT_EQ(pipe.getEndPrepAtPos(2), 0);
  EXPECT_DOUBLE_EQ(pipe.getTubingElbowRadius(), 9.0);
  EXPECT_DOUBLE_EQ(pipe.getTubingElbowAngle(), 1.5);
  // There are two end preparations, at positions 0 and 1, so writing position 2 is ignored. Were
  // it not, 77 could land on the elbow radius that follows them.
  pipe.setEndPrepAtPos(2, 77);
  pipe.setEndPrepAtPos(0, 21);
  EXPECT_EQ(valuesOf(pipe),
            (std::vector<double>{2.0, 2.0, -2000.0, 12.0, 21.0, 4.0, 9.0, 1.5, -2000.0}));

  // Only the pipe length: the rest reads 0 and is never written.
  PipeComponent short_;
  short_.setGeoData(arrayOf({2.0, -2000.0, 5.0, -2000.0}), 1);
  EXPECT_EQ(short_.getEndEndPrepData(), 0);
  short_.setTubingElbowAngle(1.0);
  short_.setEndEndPrepData(3);
  EXPECT_EQ(valuesOf(short_), (std::vector<double>{2.0, -2000.0, 5.0, -2000.0}));

  // An unclosed block answers nothing.
  PipeComponent open;
  open.setGeoData(arrayOf({2.0, -2000.0, 5.0}), 1);
  EXPECT_DOUBLE_EQ(open.getPipeLength(), 0.0);
  // Setters obey the same rule as getters: without the closing marker the list stays as it was.
  open.setPipeLength(7.0);
  EXPECT_EQ(valuesOf(open), (std::vector<double>{2.0, -2000.0, 5.0}));
}

// The pipe written and read back into a fresh pipe, and the items written.
struct RoundTrip {
  std::unique_ptr<PipeComponent> read = std::make_unique<PipeComponent>();
  std::vector<velmora::FilerItem> items;
  Acad::ErrorStatus readStatus = Acad::eOk;
  bool atEnd = false;
};

// Items are copied right after writing, and the rewind puts the reader back at the first item.
// atEnd is taken after reading, so it is true only if the reader consumed everything that was
// written.
RoundTrip roundTrip(const PipeComponent &pipe) {
  MemoryFiler filer;
  EXPECT_EQ(pipe.dwgOutFields(&filer), Acad::eOk);
  RoundTrip trip;
  trip.items = filer.items();
  filer.rewind();
  trip.readStatus = trip.read->dwgInFields(&filer);
  trip.atEnd = filer.atEnd();
  return trip;
}

// The items after the data record (head double, 38 fixed items and the
// dimension values).
std::vector<velmora::FilerItem> tailOf(const RoundTrip &trip, const PipeComponent &pipe) {
  // The dimension values vary in number, so the offset comes from the pipe itself; with 20 values
  // the tail starts at item 59. pipe must be the one that was written, with its values unchanged
  // since.
  const size_t skipped = 1 + 38 + static_cast<size_t>(pipe.getGeoDataLength());
  return std::vector<velmora::FilerItem>(trip.items.begin() + skipped, trip.items.end());
}

TEST_F(PipeRecord, StraightPipeEndsItsRecordWithTheTubingType) {
  PipeComponent pipe;
  setUp(pipe);
  pipe.setTubingType(2);
  RoundTrip trip = roundTrip(pipe);
  ASSERT_EQ(trip.readStatus, Acad::eOk);
  EXPECT_TRUE(trip.atEnd);
  EXPECT_EQ(trip.items.front().kind, FilerItemKind::Double);
  EXPECT_EQ(trip.items.front().value, "0");
  // This pipe has no centre-line code, so not even a curve kind follows the tubing type.
  const auto tail = tailOf(trip, pipe);
  ASSERT_EQ(tail.size(), 1u);
  EXPECT_EQ(tail[0].kind, FilerItemKind::Int32);
  EXPECT_EQ(tail[0].value, "2");
  EXPECT_EQ(trip.read->getTubingType(), 2);
  EXPECT_EQ(valuesOf(*trip.read), valuesOf(pipe));
}

TEST_F(PipeRecord, LightPolylineCentreLineKeepsVerticesBulgesAndWidths) {
  PipeComponent pipe;
  setUp(pipe, withCode(201));
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.1, 0.2);
  polyline.addVertexAt(1, AcGePoint2d(10, 0), 0.5, 0.3, 0.4);
  polyline.addVertexAt(2, AcGePoint2d(10, 10), 0.0, 0.5, 0.6);
  pipe.initCurve(&polyline);
  RoundTrip trip = roundTrip(pipe);
  ASSERT_EQ(trip.readStatus, Acad::eOk);
  EXPECT_TRUE(trip.atEnd);
  const auto tail = tailOf(trip, pipe);
  // tubing type, kind 1, count 3, then five items a vertex.
  ASSERT_EQ(tail.size(), 3u + 3u * 5u);
  EXPECT_EQ(tail[1].value, "1");
  EXPECT_EQ(tail[2].value, "3");
  // Vertex i starts at item 3 + 5 * i, so vertex 1 fills items 8 to 12: its point, bulge, two
  // widths and a closing integer 0.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tail[3 + 5 * i].kind, FilerItemKind::Point2d);
    EXPECT_EQ(tail[3 + 5 * i + 4].kind, FilerItemKind::Int32);
    EXPECT_EQ(tail[3 + 5 * i + 4].value, "0");
  }
  const AcDbPolyline *read = AcDbPolyline::cast(trip.read->centerLineCurve());
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->numVerts(), 3u);
  for (unsigned int i = 0; i < 3; ++i) {
    AcGePoint2d a, b;
    double bulgeA, bulgeB, s1, e1, s2, e2;
    polyline.getPointAt(i, a);
    read->getPointAt(i, b);
    polyline.getBulgeAt(i, bulgeA);
    read->getBulgeAt(i, bulgeB);
    polyline.getWidthsAt(i, s1, e1);
    read->getWidthsAt(i, s2, e2);
    // Compared for equality, not nearness, because filing a double must not change it.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(bulgeA, bulgeB);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(e1, e2);
  }
}

TEST_F(PipeRecord, TwoDPolylineWritesOnlyItsShapeVerticesAndKeepsItsSettings) {
  PipeComponent pipe;
  setUp(pipe, withCode(202));
  AcDb2dPolyline polyline;
  polyline.setPolyType(AcDb::k2dCubicSplinePoly);
  polyline.setElevation(2.5);
  polyline.makeClosed();
  polyline.setDefaultStartWidth(0.25);
  polyline.setDefaultEndWidth(0.75);
  polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 2.5), 0.25));
  // The spline control vertex stays in the drawing's polyline but is left out of the record, which
  // is why the count below is 2 and not 3.
  auto *control = new AcDb2dVertex(AcGePoint3d(5, 5, 2.5));
  control->setVertexType(AcDb::k2dSplineCtlVertex);
  polyline.appendVertex(control);
  polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(10, 0, 2.5), -0.5));
  pipe.initCurve(&polyline);
  RoundTrip trip = roundTrip(pipe);
  ASSERT_EQ(trip.readStatus, Acad::eOk);
  EXPECT_TRUE(trip.atEnd);
  const auto tail = tailOf(trip, pipe);
  // tubing type, kind, type, elevation, closed, two widths, count; then
  // position, bulge and a reserved 1 for each of the two shape vertices.
  ASSERT_EQ(tail.size(), 8u + 2u * 3u);
  EXPECT_EQ(tail[1].value, "2");
  EXPECT_EQ(tail[4].kind, FilerItemKind::Boolean);
  EXPECT_EQ(tail[7].value, "2");
  // Vertex records start at item 8 and are three long, so the reserved values sit at 8 + 2 = 10
  // and 11 + 2 = 13.
  EXPECT_EQ(tail[10].value, "1");
  EXPECT_EQ(tail[13].value, "1");
  const AcDb2dPolyline *read = AcDb2dPolyline::cast(trip.read->centerLineCurve());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->polyType(), AcDb::k2dCubicSplinePoly);
  EXPECT_EQ(read->elevation(), 2.5);
  EXPECT_TRUE(read->isClosed());
  EXPECT_EQ(read->defaultStartWidth(), 0.25);
  EXPECT_EQ(read->defaultEndWidth(), 0.75);
  const auto vertices = read->shapeVertices();
  ASSERT_EQ(vertices.size(), 2u);
  EXPECT_EQ(vertices[1]->position(), AcGePoint3d(10, 0, 2.5));
  EXPECT_EQ(vertices[1]->bulge(), -0.5);
}

TEST_F(PipeRecord, SplineAndLineCentreLinesComeBackTheSame) {
  AcGePoint3dArray fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(5, 3, 1));
  fit.append(AcGePoint3d(10, 0, 2));
  AcDbSpline spline(fit);
  AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3));
  for (const AcDbCurve *curve :
       {static_cast<const AcDbCurve *>(&spline), static_cast<const AcDbCurve *>(&line)}) {
    // The trace shows the length of the class name, which tells the two apart: 10 for AcDbSpline,
    // 8 for AcDbLine.
    SCOPED_TRACE(std::wstring(curve->isA()->name()).size());
    PipeComponent pipe;
    setUp(pipe, withCode(201));
    pipe.initCurve(curve);
    RoundTrip trip = roundTrip(pipe);
    ASSERT_EQ(trip.readStatus, Acad::eOk);
    EXPECT_TRUE(trip.atEnd);
    const AcDbCurve *read = trip.read->centerLineCurve();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->isA(), curve->isA());
    // Points are compared at the same distance along both curves, at the start, at 30 percent and
    // at the end, so the check is on shape and not on how each curve is parameterised.
    for (double share : {0.0, 0.3, 1.0}) {
      double start = 0.0, end = 0.0, length = 0.0;
      curve->getStartParam(start);
      curve->getEndParam(end);
      curve->getDistAtParam(end, length);
      AcGePoint3d a, b;
      curve->getPointAtDist(length * share, a);
      read->getPointAtDist(length * share, b);
      EXPECT_LT(a.distanceTo(b), 1e-9);
    }
  }
  // The spline's NURBS data is what was filed.
  PipeComponent pipe;
  setUp(pipe, withCode(202));
  pipe.initCurve(&spline);
  RoundTrip trip = roundTrip(pipe);
  int degree = 0;
  // The flag starts true, so the false expected below can only come from the call.
  bool rational = true, closed = true, periodic = true;
  double controlTolerance = -1.0, knotTolerance = -1.0;
  AcArray<AcGePoint3d> controls;
  AcArray<double> knots, weights;
  ASSERT_TRUE(trip.read->getSplineData(degree, rational, closed, periodic, controlTolerance,
                                       knotTolerance, controls, knots, weights));
  EXPECT_EQ(degree, spline.degree());
  EXPECT_FALSE(rational);
  EXPECT_EQ(controls.length(), spline.numControlPoints());
}

TEST_F(PipeRecord, OtherCurvesAreFiledUnderTheirClassName) {
  PipeComponent pipe;
  setUp(pipe, withCode(201));
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(5, 0, 5));
  points.append(AcGePoint3d(5, 5, 5));
  AcDb3dPolyline polyline(AcDb::k3dSimplePoly, points);
  pipe.initCurve(&polyline);
  RoundTrip trip = roundTrip(pipe);
  ASSERT_EQ(trip.readStatus, Acad::eOk);
  EXPECT_TRUE(trip.atEnd);
  const auto tail = tailOf(trip, pipe);
  ASSERT_GE(tail.size(), 3u);
  // Kind 0 is the general form: the class name follows as a string so the reader knows what to
  // create, and then come the curve's own fields.
  EXPECT_EQ(tail[1].value, "0");
  EXPECT_EQ(tail[2].kind, FilerItemKind::String);
  EXPECT_EQ(tail[2].value, "AcDb3dPolyline");
  const AcDb3dPolyline *read = AcDb3dPolyline::cast(trip.read->centerLineCurve());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->positions(), polyline.positions());
}

// A kind-0 record naming the class given, then a line's fields.
std::string otherCurveRecord(const PipeComponent &pipe, const wchar_t *className) {
  // The pipe must have a centre-line code and no curve, so that its record ends with the kind -1.
  // That last integer is measured by writing the same value to a second filer, cut off, and
  // replaced by kind 0, the class name and the line's fields. The name can therefore disagree with
  // the data that follows it.
  MemoryFiler filer;
  pipe.dwgOutFields(&filer); // no curve: kind -1 closes it
  std::string bytes = filer.bytes();
  MemoryFiler head;
  head.writeInt32(-1);
  bytes.resize(bytes.size() - head.bytes().size());
  MemoryFiler tail;
  tail.writeInt32(0);
  tail.writeString(className);
  AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)).dwgOutFields(&tail);
  return bytes + tail.bytes();
}

TEST_F(PipeRecord, AClassNameTheModuleMayNotCreateMakesTheRecordAProxy) {
  PipeComponent pipe;
  setUp(pipe, withCode(201));
  // One name that no class has, one host curve of the wrong kind, and two classes that are not
  // accepted as a centre line.
  for (const wchar_t *name :
       {L"NoSuchCurve", L"AcDbCircle", L"AcDb3dSolid", L"Velmora_Generic_Nozzle"}) {
    SCOPED_TRACE(std::wstring(name).size());
    MemoryFiler filer;
    filer.setBytes(otherCurveRecord(pipe, name));
    PipeComponent read;
    const Acad::ErrorStatus status = read.dwgInFields(&filer);
    if (std::wstring(name) == L"AcDbCircle") {
      // A host curve of another kind is read, even with the wrong fields:
      // the entity answers for the stream that failed.
      EXPECT_NE(read.centerLineCurve(), nullptr);
      continue;
    }
    // eMakeMeProxy tells the host to keep the object as a proxy. The pipe must hold no curve then,
    // not even a partly read one.
    EXPECT_EQ(status, Acad::eMakeMeProxy);
    EXPECT_EQ(read.centerLineCurve(), nullptr);
  }
  // The line's own class reads it.
  MemoryFiler filer;
  filer.setBytes(otherCurveRecord(pipe, L"AcDbLine"));
  PipeComponent read;
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());
  ASSERT_NE(AcDbLine::cast(read.centerLineCurve()), nullptr);
}

TEST_F(PipeRecord, ACentreLinePipeWithoutItsCurveReadsBackWithout) {
  PipeComponent pipe;
  setUp(pipe, withCode(202));
  RoundTrip trip = roundTrip(pipe);
  EXPECT_EQ(trip.readStatus, Acad::eOk);
  EXPECT_TRUE(trip.atEnd);
  EXPECT_EQ(trip.read->centerLineCurve(), nullptr);
  // The kind -1 stands for "no curve", so the reader knows that nothing more follows.
  EXPECT_EQ(tailOf(trip, pipe).back().value, "-1");
}

TEST_F(PipeRecord, AnOlderObjectVersionReadsItsShorterRecord) {
  // The version is set in the constructor, so it is in place before any field is filed. Writer and
  // reader both use this type: the layout depends on the version, and atEnd shows that the two
  // sides agree on it.
  struct OlderPipe : PipeComponent {
    OlderPipe() { dbx_component_version = 3001; }
  };
  OlderPipe pipe;
  setUp(pipe, withCode(201));
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 8, 0));
  pipe.initCurve(&line);
  MemoryFiler filer;
  pipe.dwgOutFields(&filer);
  filer.rewind();
  OlderPipe read;
  EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());
  ASSERT_NE(read.centerLineCurve(), nullptr);
  AcGePoint3d end;
  read.centerLineCurve()->getEndPoint(end);
  EXPECT_EQ(end, AcGePoint3d(0, 8, 0));
}

TEST_F(PipeRecord, ACutOffCurveLeavesThePipeWithoutOneAndTheStreamFailed) {
  PipeComponent pipe;
  setUp(pipe, withCode(201));
  AcDbPolyline polyline;
  for (unsigned int i = 0; i < 4; ++i)
    polyline.addVertexAt(i, AcGePoint2d(i * 2.0, 0));
  pipe.initCurve(&polyline);
  MemoryFiler filer;
  pipe.dwgOutFields(&filer);
  std::string bytes = filer.bytes();
  // The vertices close the record, so both cuts fall at its end: 3 bytes damage the last item, 40
  // reach further back. The vertices read before the cut must not survive as a shorter curve.
  for (size_t cut : {bytes.size() - 3, bytes.size() - 40}) {
    MemoryFiler shortened;
    shortened.setBytes(bytes.substr(0, cut));
    PipeComponent read;
    read.dwgInFields(&shortened);
    EXPECT_NE(shortened.filerStatus(), Acad::eOk);
    EXPECT_EQ(read.centerLineCurve(), nullptr);
  }
}

TEST_F(PipeRecord, CopiesAndClonesOwnCurvesOfTheirOwn) {
  PipeComponent pipe;
  setUp(pipe, withCode(201));
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
  pipe.initCurve(&line);
  // initCurve stores a copy, so a caller may pass a curve that lives on the stack.
  EXPECT_NE(pipe.centerLineCurve(), &line);
  PipeComponent copy(pipe);
  PipeComponent assigned;
  assigned = pipe;
  EXPECT_NE(copy.centerLineCurve(), pipe.centerLineCurve());
  EXPECT_NE(assigned.centerLineCurve(), pipe.centerLineCurve());
  AcDbCurve *clone = nullptr;
  pipe.getCenterLineForClone(clone);
  // The clone belongs to the caller, so it is put in a unique_ptr at once, before an assertion can
  // leave the test.
  std::unique_ptr<AcDbCurve> owned(clone);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, pipe.centerLineCurve());
  pipe.clearCenterLine();
  // With no curve to clone, the argument is left as it was and not set to null. A caller must
  // therefore start with a null pointer if it means to test the result. The pointer here is a
  // marker, and only its address is compared.
  AcDbCurve *untouched = reinterpret_cast<AcDbCurve *>(&line);
  pipe.getCenterLineForClone(untouched);
  EXPECT_EQ(untouched, reinterpret_cast<AcDbCurve *>(&line));
  pipe.initCurve(nullptr);
  EXPECT_EQ(pipe.centerLineCurve(), nullptr);
  AcGePoint3d end;
  // The original's curve is gone by now, so reading the copy's end point shows that the two did
  // not share one.
  copy.centerLineCurve()->getEndPoint(end);
  EXPECT_EQ(end, AcGePoint3d(3, 0, 0));
}

} // namespace

namespace {

// Centre-line vertices, bulges and widths that no drawing holds, and
// single-line widths that are no numbers, are refused as the record is
// read: the pipe keeps no curve from them (the rest of the record read in
// step), and a width that is no number fails the read.
TEST_F(PipeRecord, CentreLineNumbersPastAnyDrawingAreRefusedAsRead) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *name;
    AcGePoint2d point;
    double bulge;
    double width;
  };
  // The bad number sits on the middle vertex, so a good one still follows it. The reader has to go
  // on through the third vertex before it drops the curve, or atEnd would be false and whatever
  // came next would be read out of step.
  for (const Case &c : {Case{"bulge 1e308", AcGePoint2d(10, 0), 1e308, 0.0},
                        Case{"width 1e308", AcGePoint2d(10, 0), 0.0, 1e308},
                        Case{"width inf", AcGePoint2d(10, 0), 0.0, inf},
                        Case{"vertex 1e308", AcGePoint2d(1e308, 0), 0.0, 0.0},
                        Case{"vertex nan", AcGePoint2d(0, nan), 0.0, 0.0}}) {
    SCOPED_TRACE(c.name);
    PipeComponent pipe;
    setUp(pipe, withCode(201));
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    polyline.addVertexAt(1, c.point, c.bulge, c.width, c.width);
    polyline.addVertexAt(2, AcGePoint2d(10, 10));
    pipe.initCurve(&polyline);
    RoundTrip trip = roundTrip(pipe);
    EXPECT_EQ(trip.readStatus, Acad::eOk);
    EXPECT_TRUE(trip.atEnd);
    EXPECT_EQ(trip.read->centerLineCurve(), nullptr);
  }
  // The same rule holds for the heavy polyline of code 202, here with the bad bulge on the first
  // vertex.
  for (double bulge : {1e308, nan}) {
    PipeComponent pipe;
    setUp(pipe, withCode(202));
    AcDb2dPolyline polyline;
    polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 0), bulge));
    polyline.appendVertex(new AcDb2dVertex(AcGePoint3d(10, 0, 0)));
    pipe.initCurve(&polyline);
    RoundTrip trip = roundTrip(pipe);
    EXPECT_TRUE(trip.atEnd) << bulge;
    EXPECT_EQ(trip.read->centerLineCurve(), nullptr) << bulge;
  }
  // The single-line width belongs to the pipe and not to a curve that could be dropped, so here
  // the whole read fails.
  for (double width : {1e308, -inf, nan}) {
    PipeComponent pipe;
    setUp(pipe, withCode(1));
    pipe.setSingleWidth(width);
    RoundTrip trip = roundTrip(pipe);
    EXPECT_NE(trip.readStatus, Acad::eOk) << width;
  }
}

} // namespace
