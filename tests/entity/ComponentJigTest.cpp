/*
 * Exercises what a component draws while the user drags it, by passing a RecordingDraw in place of
 * the screen and inspecting the entries it captured. The usual path is to build a ProbeComponent,
 * set its state through setters, call one draw method, then filter the recording by entry kind and
 * compare coordinates. The compass and the dynamic dimension depend on the recording's dragging
 * flag, so the tests that want them visible call setDragging(true) before drawing. Other tests
 * work on SegmentPipe values: how a run of them is drawn, how marks get their size, and how copies
 * behave.
 */
#include "support/ModuleFixture.h"
#include "support/ShapeProbe.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/gi/RecordingDraw.h"

#include <algorithm>
#include <cmath>

using velmora::RecordingDraw;
using velmora::testing::ProbeComponent;

namespace {

class ComponentJig : public ModuleFixture {};

constexpr double kPi = 3.141592653589793;

// Keeps only polylines of exactly two points, in drawing order, so a test can index them as first
// line, second line and so on. The result holds pointers to the recorded entries, not copies, so
// the recording has to outlive it.
std::vector<const velmora::DrawEntry *> linesOf(const RecordingDraw &recording) {
  std::vector<const velmora::DrawEntry *> lines;
  for (const velmora::DrawEntry *entry : recording.primitives())
    if (entry->kind == velmora::DrawEntryKind::Polyline && entry->points.size() == 2)
      lines.push_back(entry);
  return lines;
}

// ---- compass ----------------------------------------------------------------------

TEST_F(ComponentJig, TheCompassDrawsOneTickPerDistinctAngleWhileDragging) {
  ProbeComponent component(velmora::kGroupPipe, 0);
  AcArray<double> angles;
  // 0 and 2π point the same way, so three angles must give two ticks: one along X and one along Y.
  for (double a : {0.0, 2.0 * kPi, 0.5 * kPi})
    angles.append(a);
  component.setDrawCompass(AcGePoint3d(1, 1, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, 10.0, angles);
  component.setShowCompassColor(true, 3, 0);
  // Dragging is left unset on this recording. The compass is fully set up by now, so an empty
  // result can only come from the missing drag state.
  RecordingDraw still;
  component.DrawCompass(still.asWorldDraw());
  EXPECT_TRUE(still.primitives().empty());

  RecordingDraw dragging;
  dragging.setDragging(true);
  component.DrawCompass(dragging.asWorldDraw());
  ASSERT_EQ(dragging.entriesOfKind(velmora::DrawEntryKind::Circle).size(), 1u);
  const auto ticks = linesOf(dragging);
  ASSERT_EQ(ticks.size(), 2u);
  // With the centre at (1, 1, 0), a tick runs from 9.5 to 10.5 units out. Along X that gives 1 +
  // 9.5 = 10.5 and 1 + 10.5 = 11.5, and the tick at a right angle ends at y = 11.5.
  EXPECT_TRUE(ticks[0]->points[0].isEqualTo(AcGePoint3d(10.5, 1, 0)));
  EXPECT_TRUE(ticks[0]->points[1].isEqualTo(AcGePoint3d(11.5, 1, 0)));
  EXPECT_TRUE(ticks[1]->points[1].isEqualTo(AcGePoint3d(1, 11.5, 0)));
}

// Colour 3 on background 3 draws nothing, while 3 on 0 is shown. Colour 7 is the exception and
// stays visible on background 7, so a plain "equal means hidden" comparison would fail the second
// case.
TEST_F(ComponentJig, ACompassInTheBackgroundColourIsHiddenExceptInWhite) {
  struct ColourCase {
    int colour;
    int background;
    bool shown;
  };
  for (const ColourCase &c :
       {ColourCase{3, 3, false}, ColourCase{7, 7, true}, ColourCase{3, 0, true}}) {
    ProbeComponent component(velmora::kGroupPipe, 0);
    component.setShowCompassColor(true, c.colour, c.background);
    component.setShowDimColor(true, -2, -1, c.background);
    RecordingDraw recording;
    recording.setDragging(true);
    component.DrawCompass(recording.asWorldDraw());
    EXPECT_EQ(!recording.primitives().empty(), c.shown) << c.colour << " on " << c.background;
  }
}

// ---- dynamic dimension ------------------------------------------------------------------

TEST_F(ComponentJig, TheDimensionTextGoesBeyondTheSecondPointAndCarriesTheJigMessage) {
  ProbeComponent component(velmora::kGroupPipe, 0);
  component.setShowDimColor(true, 5, 1, 0);
  // The label comes from these settings and not from the measured length: the distance passed
  // below is 10, yet the text reads 12.5, followed by the jig's own " [LR]".
  component.setAcadSettings(AcGeVector3d::kZAxis, AcDbObjectId::kNull, 1, L"12.5", L"", false);
  component.updateLineDimension(10.0, AcGeVector3d::kXAxis, AcGePoint3d(0, 0, 0),
                                AcGePoint3d(10, 0, 0), 1.0);
  RecordingDraw recording;
  recording.setDragging(true);
  component.DrawDynamicDimension(recording.asWorldDraw());
  const auto texts = recording.entriesOfKind(velmora::DrawEntryKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, L"12.5 [LR]");
  // The second measured point is at x = 10, so the text sits 4 units past it and stays on the
  // measured axis, not on the offset dimension line.
  EXPECT_TRUE(component.getDimensionTextPosition().isEqualTo(AcGePoint3d(14, 0, 0)));
  // The dimension line one unit off the measured points, and two extensions.
  const auto lines = linesOf(recording);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0]->points[0].isEqualTo(AcGePoint3d(0, 1, 0)));
  // The extension line starts from the measured point's side and runs 0.2 past the dimension line,
  // which lies at y = 1.
  EXPECT_TRUE(lines[1]->points[1].isEqualTo(AcGePoint3d(0, 1.2, 0)));
}

