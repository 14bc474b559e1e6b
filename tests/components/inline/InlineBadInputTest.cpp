// Pipes, caps and couplings given what no design application should hand
// over: centre lines without vertices, with repeated or reversed ones or
// bulges that are no numbers, lengths below the cut-offs, dimension arrays
// too short for their code. Each answers a status and draws or builds
// nothing it cannot; none crashes or hangs.
#include "InlineSamples.h"
#include "support/ModuleFixture.h"

#include "platform/db/MemoryFiler.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

// Feeds degenerate centre lines, lengths and dimension arrays to pipes, caps and couplings, and
// sends them through one shared helper, exercise, which draws, picks, snaps, queries, writes the
// record and builds the solid in turn. Its answer is true only when a body that is not null came
// out, so tests that expect nothing built assert it false, while a few run it only to see that it
// returns. Curves go in through initCurve after the shape is set up; dimension arrays go in
// through setGeoData. SCOPED_TRACE tells which case of a loop failed.
class InlineBadInput : public velmora::test::InlineComponentFixture {};

// Runs every drawing, body, edit and record operation of the data; answers
// whether a body was built.
bool exercise(PipingCompData &data) {
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  // The view goes in twice: through setViewMode for the calls that take no view, and as an
  // argument to drawDoubleModeByView. The last pass leaves view 2 set, so a caller that draws
  // again has to set its own.
  for (int view : {0, 1, 2}) {
    data.setViewMode(view);
    RecordingDraw draw;
    data.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, 0.5, false, 0);
    data.drawDoubleModeByView(view, draw.asWorldDraw(), picked, markers, nullptr, false, 0);
    data.centerLine3D(draw.asWorldDraw(), picked, markers, nullptr, false, 0);
    // With no draw target the same three calls fill the list with entities instead. The list holds
    // bare void pointers that this function owns, so they are cast back to AcDbEntity and deleted
    // before the next view.
    AcArray<void *> list;
    data.drawSingleMode(nullptr, picked, markers, &list, 0.0, false, 0);
    data.drawDoubleModeByView(view, nullptr, picked, markers, &list, false, 0);
    data.centerLine3D(nullptr, picked, markers, &list, false, 0);
    for (int i = 0; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
    // Here the flag before the id asks for a single entity, handed back through picked. It is
    // deleted and set to null after each call: should the next id match nothing and leave the
    // pointer alone, a stale value would be deleted twice.
    for (int id : {1, 2, 20, 50, 100}) {
      data.drawSingleMode(nullptr, picked, markers, nullptr, 0.0, true, id);
      delete picked;
      picked = nullptr;
      data.drawDoubleModeByView(view, nullptr, picked, markers, nullptr, true, id);
      delete picked;
      picked = nullptr;
    }
  }
  // Snap modes are cast from plain numbers, 1 to 10, and the points found are dropped; what counts
  // is that each call comes back.
  for (int mode = 1; mode <= 10; ++mode) {
    AcArray<AcGePoint3d> points;
    AcArray<int> ids;
    // In draw mode 4 a pipe gives no end snap at all, so mode 3 is set to let the snap code reach
    // the bad geometry.
    data.setDrawMode(3);
    data.getOsnapPoints(static_cast<AcDb::OsnapMode>(mode), 0, AcGePoint3d(1, 1, 0),
                        AcGePoint3d(2, 2, 0), AcGeMatrix3d(), points, ids, AcGeMatrix3d());
  }
  AcGePoint3d p[6];
  data.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  data.isPointOnCenterLine(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 0);
  data.isPointOnSurface(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis);
  CStringArray lines;
  data.getPrintInfo(lines);
  velmora::MemoryFiler filer;
  data.dwgOutFields(&filer);
  // Insulation gets a solid of its own, so that the answer below rests on create3DSolid alone.
  AcDb3dSolid insulation;
  data.drawInsulation3D(&insulation, 0.5, 9, 3);
  AcDb3dSolid body;
  bool made = false;
  // The return value and made are separate answers. A claim in made is checked against the body at
  // once; a return of true with a null body counts as nothing built.
  const bool built = data.create3DSolid(&body, made);
  // A body claimed is a body made.
  if (made) {
    EXPECT_FALSE(body.isNull());
  }
  return built && !body.isNull();
}

