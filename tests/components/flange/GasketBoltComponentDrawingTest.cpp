// The joint items' 2D figure as tables through the output contract, the
// same through every drawing slot and view; the label's size; and the bolt
// set's mass measured on its bolts.
#include "FlangeSamples.h"
#include "support/BodyMeasures.h"
#include "support/OutputContract.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::test;

class JointFigure : public InlineComponentFixture {};

struct Case {
  const char *what;
  int componentType;
  std::vector<double> head;
  std::vector<double> extension;
  bool coupled;
  OutputExpectation expected;
};

TEST_F(JointFigure, FigureByItemInEverySlotAndView) {
  const std::vector<Case> cases = {
      {"weld", 56, {4.5, 4.5, 0.25}, {}, false,
       {{1, 2, 3, 4},
        {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine"},
        {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, "AcDbLine"}, {4, "AcDbLine"}, {5, nullptr}},
        {1, 2, 3, 4}}},
      {"gasket", 55, {4.5, 4.5, 8.0, 0.125}, {}, false,
       {{1, 2, 3, 4, 5, 6, 50},
        {"AcDbLine", "AcDbArc", "AcDbArc", "AcDbLine", "AcDbArc", "AcDbArc", "AcDbLine"},
        {{1, "AcDbLine"},
         {2, "AcDbArc"},
         {3, "AcDbArc"},
         {4, "AcDbLine"},
         {5, "AcDbArc"},
         {6, "AcDbArc"},
         {50, "AcDbLine"}},
        {1, 2, 3, 4, 5, 6, 50}}},
      {"gasket against a coupling: no end tick", 55, {4.5, 4.5, 8.0, 0.125}, {}, true,
       {{1, 2, 3, 4, 5, 6},
        {"AcDbLine", "AcDbArc", "AcDbArc", "AcDbLine", "AcDbArc", "AcDbArc"},
        {{1, "AcDbLine"},
         {2, "AcDbArc"},
         {3, "AcDbArc"},
         {4, "AcDbLine"},
         {5, "AcDbArc"},
         {6, "AcDbArc"},
         {50, nullptr}},
        {1, 2, 3, 4, 5, 6}}},
      {"unknown item", 57, {4.5, 4.5, 8.0, 0.125}, {}, false, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    GasketBoltComponent item;
    setUpJoint(item, c.componentType, 6, c.head, c.extension);
    item.SetNeighborWithCoupling(c.coupled);
    for (int view : {0, 1, 2}) {
      SCOPED_TRACE("view " + std::to_string(view));
      item.setViewMode(view);
      expectOutputContract(drawingCallOf(item, false, view, 0.1), c.expected);
      expectOutputContract(drawingCallOf(item, true, view, 0.0), c.expected);
    }
  }
}

TEST_F(JointFigure, PiecesWorkedByHand) {
  // Along X, normal Z, turned left: the side is +Y.
  GasketBoltComponent weld;
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.25});
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  weld.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 3);
  std::unique_ptr<AcDbEntity> leg(picked);
  const auto *line = dynamic_cast<const AcDbLine *>(leg.get());
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0.25, 0, 0)));
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(0.25, 2.25, 0)));

  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 8.0, 0.125});
  gasket.SetNeighborWithCoupling(true);
  picked = nullptr;
  gasket.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 1);
  std::unique_ptr<AcDbEntity> face(picked);
  line = dynamic_cast<const AcDbLine *>(face.get());
  ASSERT_NE(line, nullptr);
  // Against a coupling the face spans the main size.
  EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0, 2.25, 0)));
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(0, -2.25, 0)));
}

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
    setUpJoint(set, 54, 6, {4.5, 4.5, 4, 0.625, row.boltLength, 3.0, 1}, {}, {0.1});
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

TEST_F(JointFigure, BoltSetShownFlatIsMeasuredOnItsBolts) {
  Velmora_Plant_Component component(6, CString(L"bolts"));
  component.setCompType(54);
  ASSERT_TRUE(component.createNewGeoParam(54, false));
  PipingCompData *data = component.getComDataForWrite();
  setUpJoint(*data, 54, 6, {4.5, 4.5, 4, 0.625, 4.0, 3.0, 1, 1, 0.5, 0.0, 0.0, 0.0, 0},
             {10, 0, 0, 3, 0}, {0.1});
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
  EXPECT_NEAR(volume, 4 * volumeOf(one), 1e-6);
  EXPECT_EQ(data->getDrawMode(), 3);
}

} // namespace
