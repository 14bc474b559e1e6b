// The joint items' 2D figure as tables through the output contract, the
// same through every drawing slot and view; the label's size; and the bolt
// set's mass measured on its bolts.
#include "FlangeSamples.h"
#include "support/BodyMeasures.h"
#include "support/OutputContract.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velmora::test;

class JointFigure : public InlineComponentFixture {};

// The weld's four legs and the gasket's faces, hooks and end tick (none
// against a coupling, though its marker is still listed), each under its own
// marker.
const OutputExpectation kWeldFigure = {
    {1, 2, 3, 4},
    {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"},
    {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbLine"}, {4, "AcDbLine"}, {5, nullptr}},
    {1, 2, 3, 4}};

// The two variants differ in three places that must agree: a pick of 50 finds nothing when
// coupled, and the marker and class of the tick are added to what is drawn and collected only when
// not.
OutputExpectation gasketFigure(bool coupled) {
  OutputExpectation figure = {
      {1, 2, 3, 4, 5, 6},
      {"AcDbLine", "AcDbArc", "AcDbArc", "AcDbLine", "AcDbArc", "AcDbArc"},
      {{1, "AcDbLine"},
       {2, "AcDbArc"},
       {3, "AcDbArc"},
       {4, "AcDbLine"},
       {5, "AcDbArc"},
       {6, "AcDbArc"},
       {50, coupled ? nullptr : "AcDbLine"}},
      {1, 2, 3, 4, 5, 6}};
  // Appended after 1 to 6 in both variants, because the listing is compared in order and the tick
  // comes last.
  figure.listed.push_back(50);
  if (!coupled) {
    figure.drawnMarkers.push_back(50);
    figure.collected.push_back("AcDbLine");
  }
  return figure;
}

// Works on its own copy of the figure and replaces only the listing order, so drawn pieces,
// collected classes and pick results stay as the caller gave them.
OutputExpectation listedAs(OutputExpectation figure, std::vector<Adesk::Int64> listed) {
  figure.listed = std::move(listed);
  return figure;
}

// One item with the whole result expected of it; a default expectation, as for the unknown item,
// asks for no pieces and no markers.
struct Case {
  const char *what;
  int componentType;
  std::vector<double> head;
  std::vector<double> extension;
  bool coupled;
  OutputExpectation expected;
};

TEST_F(JointFigure, FigureByItemInEverySlotAndView) {
  // The unknown item has the same head values as the gaskets, so its empty result can come only
  // from its component type.
  const std::vector<Case> cases = {
      {"weld", 56, {4.5, 4.5, 0.25}, {}, false,
       kWeldFigure},
      {"gasket", 55, {4.5, 4.5, 8.0, 0.125}, {}, false,
       gasketFigure(false)},
      {"gasket against a coupling: no end tick", 55, {4.5, 4.5, 8.0, 0.125}, {}, true,
       gasketFigure(true)},
      {"unknown item", 57, {4.5, 4.5, 8.0, 0.125}, {}, false, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    GasketBoltComponent item;
    setUpJoint(item, c.componentType, 6, c.head, c.extension);
    item.SetNeighborWithCoupling(c.coupled);
    for (int view : {0, 1, 2}) {
      SCOPED_TRACE("view " + std::to_string(view));
      // The view is both stored on the item and passed to the call below, so the two agree in each
      // round.
      item.setViewMode(view);
      expectOutputContract(drawingCallOf(item, false, view, 0.1), c.expected);
      expectOutputContract(drawingCallOf(item, true, view, 0.0), c.expected);
    }
  }
}

// A pick lists the markers of the pieces it passes, up to the one it finds:
// the weld's legs and the gasket's start face one by one, the gasket's end
// face together.
TEST_F(JointFigure, APickListsTheMarkersUpToThePieceItFinds) {
  // The expected list is exact, order included. Picking hook 2 gives {1, 2}, while picking 4
  // already gives 1 to 6, since the end face enters its line and both hooks before the search
  // ends.
  struct Row {
    const char *what;
    int componentType;
    std::vector<double> head;
    int marker;
    std::vector<Adesk::Int64> listed;
  };
  const Row rows[] = {
      {"weld, first leg", 56, {4.5, 4.5, 0.25}, 1, {1}},
      {"weld, third leg", 56, {4.5, 4.5, 0.25}, 3, {1, 2, 3}},
      {"weld, last leg", 56, {4.5, 4.5, 0.25}, 4, {1, 2, 3, 4}},
      {"gasket, first hook", 55, {4.5, 4.5, 8.0, 0.125}, 2, {1, 2}},
      {"gasket, end face", 55, {4.5, 4.5, 8.0, 0.125}, 4, {1, 2, 3, 4, 5, 6}},
      {"gasket, end tick", 55, {4.5, 4.5, 8.0, 0.125}, 50, {1, 2, 3, 4, 5, 6, 50}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    GasketBoltComponent item;
    setUpJoint(item, row.componentType, 6, row.head);
    for (bool doubleLine : {false, true}) {
      // A fresh array for each call, so that the single-line and double-line runs can't add to
      // each other's markers.
      AcArray<Adesk::Int64> markers;
      // With no draw context and the pick flag set, the call only searches; the entity it returns
      // belongs to the caller, hence the owning pointer.
      std::unique_ptr<AcDbEntity> picked(
          drawingCallOf(item, doubleLine, 0, 0.1)(nullptr, markers, nullptr, true, row.marker));
      EXPECT_NE(picked, nullptr);
      std::vector<Adesk::Int64> listed;
      for (int i = 0; i < markers.length(); ++i)
        listed.push_back(markers[i]);
      EXPECT_EQ(listed, row.listed);
    }
  }
}

TEST_F(JointFigure, PiecesWorkedByHand) {
  // Along X, normal Z, turned left: the side is +Y.
  GasketBoltComponent weld;
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.25});
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  // Leg 3 is the far upright of the weld: it stands at x = 0.25, the third head value, and runs
  // from the axis out to 4.5 / 2 = 2.25 on the +Y side.
  weld.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 3);
  std::unique_ptr<AcDbEntity> leg(picked);
  const auto *line = dynamic_cast<const AcDbLine *>(leg.get());
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0.25, 0, 0)));
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(0.25, 2.25, 0)));

  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 8.0, 0.125});
  gasket.SetNeighborWithCoupling(true);
  // The old address is already owned by the weld's pointer. If it stayed here and the gasket call
  // found nothing, the same leg would be deleted twice.
  picked = nullptr;
  gasket.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 1);
  std::unique_ptr<AcDbEntity> face(picked);
  line = dynamic_cast<const AcDbLine *>(face.get());
  ASSERT_NE(line, nullptr);
  // Against a coupling the face spans the main size.
  EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0, 2.25, 0)));
  // 2.25 is half of the main size 4.5; half of the gasket's own 8.0 would have given 4. The line
  // runs from the +Y side to the -Y side.
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(0, -2.25, 0)));
}