TEST_F(InlineBadInput, CentreLinesOfNoUseBuildNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *name;
    std::vector<AcGePoint2d> vertices;
    // Needs one entry per vertex, since the loop below reads both vectors with the same index.
    std::vector<double> bulges;
  };
  const Case cases[] = {
      {"no vertices", {}, {}},
      {"one vertex", {{1, 1}}, {0}},
      {"the same vertex twice", {{2, 2}, {2, 2}}, {0, 0}},
      {"a bulge that is no number", {{0, 0}, {5, 0}}, {nan, 0}},
      {"an endless bulge", {{0, 0}, {5, 0}}, {inf, 0}},
      {"a vertex that is no number", {{0, 0}, {nan, 1}}, {0, 0}},
  };
  for (int code : {201, 202}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", code " + std::to_string(code));
      PipeComponent pipe;
      PipeShape shape;
      shape.programCode = code;
      setUp(pipe, shape);
      AcDbPolyline polyline;
      for (size_t i = 0; i < c.vertices.size(); ++i)
        polyline.addVertexAt(static_cast<unsigned int>(i), c.vertices[i], c.bulges[i]);
      pipe.initCurve(&polyline);
      EXPECT_FALSE(exercise(pipe));
      // The mitre lengths are worked out from the same bad spans; neither the status nor the
      // segments are judged here.
      std::vector<PipeComponent::MiterSegment> segments;
      pipe.getMiterPipeLength(segments);
    }
  }
}

// Each curve kind the pipe keeps, given no length or no numbers: nothing is
// built, and the record still reads back.
TEST_F(InlineBadInput, OtherCentreLineKindsOfNoUseBuildNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  AcGePoint3dArray none;
  AcGePoint3dArray same;
  same.append(AcGePoint3d(3, 3, 3));
  same.append(AcGePoint3d(3, 3, 3));
  AcGePoint3dArray unnumbered;
  unnumbered.append(AcGePoint3d(0, 0, 0));
  unnumbered.append(AcGePoint3d(nan, 1, 0));
  // The trace prints only an index into this list: 0 and 1 are the lines, 2 to 10 the 3D polyline,
  // 2D polyline and spline for each point array in turn, 11 the empty spline, 12 and 13 the bulged
  // polylines. The list keeps ownership and each curve serves both codes, so a pipe must neither
  // delete nor alter what initCurve is given.
  std::vector<std::unique_ptr<AcDbCurve>> curves;
  curves.emplace_back(new AcDbLine(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)));
  curves.emplace_back(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(nan, 0, 0)));
  for (const AcGePoint3dArray *points : {&none, &same, &unnumbered}) {
    curves.emplace_back(new AcDb3dPolyline(AcDb::k3dSimplePoly, *points));
    curves.emplace_back(new AcDb2dPolyline(AcDb::k2dSimplePoly, *points));
    curves.emplace_back(new AcDbSpline(*points));
  }
  curves.emplace_back(new AcDbSpline());
  for (double bulge : {nan, std::numeric_limits<double>::infinity()}) {
    auto *bulged = new AcDb2dPolyline();
    // A bulge shapes the span that starts at its vertex, so the bad one sits on the first; on the
    // last vertex of an open polyline it would bend nothing.
    bulged->appendVertex(new AcDb2dVertex(AcGePoint3d(0, 0, 0), bulge));
    bulged->appendVertex(new AcDb2dVertex(AcGePoint3d(5, 0, 0), 0.0));
    curves.emplace_back(bulged);
  }
  for (int code : {201, 202}) {
    for (size_t i = 0; i < curves.size(); ++i) {
      SCOPED_TRACE(std::to_string(i) + ", code " + std::to_string(code));
      PipeComponent pipe;
      PipeShape shape;
      shape.programCode = code;
      setUp(pipe, shape);
      pipe.initCurve(curves[i].get());
      EXPECT_FALSE(exercise(pipe));
      for (int view : {0, 1, 2}) {
        // What exercise draws is thrown away, so the drawing is repeated into recorders that can
        // be looked at. One for each mode shows which of the two let a primitive through.
        RecordingDraw single;
        RecordingDraw twin;
        AcDbEntity *picked = nullptr;
        AcArray<Adesk::Int64> markers;
        pipe.setViewMode(view);
        pipe.drawSingleMode(single.asWorldDraw(), picked, markers, nullptr, 0.5, false, 0);
        pipe.drawDoubleModeByView(view, twin.asWorldDraw(), picked, markers, nullptr, false, 0);
        EXPECT_TRUE(single.primitives().empty()) << "view " << view;
        EXPECT_TRUE(twin.primitives().empty()) << "view " << view;
      }
      velmora::MemoryFiler filer;
      ASSERT_EQ(pipe.dwgOutFields(&filer), Acad::eOk);
      // Reading has to start where writing started. Being at the end afterwards shows that both
      // directions handle the same fields, even when the curve in the record is useless.
      filer.rewind();
      PipeComponent read;
      EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
      EXPECT_TRUE(filer.atEnd());
      // The pipe read back had no set-up of its own, so the record alone must not turn a useless
      // curve into one that builds.
      EXPECT_FALSE(exercise(read));
    }
  }
}

