/*
 * Checks that a pipe's single-line, double-line and centre-line routines give matching pieces
 * whether they draw to a world draw, collect entities in a list or pick one by marker. A table
 * pairs pipe shapes and views with the expected output, and callOf turns a routine into the one
 * call shape that expectOutputContract runs. The later tests call the routines directly, for what
 * the table doesn't cover: the order of band, outlines and end types, the geometry of a bent
 * outline, and a pipe that follows a curve.
 */
#include "InlineSamples.h"
#include "support/ModuleFixture.h"
#include "support/OutputContract.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;
using velmora::test::OutputExpectation;

constexpr double kPi = 3.141592653589793;

class PipeDrawing : public velmora::test::InlineComponentFixture {};

enum class Routine { Single, Double, Centre };

// The call keeps the pipe by reference, so the pipe must outlive it and any later change to the
// pipe shows in the output. The view reaches only the Double routine and the width only the Single
// one; for the other routines the view has to be set on the pipe beforehand.
velmora::test::OutputCall callOf(PipeComponent &pipe, Routine routine, int view = 0,
                                 double width = 0.5) {
  return [&pipe, routine, view, width](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers,
                                       AcArray<void *> *list, bool pick,
                                       Adesk::Int64 id) -> AcDbEntity * {
    // Starts as null so that a pick that meets no piece returns null, which is what the nullptr
    // entries among the expected picks compare with.
    AcDbEntity *picked = nullptr;
    switch (routine) {
    case Routine::Single:
      pipe.drawSingleMode(wd, picked, markers, list, width, pick, static_cast<int>(id));
      break;
    case Routine::Double:
      pipe.drawDoubleModeByView(view, wd, picked, markers, list, pick, static_cast<int>(id));
      break;
    case Routine::Centre:
      pipe.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id));
      break;
    }
    return picked;
  };
}

// Ends of code 55 add no piece to the drawings expected below, so the table sees the pipe body
// alone.
PipeShape plainPipe(int startEnd = 55, int endEnd = 55) {
  PipeShape shape;
  shape.startEnd = startEnd;
  shape.endEnd = endEnd;
  return shape;
}

// A quarter bend of radius 10. The code 208 needs the tubing type beside it: with the type left at
// 0, the table expects no centre line at all.
PipeShape bentTube() {
  PipeShape shape;
  shape.programCode = 208;
  shape.tubingType = PipeComponent::kBentTube;
  shape.bendRadius = 10.0;
  shape.bendAngle = kPi / 2;
  return shape;
}

// The view is used twice, as the pipe's view mode and as the argument of the double-line routine.
// The centreLine flag switches the axis piece, marker 50, of the double-line drawing.
struct DrawCase {
  const char *name;
  PipeShape shape;
  Routine routine;
  int view;
  bool centreLine;
  OutputExpectation expected;
};

