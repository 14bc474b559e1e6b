// Unite, subtract and intersect: volumes, operand rules and failures.
#include "SolidTestSupport.h"

#include "platform/solid/SolidBooleans.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <memory>
#include <vector>

using namespace solidtest;

namespace {

// Runs booleanOper, uniteAll, subtractAll and uniteTouching on small bodies and judges the results
// mainly by volume, against sums known beforehand or against another way to the same body. A
// successful operation empties its operands, so tests that need a body twice work on copies or
// build it again. A failed one must leave target and operands alone, which is shown by arming
// SolidFaultInjection to fail a chosen boolean. Bodies are built around the origin and then moved,
// so the positions follow from half their sizes.
constexpr double kPi = 3.14159265358979323846;

// Two cylinders crossing at right angles, partly overlapping.
class CrossingCylinders : public SolidTest {
protected:
  void SetUp() override {
    SolidTest::SetUp();
    // A frustum with equal radii is a cylinder. This one stands on the z axis from -5 to 5.
    fill(a, 2.0, 10.0, AcGeMatrix3d::kIdentity);
    AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kYAxis);
    // preMultBy puts the move after the turn. The second cylinder then lies along x from -1 to 9
    // at height 2, so one of its ends is inside the first cylinder, whose radius is 2.
    turn.preMultBy(AcGeMatrix3d::translation(AcGeVector3d(4, 0, 2)));
    fill(b, 1.5, 10.0, turn);
  }
  // A failed assertion leaves just this helper, and SetUp goes on.
  static void fill(AcDb3dSolid &solid, double radius, double height, const AcGeMatrix3d &place) {
    ASSERT_EQ(solid.createFrustum(height, radius, radius, radius), Acad::eOk);
    ASSERT_EQ(solid.transformBy(place), Acad::eOk);
  }
  // Lets a test spend a body in an operation and still have the original for the next.
  std::unique_ptr<AcDb3dSolid> copyOf(const AcDb3dSolid &solid) {
    auto copy = std::make_unique<AcDb3dSolid>();
    EXPECT_EQ(copy->copyFrom(&solid), Acad::eOk);
    return copy;
  }
  AcDb3dSolid a;
  AcDb3dSolid b;
};

TEST_F(CrossingCylinders, UnionAndDifferenceAgreeWithTheIntersection) {
  // Measured before the operations, as the expected volumes are worked out from them.
  const double va = volumeOf(a), vb = volumeOf(b);
  auto both = copyOf(a), common = copyOf(a), cut = copyOf(a);
  auto tool1 = copyOf(b), tool2 = copyOf(b), tool3 = copyOf(b);
  ASSERT_EQ(both->booleanOper(AcDb::kBoolUnite, tool1.get()), Acad::eOk);
  ASSERT_EQ(common->booleanOper(AcDb::kBoolIntersect, tool2.get()), Acad::eOk);
  ASSERT_EQ(cut->booleanOper(AcDb::kBoolSubtract, tool3.get()), Acad::eOk);
  const double vi = volumeOf(*common);
  // For bodies apart the sums below would hold with a common part of 0, so a real overlap is asked
  // for first.
  ASSERT_GT(vi, 0.0);
  // The union counts the common part once, hence the sum of both less vi; the cut loses just that
  // part.
  EXPECT_TRUE(relativelyNear(volumeOf(*both), va + vb - vi));
  EXPECT_TRUE(relativelyNear(volumeOf(*cut), va - vi));
  // The operand is consumed.
  EXPECT_TRUE(tool1->isNull());
  EXPECT_TRUE(tool3->isNull());
}