// The text is centred on the midpoint x = 5 by moving it back half its width. With measure 1 the
// width is 4, giving x = 5 - 2 = 3. With measure 2 it is 4 / 25.4, about 0.157, giving x of about
// 4.921. In both cases y is the offset of 1.
TEST_F(ComponentJig, AMetricComponentCentresItsTextByAWidthDividedBy25Point4) {
  for (int measure : {1, 2}) {
    ProbeComponent component(velmora::kGroupPipe, 0);
    component.setSystemMeasure(measure);
    component.setShowDimColor(true, 5, 1, 0);
    component.SetDynamicDimLocation(2);
    component.setDimensionStyle(1);
    component.setAcadSettings(AcGeVector3d::kZAxis, AcDbObjectId::kNull, 1, L"", L"", false);
    component.SetDimVectors(AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
    component.updateLineDimension(10.0, AcGeVector3d::kXAxis, AcGePoint3d(0, 0, 0),
                                  AcGePoint3d(10, 0, 0), 1.0);
    RecordingDraw recording;
    recording.setDragging(true);
    component.DrawDynamicDimension(recording.asWorldDraw());
    const double width = measure == 2 ? 4.0 / 25.4 : 4.0;
    EXPECT_TRUE(
        component.getDimensionTextPosition().isEqualTo(AcGePoint3d(5.0 - 0.5 * width, 1.0, 0)))
        << measure;
  }
}

// ---- size warning and jig mode ------------------------------------------------------------

TEST_F(ComponentJig, TheSizeWarningNamesTheMissingSizeOnlyForASizedComponent) {
  ProbeComponent component(velmora::kGroupPipe, 0);
  // Asking for the warning is not enough: until a main size is set, DrawRedCircle returns false.
  // The 2.0 given here is the size the message reports, not the main size of 4.0 set later.
  component.SetDrawRedCircle(true, 2.0);
  RecordingDraw unsized;
  EXPECT_FALSE(component.DrawRedCircle(unsized.asWorldDraw()));
  component.setMainSize(4.0);
  // No dragging flag is set, so unlike the compass this warning does not depend on a drag being in
  // progress.
  RecordingDraw recording;
  EXPECT_TRUE(component.DrawRedCircle(recording.asWorldDraw()));
  const auto texts = recording.entriesOfKind(velmora::DrawEntryKind::MText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, L"Size 2.00 does not exists");
  component.SetDrawRedCircle(false, 0.0);
  RecordingDraw hidden;
  EXPECT_FALSE(component.DrawRedCircle(hidden.asWorldDraw()));
}

// Colour 3 on background 0 is a visible pair and the recording is dragging, so the empty drawing
// at the end comes from leaving jig mode and not from one of the other reasons to hide the
// compass.
TEST_F(ComponentJig, LeavingJigModeHidesTheAidsAndEmptiesTheCompass) {
  ProbeComponent component(velmora::kGroupPipe, 0);
  AcArray<double> angles;
  angles.append(1.0);
  component.setDrawCompass(AcGePoint3d(), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, 1.0, angles);
  component.setShowCompassColor(true, 3, 0);
  component.setJiggingMode(true);
  // Set to false on purpose, so that the true read back after leaving jig mode proves the flag was
  // restored and not merely left alone.
  component.setTransformData(false);
  component.setJiggingMode(false);
  EXPECT_FALSE(component.isJiggingMode());
  EXPECT_TRUE(component.getTransformData());
  RecordingDraw recording;
  recording.setDragging(true);
  component.DrawCompass(recording.asWorldDraw());
  EXPECT_TRUE(recording.primitives().empty());
}

// ---- jig segments --------------------------------------------------------------------------

TEST_F(ComponentJig, AJiggedPipeInDoubleLineDrawsItsOutlineBetweenItsEnds) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeDoubleLine);
  component.setJiggingMode(true);
  RecordingDraw recording;
  EXPECT_TRUE(component.worldDraw(recording.asWorldDraw()));
  EXPECT_TRUE(component.probe().calls.empty()) << "the jig draws, not the data";
  const auto lines = linesOf(recording);
  ASSERT_EQ(lines.size(), 2u);
  // The two outlines are as long as the pipe, 10, and lie one diameter apart, 2. Only the distance
  // in y is compared, so the test does not fix which side is drawn first.
  EXPECT_NEAR(lines[0]->points[0].distanceTo(lines[0]->points[1]), 10.0, 1e-9);
  EXPECT_NEAR(std::fabs(lines[0]->points[0].y - lines[1]->points[0].y), 2.0, 1e-9);
  EXPECT_EQ(component.getFirstPipe().pipeType, SegmentPipe::kPipe);
}