TEST_F(PipeDrawing, PiecesAndMarkersAgreeInEveryMode) {
  // The straight single line is one line of marker 1. The allowance is half the width of 0.5 that
  // callOf passes by default, and unlike the bent band it lists no marker.
  OutputExpectation band;
  band.drawnMarkers = {1};
  band.collected = {"AcDbLine"};
  band.picks = {{1, "AcDbLine"}, {2, nullptr}};
  band.widthAllowance = 0.25;

  // Markers 1 and 2 are the two sides. A pick of 50 must give null here, because the axis is
  // switched off.
  OutputExpectation outline;
  outline.drawnMarkers = {1, 2};
  outline.collected = {"AcDbLine", "AcDbLine"};
  outline.picks = {{1, "AcDbLine"}, {2, "AcDbLine"}, {50, nullptr}};
  outline.listed = {1, 2};

  OutputExpectation outlineAndAxis = outline;
  outlineAndAxis.drawnMarkers = {1, 2, 50};
  outlineAndAxis.collected = {"AcDbLine", "AcDbLine", "AcDbLine"};
  outlineAndAxis.picks = {{1, "AcDbLine"}, {2, "AcDbLine"}, {50, "AcDbLine"}};
  outlineAndAxis.listed = {1, 2, 50};

  // Seen end on, a straight pipe has no sides to draw, so the axis is all that remains. A
  // component type the outline doesn't know ends up the same way.
  OutputExpectation axisOnly;
  axisOnly.drawnMarkers = {50};
  axisOnly.collected = {"AcDbLine"};
  axisOnly.picks = {{50, "AcDbLine"}, {1, nullptr}};
  axisOnly.listed = {50};

  // The marker and entity lists stay empty, so a single stray piece fails the case; the picks
  // check that neither the body nor the axis answers.
  OutputExpectation nothing;
  nothing.picks = {{1, nullptr}, {50, nullptr}};

  OutputExpectation bentBand;
  // The weld dots carry the band's marker.
  bentBand.drawnMarkers = std::vector<Adesk::LongPtr>(41, 1);
  bentBand.listed = {1};
  // The wide arc explodes as the thin arc, the weld dots as their circles.
  bentBand.collected = {"AcDbArc"};
  // Forty circles after the one arc make up the 41 pieces that carry marker 1.
  for (int i = 0; i < 40; ++i)
    bentBand.collected.push_back("AcDbCircle");
  // A pick gives the wide arc as a polyline, although explode gives a plain arc for the same
  // marker.
  bentBand.picks = {{1, "AcDbPolyline"}, {2, nullptr}};
  bentBand.widthAllowance = 0.25;

  // Markers 4 and 5 are straight pieces and come first, 6 and 7 are the arcs of the two sides, and
  // 50 is the axis arc. The straight pieces are collected as lines but picked as 3D polylines.
  OutputExpectation bentOutline;
  bentOutline.drawnMarkers = {4, 5, 6, 7, 50};
  bentOutline.collected = {"AcDbLine", "AcDbLine", "AcDbArc", "AcDbArc", "AcDbArc"};
  bentOutline.picks = {{4, "AcDb3dPolyline"},
                       {5, "AcDb3dPolyline"},
                       {6, "AcDbArc"},
                       {7, "AcDbArc"},
                       {50, "AcDbArc"}};
  bentOutline.listed = {4, 5, 6, 7, 50};

  // The centre-line routine marks its piece 20, not the 50 of the double-line axis.
  OutputExpectation centre;
  centre.drawnMarkers = {20};
  centre.collected = {"AcDbLine"};
  centre.picks = {{20, "AcDbLine"}};
  centre.listed = {20};

  OutputExpectation centreArc = centre;
  centreArc.collected = {"AcDbArc"};
  centreArc.picks = {{20, "AcDbArc"}};

  PipeShape tube = plainPipe();
  tube.programCode = 208;
  tube.tubingType = PipeComponent::kStraightTube;
  PipeShape typeSeventySix = plainPipe();
  typeSeventySix.componentType = 76;
  // The program code stays 1 here, so it is the component type alone that takes away the band and
  // the outlines.
  PipeShape unknown = plainPipe();
  unknown.componentType = 4;
  PipeShape noTubing = plainPipe();
  noTubing.programCode = 208;

  // The two shapes differ in the vertical view. A bent tube keeps its full single-line band there
  // but loses its whole double-line drawing, axis included, while a straight pipe still shows its
  // axis.
  const DrawCase cases[] = {
      {"straight pipe, single line, plan", plainPipe(), Routine::Single, 0, false, band},
      {"straight pipe, single line, horizontal", plainPipe(), Routine::Single, 1, false, band},
      {"straight tube, single line", tube, Routine::Single, 0, false, band},
      {"component type 76, single line", typeSeventySix, Routine::Single, 0, false, band},
      {"straight pipe, double line, plan", plainPipe(), Routine::Double, 0, false, outline},
      {"straight pipe, double line, axis", plainPipe(), Routine::Double, 1, true, outlineAndAxis},
      {"straight pipe, double line, vertical", plainPipe(), Routine::Double, 2, true, axisOnly},
      {"straight pipe, double line, vertical, no axis", plainPipe(), Routine::Double, 2, false,
       nothing},
      {"unknown code, double line", unknown, Routine::Double, 0, true, axisOnly},
      {"unknown code, single line", unknown, Routine::Single, 0, false, nothing},
      {"bent tube, single line", bentTube(), Routine::Single, 0, false, bentBand},
      {"bent tube, single line, vertical view", bentTube(), Routine::Single, 2, false, bentBand},
      {"bent tube, double line", bentTube(), Routine::Double, 0, true, bentOutline},
      {"bent tube, double line, vertical", bentTube(), Routine::Double, 2, true, nothing},
      {"straight pipe, centre line", plainPipe(), Routine::Centre, 0, false, centre},
      {"bent tube, centre line", bentTube(), Routine::Centre, 0, false, centreArc},
      {"tubing of no kind, centre line", noTubing, Routine::Centre, 0, false, nothing},
  };
  for (const DrawCase &c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh pipe for each case, so that no view, axis switch or weld size carries over from the
    // case before.
    PipeComponent pipe;
    setUp(pipe, c.shape);
    pipe.setViewMode(c.view);
    pipe.setTurnCenterLine(c.centreLine);
    pipe.setWeldSize(0.4);
    expectOutputContract(callOf(pipe, c.routine, c.view), c.expected);
  }
}

