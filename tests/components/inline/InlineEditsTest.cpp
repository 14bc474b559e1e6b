// Grips, grip moves, stretching, object snaps and intersections of pipes,
// caps and couplings, as the component entity hands them over.
#include "InlineSamples.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace velmora::test;

// Checks what pipes, caps and couplings answer when they are edited: their grips, the outcome of
// moving one, stretched ends, snap points and intersections. Grip data passes through static
// state: getGripPoints leaves records in PipingCompData::msAppData, gripsOf copies them out, and
// move makes one grip hot before it calls moveGripPointsAt. That order has to hold, and the
// records are dropped between cases so that none carry over. Snap checks need no component; they
// go through snapsOf, and contains looks for the expected point.
constexpr double kHalfPi = 1.5707963267948966;

// Fixture that owns what the grip calls hand out and resets the static state they share. The base
// SetUp runs first and the base TearDown last, so the module is up for as long as the grips and
// records exist.
class InlineEdits : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The tolerances are static and outlive a test, so they are set each time instead of relying
    // on what ran before.
    Create3DSolidFunction::m_tol.setEqualPoint(0.01);
    Create3DSolidFunction::m_tol.setEqualVector(0.001);
    PipingCompData::msAppData.clear();
  }
  void TearDown() override {
    // Freed here and not in the tests, because TearDown also runs after a failed ASSERT has left
    // the test body early.
    for (AcDbGripData *grip : shown)
      delete grip;
    PipingCompData::msAppData.clear();
    ModuleFixture::TearDown();
  }

  // A pipe component whose data the shape sets up.
  std::unique_ptr<Velmora_Plant_Component> makePipe(const PipeShape &shape) {
    auto component = std::make_unique<Velmora_Plant_Component>(9, CString());
    // Has to come before setUp: it gives the component the data object that pipeOf then casts and
    // setUp fills.
    EXPECT_TRUE(component->createNewGeoParam(shape.componentType, false));
    setUp(*pipeOf(*component), shape);
    return component;
  }
  // Gives a pointer that the component still owns, or null when its data is not a pipe's.
  static PipeComponent *pipeOf(Velmora_Plant_Component &component) {
    return dynamic_cast<PipeComponent *>(component.getComDataForWrite());
  }

  struct Grip {
    int type;
    AcGePoint3d point;
  };
  std::vector<Grip> gripsOf(PipingCompData &data, Velmora_Plant_Component &component,
                            const AcGeVector3d &view = AcGeVector3d::kZAxis) {
    PipingCompData::putAppData();
    AcArray<AcDbGripData *> grips;
    EXPECT_EQ(data.getGripPoints(&component, grips, 1.0, 3, view, 0), Acad::eOk);
    std::vector<Grip> result;
    // The list can be longer than what is in use, so the loop stops at currentAppData() and not at
    // end().
    for (auto it = PipingCompData::msAppData.begin(); it != PipingCompData::currentAppData(); ++it)
      result.push_back({it->type, it->gripPoint});
    for (int i = 0; i < grips.length(); ++i)
      shown.push_back(grips[i]);
    return result;
  }
  // Makes the grip of the type hot and moves it.
  int move(PipingCompData &data, Velmora_Plant_Component &component, const std::vector<Grip> &grips,
           int type, PIPE_GRIP_INFOR &info) {
    for (const Grip &grip : grips)
      if (grip.type == type) {
        // The hot grip carries a point and no application data, so it can be recognised only by
        // its position. That is why move needs the grips that gripsOf has just recorded.
        AcDbGripData hot(grip.point, nullptr);
        PipingCompData::hotGripfunc(&hot, AcDbObjectId(), 0);
        info = PIPE_GRIP_INFOR();
        // Start values that show what the call wrote: an action or connection still at -1 was left
        // alone, and a flag that drops to 0 was cleared on purpose.
        info.flag = 1;
        info.gripAction = -1;
        info.connectionIndex = -1;
        return static_cast<int>(
            data.moveGripPointsAt(&component, AcArray<void *>(), {1, 0, 0}, 0, info));
      }
    // The -1 returned next matches no expected answer, so the caller's comparison fails too.
    ADD_FAILURE() << "no grip of type " << type;
    return -1;
  }

  std::vector<AcDbGripData *> shown;
};