// The draw mode picks the kind of entry: a mesh for the solid and enhanced modes, a filled band
// recorded as a polygon for the single line. Whatever the kind, the shape has to stop at the
// pipe's end.
TEST_F(ComponentJig, AJiggedPipeIsATubeInTheSolidModesAndABandInTheSingleLine) {
  struct JigCase {
    int mode;
    velmora::DrawEntryKind kind;
  };
  for (const JigCase &c :
       {JigCase{velmora::kDrawModeSolid, velmora::DrawEntryKind::Mesh},
        JigCase{velmora::kDrawModeEnhanced, velmora::DrawEntryKind::Mesh},
        JigCase{velmora::kDrawModeSingleLine, velmora::DrawEntryKind::Polygon}}) {
    SCOPED_TRACE(c.mode);
    ProbeComponent component(velmora::kGroupPipe, c.mode);
    component.setJiggingMode(true);
    component.setAcadSettings(AcGeVector3d(1, 1, 1), AcDbObjectId::kNull, 1, L"", L"", true);
    component.probe().setSingleWidth(0.5);
    RecordingDraw recording;
    component.worldDraw(recording.asWorldDraw());
    EXPECT_TRUE(component.probe().calls.empty());
    const auto drawn = recording.entriesOfKind(c.kind);
    ASSERT_FALSE(drawn.empty());
    // The largest x over the points of the drawn entries. It equals 10 only if the shape reaches
    // the pipe's end and does not overshoot it.
    double reach = 0.0;
    for (const velmora::DrawEntry *entry : drawn)
      for (const AcGePoint3d &point : entry->points)
        reach = std::max(reach, point.x);
    EXPECT_NEAR(reach, 10.0, 1e-9);
  }
}