TEST_F(PipeDrawing, TheEndTypesFollowTheBandAndTheOutlines) {
  PipeComponent pipe;
  PipeShape shape = plainPipe(2, 2);
  setUp(pipe, shape);
  // Flanged ends with their faces, so that both drawings show them.
  std::vector<double> values = valuesOf(pipe);
  // A block is 13 values with the same marker at both ends, and the bound keeps the whole block
  // inside the array. Skipping 12 stops the closing marker from being taken for an opening one:
  // from a block at 15, i becomes 27 and the loop moves on to 28, where the next block starts.
  for (size_t i = 0; i + 12 < values.size(); ++i)
    if (values[i] == -3000.0 || values[i] == -4000.0) {
      values[i + 3] = 0.75; // OAL
      values[i + 4] = 0.25; // face length
      values[i + 5] = 4.0;  // face diameters
      values[i + 6] = 4.0;
      values[i + 7] = 2.5; // hub diameters
      values[i + 8] = 2.5;
      i += 12;
    }
  // The edited copy has to be handed back before it has any effect on the pipe.
  pipe.setGeoData(toArray(values), 1);
  pipe.setETS(100); // flange lines rather than an outline box
  for (int view : {0, 1}) {
    SCOPED_TRACE(view);
    pipe.setViewMode(view);
    RecordingDraw single;
    AcArray<Adesk::Int64> markers;
    AcDbEntity *picked = nullptr;
    pipe.drawSingleMode(single.asWorldDraw(), picked, markers, nullptr, 0.5, false, 0);
    const std::vector<Adesk::LongPtr> order = single.markerSequence();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), 1);
    EXPECT_GE(order.back(), 200);
    // Markers grow from the band to connection 0 to connection 1, so a sequence that never falls
    // shows the drawing order.
    for (size_t i = 1; i < order.size(); ++i)
      EXPECT_LE(order[i - 1], order[i]) << "the band, then connection 0, then connection 1";

    RecordingDraw twice;
    AcArray<Adesk::Int64> listed;
    pipe.drawDoubleModeByView(view, twice.asWorldDraw(), picked, listed, nullptr, false, 0);
    // Guards the two reads below. The sides are listed ahead of whatever the ends add.
    ASSERT_GE(listed.length(), 2);
    EXPECT_EQ(listed[0], 1);
    EXPECT_EQ(listed[1], 2);
    // Markers from 200 to 299 belong to connection 1; one of them is enough to show that its end
    // was drawn.
    bool connectionOne = false;
    for (Adesk::LongPtr marker : twice.markerSequence())
      connectionOne = connectionOne || (marker >= 200 && marker < 300);
    EXPECT_TRUE(connectionOne);
  }
  // A pick ends at the first piece of its marker: the band before the ends.
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  pipe.setViewMode(0);
  pipe.drawSingleMode(nullptr, picked, markers, nullptr, 0.5, true, 1);
  // The picked entity belongs to the caller, so it is held here to be deleted.
  std::unique_ptr<AcDbEntity> band(picked);
  ASSERT_NE(AcDbLine::cast(band.get()), nullptr);
}

