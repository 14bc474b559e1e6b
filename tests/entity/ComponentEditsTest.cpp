#include "support/DesignApplicationStandIn.h"
#include "support/HeldEntity.h"
#include "support/ModuleFixture.h"
#include "support/ShapeProbe.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompBase_1.h"
#include "data/PipingCompBase_2V.h"
#include "data/PipingCompBase_3T.h"
#include "data/PipingCompBase_3y.h"
#include "data/PipingCompBase_4X.h"
#include "data/PipingCompData.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/ModelSpace.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "toolkit/Create3DSolidFunction.h"

#include <functional>
#include <memory>

using velmora::testing::ProbeComponent;

namespace {

bool near(const AcGePoint3d &a, const AcGePoint3d &b) { return a.distanceTo(b) < 1e-9; }

// A probe component in a drawing, opened and closed as the host does.
class HeldComponent : public velmora::test::HeldEntity<Velmora_Plant_Component> {
public:
  explicit HeldComponent(int group) : HeldEntity(std::make_unique<ProbeComponent>(group)) {}
};

using Grips = velmora::test::ShownGrips;

class ComponentEdits : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr);
  }
  // Makes the grip hot and moves the component by it.
  void moveBy(HeldComponent &held, AcDbGripData *grip, const AcGeVector3d &offset) {
    ASSERT_NE(grip, nullptr);
    PipingCompData::hotGripfunc(grip, held.id, 0);
    AcDbVoidPtrArray appData;
    appData.append(grip->appData());
    held.open(AcDb::kForWrite)->moveGripPointsAt(appData, offset, 0);
    held.close();
  }
};

// ---- grips and the reports -----------------------------------------------------------

struct MoveCase {
  AcGePoint3d grip;
  bool reported;
  int action;
  int connection;
  AcGePoint3d startAfter;
};

TEST_F(ComponentEdits, GripMovesAreReportedOrMoveTheComponentByTheDataAnswer) {
  velmora::testing::DesignApplicationStandIn application;
  // A free pipe of length 10: its arrows stretch (reported), its other grips
  // move it whole.
  const MoveCase cases[] = {
      {AcGePoint3d(10.4, 0, 0), true, 4, 1, AcGePoint3d(0, 0, 0)},
      {AcGePoint3d(-0.4, 0, 0), true, 4, 0, AcGePoint3d(0, 0, 0)},
      {AcGePoint3d(5, 0, 0), false, 0, 0, AcGePoint3d(0, 3, 0)},
      {AcGePoint3d(10, 0, 0), false, 0, 0, AcGePoint3d(0, 3, 0)},
  };
  for (const MoveCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.grip.x);
    HeldComponent held(velmora::kGroupPipe);
    Grips shown;
    held.open(AcDb::kForRead)->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0);
    held.close();
    moveBy(held, shown.at(c.grip), AcGeVector3d(0, 3, 0));
    const velmora::testing::MoveGripReport report = application.lastMove();
    EXPECT_EQ(report.calls, c.reported ? 1 : 0);
    if (c.reported) {
      EXPECT_EQ(report.entity, held.id);
      EXPECT_EQ(report.group, velmora::kGroupPipe);
      EXPECT_EQ(report.action, c.action);
      EXPECT_EQ(report.connection, c.connection);
      EXPECT_EQ(report.flag, 1);
    }
    Velmora_Plant_Component *component = held.open(AcDb::kForRead);
    EXPECT_TRUE(near(component->getComDataForRead()->getStartPointToDraw(), c.startAfter));
    component->gripStatus(AcDb::kGripsDone);
    held.close();
  }
}