// The height is half the bolt length, 3.0 / 2 = 1.5. With a bolt length of zero it is half the
// main size instead: 4.0 / 2 = 2.0 under measure 1, and 4.0 * 25.4 / 2 = 50.8 under measure 2.
TEST_F(JointFigure, BoltSetLabelTakesItsHeightFromTheBoltLength) {
  struct Row {
    double boltLength;
    int measure;
    double mainSize;
    const wchar_t *label;
    double height;
    const wchar_t *shown;
  };
  const Row rows[] = {{3.0, 1, 4.0, L"B2", 1.5, L"B2"},
                      {0.0, 2, 4.0, L"", 50.8, L"B"},
                      {0.0, 1, 4.0, L"X", 2.0, L"X"}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.height);
    GasketBoltComponent set;
    // The bolt length is the fifth head value. The empty list stands for the extension block,
    // which is then left out, so that 0.1 goes into the enhance block between its -1000 marks.
    setUpJoint(set, 54, 6, {4.5, 4.5, 4, 0.625, row.boltLength, 3.0, 1}, {}, {0.1});
    // This has to follow the set-up, which ends by setting measure 1 and would otherwise undo the
    // row's value.
    set.setSystemMeasure(row.measure);
    set.setMainSize(row.mainSize);
    set.setBoltSetLabel(row.label);
    set.setStartPointToDraw(AcGePoint3d(1, 2, 3));
    OutputExpectation expected;
    // Drawn under no marker of its own, never picked.
    expected.drawnMarkers = {0};
    expected.collected = {"AcDbText"};
    expected.picks = {{0, nullptr}, {1, nullptr}};
    const OutputRun run = expectOutputContract(drawingCallOf(set, true, 0, 0.0), expected);
    ASSERT_EQ(run.collected.size(), 1u);
    const auto *text = static_cast<const AcDbText *>(run.collected[0].get());
    EXPECT_NEAR(text->height(), row.height, 1e-9);
    EXPECT_STREQ(text->textStringConst(), row.shown);
    EXPECT_TRUE(text->position().isEqualTo(AcGePoint3d(1, 2, 3)));
  }
}

