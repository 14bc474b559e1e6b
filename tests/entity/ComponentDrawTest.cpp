/*
 * Checks what a component draws, by sending worldDraw and viewportDraw into a recorder and
 * comparing the markers, colours, points and return values it kept. Most tests use a probe
 * component whose data object logs which of its drawings were called; the others put in real
 * support data or build an ordinary component. Tests that depend on a visual style or a plotted
 * viewport first make a working drawing, which the fixture takes down again. Tables of cases cover
 * the draw modes, the block transform and the choice between flat marks and solids.
 */
#include "support/ModuleFixture.h"
#include "support/ShapeProbe.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbViewport.h"
#include "platform/db/AcDbViewportTableRecord.h"
#include "platform/db/ModelSpace.h"
#include "platform/gi/RecordingDraw.h"
#include "supports/PipeSupportComponent.h"

#include <memory>

using velmora::RecordingDraw;
using velmora::testing::ShapeProbeData;
using velmora::testing::ProbeComponent;

namespace {

class ComponentDraw : public ModuleFixture {
protected:
  void TearDown() override {
    // The host services hold a bare pointer to the drawing, so it is cleared before the drawing is
    // destroyed; the other order would leave it dangling.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    database.reset();
    ModuleFixture::TearDown();
  }
  // A working drawing whose current viewport shows the visual style.
  void useVisualStyle(AcGiVisualStyle::Type style) {
    // Each call replaces the drawing of the call before, so ids taken from an earlier drawing must
    // not be used after it.
    database = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(database.get());
    AcDbViewportTableRecord *active = nullptr;
    ASSERT_EQ(acdbOpenObject(active, database->currentViewportId(), AcDb::kForWrite), Acad::eOk);
    active->setVisualStyleType(style);
    // The record is closed so that the component can open it when it looks up the visual style.
    active->close();
  }
  std::unique_ptr<AcDbDatabase> database;
};

std::vector<Adesk::LongPtr> markersOf(const RecordingDraw &recording) {
  return recording.markerSequence();
}

// ---- the dispatch by draw mode --------------------------------------------------

struct ModeCase {
  // One draw mode with what it should give: the value worldDraw returns, the markers in the order
  // drawn, and the name of the first drawing the data was asked for, empty when there is none.
  int drawMode;
  bool centreLine;
  bool result;
  std::vector<Adesk::LongPtr> markers;
  const char *slot;
};

TEST_F(ComponentDraw, EachDrawModeRunsItsOneDrawingOfTheDataAndAnswersTheHostsRule) {
  // Mode 3 appears twice because the centre line flag decides its output: marker 20 with the flag
  // and nothing without it, yet true both times. Mode 4 draws marker 20 even with the flag off,
  // while modes 0 and 6 draw nothing even with it on and return false.
  const ModeCase cases[] = {
      {0, true, false, {}, ""},           {1, false, true, {1}, "single"},
      {2, false, true, {1, 2}, "double"}, {3, true, true, {20}, "centre"},
      {3, false, true, {}, ""},           {4, false, true, {20}, "centre"},
      {5, true, true, {20}, "centre"},    {6, true, false, {}, ""},
  };
  for (const ModeCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.drawMode << " centre " << c.centreLine);
    ProbeComponent component(velmora::kGroupPipe, c.drawMode);
    component.probe().setTurnCenterLine(c.centreLine);
    RecordingDraw recording;
    EXPECT_EQ(static_cast<bool>(component.worldDraw(recording.asWorldDraw())), c.result);
    EXPECT_EQ(markersOf(recording), c.markers);
    const std::vector<std::string> &calls = component.probe().calls;
    // The log may be empty, and front() on an empty vector is undefined, so that case is compared
    // as an empty string.
    EXPECT_EQ(calls.empty() ? std::string() : calls.front(), std::string(c.slot));
  }
}

