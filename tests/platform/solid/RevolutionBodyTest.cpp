// Bodies of revolution combined on their profiles: the same solids as the
// kernel's booleans of the same pieces (volume, box, faces), shared
// geometry between placements, and the cases handed back to the kernel.
#include "SolidTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

using namespace solidtest;

namespace {

// Builds coaxial cylinders and frustums, combines them with booleanOper and checks that the solid
// is still described by its profile. The parameterised test runs each assembly twice over, once
// through the platform and once through the kernel's fuse and cut, and compares volume, box and
// face count. The remaining tests cover placed copies that share geometry, results that no longer
// count as a body of revolution, separate lumps, and empty solids. In all of them
// body().revolution().isValid() tells whether the profile survived.
constexpr double kPi = 3.14159265358979323846;

// A piece on the axis from a to b: a cylinder (swept disc) when both
// diameters are equal, else a frustum (revolved outline).
struct Piece {
  // Fill starts the body afresh from this piece, while the other two combine with what is already
  // there, so a list of pieces has to begin with a fill.
  enum Kind { kFill, kUnite, kSubtract } kind;
  double a, b;   // stations along the axis
  double da, db; // diameters at a and b
};

struct Axis {
  AcGePoint3d origin;
  AcGeVector3d direction;
  // The stations are lengths only as long as the direction is a unit vector; the axes in these
  // tests are given that way.
  AcGePoint3d at(double t) const { return origin + direction * t; }
};

void build(AcDb3dSolid &solid, const Axis &axis, const Piece &piece) {
  const AcGePoint3d a = axis.at(piece.a);
  const AcGePoint3d b = axis.at(piece.b);
  // The exact comparison picks the way of building: equal diameters sweep a disc, anything else
  // revolves an outline. Both kinds therefore meet in one assembly. An ASSERT that fails in here
  // leaves only this function, and the caller carries on.
  if (piece.da == piece.db) {
    auto disc = discRegion(a, (b - a).normal(), piece.da / 2);
    AcDbLine path(a, b);
    ASSERT_EQ(solid.extrudeAlongPath(disc.get(), &path, 0.0), Acad::eOk);
    return;
  }
  // Any direction square to the axis will do, since the outline makes a full turn.
  const AcGeVector3d across = axis.direction.perpVector().normal();
  AcGePoint3dArray corners;
  corners.append(a);
  corners.append(a + across * (piece.da / 2));
  corners.append(b + across * (piece.db / 2));
  corners.append(b);
  // The closing edge from b back to a lies on the axis itself, so it sweeps no surface and the
  // other three edges give the two end discs and the cone.
  AcDb3dPolyline outline(AcDb::k3dSimplePoly, corners, Adesk::kTrue);
  AcDbRevolveOptions options;
  ASSERT_EQ(solid.createRevolvedSolid(&outline, a, b - a, 2 * kPi, 0.0, options), Acad::eOk);
}

// The pieces combined by the platform, and the kernel's own booleans of the
// same pieces.
void assemble(const Axis &axis, const std::vector<Piece> &pieces, AcDb3dSolid &platform,
              TopoDS_Shape &kernel) {
  for (const Piece &piece : pieces) {
    AcDb3dSolid part;
    build(part, axis, piece);
    // Taken before the boolean, which empties the part; afterwards the kernel would have nothing
    // to work with.
    const TopoDS_Shape shape = part.body().shape();
    if (piece.kind == Piece::kFill) {
      // The piece is built a second time straight into the platform solid, so the first operand
      // comes from build and not from a boolean with an empty solid.
      build(platform, axis, piece);
      kernel = shape;
      continue;
    }
    kernel = piece.kind == Piece::kUnite ? BRepAlgoAPI_Fuse(kernel, shape).Shape()
                                         : BRepAlgoAPI_Cut(kernel, shape).Shape();
    ASSERT_EQ(platform.booleanOper(
                  piece.kind == Piece::kUnite ? AcDb::kBoolUnite : AcDb::kBoolSubtract, &part),
              Acad::eOk);
    // The operand is used up by a boolean that succeeds.
    EXPECT_TRUE(part.isNull());
  }
}

double volume(const TopoDS_Shape &shape) {
  // With the default density of 1 the mass is the volume. It works on a bare kernel shape, so it
  // can measure both results.
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  return props.Mass();
}

int faceCount(const TopoDS_Shape &shape) {
  // A boolean may leave one cylinder or plane split into several faces. Merging the neighbours
  // that lie on the same surface first makes the counts comparable however each side was put
  // together.
  ShapeUpgrade_UnifySameDomain unify(shape, Standard_True, Standard_True, Standard_False);
  unify.Build();
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(unify.Shape(), TopAbs_FACE, faces);
  return faces.Extent();
}

void expectSameBox(const TopoDS_Shape &a, const TopoDS_Shape &b) {
  Bnd_Box boxA, boxB;
  // The two flags leave out the triangulation and the tolerances, so the box fits the exact
  // geometry and can be compared to 1e-6.
  BRepBndLib::AddOptimal(a, boxA, Standard_False, Standard_False);
  BRepBndLib::AddOptimal(b, boxB, Standard_False, Standard_False);
  EXPECT_NEAR(boxA.CornerMin().Distance(boxB.CornerMin()), 0.0, 1e-6);
  EXPECT_NEAR(boxA.CornerMax().Distance(boxB.CornerMax()), 0.0, 1e-6);
}

struct Assembly {
  const char *name;
  std::vector<Piece> pieces;
  double volume; // by formula
};

double cylinder(double d, double length) { return kPi * d * d / 4 * length; }
// With equal diameters this reduces to the cylinder formula: r0 = r1 = r gives pi * length / 3 * 3
// r * r.
double frustum(double d0, double d1, double length) {
  const double r0 = d0 / 2, r1 = d1 / 2;
  return kPi * length / 3 * (r0 * r0 + r0 * r1 + r1 * r1);
}

// The volumes count each stretch of the axis once, at its outer diameter. In the bored pipe the
// hubs end at stations 8 and 92, so 84 of the pipe shows, although its piece runs from 5 to 95.
// The bore is drawn from -1 to 101 but takes away material only between 0 and 100. Where cones
// cross, the sum is split at the station of equal radius.
const Assembly kAssemblies[] = {
    {"flanged pipe",
     {{Piece::kFill, 0, 100, 10, 10},
      {Piece::kUnite, 0, 5, 20, 20},
      {Piece::kUnite, 95, 100, 20, 20}},
     cylinder(10, 90) + 2 * cylinder(20, 5)},
    {"bored flanged pipe with hubs",
     {{Piece::kFill, 5, 95, 10, 10},
      {Piece::kUnite, 0, 3, 24, 24},
      {Piece::kUnite, 3, 8, 14, 11},
      {Piece::kUnite, 97, 100, 24, 24},
      {Piece::kUnite, 92, 97, 11, 14},
      {Piece::kSubtract, -1, 101, 8, 8}},
     2 * cylinder(24, 3) + 2 * frustum(14, 11, 5) + cylinder(10, 84) - cylinder(8, 100)},
    {"socket cut into a hub",
     {{Piece::kFill, 0, 30, 16, 16},
      {Piece::kSubtract, 20, 30, 10, 10},
      {Piece::kSubtract, 0, 20, 6, 6}},
     cylinder(16, 30) - cylinder(10, 10) - cylinder(6, 20)},
    {"cone crossing a cylinder",
     {{Piece::kFill, 0, 10, 8, 8}, {Piece::kUnite, 2, 12, 4, 14}},
     // The cone passes radius 4 at station 2 + 10 * (4 - 2) / (7 - 2) = 6.
     cylinder(8, 6) + frustum(8, 14, 6)},
    {"cone cut to a wall of no thickness at one end",
     {{Piece::kFill, 0, 10, 20, 20}, {Piece::kSubtract, 0, 10, 2, 20}},
     cylinder(20, 10) - frustum(2, 20, 10)},
    {"middle cut out into two lumps",
     {{Piece::kFill, 0, 20, 20, 20}, {Piece::kSubtract, 5, 15, 30, 30}},
     cylinder(20, 10)},
    {"bore filled again in part",
     {{Piece::kFill, 0, 10, 20, 20},
      {Piece::kSubtract, -1, 11, 10, 10},
      {Piece::kUnite, 2, 8, 10, 10}},
     cylinder(20, 10) - cylinder(10, 4)},
    {"cones crossing each other",
     {{Piece::kFill, 0, 10, 2, 20}, {Piece::kUnite, 0, 10, 20, 2}},
     // Both pass radius 5.5 at station 5.
     2 * frustum(20, 11, 5)},
    {"insulation of a straight run",
     {{Piece::kFill, 0, 50, 16, 16}, {Piece::kSubtract, 0, 50, 10, 10}},
     cylinder(16, 50) - cylinder(10, 50)},
};

// Adds nothing but the parameter to the common fixture, so each assembly becomes a test of its
// own.
class RevolutionBodyTest : public SolidTest, public ::testing::WithParamInterface<Assembly> {};

TEST_P(RevolutionBodyTest, CombinesOnTheProfileIntoTheKernelsSolid) {
  // The first axis lies along x, where boxes are simple; the second is off the origin and skew, so
  // the extents of tilted discs have to be right too.
  const Axis axes[] = {{AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)},
                       {AcGePoint3d(12.5, -3, 7), AcGeVector3d(1, 2, -2).normal()}};
  for (const Axis &axis : axes) {
    AcDb3dSolid platform;
    TopoDS_Shape kernel;
    assemble(axis, GetParam().pieces, platform, kernel);
    // A result that came back from the kernel's booleans has no valid revolution, so this proves
    // that the pieces were combined on the profile.
    ASSERT_TRUE(platform.body().revolution().isValid()) << GetParam().name;
    const TopoDS_Shape made = platform.body().shape();
    ASSERT_FALSE(made.IsNull());
    // The formula is checked as well as the kernel, so an error common to both ways of building
    // would still show.
    EXPECT_TRUE(relativelyNear(volumeOf(platform), GetParam().volume, 1e-9)) << GetParam().name;
    EXPECT_TRUE(relativelyNear(volume(made), volume(kernel), 1e-9)) << GetParam().name;
    expectSameBox(made, kernel);
    EXPECT_EQ(faceCount(made), faceCount(kernel)) << GetParam().name;
    // The extents worked out from the profile are the kernel's tight box.
    AcDbExtents extents;
    ASSERT_EQ(platform.getGeomExtents(extents), Acad::eOk);
    Bnd_Box box;
    BRepBndLib::AddOptimal(kernel, box, Standard_False, Standard_False);
    EXPECT_NEAR(extents.minPoint().distanceTo(
                    AcGePoint3d(box.CornerMin().X(), box.CornerMin().Y(), box.CornerMin().Z())),
                0.0, 1e-6);
    EXPECT_NEAR(extents.maxPoint().distanceTo(
                    AcGePoint3d(box.CornerMax().X(), box.CornerMax().Y(), box.CornerMax().Z())),
                0.0, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Coaxial, RevolutionBodyTest, ::testing::ValuesIn(kAssemblies));

TEST_F(SolidTest, PlacedCopiesOfABodyOfRevolutionShareItsGeometry) {
  const Axis axis{AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1)};
  AcDb3dSolid original;
  build(original, axis, {Piece::kFill, 0, 10, 4, 4});
  AcDb3dSolid moved, mirrored;
  // One solid shares the body and the other copies it. Both are then placed, and in either case
  // the geometry must remain the original's.
  ASSERT_EQ(moved.shareBodyOf(&original), Acad::eOk);
  ASSERT_EQ(mirrored.copyFrom(&original), Acad::eOk);
  AcGeMatrix3d turn =
      AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 0).normal(), AcGePoint3d(5, 0, 0));
  // The turn applies first, then the translation. Both are rigid, so the volume checked below
  // stays that of the original cylinder.
  ASSERT_EQ(moved.transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, 4, 5)) * turn), Acad::eOk);
  ASSERT_EQ(mirrored.transformBy(
                AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 20), AcGeVector3d(0, 0, 1)))),
            Acad::eOk);
  // In the kernel a shape is a TShape plus a location, so an equal TShape means that only the
  // placement differs, even for the mirrored solid.
  EXPECT_EQ(moved.body().shape().TShape(), original.body().shape().TShape());
  EXPECT_EQ(mirrored.body().shape().TShape(), original.body().shape().TShape());
  AcDbExtents box;
  ASSERT_EQ(mirrored.getGeomExtents(box), Acad::eOk);
  // Mirroring at z = 20 takes z to 40 - z, so the cylinder from 0 to 10 lands between 30 and 40.
  EXPECT_NEAR(box.minPoint().z, 30.0, 1e-9);
  EXPECT_NEAR(box.maxPoint().z, 40.0, 1e-9);
  EXPECT_TRUE(relativelyNear(volumeOf(moved), cylinder(4, 10), 1e-9));
  // The original stays where it was.
  ASSERT_EQ(original.getGeomExtents(box), Acad::eOk);
  EXPECT_NEAR(box.maxPoint().z, 10.0, 1e-9);
}