TEST_F(ComponentJig, TheLeaderIsAConeAndAShaftOutOfItsConnection) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeSolid);
  component.sethighlightColor(4);
  component.showLeaderAtConnection(true, 1);
  RecordingDraw recording;
  component.drawLeaderAtConnection(recording.asWorldDraw());
  const auto meshes = recording.entriesOfKind(velmora::DrawEntryKind::Mesh);
  ASSERT_FALSE(meshes.empty());
  EXPECT_EQ(meshes.front()->traits.color, 4);
  // Starting from x = 10, the cone adds 0.4 and the shaft 1.6, so the farthest point is at 12.
  double reach = 0.0;
  for (const velmora::DrawEntry *entry : meshes)
    for (const AcGePoint3d &point : entry->points)
      reach = std::max(reach, point.x);
  // From the end at 10 by 0.2 x 2 to the tip, then four times that.
  EXPECT_NEAR(reach, 12.0, 1e-9);
  // The pipe's connections are 0 and 1, so these are the nearest values outside the range on
  // either side. The leader is switched on for both, yet nothing may be drawn.
  for (int connection : {-1, 2}) {
    component.showLeaderAtConnection(true, connection);
    RecordingDraw none;
    component.drawLeaderAtConnection(none.asWorldDraw());
    EXPECT_TRUE(none.primitives().empty()) << connection;
  }
}

// The segments cover 0 to 6, 6 to 12 and 12 to 18, a run of 18, while the component itself ends at
// 10. The second segment contains that end and is cut there; the third begins beyond it and is not
// drawn.
TEST_F(ComponentJig, ARunShorterThanItsSegmentsEndsWithTheSegmentThatReachesTheEnd) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeCentreLine);
  std::vector<SegmentPipe> segments(3);
  for (int i = 0; i < 3; ++i) {
    segments[i].drawMode = velmora::kDrawModeCentreLine;
    segments[i].startPoint = AcGePoint3d(6.0 * i, 0, 0);
    segments[i].direction = AcGeVector3d::kXAxis;
    segments[i].length = 6.0;
  }
  component.initMultipleSegmentPipeJigging(segments, 18.0, segments[0]);
  RecordingDraw recording;
  component.DrawPipeForJigging(recording.asWorldDraw());
  // The pipe ends at 10: the first segment whole, the second cut at 10.
  const auto lines = linesOf(recording);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1]->points[1].isEqualTo(AcGePoint3d(10, 0, 0)));
  // The cut applies to the drawing only. The stored segment keeps its length of 6, so a later
  // redraw with a longer pipe can still show it whole.
  EXPECT_DOUBLE_EQ(component.getJigSegments()[1].length, 6.0);
}

TEST_F(ComponentJig, AGasketMarkIsTheSameInEveryDrawMode) {
  std::vector<std::vector<AcGePoint3d>> shapes;
  for (int mode : {1, 3, 5}) {
    ProbeComponent component(velmora::kGroupPipe, 0);
    SegmentPipe gasket;
    gasket.pipeType = SegmentPipe::kGasketMark;
    gasket.drawMode = mode;
    gasket.markSize = 2.0;
    gasket.direction = AcGeVector3d::kXAxis;
    gasket.sideVector = AcGeVector3d::kYAxis;
    gasket.length = 0.5;
    RecordingDraw recording;
    EXPECT_TRUE(component.DrawSegmentPipeForJigging(recording.asWorldDraw(), false, gasket));
    std::vector<AcGePoint3d> points;
    for (const velmora::DrawEntry *entry : recording.primitives())
      points.insert(points.end(), entry->points.begin(), entry->points.end());
    shapes.push_back(points);
  }
  // Eighteen points in total. Checking the count first matters, because the comparisons below
  // would also hold if the three modes had all drawn nothing.
  ASSERT_EQ(shapes[0].size(), 3u * 2 + 4u * 3);
  EXPECT_EQ(shapes[0], shapes[1]);
  EXPECT_EQ(shapes[0], shapes[2]);
  ProbeComponent component(velmora::kGroupPipe, 0);
  // Without a draw target the call has to report false instead of dereferencing the pointer.
  EXPECT_FALSE(component.DrawSegmentPipeForJigging(nullptr, false, SegmentPipe()));
}

