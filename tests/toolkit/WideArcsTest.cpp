#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "support/OutputContract.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using F = Create3DSolidFunction;
using velmora::DrawEntry;
using velmora::DrawEntryKind;
using velmora::EntityOutput;
using velmora::RecordingDraw;
using velmora::test::expectOutputContract;
using velmora::test::OutputExpectation;

using List = AcArray<void *>;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);
const AcGeTol kTight(1e-9, 1e-9);

std::vector<std::string> repeated(const char *name, int count) {
  return std::vector<std::string>(count, name);
}

// A shape of this concern inside a component's own output.
velmora::test::OutputCall inOutput(std::function<void(EntityOutput &)> shape) {
  return [shape](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, List *list, bool pick,
                 Adesk::Int64 id) {
    EntityOutput out(wd, markers, list, pick, id);
    shape(out);
    return out.release();
  };
}

// The one collected entity of a host form called without a world draw.
template <class Entity> std::unique_ptr<Entity> collectedOne(std::function<void(List *)> call) {
  List list;
  call(&list);
  EXPECT_EQ(list.length(), 1);
  for (int i = 1; i < list.length(); ++i)
    delete static_cast<AcDbEntity *>(list[i]);
  return std::unique_ptr<Entity>(list.isEmpty() ? nullptr : static_cast<Entity *>(list[0]));
}

// The arc of segment 0 of a polyline, in the world.
AcGeCircArc3d arcOf(const AcDbPolyline &polyline) {
  AcGeCircArc3d arc;
  EXPECT_EQ(polyline.getArcSegAt(0, arc), Acad::eOk);
  return arc;
}

AcGePoint3d midOf(const AcGeCircArc3d &arc) {
  return arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0);
}

struct ShapeCase {
  const char *name;
  std::function<void(EntityOutput &)> shape;
  OutputExpectation expected;
};

// Draw or explode; never a marker of their own, never picked.
TEST(WideArcs, EachShapeDrawsAndExplodesAlikeAndIsNeverPicked) {
  const AcGePoint3d o(1, 2, 3);
  const std::vector<ShapeCase> cases = {
      {"wide arc in a frame",
       [&](EntityOutput &out) {
         F::createFillArc1(out, o, kY, kZ, o + kY, o + (kY + kZ) * std::sqrt(0.5), o + kZ, 0.2);
       },
       {{0}, {"AcDbPolyline"}, {{0, nullptr}}, {}, 0.0}},
      {"wide arc from raw coordinates",
       [](EntityOutput &out) {
         F::createFillArc(out, kX, kY, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0),
                          AcGePoint3d(2, 0, 0), 0.3);
       },
       {{0}, {"AcDbPolyline"}, {{0, nullptr}}, {}, 0.0}},
      {"half circle on a chord, bulge 1",
       [](EntityOutput &out) { F::createFillArc(out, kX, kY, AcGePoint3d(0, 0, 0), 2.0, 1, 0.1); },
       {{0}, {"AcDbPolyline"}, {{0, nullptr}}, {}, 0.0}},
      {"half circle on a chord, bulge -1",
       [](EntityOutput &out) { F::createFillArc(out, kX, kY, AcGePoint3d(0, 0, 0), 2.0, -1, 0.1); },
       {{0}, {"AcDbPolyline"}, {{0, nullptr}}, {}, 0.0}},
      {"filled disc",
       [](EntityOutput &out) { F::createFillCircle(out, kX, kY, AcGePoint3d(4, 0, 0), 1.0); },
       {{0}, {"AcDbPolyline"}, {{0, nullptr}}, {}, 0.0}},
      {"weld dot",
       [](EntityOutput &out) { F::createBlockCircle(out, AcGePoint3d(0, 0, 0), 40.0, kZ); },
       {std::vector<Adesk::LongPtr>(20, 0), repeated("AcDbCircle", 20), {{0, nullptr}}, {}, 0.0}},
      // The step of no radius is no half circle: drawn and exploded alike.
      {"half dot",
       [](EntityOutput &out) {
         F::createBlockArc(out, AcGePoint3d(0, 0, 0), kZ, kY, kAcGiArcSimple, 0);
       },
       {std::vector<Adesk::LongPtr>(19, 0), repeated("AcDbArc", 19), {{0, nullptr}}, {}, 0.0}},
  };
  for (const ShapeCase &c : cases) {
    SCOPED_TRACE(c.name);
    expectOutputContract(inOutput(c.shape), c.expected);
  }
}

