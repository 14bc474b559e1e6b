// Primitives made where they stand: the same bodies as the fills at the
// origin moved onto the frame (volume, box, faces, soundness), and frames or
// sizes that make none refused with the body left as it was.
#include "SolidTestSupport.h"

#include "platform/solid/PlacedPrimitives.h"
#include "platform/solid/detail/BodyShape.h"

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <functional>
#include <limits>

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The map keeps one entry per distinct face, so a face reached along two paths through the shape
// counts once.
int facesOf(const AcDb3dSolid &solid) {
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(solid.body().shape(), TopAbs_FACE, faces);
  return faces.Extent();
}

// The move from the world's axes onto the frame.
AcGeMatrix3d ontoFrame(const velmora::SolidFrame &frame) {
  // The lengths must go before the axes are used. With the third frame's raw axes, of lengths 3
  // and 2, Y would have length 6 and the map would swell volumes 36 times.
  const AcGeVector3d x = frame.xAxis.normal(), z = frame.zAxis.normal();
  return AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                     AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, frame.origin, x,
                                     z.crossProduct(x), z);
}

// Each volume is held against the caller's formula and not against the other body, so an error
// common to both ways of building still shows. The extents then tell whether the body stands in
// the right place and the right way round, which volume and face count cannot.
void expectSameBody(const AcDb3dSolid &placed, const AcDb3dSolid &moved, double volume) {
  EXPECT_TRUE(placed.isSound());
  EXPECT_TRUE(relativelyNear(volumeOf(placed), volume, 1e-9));
  EXPECT_TRUE(relativelyNear(volumeOf(moved), volume, 1e-9));
  EXPECT_EQ(facesOf(placed), facesOf(moved));
  AcDbExtents a, b;
  // An ASSERT here returns from this helper only; the caller's loop carries on with its next
  // frame.
  ASSERT_EQ(placed.getGeomExtents(a), Acad::eOk);
  ASSERT_EQ(moved.getGeomExtents(b), Acad::eOk);
  EXPECT_LT(a.minPoint().distanceTo(b.minPoint()), 1e-9);
  EXPECT_LT(a.maxPoint().distanceTo(b.maxPoint()), 1e-9);
}

// Frames: the world's, moved, turned about a slanted axis (axes not of unit
// length), and upside down.
std::vector<velmora::SolidFrame> frames() {
  AcGeVector3d x(3, 0, 0), z(0, 0, 2);
  const AcGeVector3d tilt = AcGeVector3d(1, 2, 3).normal();
  // Both axes take the same turn about the same line, so they stay square to each other while
  // keeping their lengths of 3 and 2.
  x.rotateBy(0.7, tilt);
  z.rotateBy(0.7, tilt);
  // In the last frame Z points down and X lies along the world's Y, so Z cross X is the world's
  // +X: a half turn, not a mirror image.
  return {{AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis},
          {AcGePoint3d(10, -4, 7), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis},
          {AcGePoint3d(-2, 5, 1.5), x, z},
          {AcGePoint3d(0, 0, -3), AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis}};
}

TEST_F(SolidTest, PlacedBoxesAreTheBoxesMovedThere) {
  for (const velmora::SolidFrame &frame : frames()) {
    SCOPED_TRACE(frame.origin.x);
    AcDb3dSolid placed, moved;
    // Three different sides make a swap of length, width or height show in the extents, though the
    // volume of 2 * 3 * 0.5 = 3 would stay the same.
    ASSERT_EQ(velmora::createBoxOn(placed, frame, 2, 3, 0.5), Acad::eOk);
    ASSERT_EQ(moved.createBox(2, 3, 0.5), Acad::eOk);
    ASSERT_EQ(moved.transformBy(ontoFrame(frame)), Acad::eOk);
    expectSameBody(placed, moved, 3.0);
    EXPECT_EQ(facesOf(placed), 6);
  }
}

TEST_F(SolidTest, PlacedFrustumsAreTheFrustumsMovedThere) {
  // The loop below runs three shapes through these sizes: a cone with top 0, a cylinder with top
  // equal to radius, and a true frustum between them.
  struct Sizes {
    double height, radius, top;
  };
  for (const velmora::SolidFrame &frame : frames())
    for (const Sizes s : {Sizes{4, 1, 0}, Sizes{4, 1, 1}, Sizes{2, 1.5, 0.5}}) {
      SCOPED_TRACE(frame.origin.x);
      SCOPED_TRACE(s.top);
      AcDb3dSolid placed, moved;
      ASSERT_EQ(velmora::createFrustumOn(placed, frame, s.height, s.radius, s.top), Acad::eOk);
      // The radius is passed twice because this call takes the base's two radii separately; equal
      // values give the round base that createFrustumOn makes from one.
      ASSERT_EQ(moved.createFrustum(s.height, s.radius, s.radius, s.top), Acad::eOk);
      ASSERT_EQ(moved.transformBy(ontoFrame(frame)), Acad::eOk);
      // One formula serves all three shapes. Top 0 leaves the cone's third, 4 * pi / 3; top 1
      // gives the full cylinder, 4 * pi; and the sizes 2, 1.5, 0.5 give pi * 2 / 3 * (2.25 + 0.75
      // + 0.25), about 6.81.
      const double volume =
          kPi * s.height / 3 * (s.radius * s.radius + s.radius * s.top + s.top * s.top);
      expectSameBody(placed, moved, volume);
    }
}