TEST_F(InlineEdits, AStraightPipeShowsItsMiddleAndItsArrowAcross) {
  struct Case {
    const char *name;
    AcGeVector3d normal;
    AcGeVector3d view;
    AcGePoint3d arrow;
  };
  // The arrow stands off the axis by 0.7 of the outer diameter: 2.0 * 0.7 = 1.4, clear of the
  // surface at radius 1.
  const double across = 2.0 * 0.7;
  // The offset follows the view. Looking along z it goes to +y; looking along y or x it goes to
  // +z. When the pipe's normal is tilted away from the view, the arrow stays on the axis at the
  // middle.
  const Case cases[] = {
      {"plan", AcGeVector3d::kZAxis, AcGeVector3d::kZAxis, AcGePoint3d(5, across, 0)},
      {"side", AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, AcGePoint3d(5, 0, across)},
      {"front", AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, AcGePoint3d(5, 0, across)},
      {"tilted normal", AcGeVector3d(0, 1, 1).normal(), AcGeVector3d::kZAxis, AcGePoint3d(5, 0, 0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PipeShape shape;
    shape.normal = c.normal;
    auto component = makePipe(shape);
    const std::vector<Grip> grips = gripsOf(*pipeOf(*component), *component, c.view);
    ASSERT_GE(grips.size(), 2u);
    EXPECT_EQ(grips[0].type, PipeGrip::kInlineMid);
    EXPECT_TRUE(nearPoint(grips[0].point, AcGePoint3d(5, 0, 0)));
    EXPECT_EQ(grips[1].type, PipeGrip::kReducerSideArrow);
    EXPECT_TRUE(nearPoint(grips[1].point, c.arrow));
    // Without this the next case could find this one's records at the front, where grips[0] and
    // grips[1] are read.
    PipingCompData::deleteAppData();
  }
  // Without extended data, and for component type 76, no arrow grip.
  PipeShape shape;
  auto removed = makePipe(shape);
  pipeOf(*removed)->setRemovedXdata(true);
  for (const Grip &grip : gripsOf(*pipeOf(*removed), *removed))
    EXPECT_NE(grip.type, PipeGrip::kReducerSideArrow);
  PipingCompData::deleteAppData();
  shape.componentType = 76;
  shape.programCode = 26;
  auto seventySix = makePipe(shape);
  for (const Grip &grip : gripsOf(*pipeOf(*seventySix), *seventySix))
    EXPECT_NE(grip.type, PipeGrip::kReducerSideArrow);
}

TEST_F(InlineEdits, ACurvedPipeShowsItsInnerVertices) {
  PipeShape shape;
  shape.programCode = 201;
  auto component = makePipe(shape);
  AcDbPolyline polyline;
  // The vertices are (0,0), (5,3), (10,0) and (15,3). The first and last are ends, so only (5,3)
  // and (10,0) get a middle grip, in that order; the count below rules out a third.
  for (unsigned int i = 0; i < 4; ++i)
    polyline.addVertexAt(i, AcGePoint2d(i * 5.0, i % 2 == 0 ? 0.0 : 3.0));
  pipeOf(*component)->initCurve(&polyline);
  const std::vector<Grip> grips = gripsOf(*pipeOf(*component), *component);
  ASSERT_GE(grips.size(), 2u);
  EXPECT_EQ(grips[0].type, PipeGrip::kInlineMid);
  EXPECT_TRUE(nearPoint(grips[0].point, AcGePoint3d(5, 3, 0)));
  EXPECT_EQ(grips[1].type, PipeGrip::kInlineMid);
  EXPECT_TRUE(nearPoint(grips[1].point, AcGePoint3d(10, 0, 0)));
  EXPECT_EQ(std::count_if(grips.begin(), grips.end(),
                          [](const Grip &g) { return g.type == PipeGrip::kInlineMid; }),
            2);
}

TEST_F(InlineEdits, WhatMovingAPipesGripAsks) {
  struct Row {
    const char *pipe;
    int code;
    int tubing;
    int type;
    int answer;
    int action;
    int connection;
  };
  // Grips 0 and 1 act on connection 0, grips 2 and 3 on connection 1, with actions 0 and 4 in each
  // pair. The mitred pipe answers 1 and writes neither field. The bent tube answers 10 like the
  // others yet also leaves both at -1.
  const Row rows[] = {
      {"straight", 1, 0, 0, 10, 0, 0},        {"straight", 1, 0, 1, 10, 4, 0},
      {"straight", 1, 0, 2, 10, 0, 1},        {"straight", 1, 0, 3, 10, 4, 1},
      {"straight", 1, 0, 26, 10, 1, 1},       {"straight", 1, 0, 27, 10, 5, 101},
      {"mitred", 201, 0, 26, 1, -1, -1},      {"straight tube", 208, 2, 26, 10, 1, 1},
      {"straight tube", 208, 2, 0, 10, 0, 0}, {"bent tube", 208, 1, 26, 10, -1, -1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::string(row.pipe) + " grip " + std::to_string(row.type));
    PipeShape shape;
    shape.programCode = row.code;
    shape.tubingType = row.tubing;
    shape.bendRadius = 10.0;
    shape.bendAngle = kHalfPi;
    auto component = makePipe(shape);
    // Code 201 needs a centre line before it has a middle grip: of the three vertices only (5,4)
    // is an inner one.
    if (row.code == 201) {
      AcDbPolyline polyline;
      for (unsigned int i = 0; i < 3; ++i)
        polyline.addVertexAt(i, AcGePoint2d(i * 5.0, i == 1 ? 4.0 : 0.0));
      pipeOf(*component)->initCurve(&polyline);
    }
    const std::vector<Grip> grips = gripsOf(*pipeOf(*component), *component);
    PIPE_GRIP_INFOR info;
    EXPECT_EQ(move(*pipeOf(*component), *component, grips, row.type, info), row.answer);
    EXPECT_EQ(info.gripAction, row.action);
    EXPECT_EQ(info.connectionIndex, row.connection);
    if (row.tubing == 1) {
      EXPECT_EQ(info.flag, 0); // left to the entity, not the design application
    }
    PipingCompData::deleteAppData();
  }
}

TEST_F(InlineEdits, StretchingOneEndKeepsTheOther) {
  struct Row {
    int index;
    AcGePoint3d start;
    AcGePoint3d end;
    int lock;
  };
  // The moved end takes the whole offset: (0,0,0) goes to (-3,4,0), or (10,0,0) to (13,4,0).
  // Either way the ends are then 13 apart in x and 4 in y, so the length becomes the root of 185,
  // about 13.6. The position lock is 1 when the start moved and 0 when the end did.
  for (const Row &row : {Row{0, AcGePoint3d(-3, 4, 0), AcGePoint3d(10, 0, 0), 1},
                         Row{1, AcGePoint3d(0, 0, 0), AcGePoint3d(13, 4, 0), 0}}) {
    SCOPED_TRACE(row.index);
    auto component = makePipe(PipeShape());
    AcArray<int> indices;
    indices.append(row.index);
    PipeComponent *pipe = pipeOf(*component);
    ASSERT_EQ(
        pipe->moveStretchPointsAt(component.get(), indices, {row.index == 0 ? -3.0 : 3.0, 4, 0}),
        Acad::eOk);
    EXPECT_TRUE(nearPoint(pipe->getStartPointToDraw(), row.start));
    EXPECT_TRUE(nearPoint(pipe->getEndPoint(), row.end));
    EXPECT_NEAR(pipe->getPipeLength(), row.start.distanceTo(row.end), 1e-9);
    EXPECT_EQ(pipe->getTurnLeft(), -1);
    EXPECT_EQ(component->getPosLockWhenStretchPipe(), row.lock);
  }
  // Two indices move the whole pipe; three do nothing.
  auto moved = makePipe(PipeShape());
  // Moving both ends by the same offset keeps the length at 10. With a third index added the start
  // stays at y = 5; a second move would have put it at 10.
  AcArray<int> two;
  two.append(0);
  two.append(1);
  pipeOf(*moved)->moveStretchPointsAt(moved.get(), two, {0, 5, 0});
  EXPECT_TRUE(nearPoint(pipeOf(*moved)->getStartPointToDraw(), AcGePoint3d(0, 5, 0)));
  EXPECT_DOUBLE_EQ(pipeOf(*moved)->getPipeLength(), 10.0);
  two.append(1);
  pipeOf(*moved)->moveStretchPointsAt(moved.get(), two, {0, 5, 0});
  EXPECT_TRUE(nearPoint(pipeOf(*moved)->getStartPointToDraw(), AcGePoint3d(0, 5, 0)));
  // Not the data of a component: nothing.
  PipeComponent loose;
  setUp(loose);
  EXPECT_EQ(loose.moveStretchPointsAt(nullptr, two, {1, 0, 0}), Acad::eOk);
  EXPECT_EQ(loose.getStartPointToDraw(), AcGePoint3d::kOrigin);
}

// The snap points of the data in a draw mode.
std::vector<AcGePoint3d> snapsOf(PipingCompData &data, AcDb::OsnapMode mode,
                                 const AcGePoint3d &pick, const AcGePoint3d &last,
                                 int drawMode = 3) {
  // Set on each call because the data keeps its mode; a check in mode 4 would otherwise affect the
  // next one.
  data.setDrawMode(drawMode);
  AcArray<AcGePoint3d> points;
  AcArray<int> ids;
  AcGeMatrix3d view; // looking down Z
  data.getOsnapPoints(mode, 0, pick, last, view, points, ids, AcGeMatrix3d());
  return std::vector<AcGePoint3d>(points.begin(), points.end());
}

// Asks only whether the point is among those found, within 1e-6. Further points do not fail a
// check, so callers state what must be offered and not the full list.
bool contains(const std::vector<AcGePoint3d> &points, const AcGePoint3d &point) {
  return std::any_of(points.begin(), points.end(),
                     [&](const AcGePoint3d &p) { return p.distanceTo(point) < 1e-6; });
}

TEST_F(InlineEdits, SnapsOfAPipeInItsSolidModes) {
  PipeComponent pipe;
  setUp(pipe);
  // The two points differ in x so that a result shows which one was used: nearest works from the
  // pick and lands at x = 4, perpendicular works from the last point and lands at x = 6.
  const AcGePoint3d pick(4, 3, 0);
  const AcGePoint3d last(6, 5, 0);
  auto ends = snapsOf(pipe, AcDb::kOsModeEnd, pick, last);
  EXPECT_TRUE(contains(ends, AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(contains(ends, AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(contains(snapsOf(pipe, AcDb::kOsModeMid, pick, last), AcGePoint3d(5, 0, 0)));
  EXPECT_TRUE(contains(snapsOf(pipe, AcDb::kOsModeCen, pick, last), AcGePoint3d(10, 0, 0)));
  // Quadrants lie at radius 1 around both end circles; three are checked at the start and one at
  // the far end.
  const auto quadrants = snapsOf(pipe, AcDb::kOsModeQuad, pick, last);
  for (const AcGePoint3d &p :
       {AcGePoint3d(0, 0, 1), AcGePoint3d(0, 0, -1), AcGePoint3d(0, -1, 0), AcGePoint3d(10, 1, 0)})
    EXPECT_TRUE(contains(quadrants, p));
  EXPECT_TRUE(contains(snapsOf(pipe, AcDb::kOsModePerp, pick, last), AcGePoint3d(6, 0, 0)));
  // Nearest: on the outline lines either side, or on the axis when the
  // centre line shows.
  const auto near = snapsOf(pipe, AcDb::kOsModeNear, pick, last);
  EXPECT_TRUE(contains(near, AcGePoint3d(4, 1, 0)));
  EXPECT_TRUE(contains(near, AcGePoint3d(4, -1, 0)));
  // The flag stays on for the checks that follow; with it the nearest point drops from the outline
  // at y = 1 or -1 to the axis.
  pipe.setTurnCenterLine(true);
  EXPECT_TRUE(contains(snapsOf(pipe, AcDb::kOsModeNear, pick, last), AcGePoint3d(4, 0, 0)));
  // In the 3D centre-line mode a pipe offers none of them.
  EXPECT_TRUE(snapsOf(pipe, AcDb::kOsModeEnd, pick, last, 4).empty());
  // Tangents: from outside the rim, none from within it.
  EXPECT_EQ(snapsOf(pipe, AcDb::kOsModeTan, AcGePoint3d(0.5, 0, 0), AcGePoint3d(0, 0.5, 0)).size(),
            0u);
}

TEST_F(InlineEdits, SnapsOfACapAndACoupling) {
  CapsComponent cap;
  // A cap 4 long and 2 across: its middle is at x = 2 and its quadrant at radius 1.
  std::vector<double> values = {2.0, 2.0, 4.0, 2.0, 1.0};
  appendEndType(values, 0, 1);
  cap.setGeoData(toArray(values), 1);
  cap.set_component_type(1);
  cap.setProgramCode(12);
  const AcGePoint3d pick(1, 2, 0);
  EXPECT_TRUE(contains(snapsOf(cap, AcDb::kOsModeEnd, pick, pick), AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(contains(snapsOf(cap, AcDb::kOsModeMid, pick, pick), AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(contains(snapsOf(cap, AcDb::kOsModeQuad, pick, pick), AcGePoint3d(0, 0, 1)));
  EXPECT_TRUE(
      contains(snapsOf(cap, AcDb::kOsModePerp, pick, AcGePoint3d(3, 5, 0)), AcGePoint3d(3, 0, 0)));

  CouplingsComponent coupling;
  // The sleeve is 3 long with a hub of 2.5 over a pipe of 2. The quadrant expected at (3,0,1)
  // follows the pipe's radius of 1, not the hub's 1.25, and the middle falls at 1.5.
  std::vector<double> sleeve = {2.0, 2.0, 3.0, 2.5, 1.0};
  appendEndType(sleeve, 0, 1);
  appendEndType(sleeve, 1, 1);
  coupling.setGeoData(toArray(sleeve), 1);
  coupling.set_component_type(30);
  coupling.setProgramCode(39);
  const auto ends = snapsOf(coupling, AcDb::kOsModeEnd, pick, pick);
  EXPECT_TRUE(contains(ends, AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(contains(ends, AcGePoint3d(3, 0, 0)));
  EXPECT_TRUE(contains(snapsOf(coupling, AcDb::kOsModeMid, pick, pick), AcGePoint3d(1.5, 0, 0)));
  EXPECT_TRUE(contains(snapsOf(coupling, AcDb::kOsModeQuad, pick, pick), AcGePoint3d(3, 0, 1)));
  EXPECT_TRUE(contains(snapsOf(coupling, AcDb::kOsModePerp, pick, AcGePoint3d(2, 7, 0)),
                       AcGePoint3d(2, 0, 0)));
}

TEST_F(InlineEdits, APipeIntersectsAlongItsChord) {
  PipeComponent pipe;
  PipeShape shape;
  shape.programCode = 201;
  setUp(pipe, shape);
  AcDbPolyline bend;
  bend.addVertexAt(0, AcGePoint2d(0, 0));
  bend.addVertexAt(1, AcGePoint2d(5, 5));
  bend.addVertexAt(2, AcGePoint2d(10, 0));
  pipe.initCurve(&bend);
  // The centre line peaks at (5,5), but this line stops at y = 3. It can therefore meet only the
  // straight chord between the pipe's ends, at (5,0,0).
  AcDbLine across(AcGePoint3d(5, -3, 0), AcGePoint3d(5, 3, 0));
  AcArray<AcGePoint3d> points;
  EXPECT_EQ(pipe.intersectWith(&across, AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(nearPoint(points[0], AcGePoint3d(5, 0, 0)));
  // A null entity is answered with eOk, not with an error.
  EXPECT_EQ(pipe.intersectWith(nullptr, AcDb::kOnBothOperands, points, 0, 0), Acad::eOk);
}

} // namespace

namespace {

// Takes over the set-up, the grip helpers and the clean-up of InlineEdits, and gives the bad bends
// a suite name of their own.
class InlineBadBendGrips : public InlineEdits {};

// A bent tube whose angle or radius is no number puts its middle and its
// end at no number: it offers the grips of its start and none elsewhere.
TEST_F(InlineBadBendGrips, ABentTubeOfNoAngleOffersOnlyRealGrips) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    const char *name;
    double radius, angle;
  };
  // Radius and angle are spoiled one at a time, since the middle and the end of the bend depend on
  // both while the start depends on neither.
  for (const Case &c :
       {Case{"angle of no number", 10.0, nan}, Case{"infinite angle", 10.0, infinity},
        Case{"radius of no number", nan, kHalfPi}}) {
    SCOPED_TRACE(c.name);
    PipeShape shape;
    shape.programCode = 208;
    shape.tubingType = PipeComponent::kBentTube;
    shape.bendRadius = c.radius;
    shape.bendAngle = c.angle;
    auto component = makePipe(shape);
    const std::vector<Grip> grips = gripsOf(*pipeOf(*component), *component);
    // An empty list would pass the finite check without a single comparison, so a grip of type 0
    // at the origin must also turn up.
    bool start = false;
    for (const Grip &grip : grips) {
      EXPECT_TRUE(std::isfinite(grip.point.x) && std::isfinite(grip.point.y) &&
                  std::isfinite(grip.point.z))
          << "grip type " << grip.type;
      start = start || (grip.type == 0 && nearPoint(grip.point, AcGePoint3d::kOrigin));
    }
    EXPECT_TRUE(start);
    PipingCompData::deleteAppData();
  }
}

} // namespace