TEST_F(InlineBadInput, SpansOfNoLengthOrFoldedBackKeepFiniteMitres) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcDbPolyline folded;
  // The second span has no length and so no direction; the third runs back over the first from x =
  // 10 to x = 4, a turn of 180 degrees. A mitre grows with the tangent of half the turn, which has
  // no bound at 90 degrees, so both spots could yield infinite or undefined lengths.
  const AcGePoint2d vertices[] = {{0, 0}, {10, 0}, {10, 0}, {4, 0}, {4, 6}};
  for (unsigned int i = 0; i < 5; ++i)
    folded.addVertexAt(i, vertices[i]);
  pipe.initCurve(&folded);
  std::vector<PipeComponent::MiterSegment> segments;
  ASSERT_TRUE(pipe.getMiterPipeLength(segments));
  for (const PipeComponent::MiterSegment &segment : segments) {
    EXPECT_TRUE(std::isfinite(segment.first));
    EXPECT_TRUE(std::isfinite(segment.second.first));
    EXPECT_TRUE(std::isfinite(segment.second.second));
  }
  exercise(pipe);
}

// Polylines and splines with a repeated vertex and a span running back over
// the one before: no body is swept along them.
TEST_F(InlineBadInput, CentreLinesFoldedBackBuildNothing) {
  // The same five points as the lightweight polyline above. A tube swept along them would run
  // through itself between x = 10 and x = 4.
  AcGePoint3dArray folded;
  for (const AcGePoint3d &p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 0, 0),
                               AcGePoint3d(4, 0, 0), AcGePoint3d(4, 6, 0)})
    folded.append(p);
  std::vector<std::unique_ptr<AcDbCurve>> curves;
  curves.emplace_back(new AcDb3dPolyline(AcDb::k3dSimplePoly, folded));
  curves.emplace_back(new AcDb2dPolyline(AcDb::k2dSimplePoly, folded));
  curves.emplace_back(new AcDbSpline(folded));
  for (int code : {201, 202}) {
    for (size_t i = 0; i < curves.size(); ++i) {
      SCOPED_TRACE(std::to_string(i) + ", code " + std::to_string(code));
      PipeComponent pipe;
      PipeShape shape;
      shape.programCode = code;
      setUp(pipe, shape);
      pipe.initCurve(curves[i].get());
      EXPECT_FALSE(exercise(pipe));
    }
  }
}