TEST(WideArcs, TheArcsRunThroughTheirPointsAndExplodeThin) {
  const AcGePoint3d o(1, 2, 3);
  const AcGePoint3d pA = o + kY, pB = o + (kY + kZ) * std::sqrt(0.5), pC = o + kZ;
  auto framed = collectedOne<AcDbPolyline>(
      [&](List *list) { F::createFillArc1(nullptr, o, kY, kZ, pA, pB, pC, 0.2, list); });
  ASSERT_NE(framed, nullptr);
  AcGePoint3d first, second;
  framed->getPointAt(0, first);
  framed->getPointAt(1, second);
  EXPECT_TRUE(first.isEqualTo(pA, kTight));
  EXPECT_TRUE(second.isEqualTo(pC, kTight));
  EXPECT_TRUE(arcOf(*framed).center().isEqualTo(o, kTight));
  EXPECT_NEAR(arcOf(*framed).radius(), 1.0, 1e-9);
  double width = -1;
  framed->getConstantWidth(width);
  EXPECT_EQ(width, 0.0);

  // Raw coordinates are laid from pA along x and -normalise(x cross y): the
  // arc bulging to +y in its own plane bulges to -Z.
  auto raw = collectedOne<AcDbPolyline>([](List *list) {
    F::createFillArc(nullptr, kX, kY, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0),
                     AcGePoint3d(2, 0, 0), 0.3, list);
  });
  ASSERT_NE(raw, nullptr);
  const AcGeCircArc3d rawArc = arcOf(*raw);
  EXPECT_TRUE(rawArc.center().isEqualTo(AcGePoint3d(1, 0, 0), kTight));
  EXPECT_TRUE(midOf(rawArc).isEqualTo(AcGePoint3d(1, 0, -1), kTight));

  RecordingDraw rec;
  F::createFillArc(&rec, kX, kY, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0),
                   0.3, nullptr);
  const auto plines = rec.entriesOfKind(DrawEntryKind::Pline);
  ASSERT_EQ(plines.size(), 1u);
  EXPECT_EQ(plines[0]->startWidths, (std::vector<double>{0.3, 0.3}));
}

TEST(WideArcs, EitherBulgeOnAChordGivesTheHalfCircleOnTheMinusNormalSide) {
  for (int k : {1, -1}) {
    SCOPED_TRACE(k);
    auto half = collectedOne<AcDbPolyline>([&](List *list) {
      F::createFillArc(nullptr, kX, kY, AcGePoint3d(5, 0, 0), 2.0, k, 0.1, list);
    });
    ASSERT_NE(half, nullptr);
    const AcGeCircArc3d arc = arcOf(*half);
    EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(6, 0, 0), kTight));
    EXPECT_NEAR(arc.radius(), 1.0, 1e-9);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), velmora::kPi, 1e-9);
    EXPECT_TRUE(midOf(arc).isEqualTo(AcGePoint3d(6, 0, -1), kTight));
  }
}

TEST(WideArcs, TheFilledDiscCoversTwiceItsRadiusInColourOneInEveryMode) {
  RecordingDraw rec;
  rec.subEntityTraits().setColor(5);
  F::createFillCircle(&rec, kX, kY, AcGePoint3d(4, 0, 0), 1.0, 0, nullptr);
  const auto plines = rec.entriesOfKind(DrawEntryKind::Pline);
  ASSERT_EQ(plines.size(), 1u);
  EXPECT_EQ(plines[0]->traits.color, 1);
  EXPECT_EQ(rec.currentTraits().color, 5);
  // Width 2r about the circle of radius r: out to radius 2.
  for (double width : plines[0]->startWidths)
    EXPECT_DOUBLE_EQ(width, 2.0);
  for (const AcGePoint3d &p : plines[0]->worldPoints)
    EXPECT_NEAR(p.distanceTo(AcGePoint3d(4, 0, 0)), 1.0, 1e-9);
  // The disc's plane passes through x and has y for its normal.
  EXPECT_TRUE(plines[0]->worldNormal.isParallelTo(kY));

  auto disc = collectedOne<AcDbPolyline>(
      [](List *list) { F::createFillCircle(nullptr, kX, kY, AcGePoint3d(4, 0, 0), 1.0, 0, list); });
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->colorIndex(), 1);
  double width = 0;
  disc->getConstantWidth(width);
  EXPECT_DOUBLE_EQ(width, 2.0);
}