// A box less, or with, both crossing cylinders in one run: the same as one
// piece at a time; the pieces are consumed.
TEST_F(CrossingCylinders, SeveralPiecesInOneRunAgreeWithOneAtATime) {
  for (bool unite : {false, true}) {
    SCOPED_TRACE(unite);
    const AcDb::BoolOperType operation = unite ? AcDb::kBoolUnite : AcDb::kBoolSubtract;
    AcDb3dSolid stepwise, together;
    for (AcDb3dSolid *box : {&stepwise, &together}) {
      // After the move the box spans x 0 to 6, y -1.5 to 1.5 and z 0.5 to 3.5. The lying cylinder
      // of radius 1.5 passes right through it and is tangent to its four long sides.
      ASSERT_EQ(box->createBox(6, 3, 3), Acad::eOk);
      ASSERT_EQ(box->transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, 0, 2))), Acad::eOk);
    }
    // Each way gets its own pair of copies, since both empty the pieces they are given.
    auto a1 = copyOf(a), b1 = copyOf(b), a2 = copyOf(a), b2 = copyOf(b);
    ASSERT_EQ(stepwise.booleanOper(operation, a1.get()), Acad::eOk);
    ASSERT_EQ(stepwise.booleanOper(operation, b1.get()), Acad::eOk);
    ASSERT_EQ(unite ? velmora::uniteAll(together, {a2.get(), b2.get()})
                    : velmora::subtractAll(together, {a2.get(), b2.get()}),
              Acad::eOk);
    EXPECT_TRUE(relativelyNear(volumeOf(together), volumeOf(stepwise), 1e-9));
    EXPECT_TRUE(a2->isNull());
    EXPECT_TRUE(b2->isNull());
  }
}

TEST_F(CrossingCylinders, SeveralPiecesFailingLeaveAllAsTheyWere) {
  AcDb3dSolid box;
  ASSERT_EQ(box.createBox(6, 3, 3), Acad::eOk);
  const double va = volumeOf(a), vb = volumeOf(b), vbox = volumeOf(box);
  // Armed for the next boolean alone, so the call below fails in the kernel, while the two after
  // it are refused for their arguments: a null piece, and the target among its own pieces.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  EXPECT_EQ(velmora::subtractAll(box, {&a, &b}), Acad::eGeneralModelingFailure);
  EXPECT_EQ(velmora::subtractAll(box, {&a, nullptr}), Acad::eInvalidInput);
  EXPECT_EQ(velmora::uniteAll(box, {&box}), Acad::eInvalidInput);
  // One check after all three refusals is enough, since any of them changing a body would show
  // here.
  EXPECT_TRUE(relativelyNear(volumeOf(box), vbox, 1e-12));
  EXPECT_TRUE(relativelyNear(volumeOf(a), va, 1e-12));
  EXPECT_TRUE(relativelyNear(volumeOf(b), vb, 1e-12));
  // Cutting from nothing leaves nothing; empty pieces count for nothing.
  AcDb3dSolid empty, none;
  // Success, not an error, is the answer for an empty target.
  EXPECT_EQ(velmora::subtractAll(empty, {&a}), Acad::eOk);
  EXPECT_TRUE(empty.isNull());
  EXPECT_EQ(velmora::uniteAll(box, {&none}), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(box), vbox, 1e-12));
}

TEST_F(CrossingCylinders, KernelFailureLeavesBothAsTheyWere) {
  const double va = volumeOf(a), vb = volumeOf(b);
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  EXPECT_EQ(a.booleanOper(AcDb::kBoolUnite, &b), Acad::eGeneralModelingFailure);
  EXPECT_TRUE(relativelyNear(volumeOf(a), va, 1e-12));
  EXPECT_TRUE(relativelyNear(volumeOf(b), vb, 1e-12));
  // Only the armed call fails.
  EXPECT_EQ(a.booleanOper(AcDb::kBoolUnite, &b), Acad::eOk);
}

TEST_F(CrossingCylinders, SecondBooleanFailsWhenArmedSo) {
  // The count runs over successful calls too: the first boolean passes and uses up one, the second
  // fails.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 2);
  auto first = copyOf(b);
  EXPECT_EQ(a.booleanOper(AcDb::kBoolSubtract, first.get()), Acad::eOk);
  // The failed union must go back to the body as the cut left it, not to the cylinder of the
  // start.
  const double after = volumeOf(a);
  EXPECT_EQ(a.booleanOper(AcDb::kBoolUnite, &b), Acad::eGeneralModelingFailure);
  EXPECT_TRUE(relativelyNear(volumeOf(a), after, 1e-12));
}

