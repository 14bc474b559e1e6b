// Which routine draws an elbow in the double line, by view, program code
// and sub program code; what every view shares; and elbows with no shape
// to draw.
#include "ElbowDoubleLineTestSupport.h"

#include "platform/db/entities/AcDbLine.h"
#include "toolkit/GeometryChecks.h"

#include <limits>
#include <memory>

namespace {

using namespace velmora::test::elbow;
using velmora::DrawEntry;
using velmora::EntityOutput;
using velmora::RecordingDraw;

ElbowSpec elbowOf(int code, int type, double angle, int e0 = 0, int e1 = 0) {
  ElbowSpec s;
  s.code = code;
  s.type = type;
  s.angle = angle;
  s.start.code = e0;
  s.end.code = e1;
  s.startStraight = 1.0;
  s.endStraight = 1.0;
  s.centreLine = true;
  if (velmora::isOneOf(code, {4, 31, 45, 145}))
    s.reduced = 3.0;
  return s;
}

ElbowSpec mitredOf(int segments) {
  ElbowSpec s = elbowOf(200, 120, kPi / 2);
  s.subCode = 120;
  s.segments = segments;
  return s;
}

struct Drawn {
  Shapes shapes;
  std::vector<Adesk::LongPtr> markers;
};

Drawn drawnBy(const std::function<void(AcGiWorldDraw *, AcArray<Adesk::Int64> &)> &call) {
  RecordingDraw draw;
  AcArray<Adesk::Int64> markers;
  call(draw.asWorldDraw(), markers);
  return {shapesOf(draw), draw.markerSequence()};
}

Drawn drawnByView(ElbowsComponent &elbow, int view) {
  return drawnBy([&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers) {
    AcDbEntity *picked = nullptr;
    elbow.drawDoubleModeByView(view, wd, picked, markers, nullptr, false, 0);
  });
}

Drawn drawnByRoutine(ElbowsComponent &elbow, Routine routine) {
  return drawnBy([&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers) {
    EntityOutput out(wd, markers, nullptr, false, 0);
    (elbow.*routine)(out);
  });
}

TEST(ElbowDoubleLineDispatch, EachViewAndCodeReachesItsRoutine) {
  using E = ElbowsComponent;
  struct Case {
    const char *name;
    int view;
    ElbowSpec spec;
    Routine routine;
  };
  const Case cases[] = {
      {"plan, plain", 0, elbowOf(3, 4, kPi / 2), &E::createPlanViewOfElbowsInDoubleMode},
      {"plan, no code", 0, elbowOf(-1, 99, kPi / 2), &E::createPlanViewOfElbowsInDoubleMode},
      {"plan, mitred", 0, mitredOf(3), &E::createPlanViewOfMiterElbowInDoubleMode},
      {"horizontal, plain", 1, elbowOf(3, 4, kPi / 2),
       &E::drawNonEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, reducing", 1, elbowOf(4, 7, kPi / 2),
       &E::drawNonEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, street", 1, elbowOf(30, 8, kPi / 2, kSocketWeld, kSocketEngagement),
       &E::drawNonEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, bend", 1, mitredOf(3), &E::drawNonEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, socket weld", 1, elbowOf(29, 4, kPi / 2, kSocketWeld, kSocketWeld),
       &E::drawEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, flanged 45", 1, elbowOf(127, 4, kPi / 4, kFlanged, kFlanged),
       &E::drawEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, other ends", 1, elbowOf(144, 4, kPi / 2, kFlanged, kSocketWeld),
       &E::drawSpecialElbowsInHorViewInDoubleMode},
      {"horizontal, reducing other ends", 1, elbowOf(145, 7, kPi / 2, kFlanged, kFlanged),
       &E::drawSpecialElbowsInHorViewInDoubleMode},
      {"vertical, plain", 2, elbowOf(3, 4, kPi / 2), &E::drawNonEndtypeElbowsInVerViewInDoubleMode},
      {"vertical, reducing", 2, elbowOf(4, 7, kPi / 2), &E::drawRedElbowsInVerViewInDoubleMode},
      {"vertical, reducing other ends", 2, elbowOf(145, 7, kPi / 2, kFlanged, kFlanged),
       &E::drawRedElbowsInVerViewInDoubleMode},
      {"vertical, flanged 90", 2, elbowOf(126, 4, kPi / 2, kFlanged, kFlanged),
       &E::drawElbowsEndtypeInVerViewInDoubleMode},
      {"vertical, flanged 45", 2, elbowOf(127, 4, kPi / 4, kFlanged, kFlanged),
       &E::drawOtherElbowsInVerViewInDoubleMode},
      {"vertical, street", 2, elbowOf(30, 8, kPi / 2, kSocketWeld, kSocketEngagement),
       &E::drawOtherElbowsInVerViewInDoubleMode},
      {"vertical, other ends", 2, elbowOf(144, 4, kPi / 2, kFlanged, kSocketWeld),
       &E::drawOtherElbowsInVerViewInDoubleMode},
      {"vertical, bend", 2, mitredOf(3), &E::drawNonEndtypeElbowsInVerViewInDoubleMode},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    bool fallback = false;
    ASSERT_EQ(elbow.getProgramCodeByCompTypeAndEndType(fallback), c.spec.code);
    const Drawn byView = drawnByView(elbow, c.view);
    const Drawn byRoutine = drawnByRoutine(elbow, c.routine);
    EXPECT_FALSE(byRoutine.shapes.empty());
    EXPECT_EQ(byView.shapes, byRoutine.shapes);
    EXPECT_EQ(byView.markers, byRoutine.markers);
  }
}

// What draws nothing: a code outside the view's table, a view that is none
// of the three, and elbows with no shape to draw. The caller's picked
// entity is left as it was.
TEST(ElbowDoubleLineDispatch, NothingIsDrawnWithoutAShapeOrARoutine) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *name;
    std::vector<int> views;
    ElbowSpec spec;
  };
  auto withAngle = [](double angle) { return elbowOf(3, 4, angle); };
  ElbowSpec tight = elbowOf(3, 4, kPi / 2);
  tight.radius = 1.999;
  ElbowSpec widening = elbowOf(4, 7, kPi / 2);
  widening.reduced = 5.0;
  ElbowSpec noRadius = elbowOf(3, 4, kPi / 2);
  noRadius.radius = nan;
  ElbowSpec lost = elbowOf(3, 4, kPi / 2);
  lost.diameter = inf;
  const Case cases[] = {
      {"no code, horizontal and vertical", {1, 2}, elbowOf(-1, 99, kPi / 2)},
      {"no such view", {3, -1}, elbowOf(3, 4, kPi / 2)},
      {"no angle", {0, 1, 2}, withAngle(0.0)},
      {"a full turn", {0, 1, 2}, withAngle(2 * kPi)},
      {"more than a full turn", {0, 1, 2}, withAngle(7.0)},
      {"angle not a number", {0, 1, 2}, withAngle(nan)},
      {"angle infinite", {0, 1, 2}, withAngle(inf)},
      {"radius below half the diameter", {0, 1, 2}, tight},
      {"radius not a number", {0, 1, 2}, noRadius},
      {"diameter infinite", {0, 1, 2}, lost},
      {"reducing elbow that widens", {0, 1, 2}, widening},
      {"mitred without segments", {0, 1, 2}, mitredOf(0)},
      {"mitred with countless segments", {0, 1, 2}, mitredOf(1000000)},
  };
  for (const Case &c : cases)
    for (int view : c.views) {
      SCOPED_TRACE(testing::Message() << c.name << ", view " << view);
      ElbowsComponent elbow = makeElbow(c.spec);
      RecordingDraw draw;
      AcArray<Adesk::Int64> markers;
      AcArray<void *> list;
      auto sentinel = std::make_unique<AcDbLine>();
      AcDbEntity *picked = sentinel.get();
      elbow.drawDoubleModeByView(view, draw.asWorldDraw(), picked, markers, nullptr, false, 0);
      elbow.drawDoubleModeByView(view, nullptr, picked, markers, &list, false, 0);
      for (int id : {0, 1, 2, 50, 100})
        elbow.drawDoubleModeByView(view, nullptr, picked, markers, nullptr, true, id);
      EXPECT_TRUE(draw.primitives().empty());
      EXPECT_EQ(markers.length(), 0);
      EXPECT_EQ(list.length(), 0);
      EXPECT_EQ(picked, sentinel.get());
    }
}