TEST_F(SolidTest, PlacedFrustumsOnOneAxisCombineOnTheirProfiles) {
  // Two cones base to base on a slanted axis: one body of revolution, the
  // volume of both.
  const AcGeVector3d axis = AcGeVector3d(1, 1, 1).normal();
  // Any direction square to the axis will do, since the cones are round about it; both frames use
  // the same one.
  const AcGeVector3d across = axis.perpVector();
  AcDb3dSolid first, second;
  // A frame's origin stands at the middle of the height. With height 2 and the origin one unit up
  // the axis, the base falls on (1, 2, 3) and the tip two units beyond it.
  ASSERT_EQ(velmora::createFrustumOn(first, {AcGePoint3d(1, 2, 3) + axis, across, axis}, 2, 1, 0),
            Acad::eOk);
  // The mirrored placement: origin one unit down and Z reversed, so this base falls on (1, 2, 3)
  // as well and the two discs of radius 1 meet exactly.
  ASSERT_EQ(velmora::createFrustumOn(second, {AcGePoint3d(1, 2, 3) - axis, across, -axis}, 2, 1, 0),
            Acad::eOk);
  ASSERT_EQ(first.booleanOper(AcDb::kBoolUnite, &second), Acad::eOk);
  // The united body must still carry a valid revolution, which a plain union of faces would not
  // show by its volume alone.
  EXPECT_TRUE(first.body().revolution().isValid());
  EXPECT_TRUE(relativelyNear(volumeOf(first), 2 * kPi * 2 / 3, 1e-9));
  EXPECT_TRUE(first.isSound());
}

TEST_F(SolidTest, AConeOrCylinderIsMadeOnItsFrameAndSharedByItsCopies) {
  // The axis lies in the YZ plane, square to the frame's X axis, so the body's reach along X
  // depends on its radius alone.
  const AcGeVector3d axis = AcGeVector3d(0, 1, 1).normal();
  for (double top : {0.0, 1.0}) {
    SCOPED_TRACE(top);
    AcDb3dSolid placed, copy;
    ASSERT_EQ(velmora::createFrustumOn(placed, {AcGePoint3d(1, 2, 3), AcGeVector3d::kXAxis, axis},
                                       4, 1, top),
              Acad::eOk);
    // The share has to come before the move, so that the move acts on a body the two solids hold
    // in common and must leave the first where it was.
    ASSERT_EQ(copy.shareBodyOf(&placed), Acad::eOk);
    ASSERT_EQ(copy.transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    // The first placement asked for holds the geometry where it stands; the
    // copy moves the same geometry by its location.
    EXPECT_TRUE(placed.body().shape().Location().IsIdentity());
    // This compares the identity of the underlying geometry, not its equality: a copy rebuilt with
    // the same numbers would fail.
    EXPECT_EQ(copy.body().shape().TShape(), placed.body().shape().TShape());
    AcDbExtents a, b;
    ASSERT_EQ(placed.getGeomExtents(a), Acad::eOk);
    ASSERT_EQ(copy.getGeomExtents(b), Acad::eOk);
    EXPECT_LT((b.minPoint() - a.minPoint() - AcGeVector3d(10, 0, 0)).length(), 1e-9);
    // The centre at x = 1 and the radius of 1 give 0 to 2 along X. Reading it from the first solid
    // after the copy has moved also proves that the move did not carry it along.
    EXPECT_NEAR(a.minPoint().x, 0.0, 1e-9);
    EXPECT_NEAR(a.maxPoint().x, 2.0, 1e-9);
    const double volume = kPi * 4 / 3 * (1 + top + top * top);
    EXPECT_TRUE(relativelyNear(volumeOf(copy), volume, 1e-9));
    EXPECT_TRUE(copy.isSound());
  }
}

TEST_F(SolidTest, PlacedSpheresAreTheSpheresMovedThere) {
  for (const AcGePoint3d &centre : {AcGePoint3d::kOrigin, AcGePoint3d(4, -5, 6)}) {
    AcDb3dSolid placed, moved;
    ASSERT_EQ(velmora::createSphereAt(placed, centre, 1.5), Acad::eOk);
    ASSERT_EQ(moved.createSphere(1.5), Acad::eOk);
    ASSERT_EQ(moved.transformBy(AcGeMatrix3d::translation(centre - AcGePoint3d::kOrigin)),
              Acad::eOk);
    expectSameBody(placed, moved, 4.0 / 3 * kPi * 1.5 * 1.5 * 1.5);
    // Its ball holds it where it stands: a move far out is refused.
    EXPECT_EQ(placed.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1e99, 0, 0))),
              Acad::eInvalidInput);
    EXPECT_TRUE(relativelyNear(volumeOf(placed), 4.0 / 3 * kPi * 1.5 * 1.5 * 1.5, 1e-9));
  }
}