// Every world-draw slot asked to find with a draw context as well: what it
// drew and what it found.
struct FoundWithDraw {
  // Each run has a recording of its own, so what one slot draws can't be counted for another.
  std::unique_ptr<velmora::RecordingDraw> draw = std::make_unique<velmora::RecordingDraw>();
  std::unique_ptr<AcDbEntity> found;
};

// Slot 0 is the single-line drawing, slot 1 the double-line one, and slots 2 and 3 the by-view
// drawing with views 0 and 1. All get a real draw context together with the pick flag, which the
// contract's plain draws and picks keep apart.
std::vector<FoundWithDraw> findWithDrawInEverySlot(GasketBoltComponent &item, int pickMarker) {
  std::vector<FoundWithDraw> runs(4);
  for (size_t slot = 0; slot < runs.size(); ++slot) {
    AcArray<Adesk::Int64> markers;
    AcDbEntity *picked = nullptr;
    AcGiWorldDraw *wd = runs[slot].draw->asWorldDraw();
    if (slot == 0)
      item.drawSingleMode(wd, picked, markers, nullptr, 0.1, true, pickMarker);
    else if (slot == 1)
      item.drawDoubleMode(wd, picked, markers, nullptr, true, pickMarker);
    else
      item.drawDoubleModeByView(static_cast<int>(slot) - 2, wd, picked, markers, nullptr, true,
                                pickMarker);
    // Ownership of the found entity passes to the run; a slot that finds nothing leaves it null.
    runs[slot].found.reset(picked);
  }
  return runs;
}

// The label has no marker that can be found, so the result is null for either marker, yet the text
// must be drawn exactly once in each slot.
TEST_F(JointFigure, ABoltSetAskedToFindWithADrawStillDrawsItsLabel) {
  GasketBoltComponent set;
  setUpJoint(set, 54, 6, {4.5, 4.5, 4, 0.625, 3.0, 3.0, 1}, {}, {0.1});
  set.setBoltSetLabel(L"B7");
  set.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  for (int pickMarker : {0, 1}) {
    SCOPED_TRACE(pickMarker);
    for (const FoundWithDraw &run : findWithDrawInEverySlot(set, pickMarker)) {
      EXPECT_EQ(run.found, nullptr);
      const auto texts = run.draw->entriesOfKind(velmora::DrawEntryKind::StyledText);
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0]->text, L"B7");
      // Half the bolt length of 3.0, as in the label test; the text then runs along the item's
      // direction X with its normal Z.
      EXPECT_NEAR(texts[0]->height, 1.5, 1e-9);
      EXPECT_TRUE(texts[0]->points.at(0).isEqualTo(AcGePoint3d(1, 2, 3)));
      EXPECT_TRUE(texts[0]->direction.isEqualTo(AcGeVector3d::kXAxis));
      EXPECT_TRUE(texts[0]->normal.isEqualTo(AcGeVector3d::kZAxis));
    }
  }
}

// The opposite of the bolt set: for these items the pick flag suppresses drawing even though a
// context is given. Marker 1 is the gasket's start face or the weld's first leg, a line in both
// cases.
TEST_F(JointFigure, AGasketOrWeldAskedToFindWithADrawOnlyFinds) {
  struct Item {
    const char *what;
    int componentType;
    std::vector<double> head;
    const char *found;
  };
  for (const Item &c : {Item{"gasket", 55, {4.5, 4.5, 8.0, 0.125}, "AcDbLine"},
                        Item{"weld", 56, {4.5, 4.5, 0.25}, "AcDbLine"}}) {
    SCOPED_TRACE(c.what);
    GasketBoltComponent item;
    setUpJoint(item, c.componentType, 6, c.head);
    for (const FoundWithDraw &run : findWithDrawInEverySlot(item, 1)) {
      EXPECT_TRUE(run.draw->primitives().empty());
      ASSERT_NE(run.found, nullptr);
      EXPECT_EQ(detail::classNameOf(run.found.get()), c.found);
    }
  }
}