// The data model's double-line draw passes the elbow's view mode on.
TEST(ElbowDoubleLineDispatch, DoubleModeDrawsTheElbowsViewMode) {
  ElbowsComponent elbow = makeElbow(elbowOf(4, 7, kPi / 2));
  for (int view : {0, 1, 2}) {
    SCOPED_TRACE(view);
    elbow.setViewMode(view);
    const Drawn byMode = drawnBy([&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers) {
      AcDbEntity *picked = nullptr;
      elbow.drawDoubleMode(wd, picked, markers, nullptr, false, 0);
    });
    EXPECT_FALSE(byMode.shapes.empty());
    EXPECT_EQ(byMode.shapes, drawnByView(elbow, view).shapes);
  }
}

struct ViewCase {
  const char *name;
  ElbowSpec spec;
  Routine routine;
};

std::vector<ViewCase> horizontalAndVerticalViews() {
  using E = ElbowsComponent;
  ElbowSpec withSide = elbowOf(3, 4, kPi / 2);
  withSide.viewSide = true;
  return {
      {"horizontal, plain", elbowOf(3, 4, kPi / 2), &E::drawNonEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, end types", elbowOf(29, 4, kPi / 2, kSocketWeld, kSocketWeld),
       &E::drawEndytpeElbowsInHorViewInDoubleMode},
      {"horizontal, special", elbowOf(144, 4, kPi / 2, kFlanged, kSocketWeld),
       &E::drawSpecialElbowsInHorViewInDoubleMode},
      {"vertical, plain", withSide, &E::drawNonEndtypeElbowsInVerViewInDoubleMode},
      {"vertical, end types", elbowOf(126, 4, kPi / 2, kFlanged, kFlanged),
       &E::drawElbowsEndtypeInVerViewInDoubleMode},
      {"vertical, other", elbowOf(30, 8, kPi / 2, kSocketWeld, kSocketEngagement),
       &E::drawOtherElbowsInVerViewInDoubleMode},
      {"vertical, reducing", elbowOf(4, 7, kPi / 2), &E::drawRedElbowsInVerViewInDoubleMode},
  };
}