TEST_F(ComponentDraw, TheDoubleLineIsDrawnInTheDataViewMode) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeDoubleLine);
  component.probe().setViewMode(velmora::kViewVertical);
  RecordingDraw recording;
  component.worldDraw(recording.asWorldDraw());
  // The vertical view leads from the double-line call on to a second one, which draws marker 3 in
  // place of the pair 1 and 2 seen in the mode table.
  EXPECT_EQ(component.probe().calls, (std::vector<std::string>{"double", "byView2"}));
  EXPECT_EQ(markersOf(recording), std::vector<Adesk::LongPtr>{3});
}

// Returning false from worldDraw makes the host call viewportDraw for each viewport. Both
// wireframe styles need that, and so does plotting, even in a shaded style: the realistic style
// gives true on screen and false on a plot.
TEST_F(ComponentDraw, SolidModesInWireframeStylesAndWhilePlottingAskForTheViewportDraw) {
  struct StyleCase {
    AcGiVisualStyle::Type style;
    bool plotting;
    bool result;
  };
  for (const StyleCase &c : {StyleCase{AcGiVisualStyle::k2DWireframe, false, false},
                             StyleCase{AcGiVisualStyle::k3DWireframe, false, false},
                             StyleCase{AcGiVisualStyle::kRealistic, false, true},
                             StyleCase{AcGiVisualStyle::kRealistic, true, false}}) {
    SCOPED_TRACE(c.style);
    useVisualStyle(c.style);
    ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeSolid);
    // Colour 3 is set on the entity so that the check below can tell its own colour from 256, the
    // index for by-layer.
    component.setColorIndex(3);
    RecordingDraw recording;
    recording.setPlotGeneration(c.plotting);
    EXPECT_EQ(static_cast<bool>(component.worldDraw(recording.asWorldDraw())), c.result);
    // Plotting draws by layer.
    EXPECT_EQ(recording.currentTraits().color, c.plotting ? 256 : 3);
  }
}

TEST_F(ComponentDraw, ModesThatDrawNothingDrawNothingInTheViewportEither) {
  // Modes 3 and 5 are left out, being the ones in which a pipe counts as a solid and may draw per
  // viewport.
  for (int mode : {0, 1, 2, 4, 6}) {
    SCOPED_TRACE(mode);
    ProbeComponent component(velmora::kGroupPipe, mode);
    RecordingDraw recording;
    component.viewportDraw(recording.asViewportDraw());
    EXPECT_TRUE(recording.primitives().empty());
  }
}

// Markers 1 and 2 are what a pipe gives only in double-line mode; these two groups give them in
// single-line, solid and enhanced mode alike.
TEST_F(ComponentDraw, RestraintsAndAttachmentsDrawTheirDoubleLineInEveryMode) {
  for (int group : {velmora::kGroupRestraints, velmora::kGroupAttachments}) {
    for (int mode : {1, 3, 5}) {
      SCOPED_TRACE(testing::Message() << "group " << group << " mode " << mode);
      ProbeComponent component(group, mode);
      RecordingDraw recording;
      EXPECT_TRUE(component.worldDraw(recording.asWorldDraw()));
      EXPECT_EQ(markersOf(recording), (std::vector<Adesk::LongPtr>{1, 2}));
    }
  }
  // A tap connection is drawn per viewport.
  ProbeComponent tap(velmora::kGroupAttachments, 3);
  // Program code 210 is what sets this attachment apart: in the same mode 3 the loop above got
  // true, and here the answer is false.
  tap.probe().setProgramCode(210);
  RecordingDraw recording;
  EXPECT_FALSE(tap.worldDraw(recording.asWorldDraw()));
}

