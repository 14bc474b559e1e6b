// Tee bodies: the middle of a bend's arc by hand values, the crotch slab by
// its area, tees of lofted and swept bends by their extents and sections.
#include "ToolkitSolidTestSupport.h"

#include "platform/ge/AcGePlane.h"

using namespace toolkittest;

namespace {

const AcGePoint3d O = AcGePoint3d::kOrigin;
const AcGeVector3d X = AcGeVector3d::kXAxis;
const AcGeVector3d Y = AcGeVector3d::kYAxis;
const AcGeVector3d Z = AcGeVector3d::kZAxis;

TEST(ToolkitTeeCurve, TheMiddleOfTheArcWhoseCentreLiesAlongV) {
  struct Case {
    const char *name;
    AcGePoint3d a, b;
    AcGeVector3d v;
    AcGePoint3d expected;
  };
  const double s = std::sin(kPi / 4), c = std::cos(kPi / 4);
  const Case cases[] = {
      {"quarter about (0, 10)", O, AcGePoint3d(10, 10, 0), Y, AcGePoint3d(10 * s, 10 - 10 * c, 0)},
      {"quarter about (20, 10)", AcGePoint3d(20, 0, 0), AcGePoint3d(10, 10, 0), Y,
       AcGePoint3d(20 - 10 * s, 10 - 10 * c, 0)},
      {"v along the chord", O, AcGePoint3d(10, 10, 0), AcGeVector3d(1, 1, 0), AcGePoint3d(5, 5, 0)},
      // Unchanged: the centre would lie at infinity, or there is no chord.
      {"v square to the chord", O, AcGePoint3d(10, 0, 0), Y, AcGePoint3d(7, 7, 7)},
      {"no chord", O, O, Y, AcGePoint3d(7, 7, 7)},
      {"NaN", O, AcGePoint3d(kNaN, 0, 0), Y, AcGePoint3d(7, 7, 7)},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    AcGePoint3d middle(7, 7, 7);
    F::calculateMidPointToCreateTeeCurve(k.a, k.b, k.v, middle);
    EXPECT_LT(middle.distanceTo(k.expected), 1e-9);
  }
}

// The arcs of a tee of legs 10 on the run from the origin to (20, 0, 0).
AcGePoint3d middleOf(const AcGePoint3d &a, const AcGePoint3d &b) {
  AcGePoint3d m = a;
  F::calculateMidPointToCreateTeeCurve(a, b, Y, m);
  return m;
}

TEST_F(ToolkitSolidTest, TheCrotchIsASlabUnderTheTwoArcs) {
  const AcGePoint3d apex(10, 10, 0), last(20, 0, 0);
  checkBodies({{"slab 4 thick",
                [&](AcDb3dSolid *s) {
                  return F::creatPartOfTeeUseLoft(s, 4, 0, O, middleOf(O, apex), apex,
                                                  middleOf(last, apex), last, Z);
                },
                (200 - 50 * kPi) * 4, AcGePoint3d(0, 0, -2), AcGePoint3d(20, 10, 2)}});
  checkRefused("slab of no thickness", [&](AcDb3dSolid *s) {
    return F::creatPartOfTeeUseLoft(s, 0, 0, O, middleOf(O, apex), apex, middleOf(last, apex), last,
                                    Z);
  });
  checkRefused("slab of collinear points", [&](AcDb3dSolid *s) {
    return F::creatPartOfTeeUseLoft(s, 4, 0, O, AcGePoint3d(5, 0, 0), AcGePoint3d(10, 0, 0),
                                    AcGePoint3d(15, 0, 0), last, Z);
  });
}

// The area of the body's cut by the plane.
double sectionArea(const AcDb3dSolid &solid, const AcGePlane &plane) {
  AcDbRegion *cut = nullptr;
  if (solid.getSection(plane, cut) != Acad::eOk || cut == nullptr)
    return 0.0;
  double area = 0.0;
  cut->getArea(area);
  delete cut;
  return area;
}

TEST_F(ToolkitSolidTest, AnEqualTeeOfLoftedBendsRunsTwentyAndBranchesTen) {
  AcDb3dSolid outer;
  ASSERT_TRUE(F::creatTeeWithSameLenByLoft(&outer, O, X, Y, Z, 6, 6, 10));
  EXPECT_TRUE(boxIs(outer, AcGePoint3d(0, -3, -3), AcGePoint3d(20, 10, 3), 1e-5));
  // The ends are the run's and the branch's circles.
  EXPECT_NEAR(sectionArea(outer, AcGePlane(AcGePoint3d(0.001, 0, 0), X)), kPi * 9, 1e-2);
  EXPECT_NEAR(sectionArea(outer, AcGePlane(AcGePoint3d(10, 9.999, 0), Y)), kPi * 9, 1e-2);
  // Every piece is in: more than the run and a bend, less than their sum.
  const double bend = kPi * 9 * 10 * kPi / 2;
  const double volume = volumeOf(outer);
  EXPECT_GT(volume, bend + kPi * 9 * 20 * 0.5);
  EXPECT_LT(volume, 2 * bend + kPi * 9 * 20 + (200 - 50 * kPi) * 6);
  // The tee class removes a body of the bore from it.
  AcDb3dSolid inner;
  ASSERT_TRUE(F::creatTeeWithSameLenByLoft(&inner, O, X, Y, Z, 4, 4, 10));
  const double innerVolume = volumeOf(inner);
  ASSERT_EQ(outer.booleanOper(AcDb::kBoolSubtract, &inner), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(outer), volume - innerVolume, 1e-5));
}