// Outlines only: the fill type is set to never before the first piece.
TEST(ElbowDoubleLineViews, HorizontalAndVerticalViewsDrawUnfilled) {
  for (const ViewCase &c : horizontalAndVerticalViews()) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    RecordingDraw draw;
    draw.subEntityTraits().setFillType(kAcGiFillAlways);
    AcArray<Adesk::Int64> markers;
    EntityOutput out(draw.asWorldDraw(), markers, nullptr, false, 0);
    (elbow.*c.routine)(out);
    const std::vector<const DrawEntry *> drawn = draw.primitives();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front()->traits.fill, kAcGiFillNever);
  }
}

// The centre line is drawn and exploded in the centre-line colour, picked
// without it, and left out when the elbow shows no centre lines.
TEST(ElbowDoubleLineViews, CentreLineTakesItsLookWhenShown) {
  constexpr Adesk::UInt16 kCentreColour = 3;
  for (const ViewCase &c : horizontalAndVerticalViews()) {
    SCOPED_TRACE(c.name);
    ElbowsComponent elbow = makeElbow(c.spec);
    elbow.setCenterColor(kCentreColour);
    RecordingDraw draw;
    AcArray<Adesk::Int64> markers;
    AcArray<void *> list;
    {
      EntityOutput out(draw.asWorldDraw(), markers, nullptr, false, 0);
      (elbow.*c.routine)(out);
    }
    const std::vector<const DrawEntry *> centre = draw.primitivesWithMarker(50);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0]->traits.color, kCentreColour);
    {
      EntityOutput out(nullptr, markers, &list, false, 0);
      (elbow.*c.routine)(out);
    }
    ASSERT_GT(list.length(), 0);
    std::unique_ptr<AcDbEntity> last(static_cast<AcDbEntity *>(list.last()));
    for (int i = 0; i + 1 < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
    EXPECT_EQ(last->colorIndex(), kCentreColour);
    EntityOutput pick(nullptr, markers, nullptr, true, 50);
    (elbow.*c.routine)(pick);
    std::unique_ptr<AcDbEntity> picked(pick.release());
    ASSERT_NE(picked, nullptr);
    EXPECT_NE(picked->colorIndex(), kCentreColour);

    elbow.setTurnCenterLine(false);
    EntityOutput hidden(nullptr, markers, nullptr, true, 50);
    (elbow.*c.routine)(hidden);
    EXPECT_EQ(hidden.release(), nullptr);
  }
}

} // namespace