TEST_F(PipeDrawing, ABentTubeOutlineRunsAboutTheBendCentre) {
  for (int turn : {-1, 1}) {
    SCOPED_TRACE(turn);
    PipeComponent pipe;
    PipeShape shape = bentTube();
    shape.turnLeft = turn;
    setUp(pipe, shape);
    const AcGePoint3d centre = pipe.centerPointTubingElbow();
    AcArray<void *> list;
    AcArray<Adesk::Int64> markers;
    AcDbEntity *picked = nullptr;
    pipe.drawDoubleModeByView(0, nullptr, picked, markers, &list, false, 0);
    // Two straight pieces and two arcs. The axis is left off, or an arc for it would make five.
    ASSERT_EQ(list.length(), 4);
    std::vector<double> radii;
    for (int i = 2; i < 4; ++i) {
      std::unique_ptr<AcDbArc> arc(static_cast<AcDbArc *>(list[i]));
      EXPECT_LT(arc->center().distanceTo(centre), 1e-9);
      radii.push_back(arc->radius());
      // The arc's middle lies on the bisector of the bend.
      double start = 0.0, end = 0.0;
      arc->getStartParam(start);
      arc->getEndParam(end);
      AcGePoint3d middle;
      arc->getPointAtParam((start + end) / 2, middle);
      const AcGeVector3d bisector = (pipe.midPointTubingElbow() - centre).normal();
      EXPECT_LT((middle - centre).normal().crossProduct(bisector).length(), 1e-9);
    }
    // The bend radius of 10 plus and minus the pipe's outer radius of 1, with the outer arc first
    // whichever way the bend turns.
    EXPECT_NEAR(radii[0], 11.0, 1e-9);
    EXPECT_NEAR(radii[1], 9.0, 1e-9);
    // The arcs were freed in the loop; the two straight pieces are still the test's to delete.
    delete static_cast<AcDbEntity *>(list[0]);
    delete static_cast<AcDbEntity *>(list[1]);
  }
}

TEST_F(PipeDrawing, PipeAlongACurveDrawsTheCurveItself) {
  PipeComponent pipe;
  PipeShape shape = plainPipe();
  shape.programCode = 201;
  setUp(pipe, shape);
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0));
  polyline.addVertexAt(1, AcGePoint2d(10, 0), 0.4);
  polyline.addVertexAt(2, AcGePoint2d(20, 5));
  pipe.initCurve(&polyline);

  // Single line: the curve draws itself, and nothing explodes or picks.
  RecordingDraw single;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  pipe.drawSingleMode(single.asWorldDraw(), picked, markers, nullptr, 0.5, false, 0);
  EXPECT_FALSE(single.primitives().empty());
  EXPECT_TRUE(markers.isEmpty());
  AcArray<void *> list;
  pipe.drawSingleMode(nullptr, picked, markers, &list, 0.0, false, 0);
  EXPECT_TRUE(list.isEmpty());

  // Double line: the two offsets and the curve; explode gives the curve's
  // pieces and then the offsets.
  RecordingDraw twice;
  pipe.drawDoubleModeByView(0, twice.asWorldDraw(), picked, markers, nullptr, false, 0);
  EXPECT_EQ(twice.primitives().size(), 3u);
  EXPECT_TRUE(markers.isEmpty());
  pipe.drawDoubleModeByView(0, nullptr, picked, markers, &list, false, 0);
  // The curve's line and arc, one for each span, and then the two offsets.
  ASSERT_EQ(list.length(), 4);
  EXPECT_NE(AcDbLine::cast(static_cast<AcDbEntity *>(list[0])), nullptr);
  EXPECT_NE(AcDbArc::cast(static_cast<AcDbEntity *>(list[1])), nullptr);
  for (int i = 0; i < list.length(); ++i)
    delete static_cast<AcDbEntity *>(list[i]);

  // Centre line: segment by segment while drawing, the clone when picked.
  OutputExpectation centre;
  // Both spans are drawn under marker 20, yet the marker is listed once.
  centre.drawnMarkers = {20, 20};
  centre.collected = {"AcDbLine", "AcDbArc"};
  centre.picks = {{20, "AcDbPolyline"}};
  centre.listed = {20};
  expectOutputContract(callOf(pipe, Routine::Centre), centre);

  // Without its curve such a pipe draws nothing at all.
  pipe.clearCenterLine();
  OutputExpectation nothing;
  nothing.picks = {{20, nullptr}};
  for (Routine routine : {Routine::Single, Routine::Double, Routine::Centre})
    expectOutputContract(callOf(pipe, routine), nothing);
}

} // namespace