TEST(WideArcs, TheWeldDotIsTwentyCirclesOutToHalfItsDiameter) {
  RecordingDraw rec;
  rec.subEntityTraits().setFillType(kAcGiFillAlways);
  rec.subEntityTraits().setSelectionMarker(300);
  F::createBlockCircle(AcGePoint3d(1, 1, 1), 40.0, &rec, kZ, 0, nullptr);
  const auto circles = rec.entriesOfKind(DrawEntryKind::Circle);
  ASSERT_EQ(circles.size(), 20u);
  for (size_t k = 0; k < circles.size(); ++k) {
    EXPECT_DOUBLE_EQ(circles[k]->radius, k + 1.0);
    EXPECT_EQ(circles[k]->traits.fill, kAcGiFillNever);
    EXPECT_EQ(circles[k]->traits.marker, 300);
  }
  EXPECT_TRUE(rec.entriesOfKind(DrawEntryKind::SetSelectionMarker).size() == 1u);
}

TEST(WideArcs, TheHalfDotStepsByAFixedRadiusInMillimetresOrInches) {
  for (short flag : {0, 1}) {
    SCOPED_TRACE(flag);
    const double step = flag == 0 ? 0.625 : 0.625 / 25.4;
    RecordingDraw rec;
    F::createBlockArc(&rec, AcGePoint3d(0, 0, 0), kZ, kY, 99.0, kAcGiArcSimple, flag, nullptr);
    const auto arcs = rec.entriesOfKind(DrawEntryKind::CircularArc);
    ASSERT_EQ(arcs.size(), 19u);
    for (size_t i = 0; i < arcs.size(); ++i) {
      EXPECT_NEAR(arcs[i]->radius, (i + 1) * step, 1e-12);
      EXPECT_DOUBLE_EQ(arcs[i]->sweepAngle, velmora::kPi);
      EXPECT_TRUE(arcs[i]->startVector.isEqualTo(kY));
    }
    // Exploded, each arc starts where the drawn one does.
    List list;
    F::createBlockArc(nullptr, AcGePoint3d(0, 0, 0), kZ, kY, 99.0, kAcGiArcSimple, flag, &list);
    ASSERT_EQ(list.length(), 19);
    for (int i = 0; i < list.length(); ++i) {
      std::unique_ptr<AcDbArc> arc(static_cast<AcDbArc *>(list[i]));
      AcGePoint3d start;
      arc->getStartPoint(start);
      EXPECT_NEAR(arc->radius(), arcs[i]->radius, 1e-12);
      EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, (i + 1) * step, 0), kTight));
      EXPECT_NEAR(arc->totalAngle(), velmora::kPi, 1e-12);
    }
  }
}

TEST(WideArcs, TheSolidCircleHatchIsCollectedOnlyAndFillsItsCircle) {
  List list;
  const AcGePoint3d centre(3, 0, 0);
  F::createHatchSolidCircle(&list, centre, 2.0, kY, kZ, kX);
  ASSERT_EQ(list.length(), 1);
  std::unique_ptr<AcDbHatch> hatch(static_cast<AcDbHatch *>(list[0]));
  EXPECT_TRUE(hatch->isSolidFill());
  EXPECT_FALSE(hatch->associative());
  EXPECT_DOUBLE_EQ(hatch->patternScale(), 0.5);
  ASSERT_EQ(hatch->numLoops(), 1);
  AcGePoint3dArray outline;
  ASSERT_EQ(hatch->getLoopOutline(0, outline), Acad::eOk);
  ASSERT_GT(outline.length(), 8);
  for (int i = 0; i < outline.length(); ++i) {
    EXPECT_NEAR(outline[i].distanceTo(centre), 2.0, 1e-9);
    EXPECT_NEAR(outline[i].x, 3.0, 1e-9);
  }
  // Without a list there is nowhere to put it.
  F::createHatchSolidCircle(nullptr, centre, 2.0, kY, kZ, kX);
}

TEST(WideArcs, ANewHatchCarriesItsPatternAndNoLoops) {
  std::unique_ptr<AcDbHatch> hatch(F::createHatch(L"ANSI31", kY, 2.0, AcDbObjectId::kNull));
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(std::wstring(hatch->patternName()), L"ANSI31");
  EXPECT_EQ(hatch->patternType(), AcDbHatch::kPreDefined);
  EXPECT_TRUE(hatch->normal().isEqualTo(kY));
  EXPECT_DOUBLE_EQ(hatch->patternScale(), 2.0);
  EXPECT_TRUE(hatch->associative());
  EXPECT_EQ(hatch->hatchStyle(), AcDbHatch::kNormal);
  EXPECT_EQ(hatch->numLoops(), 0);
}