TEST_F(ComponentDraw, AnAssemblyPointDrawsTwoShortCrossingLinesAndNothingElse) {
  ProbeComponent component(velmora::kGroupPipeSupports, velmora::kDrawModeSolid);
  component.setVersion(3003);
  auto *support = new PipeSupportComponent();
  support->setDirection(AcGeVector3d::kXAxis);
  support->setNormal(AcGeVector3d::kZAxis);
  support->setDrawMode(velmora::kDrawModeSolid);
  support->setStartPointToDraw(AcGePoint3d(5, 5, 0));
  support->SetAssemblyComponentPoint(true);
  // The support replaces the probe's data object and is not deleted here, so it must not be used
  // through another owner afterwards.
  component.replaceData(support);
  RecordingDraw recording;
  EXPECT_TRUE(component.worldDraw(recording.asWorldDraw()));
  const auto primitives = recording.primitives();
  ASSERT_EQ(primitives.size(), 2u);
  EXPECT_EQ(markersOf(recording), (std::vector<Adesk::LongPtr>{1, 2}));
  for (const velmora::DrawEntry *line : primitives) {
    ASSERT_EQ(line->points.size(), 2u);
    // Each line is 0.1 long with its middle on the start point (5, 5, 0), so it reaches 0.05 to
    // either side.
    EXPECT_NEAR(line->points[0].distanceTo(line->points[1]), 0.1, 1e-12);
    EXPECT_TRUE((line->points[0] + (line->points[1] - line->points[0]) * 0.5)
                    .isEqualTo(AcGePoint3d(5, 5, 0)));
  }
}

TEST_F(ComponentDraw, CentreLinesWhileDraggingTakeTheMoveLineColour) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeCentreLine);
  component.probe().setCenterColor(5);
  component.SetMoveLineMode(true);
  // The colours 2 and 5 differ so that the result shows which one was used. Move-line mode stays
  // on in both passes, so dragging alone switches from the centre colour 5 to the move colour 2.
  component.setAcadSettings(AcGeVector3d::kZAxis, AcDbObjectId::kNull, 2, L"", L"", false);
  for (bool dragging : {false, true}) {
    RecordingDraw recording;
    recording.setDragging(dragging);
    component.worldDraw(recording.asWorldDraw());
    ASSERT_EQ(recording.primitives().size(), 1u);
    EXPECT_EQ(recording.primitives()[0]->traits.color, dragging ? 2 : 5);
  }
}

// ---- the block transform ----------------------------------------------------------

struct BlockCase {
  // The last two fields have defaults, so a row names a group or the second mirror field only when
  // it departs from a plain flange.
  double scale;
  double rotation;
  int mirror;
  AcGePoint3d local;
  AcGePoint3d world;
  int group = velmora::kGroupFlanges;
  int mirrorBySpare7 = 0;
};

TEST_F(ComponentDraw, TheBlockTransformPlacesScalesTurnsAndMirrorsByTheSpareFields) {
  // The component runs along Y from (1, 2, 3) with its side along X: the
  // block frame is X along Y, Y along X and Z down.
  const double half = 0.5 * 3.141592653589793;
  // A scale of 0 counts as 1: local (1, 0, 0) goes one unit along Y, from (1, 2, 3) to (1, 3, 3),
  // and with scale 2 it reaches (1, 4, 3). The quarter turn is about the run, so local Y swings
  // from world X to straight down and ends at (1, 2, 2). Either mirror field reverses the run,
  // giving (1, 1, 3).
  const BlockCase cases[] = {
      {0.0, 0.0, 0, AcGePoint3d(1, 0, 0), AcGePoint3d(1, 3, 3)},
      {2.0, 0.0, 0, AcGePoint3d(1, 0, 0), AcGePoint3d(1, 4, 3)},
      {0.0, half, 0, AcGePoint3d(0, 1, 0), AcGePoint3d(1, 2, 2)},
      {0.0, 0.0, 1, AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 3)},
      {0.0, 0.0, 0, AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 3), velmora::kGroupFlanges, 1},
      // A support's block stands along its normal with Z along its run.
      {0.0, 0.0, 0, AcGePoint3d(1, 0, 0), AcGePoint3d(1, 2, 4), velmora::kGroupPipeSupports},
      {0.0, 0.0, 0, AcGePoint3d(0, 1, 0), AcGePoint3d(2, 2, 3), velmora::kGroupPipeSupports},
      {0.0, 0.0, 0, AcGePoint3d(0, 0, 1), AcGePoint3d(1, 3, 3), velmora::kGroupPipeSupports},
  };
  for (const BlockCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.rotation << " " << c.mirror << " "
                                    << c.mirrorBySpare7 << " group " << c.group);
    ProbeComponent component(c.group);
    // A support answers as one.
    if (c.group == velmora::kGroupPipeSupports)
      component.replaceData(new PipeSupportComponent());
    // The data is fetched only after the possible replacement above; a reference taken earlier
    // would refer to the object that was swapped out.
    PipingCompData &data = *component.getComDataForWrite();
    data.setStartPointToDraw(AcGePoint3d(1, 2, 3));
    data.setDirection(AcGeVector3d::kYAxis);
    data.setNormal(AcGeVector3d::kZAxis);
    data.setTurnLeft(1);
    component.setDoubleSpareField4(c.scale);
    component.setDoubleSpareField5(c.rotation);
    component.setIntegerSpareField5(c.mirror);
    component.setIntegerSpareField7(c.mirrorBySpare7);
    // transformBy changes the point in place, so a copy is moved and the table row stays as it is.
    AcGePoint3d point = c.local;
    point.transformBy(component.getTotalBlockTransform());
    EXPECT_TRUE(point.isEqualTo(c.world, AcGeTol())) << point.x << " " << point.y << " " << point.z;
  }
}