// The viewport-draw overload as an output call: the recording draw serves
// as the viewport draw.
OutputCall mirroredCallOf(const GasketBoltComponent &item) {
  // The item is captured by reference and must outlive the returned call. A null context stays
  // null, for picks without drawing; any other is cast across to its viewport side, which works
  // only for an object that implements both interfaces.
  return [&item](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                 bool pick, Adesk::Int64 id) -> AcDbEntity * {
    AcDbEntity *picked = nullptr;
    item.draw(wd ? dynamic_cast<AcGiViewportDraw *>(wd) : nullptr, picked, markers, list, pick,
              static_cast<int>(id));
    return picked;
  };
}

TEST_F(JointFigure, OnAViewportTheFigureIsMirroredAcrossTheRunAxis) {
  struct Mirrored {
    const char *what;
    int componentType;
    std::vector<double> head;
    bool coupled;
    OutputExpectation expected;
  };
  const std::vector<Mirrored> cases = {
      {"weld", 56, {4.5, 4.5, 0.25}, false,
       kWeldFigure},
      // The end face's markers are listed with its far hook first.
      {"gasket", 55, {4.5, 4.5, 8.0, 0.125}, false,
       listedAs(gasketFigure(false), {1, 2, 3, 6, 4, 5, 50})},
      {"gasket against a coupling", 55, {4.5, 4.5, 8.0, 0.125}, true,
       listedAs(gasketFigure(true), {1, 2, 3, 6, 4, 5, 50})},
  };
  for (const Mirrored &c : cases) {
    SCOPED_TRACE(c.what);
    GasketBoltComponent item;
    setUpJoint(item, c.componentType, 6, c.head);
    item.SetNeighborWithCoupling(c.coupled);
    const OutputRun mirrored = expectOutputContract(mirroredCallOf(item), c.expected);
    // The coupled gasket is checked against the contract only. Its mirrored hook is not a plain
    // reflection: the next test expects it 0.2 deep, not 0.225.
    if (c.coupled)
      continue;
    // Point by point the world figure reflected across the plane of the
    // run axis and the normal: the side vector is +Y.
    velmora::RecordingDraw shown;
    AcArray<Adesk::Int64> markers;
    AcDbEntity *none = nullptr;
    item.drawDoubleModeByView(0, shown.asWorldDraw(), none, markers, nullptr, false, 0);
    const auto world = detail::segmentsOf(shown.primitives());
    // Segments are paired by index, so both figures must draw their pieces in the same order and
    // from the same ends, although the gasket's markers are listed in a different order.
    const auto mirror = detail::segmentsOf(mirrored.draw->primitives());
    ASSERT_EQ(world.size(), mirror.size());
    // Two empty figures would have equal sizes and pass the loop without a single comparison.
    ASSERT_FALSE(world.empty());
    // The run axis X and the normal Z span the mirror plane, so only y changes sign: (0, 2.25, 0)
    // goes to (0, -2.25, 0).
    const auto reflected = [](const AcGePoint3d &p) { return AcGePoint3d(p.x, -p.y, p.z); };
    for (size_t i = 0; i < world.size(); ++i) {
      EXPECT_TRUE(mirror[i].a.isEqualTo(reflected(world[i].a))) << i;
      EXPECT_TRUE(mirror[i].b.isEqualTo(reflected(world[i].b))) << i;
    }
  }
}

TEST_F(JointFigure, AMirroredHookNextToACouplingIsAsDeepAsOneTwentiethOfTheRim) {
  // Gasket rim 8 (r = 4) on a 4.5 pipe: hook 2 now lies on +Y from 2.25
  // to 2.7 through 2.475, 0.2 behind the start face (not 0.225).
  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 8.0, 0.125});
  gasket.SetNeighborWithCoupling(true);
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  gasket.draw(nullptr, picked, markers, nullptr, true, 2);
  std::unique_ptr<AcDbEntity> hook(picked);
  const auto *arc = dynamic_cast<const AcDbArc *>(hook.get());
  ASSERT_NE(arc, nullptr);
  // Three points fix the circle. With half span 0.225 and depth 0.2 the radius is (0.225² + 0.2²)
  // / 0.4 = 0.2265625 and the centre lies at x = 0.0265625, y = 2.475. A depth of 0.225 would put
  // the centre at x = 0, only 0.2 from the middle point, and fail.
  for (const AcGePoint3d &p : {AcGePoint3d(0, 2.25, 0), AcGePoint3d(-0.2, 2.475, 0),
                               AcGePoint3d(0, 2.7, 0)})
    EXPECT_NEAR(arc->center().distanceTo(p), arc->radius(), 1e-9) << p.x << ", " << p.y;
  // The pick stops at the hook, with the markers up to it listed.
  EXPECT_EQ(detail::toVector(markers), (std::vector<Adesk::Int64>{1, 2}));
}