TEST_F(SolidTest, BooleansThatLeaveTwoRingsOrCrossAxesGoToTheKernel) {
  const Axis axis{AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)};
  // A bore of the tube's own middle leaves a ring inside and outside.
  AcDb3dSolid tube;
  build(tube, axis, {Piece::kFill, 0, 10, 10, 10});
  AcDb3dSolid core;
  build(core, axis, {Piece::kFill, 0, 10, 6, 6});
  AcDb3dSolid ring;
  // A copy is cut because the whole tube is needed again below for the crossing axes.
  ASSERT_EQ(ring.copyFrom(&tube), Acad::eOk);
  ASSERT_EQ(ring.booleanOper(AcDb::kBoolSubtract, &core), Acad::eOk);
  AcDb3dSolid middle;
  build(middle, axis, {Piece::kFill, 2, 8, 8, 8});
  AcDb3dSolid hollowMiddle;
  build(hollowMiddle, axis, {Piece::kFill, 2, 8, 8, 8});
  AcDb3dSolid thin;
  build(thin, axis, {Piece::kFill, 2, 8, 7, 7});
  ASSERT_EQ(hollowMiddle.booleanOper(AcDb::kBoolSubtract, &thin), Acad::eOk);
  // The ring's wall spans radius 3 to 5, and the piece taken out spans 3.5 to 4 between stations 2
  // and 8. It touches no surface of the wall, so the cavity is closed and the profile would need
  // an outline with a hole in it.
  ASSERT_EQ(ring.booleanOper(AcDb::kBoolSubtract, &hollowMiddle), Acad::eOk);
  EXPECT_FALSE(ring.body().revolution().isValid());
  // In units of pi this is 250 - 90 - 96 + 73.5 = 137.5.
  EXPECT_TRUE(relativelyNear(volumeOf(ring),
                             cylinder(10, 10) - cylinder(6, 10) - cylinder(8, 6) + cylinder(7, 6)));

  AcDb3dSolid across;
  // A rod of radius 1 across the tube at station 5. It reaches from y = -10 to 10 and so sticks
  // out of the tube's radius of 5 on both sides.
  build(across, {AcGePoint3d(5, -10, 0), AcGeVector3d(0, 1, 0)}, {Piece::kFill, 0, 20, 2, 2});
  ASSERT_EQ(tube.booleanOper(AcDb::kBoolUnite, &across), Acad::eOk);
  EXPECT_FALSE(tube.body().revolution().isValid());
  // The overlap of two crossing cylinders has no simple formula, so the test asks only that the
  // volume has grown.
  EXPECT_GT(volumeOf(tube), cylinder(10, 10));
}

