/*
 * Applies AcGeMatrix3d factories, inverses and products to points and vectors whose images can be
 * worked out by hand, and compares the results. Geometric answers go through near() or isEqualTo()
 * with a tolerance, while fallback results such as the identity for a singular matrix are compared
 * exactly. Points pick up the translation of a matrix and vectors do not, so several tests use
 * both to tell the linear part from the last column.
 */
#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/ge/AcGeScale3d.h"

#include "platform/ge/GeTestSupport.h"

#include <cmath>

namespace {

// A coordinate frame as alignCoordSys takes it. The axes need not be unit length: one table entry
// below uses lengths 2, 3 and 4.
struct Frame {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
};

TEST(MatrixAlign, MapsOneFrameOntoAnotherAndBack) {
  const double r = std::sqrt(0.5);
  const Frame world{AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                    AcGeVector3d::kZAxis};
  // In order: a 45 degree turn about Z, a cyclic swap of the axes, a scaled frame, and a half turn
  // about X. All four are right-handed and have independent axes, so the matrix built from them
  // can be inverted.
  const Frame frames[] = {
      {{10, -2, 3}, {r, r, 0}, {-r, r, 0}, {0, 0, 1}},
      {{1, 2, 3}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{-5, 0, 7}, {2, 0, 0}, {0, 3, 0}, {0, 0, 4}}, // scaled axes are kept as given
      {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
  };
  for (const Frame &from : frames) {
    // Two of the targets are also sources, so some rounds map a frame onto itself and must give
    // the identity.
    for (const Frame &to : {world, frames[0], frames[2]}) {
      AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(from.origin, from.x, from.y, from.z, to.origin,
                                                   to.x, to.y, to.z);
      EXPECT_TRUE(near(m * from.origin, to.origin));
      // Origin plus axis checks the linear part and the translation together. The bare vector
      // further down checks the linear part alone.
      EXPECT_TRUE(near(m * (from.origin + from.x), to.origin + to.x));
      EXPECT_TRUE(near(m * (from.origin + from.y), to.origin + to.y));
      EXPECT_TRUE(near(m * (from.origin + from.z), to.origin + to.z));
      EXPECT_TRUE(near(m * from.x, to.x));
      AcGeMatrix3d back = m.inverse();
      AcGePoint3d p(0.3, -4, 2.5);
      EXPECT_TRUE(near(back * (m * p), p));
      EXPECT_TRUE(near(back * to.origin, from.origin));
      EXPECT_TRUE((m * back).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-9, 1e-9)));
      // Swapping the two frames must give the same matrix as inverting the first one, which ties
      // alignCoordSys to inverse().
      AcGeMatrix3d reverse = AcGeMatrix3d::alignCoordSys(to.origin, to.x, to.y, to.z,
                                                         from.origin, from.x, from.y, from.z);
      EXPECT_TRUE(reverse.isEqualTo(back, AcGeTol(1e-9, 1e-9)));
    }
  }
}

TEST(MatrixAlign, SingularFromFrameGivesIdentityAndZeroToFrameCollapses) {
  // The X axis is passed twice, so the source axes are dependent and cannot be inverted. The
  // answer is the whole identity, without even the move to (5, 5, 5).
  AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(
      AcGePoint3d(1, 2, 3), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis,
      AcGePoint3d(5, 5, 5), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  EXPECT_EQ(m, AcGeMatrix3d::kIdentity);

  // A degenerate target is allowed: the zero axes clear the linear part, and each point lands on
  // the target origin (5, 6, 7).
  AcGeMatrix3d collapse = AcGeMatrix3d::alignCoordSys(
      AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
      AcGePoint3d(5, 6, 7), AcGeVector3d(), AcGeVector3d(), AcGeVector3d());
  EXPECT_TRUE(near(collapse * AcGePoint3d(9, -9, 3), AcGePoint3d(5, 6, 7)));
}

TEST(MatrixInverse, SingularInvertsToIdentity) {
  AcGeMatrix3d flat = AcGeMatrix3d::scaling(1.0);
  flat(2, 2) = 0.0;
  // With a translation of 4 present, a half-computed inverse would show up as a stray entry in the
  // last column.
  flat(0, 3) = 4.0;
  EXPECT_TRUE(flat.isSingular());
  EXPECT_EQ(flat.inverse(), AcGeMatrix3d::kIdentity);
  AcGeMatrix3d out;
  // This overload reports failure through its return value, which the one returning a matrix
  // cannot do.
  EXPECT_FALSE(flat.inverse(out, 1e-10));
  // A tiny but regular scale is not singular.
  AcGeMatrix3d small = AcGeMatrix3d::scaling(1e-6);
  // The determinant here is 1e-18, so comparing the bare determinant with a tolerance such as
  // 1e-10 would wrongly call this matrix singular.
  EXPECT_FALSE(small.isSingular());
  EXPECT_TRUE(near(small.inverse() * AcGePoint3d(1e-6, 0, 0), AcGePoint3d(1, 0, 0)));
}

TEST(MatrixMirror, FlipsHandedness) {
  // Two plane mirrors, the second with a normal that is not unit length, and one point mirror. The
  // point mirror negates three axes, so its determinant is -1 as well.
  const AcGeMatrix3d mirrors[] = {
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(1, 0, 0), AcGeVector3d(1, 0, 0))),
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 2, 1), AcGeVector3d(1, 1, 1))),
      AcGeMatrix3d::mirroring(AcGePoint3d(3, 3, 3)),
  };
  for (const AcGeMatrix3d &m : mirrors) {
    EXPECT_LT(m.det(), 0.0);
    EXPECT_TRUE(m.isUniScaledOrtho());
    AcGeVector3d x = m * AcGeVector3d::kXAxis;
    AcGeVector3d y = m * AcGeVector3d::kYAxis;
    AcGeVector3d z = m * AcGeVector3d::kZAxis;
    EXPECT_LT(x.crossProduct(y).dotProduct(z), 0.0);
    // A reflection undoes itself, so its square is the identity.
    EXPECT_TRUE((m * m).isEqualTo(AcGeMatrix3d::kIdentity));
  }
  // Mirroring in the plane x = 1 sends x = 3 to 2 * 1 - 3 = -1. Mirroring in the point (3, 3, 3)
  // sends 0 to 2 * 3 - 0 = 6.
  EXPECT_TRUE(near(mirrors[0] * AcGePoint3d(3, 4, 5), AcGePoint3d(-1, 4, 5)));
  EXPECT_TRUE(near(mirrors[2] * AcGePoint3d(0, 0, 0), AcGePoint3d(6, 6, 6)));
  // Half a turn about a line keeps handedness.
  AcGeMatrix3d aboutLine = AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 1, 0), AcGeVector3d(1, 0, 0)));
  EXPECT_GT(aboutLine.det(), 0.0);
  EXPECT_TRUE(near(aboutLine * AcGePoint3d(5, 2, 0), AcGePoint3d(5, 0, 0)));
}