TEST_F(JointFigure, OnAViewportTheBoltSetLabelIsItsTextEntity) {
  GasketBoltComponent set;
  setUpJoint(set, 54, 6, {4.5, 4.5, 4, 0.625, 3.0, 3.0, 1}, {}, {0.1});
  set.setBoltSetLabel(L"");
  set.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  OutputExpectation expected;
  expected.drawnMarkers = {0};
  expected.collected = {"AcDbText"};
  expected.picks = {{0, nullptr}, {1, nullptr}};
  const OutputRun run = expectOutputContract(mirroredCallOf(set), expected);
  ASSERT_EQ(run.collected.size(), 1u);
  const auto *text = static_cast<const AcDbText *>(run.collected[0].get());
  EXPECT_NEAR(text->height(), 1.5, 1e-9);
  EXPECT_STREQ(text->textStringConst(), L"B");
  EXPECT_TRUE(text->position().isEqualTo(AcGePoint3d(1, 2, 3)));
  // The viewport path records the label as a Text entry, whereas the world-draw slots record
  // StyledText.
  const auto texts = run.draw->entriesOfKind(velmora::DrawEntryKind::Text);
  ASSERT_EQ(texts.size(), 1u);
}

// The viewport drawing goes by the stored program code, not the component type: the four weld
// markers appear instead of the gasket's seven, and a code of -1 draws nothing.
TEST_F(JointFigure, OnAViewportTheStoredCodeChooses) {
  // Stored as a weld although its type makes a gasket: the legs.
  GasketBoltComponent item;
  setUpJoint(item, 55, 6, {4.5, 4.5, 8.0, 0.125});
  item.setProgramCode(velmora::joint::kWeld);
  velmora::RecordingDraw rec;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  item.draw(rec.asViewportDraw(), picked, markers, nullptr, false, 0);
  EXPECT_EQ(detail::toVector(markers), (std::vector<Adesk::Int64>{1, 2, 3, 4}));
  item.setProgramCode(-1);
  markers.setLogicalLength(0);
  // Without this the legs of the first drawing would still be in the recording and the check for
  // an empty one would fail.
  rec.clearEntries();
  item.draw(rec.asViewportDraw(), picked, markers, nullptr, false, 0);
  EXPECT_TRUE(rec.primitives().empty());
  EXPECT_EQ(picked, nullptr);
}

TEST_F(JointFigure, BoltSetShownFlatIsMeasuredOnItsBolts) {
  Velmora_Plant_Component component(6, CString(L"bolts"));
  component.setCompType(54);
  ASSERT_TRUE(component.createNewGeoParam(54, false));
  // The data belongs to the component, so the values and draw mode set through this pointer are
  // the ones the mass calculation works from. It is fetched only after the geometry parameters are
  // known to exist.
  PipingCompData *data = component.getComDataForWrite();
  setUpJoint(*data, 54, 6, {4.5, 4.5, 4, 0.625, 4.0, 3.0, 1, 1, 0.5, 0.0, 0.0, 0.0, 0},
             {10, 0, 0, 3, 0}, {0.1});
  // In this mode the set is shown flat, yet the volume must come from solid bolts. The mode is
  // read again at the end, since measuring must leave it at 3.
  data->setDrawMode(3);
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  ASSERT_EQ(component.getMassProp(volume, centroid, moments, products, principal, axes, radii,
                                  extents),
            Acad::eOk);
  AcDb3dSolid one;
  ASSERT_TRUE(Create3DSolidFunction::drawStandardBolt(&one, AcGePoint3d(0, 0, 5),
                                                      AcGeVector3d::kXAxis, 0.625, 3.0, 1, 1, 0.5,
                                                      0.5, 0.0, 0, 1));
  // The third head value asks for four bolts, so the set weighs in at four times the single
  // reference bolt; where that bolt stands has no effect on its volume.
  EXPECT_NEAR(volume, 4 * volumeOf(one), 1e-6);
  EXPECT_EQ(data->getDrawMode(), 3);
}

} // namespace