TEST(WideArcs, TheAnswerIsTheHostsWhileDrawingAndTheListsCountWhileCollecting) {
  RecordingDraw rec;
  EXPECT_FALSE(F::createBlockCircle(AcGePoint3d(0, 0, 0), 4.0, &rec, kZ, 0, nullptr));
  rec.setRegenAbort(true);
  List list;
  // Twenty circles: not exactly one entry.
  EXPECT_TRUE(F::createBlockCircle(AcGePoint3d(0, 0, 0), 4.0, nullptr, kZ, 0, &list));
  // One polyline in an empty list: exactly one.
  List single;
  EXPECT_FALSE(F::createFillArc(nullptr, kX, kY, AcGePoint3d(0, 0, 0), 2.0, 1, 0.1, &single));
  EXPECT_FALSE(F::createFillArc(nullptr, kX, kY, AcGePoint3d(0, 0, 0), 2.0, 1, 0.1, nullptr));
  for (List *l : {&list, &single})
    for (int i = 0; i < l->length(); ++i)
      delete static_cast<AcDbEntity *>((*l)[i]);
}

struct BadCase {
  const char *name;
  std::function<void(AcGiWorldDraw *, List *)> call;
};

TEST(WideArcs, ShapesOfNoExtentGiveNothing) {
  const AcGePoint3d p(0, 0, 0), q(1, 0, 0), r(2, 0, 0), nanPoint(kNaN, 0, 0);
  const std::vector<BadCase> cases = {
      {"framed arc through collinear points",
       [&](AcGiWorldDraw *wd, List *l) { F::createFillArc1(wd, p, kX, kY, p, q, r, 0.1, l); }},
      {"framed arc in a frame of no plane",
       [&](AcGiWorldDraw *wd, List *l) {
         F::createFillArc1(wd, p, kX, kX, p, AcGePoint3d(1, 1, 0), r, 0.1, l);
       }},
      {"framed arc in an uneven frame",
       [&](AcGiWorldDraw *wd, List *l) {
         F::createFillArc1(wd, p, kX * 2.0, kY, p, AcGePoint3d(1, 1, 0), r, 0.1, l);
       }},
      {"raw arc through coincident points",
       [&](AcGiWorldDraw *wd, List *l) { F::createFillArc(wd, kX, kY, p, p, p, 0.1, l); }},
      {"raw arc of no number",
       [&](AcGiWorldDraw *wd, List *l) {
         F::createFillArc(wd, kX, kY, nanPoint, AcGePoint3d(1, 1, 0), r, 0.1, l);
       }},
      {"chord of no length",
       [&](AcGiWorldDraw *wd, List *l) { F::createFillArc(wd, kX, kY, p, 0.0, 1, 0.1, l); }},
      {"chord of no bulge",
       [&](AcGiWorldDraw *wd, List *l) { F::createFillArc(wd, kX, kY, p, 2.0, 0, 0.1, l); }},
      {"chord of negative width",
       [&](AcGiWorldDraw *wd, List *l) { F::createFillArc(wd, kX, kY, p, 2.0, 1, -0.1, l); }},
      {"disc of no radius",
       [&](AcGiWorldDraw *wd, List *l) { F::createFillCircle(wd, kX, kY, p, 0.0, 0, l); }},
      {"disc in no plane",
       [&](AcGiWorldDraw *wd, List *l) { F::createFillCircle(wd, kX, kX, p, 1.0, 0, l); }},
      {"dot of no diameter",
       [&](AcGiWorldDraw *wd, List *l) { F::createBlockCircle(p, 0.0, wd, kZ, 0, l); }},
      {"dot of no number",
       [&](AcGiWorldDraw *wd, List *l) { F::createBlockCircle(p, kNaN, wd, kZ, 0, l); }},
      {"dot of no normal",
       [&](AcGiWorldDraw *wd, List *l) {
         F::createBlockCircle(p, 2.0, wd, AcGeVector3d(0, 0, 0), 0, l);
       }},
      {"half dot starting along its normal",
       [&](AcGiWorldDraw *wd, List *l) {
         F::createBlockArc(wd, p, kZ, kZ, 0.0, kAcGiArcSimple, 0, l);
       }},
      {"hatch circle of no radius",
       [&](AcGiWorldDraw *, List *l) { F::createHatchSolidCircle(l, p, 0.0, kX, kY, kZ); }},
      {"hatch circle in a flat frame",
       [&](AcGiWorldDraw *, List *l) { F::createHatchSolidCircle(l, p, 1.0, kX, kX, kZ); }},
  };
  for (const BadCase &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDraw rec;
    c.call(&rec, nullptr);
    EXPECT_TRUE(rec.primitives().empty());
    List list;
    c.call(nullptr, &list);
    EXPECT_EQ(list.length(), 0);
    for (int i = 0; i < list.length(); ++i)
      delete static_cast<AcDbEntity *>(list[i]);
  }
}

} // namespace