TEST_F(SolidTest, PlacedPrimitivesRefuseFramesAndSizesThatMakeNoBody) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const velmora::SolidFrame world{AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis};
  // Each case fills the solid it is handed, so the loop can pass one that already holds a body and
  // look at it afterwards.
  struct Case {
    const char *name;
    std::function<Acad::ErrorStatus(AcDb3dSolid &)> make;
  };
  const velmora::SolidFrame noX{AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 0), AcGeVector3d::kZAxis};
  // X leans 0.1 towards Z, nearly 6 degrees off square, so making the axes unit length is not
  // enough to accept this frame.
  const velmora::SolidFrame slanted{AcGePoint3d::kOrigin, AcGeVector3d(1, 0, 0.1),
                                    AcGeVector3d::kZAxis};
  const velmora::SolidFrame lost{AcGePoint3d(nan, 0, 0), AcGeVector3d::kXAxis,
                                 AcGeVector3d::kZAxis};
  // The number is finite, so a test for NaN or infinity alone would let it through.
  const velmora::SolidFrame far{AcGePoint3d(1e100, 0, 0), AcGeVector3d::kXAxis,
                                AcGeVector3d::kZAxis};
  const velmora::SolidFrame nanAxis{AcGePoint3d::kOrigin, AcGeVector3d(nan, 0, 0),
                                    AcGeVector3d::kZAxis};
  // The lambdas hold the frames and nan by reference, which is sound because those locals outlive
  // the loop.
  for (const Case &c : {
           Case{"box without an X axis", [&](AcDb3dSolid &s) { return velmora::createBoxOn(s, noX, 1, 1, 1); }},
           Case{"box on axes not square",
                [&](AcDb3dSolid &s) { return velmora::createBoxOn(s, slanted, 1, 1, 1); }},
           Case{"box at no place", [&](AcDb3dSolid &s) { return velmora::createBoxOn(s, lost, 1, 1, 1); }},
           Case{"box out of range", [&](AcDb3dSolid &s) { return velmora::createBoxOn(s, far, 1, 1, 1); }},
           Case{"box of no height", [&](AcDb3dSolid &s) { return velmora::createBoxOn(s, world, 1, 1, 0); }},
           Case{"box of a length not a number",
                [&](AcDb3dSolid &s) { return velmora::createBoxOn(s, world, nan, 1, 1); }},
           Case{"frustum on an axis not a number",
                [&](AcDb3dSolid &s) { return velmora::createFrustumOn(s, nanAxis, 1, 1, 0); }},
           Case{"frustum on axes not square",
                [&](AcDb3dSolid &s) { return velmora::createFrustumOn(s, slanted, 1, 1, 0); }},
           Case{"frustum of no radius",
                [&](AcDb3dSolid &s) { return velmora::createFrustumOn(s, world, 1, 0, 0); }},
           Case{"frustum of a negative top",
                [&](AcDb3dSolid &s) { return velmora::createFrustumOn(s, world, 1, 1, -1); }},
           Case{"frustum of no height",
                [&](AcDb3dSolid &s) { return velmora::createFrustumOn(s, world, 0, 1, 1); }},
           Case{"sphere at no place",
                [&](AcDb3dSolid &s) { return velmora::createSphereAt(s, AcGePoint3d(0, nan, 0), 1); }},
           Case{"sphere reaching out of range",
                [&](AcDb3dSolid &s) { return velmora::createSphereAt(s, AcGePoint3d(0, 0, 1e99), 1e99); }},
           Case{"sphere of no radius",
                [&](AcDb3dSolid &s) { return velmora::createSphereAt(s, AcGePoint3d::kOrigin, -1); }},
       }) {
    SCOPED_TRACE(c.name);
    AcDb3dSolid solid;
    // The solid starts with a body of volume 6, which none of the calls would make. A call that
    // emptied or replaced it before refusing would show: the unit boxes, for one, would leave 1.
    ASSERT_EQ(solid.createBox(1, 2, 3), Acad::eOk);
    EXPECT_EQ(c.make(solid), Acad::eInvalidInput);
    EXPECT_TRUE(relativelyNear(volumeOf(solid), 6.0, 1e-12));
  }
}

