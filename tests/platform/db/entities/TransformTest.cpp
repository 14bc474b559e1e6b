// transformBy keeps each entity's geometry exact under rigid motions,
// uniform scales and mirrors, and refuses what a circle cannot follow.
#include "EntityTestSupport.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGePlane.h"

#include <cmath>

namespace {

using entity_test::samePoint;

constexpr double kPi = 3.14159265358979323846;

// Maps a fraction of 0 to 1 linearly onto the curve's own parameter range, so callers need not
// know what that range is. With a range of 2 to 6, a fraction of 0.5 evaluates at 4. Equal
// fractions mean equal parameter steps, not equal lengths along the curve.
AcGePoint3d pointAt(const AcDbCurve &curve, double fraction) {
  double t0 = 0.0, t1 = 0.0;
  curve.getStartParam(t0);
  curve.getEndParam(t1);
  AcGePoint3d p;
  curve.getPointAtParam(t0 + (t1 - t0) * fraction, p);
  return p;
}

// The curve's point set: the transformed samples of before lie on after,
// and after's ends are before's ends transformed (in either order).
void expectSameGeometry(const AcDbCurve &before, const AcDbCurve &after, const AcGeMatrix3d &m) {
  for (double f : {0.0, 0.1, 0.37, 0.5, 0.81, 1.0}) {
    AcGePoint3d p = pointAt(before, f);
    p.transformBy(m);
    AcGePoint3d onAfter;
    after.getClosestPointTo(p, onAfter);
    EXPECT_LT(onAfter.distanceTo(p), 1e-9) << f;
  }
  AcGePoint3d s0 = pointAt(before, 0.0), e0 = pointAt(before, 1.0);
  s0.transformBy(m);
  e0.transformBy(m);
  const AcGePoint3d s1 = pointAt(after, 0.0), e1 = pointAt(after, 1.0);
  // Both ends must match within one pairing, so a result that has collapsed onto a single end
  // point fails.
  EXPECT_TRUE((s1.distanceTo(s0) < 1e-9 && e1.distanceTo(e0) < 1e-9) ||
              (s1.distanceTo(e0) < 1e-9 && e1.distanceTo(s0) < 1e-9));
}

// The mirror turns x into -x, which sends an angle t to pi - t. The old range of pi/6 to pi
// therefore becomes 0 to 5pi/6 about an unchanged +Z normal, with start and end exchanged. The old
// end (0.5, 1, 0) becomes the new start (-0.5, 1, 0).
TEST(Transform, MirroredArcKeepsItsGeometryAndNormal) {
  const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis));
  AcDbArc before(AcGePoint3d(2, 1, 0), 1.5, kPi / 6, kPi);
  AcDbArc after(AcGePoint3d(2, 1, 0), 1.5, kPi / 6, kPi);
  ASSERT_EQ(after.transformBy(mirror), Acad::eOk);
  EXPECT_TRUE(samePoint(after.center(), {-2, 1, 0}));
  EXPECT_EQ(after.radius(), 1.5);
  EXPECT_TRUE(after.normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_NEAR(after.totalAngle(), before.totalAngle(), 1e-12);
  expectSameGeometry(before, after, mirror);
  // Its start is the image of the old end.
  AcGePoint3d start, oldEnd;
  after.getStartPoint(start);
  before.getEndPoint(oldEnd);
  EXPECT_TRUE(samePoint(start, oldEnd.transformBy(mirror)));
}

TEST(Transform, RigidAndUniformTransformsOfCurves) {
  // The rotation axis and the mirror plane are oblique, so curves leave their original planes and
  // their normals have to follow, not just their centres.
  const AcGeMatrix3d moves[] = {
      AcGeMatrix3d::translation(AcGeVector3d(3, -2, 5)),
      AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 1), AcGePoint3d(1, 0, 0)),
      AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 1, 1)),
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 1, 0), AcGeVector3d(1, 2, 3))),
  };
  for (const AcGeMatrix3d &m : moves) {
    // transformBy changes the entity in place, so an untouched twin is built to compare against.
    AcDbArc arc(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 1), 2.0, 0.3, 2.0), arcMoved(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 1), 2.0, 0.3, 2.0);
    ASSERT_EQ(arcMoved.transformBy(m), Acad::eOk);
    expectSameGeometry(arc, arcMoved, m);

    AcDbEllipse e(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.4, 0.2, 2.5);
    AcDbEllipse eMoved(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.4, 0.2, 2.5);
    ASSERT_EQ(eMoved.transformBy(m), Acad::eOk);
    expectSameGeometry(e, eMoved, m);

    AcDbPolyline p, pMoved;
    // The two bulges have opposite signs, so one segment bends left and the next bends right. The
    // elevation lifts the plane off the origin and has to be carried along too.
    for (AcDbPolyline *q : {&p, &pMoved}) {
      q->addVertexAt(0, AcGePoint2d(0, 0), 0.4);
      q->addVertexAt(1, AcGePoint2d(2, 0), -0.7);
      q->addVertexAt(2, AcGePoint2d(3, 2));
      q->setElevation(1.5);
    }
    ASSERT_EQ(pMoved.transformBy(m), Acad::eOk);
    expectSameGeometry(p, pMoved, m);
  }
}

TEST(Transform, NonUniformScaleIsRefusedByCirclesAndArcs) {
  AcGeMatrix3d stretch;
  // The matrix starts as the identity, so this doubles x and leaves y and z alone.
  stretch(0, 0) = 2.0;
  AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 1.0);
  EXPECT_EQ(circle.transformBy(stretch), Acad::eCannotScaleNonUniformly);
  // A refused transform leaves the circle as it was; applying the matrix would have moved the
  // centre to (2, 1, 0).
  EXPECT_TRUE(samePoint(circle.center(), {1, 1, 0}));
  AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, 1.0);
  EXPECT_EQ(arc.transformBy(stretch), Acad::eCannotScaleNonUniformly);
  // Lines follow any affine map.
  AcDbLine line(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 1, 0));
  ASSERT_EQ(line.transformBy(stretch), Acad::eOk);
  EXPECT_TRUE(samePoint(line.endPoint(), {4, 1, 0}));
}

// The quarter turn about the origin moves the position and adds pi/2 to the text's own rotation.
// The later scale by 3 takes the height from 2 to 6.
TEST(Transform, TextTurnsWithTheMatrix) {
  AcDbText text(AcGePoint3d(1, 0, 0), L"A", AcDbObjectId::kNull, 2.0, 0.0);
  ASSERT_EQ(text.transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  EXPECT_TRUE(samePoint(text.position(), {0, 1, 0}));
  EXPECT_NEAR(text.rotation(), kPi / 2, 1e-12);
  ASSERT_EQ(text.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
  EXPECT_NEAR(text.height(), 6.0, 1e-12);
}

} // namespace