TEST_F(CrossingCylinders, SelfSubtractionEmptiesAndSelfUnionKeeps) {
  const double va = volumeOf(a);
  // Target and operand are one object here, so emptying the operand as usual would lose the
  // result. The union comes first because the subtraction leaves nothing to unite.
  EXPECT_EQ(a.booleanOper(AcDb::kBoolUnite, &a), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(a), va, 1e-12));
  EXPECT_EQ(a.booleanOper(AcDb::kBoolSubtract, &a), Acad::eOk);
  EXPECT_TRUE(a.isNull());
}

TEST_F(CrossingCylinders, UnionIntoAnEmptySolidCopiesTheOperand) {
  AcDb3dSolid target;
  const double vb = volumeOf(b);
  ASSERT_EQ(target.booleanOper(AcDb::kBoolUnite, &b), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(target), vb, 1e-12));
  // The operand is emptied even though there was nothing to join it to.
  EXPECT_TRUE(b.isNull());
}

TEST_F(CrossingCylinders, EmptyOperandsAndTargets) {
  AcDb3dSolid empty;
  const double va = volumeOf(a);
  // An empty operand takes nothing away and is no error, unlike the null pointer at the end.
  EXPECT_EQ(a.booleanOper(AcDb::kBoolSubtract, &empty), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(a), va, 1e-12));
  AcDb3dSolid target;
  EXPECT_EQ(target.booleanOper(AcDb::kBoolSubtract, &b), Acad::eOk);
  EXPECT_TRUE(target.isNull());
  EXPECT_EQ(a.booleanOper(AcDb::kBoolUnite, nullptr), Acad::eInvalidInput);
}

TEST_F(SolidTest, SubtractingEverythingLeavesAnEmptySolid) {
  AcDb3dSolid small, large;
  ASSERT_EQ(small.createBox(1, 1, 1), Acad::eOk);
  ASSERT_EQ(large.createBox(3, 3, 3), Acad::eOk);
  // The small box lies wholly inside the large one, as both are centred on the origin. An empty
  // result counts as success.
  EXPECT_EQ(small.booleanOper(AcDb::kBoolSubtract, &large), Acad::eOk);
  EXPECT_TRUE(small.isNull());
}

TEST_F(SolidTest, DisjointUnionKeepsBothLumps) {
  AcDb3dSolid left, right;
  ASSERT_EQ(left.createBox(1, 1, 1), Acad::eOk);
  ASSERT_EQ(right.createBox(1, 1, 1), Acad::eOk);
  // The boxes span x -0.5 to 0.5 and 4.5 to 5.5, so a gap of 4 lies between them.
  ASSERT_EQ(right.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
  ASSERT_EQ(left.booleanOper(AcDb::kBoolUnite, &right), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(left), 2.0));
  AcDbVoidPtrArray pieces;
  // explode gives one entity for each lump, and the caller owns them, hence the delete in the
  // loop.
  ASSERT_EQ(left.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  for (int i = 0; i < pieces.length(); ++i) {
    auto *piece = static_cast<AcDbEntity *>(pieces[i]);
    ASSERT_NE(AcDb3dSolid::cast(piece), nullptr);
    EXPECT_TRUE(relativelyNear(volumeOf(*AcDb3dSolid::cast(piece)), 1.0));
    delete piece;
  }
}

// Bodies that touch, overlap or lie within the kernel's tolerance of each
// other unite into one solid; bodies apart stay two.
TEST_F(SolidTest, TouchingAndOverlappingBodiesUniteIntoOneSolid) {
  // In turn: face to face, overlapping by half, a gap below the kernel's usual tolerance of 1e-7,
  // and a gap well above it.
  for (double shift : {1.0, 0.5, 1.0 + 1e-9, 1.001}) {
    SCOPED_TRACE(shift);
    AcDb3dSolid left, right;
    ASSERT_EQ(left.createBox(1, 1, 1), Acad::eOk);
    ASSERT_EQ(right.createBox(1, 1, 1), Acad::eOk);
    ASSERT_EQ(right.transformBy(AcGeMatrix3d::translation(AcGeVector3d(shift, 0, 0))), Acad::eOk);
    ASSERT_EQ(left.booleanOper(AcDb::kBoolUnite, &right), Acad::eOk);
    // The limit lies between the two gaps tried, 1e-9 and 1e-3, so it sorts them clearly.
    const bool apart = shift > 1.0 + 1e-6;
    // An overlap of half a box gives 1.5. From a shift of 1 on, the volume stays at 2, whether or
    // not the boxes join.
    EXPECT_TRUE(relativelyNear(volumeOf(left), 1.0 + std::min(shift, 1.0), 1e-6));
    int solids = 0;
    for (TopExp_Explorer it(left.body().shape(), TopAbs_SOLID); it.More(); it.Next())
      ++solids;
    EXPECT_EQ(solids, apart ? 2 : 1);
  }
}

// What the kernel keeps on a body's edges and vertices: their tolerances
// and how many curves each edge carries.
std::vector<double> keptOn(const TopoDS_Shape &shape) {
  // The explorer meets an edge once for each face that uses it, so values repeat. For an unchanged
  // shape the order is the same each time, and two lists can be compared place by place.
  std::vector<double> kept;
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next()) {
    const TopoDS_Edge &edge = TopoDS::Edge(it.Current());
    kept.push_back(BRep_Tool::Tolerance(edge));
    // The list holds the edge's 3D curve and its curves on faces. An operation working on the edge
    // in place would lengthen it.
    kept.push_back(Handle(BRep_TEdge)::DownCast(edge.TShape())->Curves().Extent());
  }
  for (TopExp_Explorer it(shape, TopAbs_VERTEX); it.More(); it.Next())
    kept.push_back(BRep_Tool::Tolerance(TopoDS::Vertex(it.Current())));
  return kept;
}