TEST_F(SolidTest, CoaxialPiecesApartUniteIntoTwoLumpsAndCutAwayToNothing) {
  const Axis axis{AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0)};
  AcDb3dSolid body;
  build(body, axis, {Piece::kFill, 0, 10, 4, 4});
  AcDb3dSolid far;
  build(far, axis, {Piece::kFill, 20, 30, 6, 6});
  ASSERT_EQ(body.booleanOper(AcDb::kBoolUnite, &far), Acad::eOk);
  // Stations 10 to 20 are empty. Unlike a closed cavity, a gap along the axis still leaves a valid
  // profile.
  ASSERT_TRUE(body.body().revolution().isValid());
  EXPECT_TRUE(relativelyNear(volumeOf(body), cylinder(4, 10) + cylinder(6, 10)));
  TopTools_IndexedMapOfShape solids;
  TopExp::MapShapes(body.body().shape(), TopAbs_SOLID, solids);
  EXPECT_EQ(solids.Extent(), 2);

  AcDb3dSolid everything;
  // The diameter of 7 exceeds the larger piece's 6 and both ends overshoot by 1. Cutting
  // everything away is not an error: the status is eOk and the solid ends up null.
  build(everything, axis, {Piece::kFill, -1, 31, 7, 7});
  ASSERT_EQ(body.booleanOper(AcDb::kBoolSubtract, &everything), Acad::eOk);
  EXPECT_TRUE(body.isNull());
}

