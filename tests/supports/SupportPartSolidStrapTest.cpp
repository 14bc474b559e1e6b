#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"
#include "support/PointChecks.h"
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using velmora::test::extentsOf;
using velmora::test::kPi;
using velmora::test::nearPoint;
using velmora::test::refusesAndKeepsTheBody;
using velmora::test::supportPart;
using velmora::test::volumeOf;
using velmora::test::withValues;

const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);

// Pipe 6, flanges 3 and 4, extension 2, band 0.5 thick and 2 wide.
SupportItemData strap(std::initializer_list<std::pair<int, double>> changes = {}) {
  return withValues(supportPart(kStrap, {{0, 6}, {1, 3}, {2, 4}, {3, 2}, {4, 0.5}, {5, 2}, {6, 0}}),
                    changes);
}

// The half ring under the pipe, each leg t wide up to the flanges' top e
// and each flange t thick beyond its leg; every bend's rounding inside
// gives back what the corner outside takes.
double strapSection(double r, double l1, double l2, double extension, double t) {
  const double e = r + extension;
  return kPi / 2 * (std::pow(r + t, 2) - r * r) + 2 * t * e + t * (l1 - t) + t * (l2 - t);
}

TEST(StrapSolid, BandUnderThePipeWithFlangesAtTheExtension) {
  struct Case {
    const char *what;
    SupportItemData part;
    double top;
  };
  const std::vector<Case> cases = {
      {"extension 2", strap(), 5.0},
      {"no extension: the flanges' top at the pipe's radius", strap({{3, 0}}), 3.0},
      {"a gap changes nothing", strap({{6, 1.5}}), 5.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    AcDb3dSolid solid;
    ASSERT_TRUE(c.part.DrawSupportSolid(&solid, 3, 1, AcGePoint3d(1, 2, 3), kUp, kEast));
    const double section = strapSection(3, 3, 4, c.top - 3, 0.5);
    EXPECT_NEAR(volumeOf(solid), 2 * section, 1e-5 * 2 * section);
    // The first flange towards +y, the second towards -y, the band 3.5
    // under the axis, 2 wide along the normal.
    const AcDbExtents box = extentsOf(solid);
    EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(1 - 1, 2 - 7, 3 - 3.5), 1e-4));
    EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1 + 1, 2 + 6, 3 + c.top), 1e-4));
  }
}

TEST(StrapSolid, AnOffsetMovesItAlongTheNormal) {
  SupportItemData part = strap();
  part.offset = 3.0;
  AcDb3dSolid solid;
  ASSERT_TRUE(part.DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, kUp, kEast));
  EXPECT_NEAR(extentsOf(solid).minPoint().x, 2.0, 1e-4);
  EXPECT_NEAR(extentsOf(solid).maxPoint().x, 4.0, 1e-4);
}

TEST(StrapSolid, GuardsBuildNothingAndKeepTheBody) {
  struct Case {
    const char *what;
    SupportItemData part;
  };
  const std::vector<Case> cases = {
      {"no pipe size", strap({{0, 0}})},
      {"no first flange", strap({{1, 0}})},
      {"negative second flange", strap({{2, -4}})},
      {"no width", strap({{5, 0}})},
      {"thickness not a number", strap({{4, NAN}})},
      {"infinite extension", strap({{3, INFINITY}})},
      {"a flange shorter than its bend", strap({{1, 0.7}})},
      {"legs lower than their bends", strap({{0, 0.5}, {3, 0}})},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(refusesAndKeepsTheBody(c.part)) << c.what;
}

} // namespace