// A body that shares its shape with the one cut keeps that shape as it
// was: the kernel works on copies of its operands. The tool's round runs
// through two of the box's edges and shares its ends' planes, so that the
// kernel puts curves on those edges and may widen their tolerances.
TEST_F(SolidTest, ACutLeavesABodyThatSharesTheTargetsShapeAsItWas) {
  // The second run sets the bodies away from the origin, so their shapes carry a real move.
  for (double lift : {0.0, 3.0}) {
    SCOPED_TRACE(lift);
    AcDb3dSolid box, round, sharer;
    ASSERT_EQ(box.createBox(1, 1, 1), Acad::eOk);
    ASSERT_EQ(box.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, lift))), Acad::eOk);
    ASSERT_EQ(round.createFrustum(1, 1, 1, 1), Acad::eOk);
    // The cylinder's axis runs along one upright edge of the box, and its radius of 1 reaches the
    // two neighbouring upright edges. Both bodies have height 1, so their ends lie in the same
    // planes.
    ASSERT_EQ(round.transformBy(AcGeMatrix3d::translation(AcGeVector3d(-0.5, -0.5, lift))),
              Acad::eOk);
    ASSERT_EQ(sharer.shareBodyOf(&box), Acad::eOk);
    // Copying a TopoDS_Shape copies a reference to the same underlying shape, so a change made in
    // place would be seen through this one as well.
    const TopoDS_Shape shared = sharer.body().shape();
    const std::vector<double> before = keptOn(shared);
    ASSERT_EQ(box.booleanOper(AcDb::kBoolSubtract, &round), Acad::eOk);
    // A quarter of a circle of radius 1 is cut from the unit square, leaving about 0.2146.
    EXPECT_TRUE(relativelyNear(volumeOf(box), 1.0 - kPi / 4));
    // IsEqual compares the underlying shape's identity, its location and its orientation. It would
    // still hold if the tolerances had been changed in place, so the kept values are compared too.
    EXPECT_TRUE(sharer.body().shape().IsEqual(shared));
    EXPECT_EQ(keptOn(shared), before);
    EXPECT_TRUE(relativelyNear(volumeOf(sharer), 1.0));
  }
}