TEST_F(SolidTest, APlacedFrustumFailsAsTheKernelWouldWhenTheFaultIsArmed) {
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createSphere(1), Acad::eOk);
  // The frame and sizes below are good, so the armed failure is the only reason for the call to
  // fail, and the status differs from the eInvalidInput given for bad arguments.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kFrustum, 1);
  EXPECT_EQ(velmora::createFrustumOn(
                solid, {AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis}, 1, 1, 0),
            Acad::eGeneralModelingFailure);
  // The sphere's volume is 4 * pi / 3, while the cone asked for would have pi / 3, so a body
  // replaced before the failure would be caught.
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 4.0 / 3 * kPi, 1e-9));
}

TEST_F(SolidTest, ARegionsPrismIsItsFaceDrawnOutAndSoundAsMade) {
  // A square of 4 with a hole of 1, drawn out 3 along its normal and
  // slanted: its area times the height, its faces the square's four sides,
  // the hole's side and the two ends.
  std::unique_ptr<AcDbRegion> square =
      polygonRegion({AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(4, 4, 0),
                     AcGePoint3d(0, 4, 0)});
  std::unique_ptr<AcDbRegion> hole = discRegion(AcGePoint3d(2, 2, 0), AcGeVector3d::kZAxis, 1.0);
  ASSERT_EQ(square->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
  // Only the part of the travel along the normal counts as height. The second travel slants by 1
  // and 2 and goes 3 below the plane, so both prisms have the volume (16 - pi) * 3, about 38.58.
  for (const AcGeVector3d &travel : {AcGeVector3d(0, 0, 3), AcGeVector3d(1, 2, -3)}) {
    AcDb3dSolid prism;
    // The same region is drawn out on both passes, so the call must leave it whole.
    ASSERT_EQ(velmora::createPrismOf(prism, *square, travel), Acad::eOk);
    EXPECT_TRUE(prism.isSound());
    EXPECT_TRUE(relativelyNear(volumeOf(prism), (16 - kPi) * 3, 1e-9));
    EXPECT_EQ(facesOf(prism), 7);
  }
  // A disc is held as a body of revolution, as a cylinder.
  std::unique_ptr<AcDbRegion> disc = discRegion(AcGePoint3d(1, 1, 1), AcGeVector3d::kXAxis, 2.0);
  AcDb3dSolid round;
  // The travel runs against the disc's normal; the height is still 5 and the volume pi * 4 * 5,
  // positive.
  ASSERT_EQ(velmora::createPrismOf(round, *disc, AcGeVector3d(-5, 0, 0)), Acad::eOk);
  EXPECT_TRUE(round.body().revolution().isValid());
  EXPECT_TRUE(relativelyNear(volumeOf(round), kPi * 4 * 5, 1e-9));
}

TEST_F(SolidTest, APrismAlongItsFacesPlaneOrOfNothingIsRefused) {
  std::unique_ptr<AcDbRegion> disc = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
  AcDb3dSolid body;
  ASSERT_EQ(body.createBox(1, 1, 1), Acad::eOk);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The disc lies in the XY plane, so the first travel stays within it and encloses nothing. The
  // last is finite and points the right way, and is refused for its size alone.
  for (const AcGeVector3d &travel :
       {AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 0), AcGeVector3d(0, 0, nan),
        AcGeVector3d(0, 0, 1e300)}) {
    EXPECT_EQ(velmora::createPrismOf(body, *disc, travel), Acad::eInvalidInput);
    EXPECT_TRUE(relativelyNear(volumeOf(body), 1.0, 1e-12));
  }
  // A region just constructed holds no face to draw out; the travel is a good one, so the refusal
  // comes from the region.
  AcDbRegion empty;
  EXPECT_EQ(velmora::createPrismOf(body, empty, AcGeVector3d(0, 0, 1)), Acad::eInvalidInput);
  // The same disc with a good travel would succeed, so this reaches the sweep itself and shows
  // that a failure there is reported apart from a refusal.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kSweep, 1);
  EXPECT_EQ(velmora::createPrismOf(body, *disc, AcGeVector3d(0, 0, 1)),
            Acad::eGeneralModelingFailure);
  velmora::SolidFaultInjection::reset();
  // This one check covers both the empty region and the failed sweep; had either call replaced the
  // box, its volume would no longer be 1.
  EXPECT_TRUE(relativelyNear(volumeOf(body), 1.0, 1e-12));
}

} // namespace