TEST_F(ToolkitSolidTest, AnEqualTeeStopsAtThePieceThatFails) {
  // The second bend's union fails: the first bend alone stays.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  AcDb3dSolid tee;
  EXPECT_FALSE(F::creatTeeWithSameLenByLoft(&tee, O, X, Y, Z, 6, 6, 10));
  EXPECT_TRUE(relativelyNear(volumeOf(tee), kPi * 9 * 10 * kPi / 2, 1e-5));
  checkRefused("tee of no legs",
               [](AcDb3dSolid *s) { return F::creatTeeWithSameLenByLoft(s, O, X, Y, Z, 6, 6, 0); });
  checkRefused("tee with the branch along the run", [](AcDb3dSolid *s) {
    return F::creatTeeWithSameLenByLoft(s, O, X, X, Z, 6, 6, 10);
  });
}

TEST_F(ToolkitSolidTest, ATeeOfSweptBendsAnswersOnlyForItsFirstBend) {
  const AcGePoint3d p1 = O, p2(10, 10, 0), p3(20, 0, 0);
  AcDb3dSolid tee;
  ASSERT_TRUE(F::createTeeStraightCurve(&tee, p1, p2, p3, X, Y, Z, 6, 6, 10));
  EXPECT_TRUE(boxIs(tee, AcGePoint3d(0, -3, -3), AcGePoint3d(20, 10, 3), 1e-5));
  const double bend = kPi * 9 * 10 * kPi / 2;
  EXPECT_GT(volumeOf(tee), bend + kPi * 9 * 20 * 0.5);

  // Its second bend's sweep fails: still true, the second bend missing.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kSweep, 2);
  AcDb3dSolid partial;
  EXPECT_TRUE(F::createTeeStraightCurve(&partial, p1, p2, p3, X, Y, Z, 6, 6, 10));
  EXPECT_LT(volumeOf(partial), volumeOf(tee) * 0.99);
  velmora::SolidFaultInjection::reset();

  checkRefused("first bend tighter than the run", [&](AcDb3dSolid *s) {
    return F::createTeeStraightCurve(s, p1, p2, p3, X, Y, Z, 30, 30, 10);
  });
}

} // namespace