TEST_F(SolidTest, CleanBodyMergesCoplanarFacesAndKeepsTheVolume) {
  AcDb3dSolid left, right;
  ASSERT_EQ(left.createBox(1, 1, 1), Acad::eOk);
  ASSERT_EQ(right.createBox(1, 1, 1), Acad::eOk);
  ASSERT_EQ(right.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
  ASSERT_EQ(left.booleanOper(AcDb::kBoolUnite, &right), Acad::eOk);
  // The boxes meet at x = 0.5, where each of the four long sides could stay split in two. Unmerged
  // that would count 10 faces; a plain 2 by 1 by 1 block has 6.
  ASSERT_EQ(left.cleanBody(), Acad::eOk);
  EXPECT_TRUE(relativelyNear(volumeOf(left), 2.0));
  AcDbVoidPtrArray faces;
  ASSERT_EQ(left.explode(faces), Acad::eOk);
  EXPECT_EQ(faces.length(), 6);
  for (int i = 0; i < faces.length(); ++i)
    delete static_cast<AcDbEntity *>(faces[i]);
}

TEST_F(SolidTest, BodiesMeetingFaceToFaceAreGluedIntoOne) {
  // A disc between a smaller one and a cone-topped hub on one axis, and a
  // box standing on part of the disc's face: the volumes add up, the body
  // is one sound solid, as the general union makes it.
  auto pieces = [](std::vector<std::unique_ptr<AcDb3dSolid>> &owned) {
    owned.clear();
    for (int i = 0; i < 4; ++i)
      owned.push_back(std::make_unique<AcDb3dSolid>());
    // The disc spans z -1 to 1 and is the target of both unions. The smaller disc and the box
    // stand on it from 1 to 2, and the hub hangs below from -4 to -1. The box covers x 3 to 4,
    // clear of the smaller disc's radius of 2 and within the large one's 5.
    EXPECT_EQ(owned[0]->createFrustum(2, 5, 5, 5), Acad::eOk);
    EXPECT_EQ(owned[1]->createFrustum(1, 2, 2, 2), Acad::eOk);
    owned[1]->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1.5)));
    EXPECT_EQ(owned[2]->createFrustum(3, 3, 3, 1), Acad::eOk);
    owned[2]->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, -2.5)));
    EXPECT_EQ(owned[3]->createBox(1, 1, 1), Acad::eOk);
    owned[3]->transformBy(AcGeMatrix3d::translation(AcGeVector3d(3.5, 0, 1.5)));
  };
  // The terms are 50 pi, 4 pi, 13 pi for the cone frustum by h (R^2 + R r + r^2) / 3, and 1 for
  // the box: about 211.49.
  const double volume = kPi * 25 * 2 + kPi * 4 + kPi * 3 * (9 + 3 + 1) / 3 + 1;
  std::vector<std::unique_ptr<AcDb3dSolid>> glued, united;
  // Two equal sets are built, as each union empties its pieces.
  pieces(glued);
  pieces(united);
  ASSERT_EQ(velmora::uniteTouching(*glued[0], {glued[1].get(), glued[2].get(), glued[3].get()}),
            Acad::eOk);
  ASSERT_EQ(velmora::uniteAll(*united[0], {united[1].get(), united[2].get(), united[3].get()}),
            Acad::eOk);
  EXPECT_TRUE(glued[0]->isSound());
  EXPECT_TRUE(relativelyNear(volumeOf(*glued[0]), volume, 1e-9));
  EXPECT_TRUE(relativelyNear(volumeOf(*united[0]), volume, 1e-9));
  // The map holds a solid once, however often it is met in the shape.
  TopTools_IndexedMapOfShape solids;
  TopExp::MapShapes(glued[0]->body().shape(), TopAbs_SOLID, solids);
  EXPECT_EQ(solids.Extent(), 1);
  for (int i = 1; i < 4; ++i)
    EXPECT_TRUE(glued[i]->isNull());
}

TEST_F(SolidTest, AGlueTheKernelRefusesLeavesAllAsTheyWere) {
  AcDb3dSolid a, b;
  ASSERT_EQ(a.createBox(1, 1, 1), Acad::eOk);
  ASSERT_EQ(b.createBox(1, 1, 1), Acad::eOk);
  b.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)));
  // The gluing passes through the same fault point as the ordinary booleans, so it can be made to
  // fail in the same way.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  EXPECT_EQ(velmora::uniteTouching(a, {&b}), Acad::eGeneralModelingFailure);
  velmora::SolidFaultInjection::reset();
  EXPECT_TRUE(relativelyNear(volumeOf(a), 1.0, 1e-12));
  EXPECT_TRUE(relativelyNear(volumeOf(b), 1.0, 1e-12));
  EXPECT_EQ(velmora::uniteTouching(a, {&a}), Acad::eInvalidInput);
}

} // namespace