// ---- hidden-line plotting ----------------------------------------------------------

TEST_F(ComponentDraw, AHiddenPlotFromTheSideDrawsTheSilhouetteClosedWhereNothingIsAttached) {
  useVisualStyle(AcGiVisualStyle::kRealistic);
  auto *viewport = new AcDbViewport;
  ASSERT_EQ(viewport->setShadePlot(AcDbViewport::kHidden), Acad::eOk);
  ASSERT_EQ(viewport->setViewDirection(AcGeVector3d::kZAxis), Acad::eOk);
  AcDbObjectId viewportId;
  ASSERT_EQ(velmora::appendToModelSpace(database.get(), viewport, &viewportId), Acad::eOk);

  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeSolid);
  // The box is 10 long and 2 wide, so seen from above its outlines run at y = 1 and y = -1 and its
  // open ends lie at x = 0 and x = 10.
  ASSERT_EQ(component.createBox(10, 2, 2), Acad::eOk);
  RecordingDraw recording;
  recording.setPlotGeneration(true);
  // The draw finds the shade plot setting and the view direction through this id, so it must be
  // set before viewportDraw is called.
  recording.setViewportObjectId(viewportId);
  component.viewportDraw(recording.asViewportDraw());
  // Two outlines and the two closing ends; the body itself is not drawn.
  const auto lines = recording.entriesOfKind(velmora::DrawEntryKind::Polyline);
  // Order matters for the checks below: the two outlines come first, then the closing line at the
  // start, then the one at the far end. The start line may begin at either corner.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(recording.entriesOfKind(velmora::DrawEntryKind::Body).empty());
  EXPECT_TRUE(lines[2]->points[0].isEqualTo(AcGePoint3d(0, 1, 0)) ||
              lines[2]->points[0].isEqualTo(AcGePoint3d(0, -1, 0)));
  EXPECT_NEAR(lines[3]->points[0].x, 10.0, 1e-9);

  // Seen along its axis the pipe falls back to a body of its own.
  AcDbViewport *along = nullptr;
  ASSERT_EQ(acdbOpenObject(along, viewportId, AcDb::kForWrite), Acad::eOk);
  along->setViewDirection(AcGeVector3d::kXAxis);
  along->close();
  // The hidden draw is called directly here because its return code matters: -1 says that no
  // silhouette could be made from this view, while the 0 below says that the viewport asks for no
  // hidden plot at all.
  EXPECT_EQ(component.subViewportDrawHidden(recording.asViewportDraw(), AcDbObjectId::kNull), -1);
  // A viewport that plots as displayed is no hidden plot.
  ASSERT_EQ(acdbOpenObject(along, viewportId, AcDb::kForWrite), Acad::eOk);
  along->setShadePlot(AcDbViewport::kAsDisplayed);
  along->close();
  EXPECT_EQ(component.subViewportDrawHidden(recording.asViewportDraw(), AcDbObjectId::kNull), 0);
}