namespace {

// End types whose sizes are not numbers: every view still draws only
// finite geometry and answers every pick without failing.
TEST(ElbowDoubleLineViews, EndTypesThatAreNotNumbersDrawNothingUnplaced) {
  using E = ElbowsComponent;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Routine routines[] = {
      &E::createPlanViewOfElbowsInDoubleMode,        &E::createPlanViewOfMiterElbowInDoubleMode,
      &E::drawNonEndytpeElbowsInHorViewInDoubleMode, &E::drawEndytpeElbowsInHorViewInDoubleMode,
      &E::drawSpecialElbowsInHorViewInDoubleMode,    &E::drawNonEndtypeElbowsInVerViewInDoubleMode,
      &E::drawElbowsEndtypeInVerViewInDoubleMode,    &E::drawOtherElbowsInVerViewInDoubleMode,
      &E::drawRedElbowsInVerViewInDoubleMode};
  for (double bad : {nan, inf, -inf})
    for (int field = 0; field < 3; ++field)
      for (double angle : {kPi / 4, kPi / 2, kPi}) {
        ElbowSpec s = elbowOf(29, 4, angle, kSocketWeld, kFlanged);
        s.subCode = 120;
        s.segments = 3;
        EndType &broken = s.end;
        (field == 0 ? broken.length : field == 1 ? broken.faceDiameter : broken.hubDiameter) = bad;
        s.start = broken;
        s.start.code = kSocketWeld;
        ElbowsComponent elbow = makeElbow(s);
        for (Routine routine : routines) {
          RecordingDraw draw;
          AcArray<Adesk::Int64> markers;
          AcArray<void *> list;
          {
            EntityOutput out(draw.asWorldDraw(), markers, nullptr, false, 0);
            (elbow.*routine)(out);
          }
          for (const DrawEntry *e : draw.primitives())
            for (const AcGePoint3d &p : e->points)
              EXPECT_TRUE(velmora::isFinite(p)) << velmora::drawEntryKindName(e->kind);
          {
            EntityOutput out(nullptr, markers, &list, false, 0);
            (elbow.*routine)(out);
          }
          for (int i = 0; i < list.length(); ++i)
            delete static_cast<AcDbEntity *>(list[i]);
          for (int id : {1, 2, 3, 4, 5, 50, 51, 100, 200}) {
            EntityOutput out(nullptr, markers, nullptr, true, id);
            (elbow.*routine)(out);
            delete out.release();
          }
        }
      }
}

} // namespace