TEST_F(ComponentJig, GasketAndWeldSegmentsTakeTheirMarkSizeFromTheirDimensions) {
  struct MarkCase {
    int programCode;
    int pipeType;
    double markSize;
  };
  const MarkCase cases[] = {
      {25, SegmentPipe::kGasketMark, 1.5}, // half of dimension 2
      {173, SegmentPipe::kWeldMark, 2.0},  // half of dimension 0
      {24, -1, 0.0},                       // a bolt set is no mark
  };
  for (const MarkCase &c : cases) {
    SCOPED_TRACE(c.programCode);
    Velmora_Plant_Component mark(velmora::kGroupGasketBoltSets, CString(L"mark"));
    // The data object has to be created first, since the program code and the dimensions below are
    // written into it.
    ASSERT_TRUE(mark.createNewGeoParam(0, false));
    PipingCompData *data = mark.getComDataForWrite();
    data->setProgramCode(c.programCode);
    AcArray<double> values;
    for (double v : {4.0, 5.0, 3.0, 0.5})
      values.append(v);
    data->setGeoData(values, 1);
    SegmentPipe segment;
    // A preset that no mark uses. For program code 24 it must still be there afterwards, which
    // shows that the query leaves the type alone for a segment that is no mark.
    segment.pipeType = -1;
    mark.getPipeSegmentInfor(0, segment);
    EXPECT_EQ(segment.pipeType, c.pipeType);
    EXPECT_DOUBLE_EQ(segment.markSize, c.markSize);
  }
}

TEST_F(ComponentJig, ASegmentCopyOwnsItsEndTypeData) {
  SegmentPipe first;
  first.startEndTypeData.append(2.0);
  first.endEndTypeData.append(14.0);
  SegmentPipe second(first);
  // Changing the source after the copy reveals shared storage: the copy must still read 2.0.
  first.startEndTypeData[0] = 99.0;
  ASSERT_EQ(second.startEndTypeData.length(), 1);
  EXPECT_EQ(second.startEndTypeData[0], 2.0);
  // Self-assignment must not release or empty the arrays before copying from them, so the end
  // value of 14 has to survive.
  second = second;
  EXPECT_EQ(second.endEndTypeData[0], 14.0);
}

} // namespace

namespace {

TEST_F(ComponentJig, EachEndOfADoubleLinePipeSegmentShowsItsOwnEndType) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeDoubleLine);
  SegmentPipe segment;
  segment.pipeType = SegmentPipe::kPipe;
  segment.drawMode = velmora::kDrawModeDoubleLine;
  segment.direction = AcGeVector3d::kXAxis;
  segment.sideVector = AcGeVector3d::kYAxis;
  segment.normal = AcGeVector3d::kZAxis;
  segment.length = 10.0;
  segment.outsideDiameter = 2.0;
  // A flange: its outline stands beyond the pipe's outline.
  const double flange[] = {2, 0, 0.5, 0, 4.0, 4.0, 4.0, 4.0, 0, 0};
  for (bool atStart : {true, false}) {
    SCOPED_TRACE(atStart ? "start" : "end");
    // A fresh copy for each pass, so that only the end under test carries end type data and the
    // other end stays plain.
    SegmentPipe drawn = segment;
    AcArray<double> &block = atStart ? drawn.startEndTypeData : drawn.endEndTypeData;
    for (double v : flange)
      block.append(v);
    RecordingDraw recording;
    ASSERT_TRUE(component.DrawSegmentPipeForJigging(recording.asWorldDraw(), false, drawn));
    const auto primitives = recording.primitives();
    // The first two primitives are the pipe's outlines, so the end type starts at index 2. Without
    // this check the loop below could run zero times and pass.
    ASSERT_GT(primitives.size(), 2u) << "the two outlines and the end type";
    for (size_t i = 2; i < primitives.size(); ++i)
      for (const AcGePoint3d &point : primitives[i]->points)
        EXPECT_LT(std::fabs(point.x - (atStart ? 0.0 : 10.0)), 1.0);
  }
}

} // namespace