TEST_F(InlineBadInput, LengthsBelowTheCutOffs) {
  // A bent tube of no angle or no radius.
  for (double angle : {0.0, 0.00005}) {
    // With radius 10 and angle 0.00005 the arc is 0.0005 long: tiny but not zero, so a plain
    // comparison with zero would not catch it.
    for (double radius : {0.0, 10.0}) {
      SCOPED_TRACE(std::to_string(angle) + " / " + std::to_string(radius));
      PipeComponent tube;
      PipeShape shape;
      shape.programCode = 208;
      shape.tubingType = PipeComponent::kBentTube;
      shape.bendRadius = radius;
      shape.bendAngle = angle;
      setUp(tube, shape);
      exercise(tube);
    }
  }
  // A cap and a coupling of no length.
  CapsComponent cap;
  // The third value is the length, 0 here, while the diameters stay ordinary. End types are
  // appended behind these values, so the leading positions keep their meaning.
  std::vector<double> values = {2.0, 2.0, 0.0, 2.0, 1.0};
  appendEndType(values, 0, 1);
  cap.setGeoData(toArray(values), 1);
  cap.set_component_type(1);
  cap.setProgramCode(12);
  EXPECT_FALSE(exercise(cap));
  CouplingsComponent coupling;
  std::vector<double> sleeve = {2.0, 2.0, 0.0, 2.5, 1.0};
  appendEndType(sleeve, 0, 14);
  appendEndType(sleeve, 1, 14);
  coupling.setGeoData(toArray(sleeve), 1);
  coupling.set_component_type(30);
  coupling.setProgramCode(39);
  EXPECT_FALSE(exercise(coupling));
}

// A length or diameter that shapes the body, given as no number or as
// endless: nothing is built.
TEST_F(InlineBadInput, BodyDimensionsThatAreNoNumbersBuildNothing) {
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(bad);
    // A pointer to member picks the field to spoil, so each pass has one bad number and the others
    // keep their defaults.
    for (double PipeShape::*field :
         {&PipeShape::outerDiameter, &PipeShape::length, &PipeShape::startOal}) {
      PipeComponent pipe;
      PipeShape shape;
      shape.*field = bad;
      setUp(pipe, shape);
      EXPECT_FALSE(exercise(pipe));
    }
    // The length and the hub's diameter.
    for (size_t index : {2, 3}) {
      SCOPED_TRACE(index);
      CapsComponent cap;
      std::vector<double> values = {2.0, 2.0, 1.5, 2.0, 1.0};
      values[index] = bad;
      appendEndType(values, 0, 1);
      cap.setGeoData(toArray(values), 1);
      cap.set_component_type(1);
      cap.setProgramCode(12);
      EXPECT_FALSE(exercise(cap));
      CouplingsComponent coupling;
      std::vector<double> sleeve = {2.0, 2.0, 3.0, 2.5, 1.0};
      sleeve[index] = bad;
      appendEndType(sleeve, 0, 14);
      appendEndType(sleeve, 1, 14);
      coupling.setGeoData(toArray(sleeve), 1);
      coupling.set_component_type(30);
      coupling.setProgramCode(39);
      EXPECT_FALSE(exercise(coupling));
    }
  }
}

// The arrays hold 0, 1, 3 and 2 numbers, so the size in the trace is enough to tell them apart. In
// the third, -2000 opens a block that nothing closes; a search for the closing marker has to stop
// at the end of the array.
TEST_F(InlineBadInput, DimensionArraysTooShortForTheirCode) {
  for (const std::vector<double> &values :
       {std::vector<double>{}, std::vector<double>{2.0}, std::vector<double>{2.0, -2000.0, 5.0},
        std::vector<double>{-3000.0, 1.0}}) {
    SCOPED_TRACE(values.size());
    for (int code : {1, 125, 201, 208}) {
      PipeComponent pipe;
      pipe.setGeoData(toArray(values), 1);
      pipe.setProgramCode(code);
      pipe.set_component_type(3);
      // Type 1 is the bent tube, which makes code 208 look for bend values these arrays do not
      // have.
      pipe.setTubingType(code == 208 ? 1 : 0);
      // For pipes only the return is tested; caps and couplings below must also build nothing.
      exercise(pipe);
    }
    CapsComponent cap;
    cap.setGeoData(toArray(values), 1);
    cap.set_component_type(1);
    EXPECT_FALSE(exercise(cap));
    for (int type : {30, 31, 32, 77}) {
      CouplingsComponent coupling;
      coupling.setGeoData(toArray(values), 1);
      coupling.set_component_type(type);
      coupling.setProgramCode(type == 77 ? 157 : 39);
      EXPECT_FALSE(exercise(coupling));
    }
  }
}

} // namespace
