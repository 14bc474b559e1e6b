// Pieces cut from a region in one step: discs inside a face bounded by
// circles become its holes; other pieces are cut by the kernel in one run.
#include "SolidTestSupport.h"

#include "platform/solid/SolidBooleans.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepCheck_Analyzer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cmath>
#include <memory>
#include <vector>

using namespace solidtest;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A face has one wire for its outline and one for each hole, so the count tells separate holes
// from merged ones where the area cannot.
int wiresOf(const AcDbRegion &region) {
  TopTools_IndexedMapOfShape wires;
  TopExp::MapShapes(region.body().shape(), TopAbs_WIRE, wires);
  return wires.Extent();
}

// EXPECT is used because an ASSERT cannot return from a function that yields a value; a failed
// call is recorded and the test goes on.
double areaOf(const AcDbRegion &region) {
  double area = 0.0;
  EXPECT_EQ(region.getArea(area), Acad::eOk);
  return area;
}

// Holds the pieces twice: owned keeps them alive to the end of the test, and pieces is the list of
// plain pointers that subtractAll takes.
struct Cut {
  std::vector<std::unique_ptr<AcDbRegion>> owned;
  std::vector<AcDbRegion *> pieces;
  void add(std::unique_ptr<AcDbRegion> piece) {
    owned.push_back(std::move(piece));
    // The pointer comes from owned because the argument is null once moved from. It stays good
    // when owned grows, since only the unique_ptr changes place, not the region.
    pieces.push_back(owned.back().get());
  }
};

TEST_F(SolidTest, DiscsInsideACircleBoundedRegionBecomeItsHoles) {
  // A disc of 10 facing either way, bored 3 and holed 1 at six on the
  // circle of 6: one face of seven circles, its area by formula.
  for (const AcGeVector3d &normal : {AcGeVector3d::kZAxis, -AcGeVector3d::kZAxis}) {
    SCOPED_TRACE(normal.z);
    std::unique_ptr<AcDbRegion> region = discRegion(AcGePoint3d::kOrigin, normal, 10.0);
    Cut cut;
    // The holes clear one another: the bore ends at 3, the small discs reach from 5 to 7, and
    // their centres stand 6 apart, leaving 4 between neighbours.
    cut.add(discRegion(AcGePoint3d::kOrigin, normal, 3.0));
    for (int k = 0; k < 6; ++k)
      cut.add(discRegion(AcGePoint3d(6 * std::cos(k * kPi / 3), 6 * std::sin(k * kPi / 3), 0),
                         k % 2 == 0 ? normal : -normal, 1.0));
    ASSERT_EQ(velmora::subtractAll(*region, cut.pieces), Acad::eOk);
    // The squares of the radii give 100 - 9 - 6 * 1 = 85, so the area is 85 * pi.
    EXPECT_TRUE(relativelyNear(areaOf(*region), kPi * (100 - 9 - 6), 1e-9));
    // The rim, the bore and the six small holes.
    EXPECT_EQ(wiresOf(*region), 8);
    EXPECT_TRUE(BRepCheck_Analyzer(region->body().shape()).IsValid());
    AcGeVector3d facing;
    // Every other small disc faced the opposite way, yet the result must keep the region's own
    // facing.
    ASSERT_EQ(region->getNormal(facing), Acad::eOk);
    EXPECT_TRUE(facing.isCodirectionalTo(normal));
    // A successful cut uses up its pieces: each region object is left empty, though Cut still owns
    // it.
    for (const AcDbRegion *piece : cut.pieces)
      EXPECT_TRUE(piece->isNull());
  }
}

TEST_F(SolidTest, PiecesThatAreNotClearHolesAreCutInOneRun) {
  // Regions are held as functions that make them, since a cut changes the region and empties its
  // pieces; each case builds its own when it runs.
  struct Case {
    const char *name;
    std::function<std::unique_ptr<AcDbRegion>()> region;
    std::vector<std::function<std::unique_ptr<AcDbRegion>()>> pieces;
    double area;
    int wires;
  };
  auto square = [](double x, double y, double side) {
    return polygonRegion({AcGePoint3d(x, y, 0), AcGePoint3d(x + side, y, 0),
                          AcGePoint3d(x + side, y + side, 0), AcGePoint3d(x, y + side, 0)});
  };
  // The lens of two discs of radius 2 with centres 2 apart is 8 * pi / 3 - 2 * sqrt(3), about
  // 4.91. The cut rim leaves about 7.65 within one outline. The overlapping discs remove 8 * pi
  // less one lens, as the shared part goes only once, and merge into a single hole, hence two
  // wires.
  const Case cases[] = {
      {"squares in a rectangle",
       [] {
         return polygonRegion({AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0), AcGePoint3d(8, 4, 0),
                               AcGePoint3d(0, 4, 0)});
       },
       {[&] { return square(1, 1, 2); }, [&] { return square(5, 1, 2); }},
       32 - 8,
       3},
      {"a disc across the rim", [] { return discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2.0); },
       {[] { return discRegion(AcGePoint3d(2, 0, 0), AcGeVector3d::kZAxis, 2.0); }},
       // The disc less the lens two discs of 2 two apart share.
       4 * kPi - (8 * kPi / 3 - 2 * std::sqrt(3.0)),
       1},
      {"two overlapping discs inside",
       [] { return discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 10.0); },
       {[] { return discRegion(AcGePoint3d(-1, 0, 0), AcGeVector3d::kZAxis, 2.0); },
        [] { return discRegion(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 2.0); }},
       100 * kPi - (8 * kPi - (8 * kPi / 3 - 2 * std::sqrt(3.0))),
       2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbRegion> region = c.region();
    Cut cut;
    for (const auto &piece : c.pieces)
      cut.add(piece());
    ASSERT_EQ(velmora::subtractAll(*region, cut.pieces), Acad::eOk);
    EXPECT_TRUE(relativelyNear(areaOf(*region), c.area, 1e-9));
    EXPECT_EQ(wiresOf(*region), c.wires);
    for (const AcDbRegion *piece : cut.pieces)
      EXPECT_TRUE(piece->isNull());
  }
}

TEST_F(SolidTest, ASubtractionOfTheRegionItselfOrOfNothingIsRefused) {
  std::unique_ptr<AcDbRegion> region = discRegion(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
  // A cut empties its pieces, so a region listed as its own piece could not also hold the result.
  EXPECT_EQ(velmora::subtractAll(*region, {region.get()}), Acad::eInvalidInput);
  EXPECT_EQ(velmora::subtractAll(*region, {nullptr}), Acad::eInvalidInput);
  EXPECT_TRUE(relativelyNear(areaOf(*region), kPi, 1e-9));
  // An empty list is no error, unlike a list holding a null pointer: the call succeeds and the
  // region keeps its area.
  EXPECT_EQ(velmora::subtractAll(*region, {}), Acad::eOk);
  EXPECT_TRUE(relativelyNear(areaOf(*region), kPi, 1e-9));
}

} // namespace