TEST_F(ComponentDraw, WithoutADataObjectNothingIsDrawnAndTheDrawIsComplete) {
  Velmora_Plant_Component component(velmora::kGroupPipe, CString(L"empty"));
  RecordingDraw recording;
  // True tells the host that no viewport draw is needed; the next call makes one anyway and must
  // still draw nothing.
  EXPECT_TRUE(component.worldDraw(recording.asWorldDraw()));
  component.viewportDraw(recording.asViewportDraw());
  EXPECT_TRUE(recording.primitives().empty());
}

// ---- 2D marks and solids -------------------------------------------------------------

struct LookCase {
  // One component with its expected look. The two flags are separate answers: no row has both
  // true, and a pipe in double line has neither, being drawn as lines.
  const char *name;
  int group;
  int programCode;
  std::vector<double> dimensions;
  int drawMode;
  int status;
  bool twoDimensional;
  bool solid;
};

TEST_F(ComponentDraw, GasketsAndBoltsAreMarksInTwoDimensionsUnlessShownEnhanced) {
  // A bolt set of bolt length 3 (dimension 4), one of no length, a pipe.
  const std::vector<double> bolts = {0.625, 0.0, 3.5, 0.0, 3.0};
  const std::vector<double> noBolt = {0.625, 0.0, 3.5, 0.0, 0.0};
  const std::vector<double> pipe = {4.5, 4.5, 10.0, 0.0, 19.0};
  // For bolts the solid look needs three things at once: mode 5, a bolt length above zero and a
  // status other than 1000. Each of the other bolt rows breaks one of them and falls back to the
  // flat mark. The restraint and the attachment stay marks in modes 3 and 5, where the pipe is
  // solid.
  const LookCase cases[] = {
      {"bolts in solid", 6, 24, bolts, 3, 0, true, false},
      {"bolts enhanced", 6, 24, bolts, 5, 0, false, true},
      {"bolts enhanced, status 1000", 6, 24, bolts, 5, 1000, true, false},
      {"no bolt length enhanced", 6, 24, noBolt, 5, 0, true, false},
      {"bolts in single line", 6, 24, bolts, 1, 0, true, false},
      {"restraint in solid", 19, 150, pipe, 3, 0, true, false},
      {"attachment enhanced", 21, 210, pipe, 5, 0, true, false},
      {"pipe in solid", 9, 1, pipe, 3, 0, false, true},
      {"pipe enhanced", 9, 1, pipe, 5, 0, false, true},
      {"pipe in double line", 9, 1, pipe, 2, 0, false, false},
  };
  for (const LookCase &c : cases) {
    SCOPED_TRACE(c.name);
    Velmora_Plant_Component component(c.group, CString(L"look"));
    ASSERT_TRUE(component.createNewGeoParam(0, false));
    PipingCompData *data = component.getComDataForWrite();
    data->setProgramCode(c.programCode);
    AcArray<double> values;
    for (double v : c.dimensions)
      values.append(v);
    data->setGeoData(values, 1);
    component.setDrawMode(c.drawMode);
    component.setComponentStatus(c.status, -1);
    EXPECT_EQ(component.IsWorldDraw2DMode(), c.twoDimensional);
    EXPECT_EQ(component.IsWorldDraw3D(), c.solid);
  }
  // With no data object there is no program code or dimension to judge by, so both answers are
  // false.
  Velmora_Plant_Component empty(velmora::kGroupPipe, CString(L"no data"));
  EXPECT_FALSE(empty.IsWorldDraw2DMode());
  EXPECT_FALSE(empty.IsWorldDraw3D());
}

} // namespace