TEST(MatrixBasics, RotationScalingTranslation) {
  AcGeMatrix3d rot = AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d(1, 1, 0));
  // Relative to the centre the point is (1, 0, 5). A quarter turn makes that (0, 1, 5), and adding
  // (1, 1, 0) back gives (1, 2, 5).
  EXPECT_TRUE(near(rot * AcGePoint3d(2, 1, 5), AcGePoint3d(1, 2, 5)));
  EXPECT_TRUE(rot.isUniScaledOrtho());
  EXPECT_NEAR(rot.det(), 1.0, 1e-12);

  AcGeMatrix3d sc = AcGeMatrix3d::scaling(3.0, AcGePoint3d(1, 0, 0));
  // The centre stays fixed: 1 + 3 * (2 - 1) = 4.
  EXPECT_TRUE(near(sc * AcGePoint3d(2, 0, 0), AcGePoint3d(4, 0, 0)));
  EXPECT_DOUBLE_EQ(sc.scale(), 3.0);
  EXPECT_TRUE(sc.isUniScaledOrtho());

  AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
  EXPECT_TRUE(near(m * AcGeVector3d(1, 0, 0), AcGeVector3d(1, 0, 0))); // vectors do not move
  // The new translation replaces the old (1, 2, 3) and is not added to it.
  m.setTranslation(AcGeVector3d(7, 8, 9));
  EXPECT_EQ(m.translation(), AcGeVector3d(7, 8, 9));
  EXPECT_EQ(m(1, 3), 8.0);
  EXPECT_EQ(m.entry[2][3], 9.0);

  AcGeMatrix3d skew;
  // Row 0, column 1 adds half of y to x, so the images of the X and Y axes are no longer
  // perpendicular.
  skew(0, 1) = 0.5;
  EXPECT_FALSE(skew.isUniScaledOrtho());
  AcGeMatrix3d stretch;
  AcGeScale3d(1, 2, 1).getMatrix(stretch);
  EXPECT_FALSE(stretch.isUniScaledOrtho());
  // For factors 1, 2 and 1 the reported scale is the largest one, not a mean.
  EXPECT_DOUBLE_EQ(stretch.scale(), 2.0);

  // Product order: (a * b) p = a (b p).
  AcGeMatrix3d a = rot, b = m;
  AcGePoint3d p(1, 2, 3);
  EXPECT_TRUE(near((a * b) * p, a * (b * p)));
  // preMultBy puts its argument on the left and postMultBy on the right, so both routes must end
  // at a * b.
  AcGeMatrix3d pre = b;
  pre.preMultBy(a);
  EXPECT_TRUE(pre.isEqualTo(a * b));
  AcGeMatrix3d post = a;
  post.postMultBy(b);
  EXPECT_TRUE(post.isEqualTo(a * b));
}

TEST(MatrixCoordSystem, PlaneToWorldUsesArbitraryAxis) {
  // The normal is neither unit length nor upright. Being along Z, it takes x = Y x n = (-1, 0, 0),
  // and then y = n x x = (0, 1, 0).
  AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(AcGeVector3d(0, 0, -2));
  AcGePoint3d o;
  AcGeVector3d x, y, z;
  m.getCoordSystem(o, x, y, z);
  EXPECT_TRUE(near(x, AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(near(y, AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(near(z, AcGeVector3d(0, 0, -1)));
  EXPECT_TRUE((AcGeMatrix3d::worldToPlane(AcGeVector3d(0, 0, -2)) * m).isEqualTo(AcGeMatrix3d::kIdentity));
}

} // namespace