TEST_F(ComponentEdits, ASecondMoveAfterAReportedOneWaitsForTheGripsAgain) {
  velmora::testing::DesignApplicationStandIn application;
  HeldComponent held(velmora::kGroupPipe);
  Grips first;
  held.open(AcDb::kForRead)->getGripPoints(first.grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0);
  held.close();
  moveBy(held, first.at(AcGePoint3d(10.4, 0, 0)), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(application.lastMove().calls, 1);
  moveBy(held, first.at(AcGePoint3d(10.4, 0, 0)), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(application.lastMove().calls, 0);
  Grips second;
  held.open(AcDb::kForRead)->getGripPoints(second.grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0);
  held.close();
  moveBy(held, second.at(AcGePoint3d(10.4, 0, 0)), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(application.lastMove().calls, 1);
}

TEST_F(ComponentEdits, HoveringAnArrowReportsItsTypeAndTheEndOfTheEditResetsTheTables) {
  velmora::testing::DesignApplicationStandIn application;
  HeldComponent held(velmora::kGroupPipe);
  Grips shown;
  held.open(AcDb::kForRead)->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0);
  held.close();
  AcDbGripData *arrow = shown.at(AcGePoint3d(10.4, 0, 0));
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(arrow->hoverFunc(), nullptr);
  EXPECT_EQ(shown.at(AcGePoint3d(5, 0, 0))->hoverFunc(), nullptr);
  arrow->callHover(held.id, 0);
  velmora::testing::GripsStartedReport hovered = application.lastStarted();
  EXPECT_EQ(hovered.calls, 1);
  EXPECT_EQ(hovered.gripType, 3);
  EXPECT_TRUE(hovered.started);
  EXPECT_EQ(hovered.entity, held.id);

  held.open(AcDb::kForRead)->gripStatus(AcDb::kGripsDone);
  held.close();
  velmora::testing::GripsStartedReport ended = application.lastStarted();
  EXPECT_EQ(ended.calls, 1);
  EXPECT_FALSE(ended.started);
  EXPECT_EQ(ended.gripType, 0);
  EXPECT_TRUE(ended.point.isEqualTo(AcGeVector3d(-1000, -1000, -1000)));
  EXPECT_TRUE(ended.entity.isNull());
  EXPECT_EQ(PipingCompData::msHoverGripPoints.length(), 0);
  EXPECT_EQ(PipingCompData::msHoverGripTypes.length(), 0);
}

TEST_F(ComponentEdits, WithoutTheDesignApplicationAMoveIsStillTakenAndNothingBreaks) {
  HeldComponent held(velmora::kGroupPipe);
  Grips shown;
  held.open(AcDb::kForRead)->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0);
  held.close();
  moveBy(held, shown.at(AcGePoint3d(5, 0, 0)), AcGeVector3d(0, 0, 2));
  EXPECT_TRUE(near(held.open(AcDb::kForRead)->getComDataForRead()->getStartPointToDraw(),
                   AcGePoint3d(0, 0, 2)));
  held.close();
}

// ---- stretch, transforms and placement --------------------------------------------------

TEST_F(ComponentEdits, StretchingAComponentOtherThanAPipeTranslatesItWhole) {
  ProbeComponent flange(velmora::kGroupFlanges);
  AcGePoint3dArray points;
  flange.getStretchPoints(points);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(near(points[1], AcGePoint3d(10, 0, 0)));
  AcDbIntArray indices;
  indices.append(1);
  EXPECT_EQ(flange.moveStretchPointsAt(indices, AcGeVector3d(0, 0, 4)), Acad::eOk);
  EXPECT_TRUE(near(flange.probe().getStartPointToDraw(), AcGePoint3d(0, 0, 4)));
  EXPECT_TRUE(near(flange.probe().getEndPoint(), AcGePoint3d(10, 0, 4)));
}

TEST_F(ComponentEdits, ATransformWithTheDataFlagClearedMovesOnlyBodyAndRunDirection) {
  ProbeComponent component(velmora::kGroupPipe, velmora::kDrawModeSolid);
  component.createBox(1, 1, 1);
  component.setVectorSpareField2(AcGeVector3d(1, 0, 0));
  component.setTransformData(false);
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(0.5 * 3.141592653589793, AcGeVector3d::kZAxis);
  ASSERT_EQ(component.transformBy(turn), Acad::eOk);
  EXPECT_TRUE(component.probe().getDirection().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(component.getVectorSpareField2().isEqualTo(AcGeVector3d(0, 1, 0)));
  AcDbExtents extents;
  ASSERT_EQ(component.getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(near(extents.minPoint(), AcGePoint3d(-0.5, -0.5, -0.5)));

  component.setTransformData(true);
  component.transformBy(turn);
  EXPECT_TRUE(component.probe().getDirection().isEqualTo(AcGeVector3d::kYAxis, AcGeTol()));
}

TEST_F(ComponentEdits, SetLocationMovesTheFrameAndTheCurrentFrameChangesNothing) {
  ProbeComponent component(velmora::kGroupFlanges);
  const AcGeVector3d side = component.getVside();
  component.setLocation(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, side);
  EXPECT_TRUE(near(component.probe().getStartPointToDraw(), AcGePoint3d(0, 0, 0)));
  component.setLocation(AcGePoint3d(1, 2, 3), AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
                        AcGeVector3d(-1, 0, 0));
  EXPECT_TRUE(near(component.probe().getStartPointToDraw(), AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(component.probe().getDirection().isEqualTo(AcGeVector3d::kYAxis, AcGeTol()));
  EXPECT_TRUE(component.getVside().isEqualTo(AcGeVector3d(-1, 0, 0), AcGeTol()));
  // A zero vector is no frame.
  component.setLocation(AcGePoint3d(9, 9, 9), AcGeVector3d(0, 0, 0), AcGeVector3d::kZAxis, side);
  EXPECT_TRUE(near(component.probe().getStartPointToDraw(), AcGePoint3d(1, 2, 3)));
}

TEST_F(ComponentEdits, TheFrameAskedForServesTheNextEndSnapOnce) {
  ProbeComponent component(velmora::kGroupFlanges);
  component.probe().setStartPointToDraw(AcGePoint3d(2, 0, 0));
  AcGeMatrix3d ecs;
  component.getEcs(ecs);
  EXPECT_TRUE(near(ecs * AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
  AcGePoint3dArray points;
  AcDbIntArray ids;
  component.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(),
                           AcGeMatrix3d::kIdentity, points, ids);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(near(points[0], AcGePoint3d(1.5, 0, 0)));
  EXPECT_TRUE(near(points[1], AcGePoint3d(2.5, 0, 0)));
  points.setLogicalLength(0);
  component.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(),
                           AcGeMatrix3d::kIdentity, points, ids);
  for (int i = 0; i < points.length(); ++i)
    EXPECT_FALSE(near(points[i], AcGePoint3d(1.5, 0, 0)));
}

TEST_F(ComponentEdits, EditsOfAComponentWithoutDataDoNothing) {
  Velmora_Plant_Component empty(velmora::kGroupPipe, CString(L"empty"));
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(empty.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
  AcGePoint3dArray points;
  EXPECT_EQ(empty.getStretchPoints(points), Acad::eOk);
  EXPECT_EQ(points.length(), 0);
  AcDbIntArray indices;
  indices.append(0);
  EXPECT_EQ(empty.moveStretchPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eOk);
  empty.setLocation(AcGePoint3d(1, 1, 1), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
                    AcGeVector3d::kYAxis);
}

} // namespace

namespace {

// ---- arrows over the topology bases --------------------------------------------------

template <class Base> class SizedProbe : public Base {
public:
  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override {
    usedDefault = false;
    return this->programCode;
  }
  bool create3DSolid(AcDb3dSolid *, bool &) override { return false; }
  double getMainSizeOD() const override { return 2.0; }
  double getReduceSizeOD() const override { return 1.0; }
  int getWeightIndex() const override { return -1; }
  double getMainLen() const override { return 10.0; }
  double getTurnLen() const override { return 4.0; }
  double getLeftLen() const override { return 3.0; }
  double getRightLen() const override { return 2.0; }
};

class WyeProbe : public SizedProbe<PipingCompBase_3y> {
public:
  double getEndLen() const override { return 5.0; }
};

struct BaseCase {
  const char *name;
  int group;
  std::function<PipingCompData *()> make;
};

TEST_F(ComponentEdits, EveryArrowOfEachTopologyIsReportedWithItsConnection) {
  velmora::testing::DesignApplicationStandIn application;
  const BaseCase cases[] = {
      {"cap", velmora::kGroupCaps, [] { return new SizedProbe<PipingCompBase_1>(); }},
      {"in line", velmora::kGroupPipe, [] { return new SizedProbe<PipingCompBase_2I>(); }},
      {"angle", velmora::kGroupValves, [] { return new SizedProbe<PipingCompBase_2V>(); }},
      {"tee", velmora::kGroupTees, [] { return new SizedProbe<PipingCompBase_3T>(); }},
      {"wye", velmora::kGroupWyes, [] { return new WyeProbe(); }},
      {"cross", velmora::kGroupCrosses, [] { return new SizedProbe<PipingCompBase_4X>(); }},
  };
  for (const BaseCase &c : cases) {
    SCOPED_TRACE(c.name);
    HeldComponent held(c.group);
    PipingCompData *data = c.make();
    data->setDirection(AcGeVector3d::kXAxis);
    data->setNormal(AcGeVector3d::kZAxis);
    static_cast<ProbeComponent *>(held.open(AcDb::kForWrite))->replaceData(data);
    held.close();
    Grips shown;
    held.open(AcDb::kForRead)->getGripPoints(shown.grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0);
    held.close();
    std::vector<std::pair<int, AcGePoint3d>> arrows;
    for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it)
      if (it->type % 2 == 1 && it->type < 18)
        arrows.push_back({it->type, it->gripPoint});
    EXPECT_FALSE(arrows.empty());
    for (const auto &arrow : arrows) {
      SCOPED_TRACE(arrow.first);
      Grips again;
      held.open(AcDb::kForRead)->getGripPoints(again.grips, 1.0, 5, AcGeVector3d(0, 0, 1), 0);
      held.close();
      moveBy(held, again.at(arrow.second), AcGeVector3d(1, 0, 0));
      const velmora::testing::MoveGripReport report = application.lastMove();
      EXPECT_EQ(report.calls, 1);
      EXPECT_EQ(report.group, c.group);
      EXPECT_EQ(report.connection, arrow.first / 2);
      held.open(AcDb::kForRead)->gripStatus(AcDb::kGripsDone);
      held.close();
    }
  }
}

} // namespace