TEST_F(SolidTest, AnEmptySolidUnitedWithABodyOfRevolutionKeepsItsProfile) {
  const Axis axis{AcGePoint3d(2, 0, 1), AcGeVector3d(0, 0, 1)};
  AcDb3dSolid body, pipe, flange;
  build(pipe, axis, {Piece::kFill, 0, 40, 10, 10});
  build(flange, axis, {Piece::kFill, 0, 4, 20, 20});
  // Uniting into an empty solid takes over the operand's body, profile included, and empties the
  // operand as any other union does.
  ASSERT_EQ(body.booleanOper(AcDb::kBoolUnite, &pipe), Acad::eOk);
  EXPECT_TRUE(pipe.isNull());
  ASSERT_EQ(body.booleanOper(AcDb::kBoolUnite, &flange), Acad::eOk);
  // The flange joins on the profile: no kernel boolean was run.
  EXPECT_TRUE(body.body().revolution().isValid());
  // The flange covers the pipe's first 4 units, so 36 of its 40 count: 900 pi + 400 pi.
  EXPECT_TRUE(relativelyNear(volumeOf(body), cylinder(10, 36) + cylinder(20, 4), 1e-9));
  AcDbExtents extents;
  ASSERT_EQ(body.getGeomExtents(extents), Acad::eOk);
  // The axis stands at (2, 0) and starts at z = 1. The flange's radius of 10 sets x and y, from -8
  // to 12 and -10 to 10, and the pipe's length of 40 sets the top at 41.
  EXPECT_NEAR(extents.minPoint().distanceTo(AcGePoint3d(-8, -10, 1)), 0.0, 1e-9);
  EXPECT_NEAR(extents.maxPoint().distanceTo(AcGePoint3d(12, 10, 41)), 0.0, 1e-9);
}

} // namespace
