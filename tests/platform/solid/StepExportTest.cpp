// The STEP file of solids, read back through the kernel's reader with names
// and placements: an assembly of placed instances, each distinct body one
// product written once, every length in millimetres.
#include "StepReadBack.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInch = 25.4;

// A tube along x from the origin: r across its radius, a bore of 0.8 r.
std::unique_ptr<AcDb3dSolid> tube(double length, double radius) {
  auto made = std::make_unique<AcDb3dSolid>();
  AcDb3dSolid bore;
  EXPECT_EQ(made->createFrustum(length, radius, radius, radius), Acad::eOk);
  EXPECT_EQ(bore.createFrustum(length + 2, 0.8 * radius, 0.8 * radius, 0.8 * radius), Acad::eOk);
  EXPECT_EQ(made->booleanOper(AcDb::kBoolSubtract, &bore), Acad::eOk);
  // The frustum stands on z about its middle: lay it along x from 0.
  EXPECT_EQ(made->transformBy(
                AcGeMatrix3d::translation(AcGeVector3d(length / 2, 0, 0)) *
                AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kYAxis, AcGePoint3d::kOrigin)),
            Acad::eOk);
  return made;
}

double tubeVolume(double length, double radius) {
  return kPi * (radius * radius - 0.64 * radius * radius) * length;
}

// Of the test's own name: the cases run side by side.
// The process's own, so that runs side by side do not write each other's.
std::string tempPath(const std::string &name) {
  return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

struct SharedCase {
  const char *what;
  // Where each solid sharing the body stands; the origin leaves it unplaced.
  std::vector<AcGeVector3d> offsets;
};

void PrintTo(const SharedCase &c, std::ostream *out) { *out << c.what; }

class StepSharedBodies : public ::testing::TestWithParam<SharedCase> {};

TEST_P(StepSharedBodies, EverySolidIsAPlacedInstanceOfOneProduct) {
  const SharedCase &c = GetParam();
  const double length = 20.0, radius = 3.0;
  const auto source = tube(length, radius);
  std::vector<std::unique_ptr<AcDb3dSolid>> solids;
  std::vector<const AcDb3dSolid *> view;
  std::vector<std::string> names;
  for (size_t i = 0; i < c.offsets.size(); ++i) {
    auto solid = std::make_unique<AcDb3dSolid>();
    ASSERT_EQ(solid->shareBodyOf(source.get()), Acad::eOk);
    if (!c.offsets[i].isZeroLength()) {
      ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(c.offsets[i])), Acad::eOk);
    }
    view.push_back(solid.get());
    names.push_back("Valves " + std::to_string(10 + i));
    solids.push_back(std::move(solid));
  }
  const std::string path = tempPath(std::string("shared_bodies_") + c.what + ".step");
  std::string failure;
  ASSERT_TRUE(velmora::SolidExport::writeStep(view, path, names, {}, &failure)) << failure;
  const steptest::ReadBack back = steptest::readBack(path);
  ASSERT_TRUE(back.read);
  EXPECT_EQ(back.roots, 1);
  EXPECT_EQ(back.assembly, "Solids");
  EXPECT_EQ(back.sharedAcrossContexts, 0);
  ASSERT_EQ(back.instances.size(), c.offsets.size());
  EXPECT_EQ(back.products, std::set<std::string>{names.front()});
  for (size_t i = 0; i < c.offsets.size(); ++i) {
    const steptest::Instance &instance = back.instances[i];
    EXPECT_EQ(instance.name, names[i]);
    EXPECT_NEAR(instance.volume, tubeVolume(length, radius), 1e-6 * tubeVolume(length, radius));
    EXPECT_NEAR(instance.low[0], c.offsets[i].x, 1e-6) << i;
    EXPECT_NEAR(instance.low[1], c.offsets[i].y - radius, 1e-6) << i;
    EXPECT_NEAR(instance.low[2], c.offsets[i].z - radius, 1e-6) << i;
    EXPECT_NEAR(instance.extents[0], length, 1e-6) << i;
  }
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Placements, StepSharedBodies,
    ::testing::Values(SharedCase{"UnplacedFirst", {{0, 0, 0}, {50, 0, 0}}},
                      SharedCase{"UnplacedLast", {{50, 0, 0}, {0, 30, 0}, {0, 0, 0}}},
                      SharedCase{"AllPlaced", {{50, 0, 0}, {-40, 20, 10}, {5, 5, 5}}},
                      SharedCase{"ThreeOfOnePipe", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}),
    [](const ::testing::TestParamInfo<SharedCase> &info) { return info.param.what; });

TEST(StepExport, EachDistinctBodyIsAProductOfItsOwn) {
  const auto a = tube(10, 1), b = tube(20, 2), c = tube(30, 3);
  const std::string path = tempPath("distinct_bodies.step");
  ASSERT_TRUE(velmora::SolidExport::writeStep({a.get(), b.get(), c.get()}, path,
                                              {"Pipe 1", "Pipe 2", "Pipe 3"}));
  const steptest::ReadBack back = steptest::readBack(path);
  ASSERT_TRUE(back.read);
  EXPECT_EQ(back.sharedAcrossContexts, 0);
  ASSERT_EQ(back.instances.size(), 3u);
  EXPECT_EQ(back.products, (std::set<std::string>{"Pipe 1", "Pipe 2", "Pipe 3"}));
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(back.instances[i].volume, tubeVolume(10 * (i + 1), i + 1.0),
                1e-6 * tubeVolume(10 * (i + 1), i + 1.0));
  std::remove(path.c_str());
}

struct UnitCase {
  const char *what;
  // Each body's unit in millimetres: a tube 24 long, 2.25 in radius, 10
  // along x from the origin, in that unit.
  std::vector<double> units;
};

void PrintTo(const UnitCase &c, std::ostream *out) { *out << c.what; }

class StepUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(StepUnits, EveryBodyReadsBackAtItsTrueSizeInMillimetres) {
  const UnitCase &c = GetParam();
  std::vector<std::unique_ptr<AcDb3dSolid>> solids;
  std::vector<const AcDb3dSolid *> view;
  for (size_t i = 0; i < c.units.size(); ++i) {
    solids.push_back(tube(24, 2.25));
    ASSERT_EQ(solids.back()->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))),
              Acad::eOk);
    view.push_back(solids.back().get());
  }
  const std::string path = tempPath(std::string("units_") + c.what + ".step");
  ASSERT_TRUE(velmora::SolidExport::writeStep(view, path, {}, c.units));
  const steptest::ReadBack back = steptest::readBack(path);
  ASSERT_TRUE(back.read);
  ASSERT_EQ(back.instances.size(), c.units.size());
  for (size_t i = 0; i < c.units.size(); ++i) {
    const double unit = c.units[i];
    const steptest::Instance &instance = back.instances[i];
    EXPECT_NEAR(instance.extents[0], 24 * unit, 1e-6 * unit) << i;
    EXPECT_NEAR(instance.extents[1], 4.5 * unit, 1e-6 * unit) << i;
    EXPECT_NEAR(instance.extents[2], 4.5 * unit, 1e-6 * unit) << i;
    EXPECT_NEAR(instance.low[0], 10 * unit, 1e-6 * unit) << i;
    const double volume = tubeVolume(24, 2.25) * unit * unit * unit;
    EXPECT_NEAR(instance.volume, volume, 1e-6 * volume) << i;
  }
  std::remove(path.c_str());
}

// A 4" pipe is 4.5 across: 114.3 mm.
INSTANTIATE_TEST_SUITE_P(Drawings, StepUnits,
                         ::testing::Values(UnitCase{"Millimetres", {1.0, 1.0}},
                                           UnitCase{"Inches", {kInch, kInch}},
                                           UnitCase{"InchesAndMillimetres", {kInch, 1.0, kInch}}),
                         [](const ::testing::TestParamInfo<UnitCase> &info) {
                           return info.param.what;
                         });

TEST(StepExport, ABodyOfOneUnitSharedWithOneOfAnotherIsWrittenInEach) {
  const auto source = tube(24, 2.25);
  AcDb3dSolid imperial, metric;
  ASSERT_EQ(imperial.shareBodyOf(source.get()), Acad::eOk);
  ASSERT_EQ(metric.shareBodyOf(source.get()), Acad::eOk);
  ASSERT_EQ(metric.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 100, 0))), Acad::eOk);
  const std::string path = tempPath("shared_units.step");
  ASSERT_TRUE(velmora::SolidExport::writeStep({&imperial, &metric}, path, {"A", "B"}, {kInch, 1}));
  const steptest::ReadBack back = steptest::readBack(path);
  ASSERT_EQ(back.instances.size(), 2u);
  EXPECT_EQ(back.products.size(), 2u);
  EXPECT_NEAR(back.instances[0].extents[0], 24 * kInch, 1e-6 * kInch);
  EXPECT_NEAR(back.instances[1].extents[0], 24, 1e-6);
  EXPECT_NEAR(back.instances[1].low[1], 100 - 2.25, 1e-6);
  std::remove(path.c_str());
}

TEST(StepExport, AFileThatCannotBeWrittenSaysSo) {
  const auto body = tube(10, 1);
  std::string failure;
  EXPECT_FALSE(velmora::SolidExport::writeStep({body.get()}, tempPath("absent/folder/x.step"), {},
                                               {}, &failure));
  EXPECT_NE(failure.find("could not be written"), std::string::npos) << failure;
}

TEST(StepExport, NoSolidsGiveAFileOfAnEmptyAssembly) {
  const std::string path = tempPath("nothing.step");
  ASSERT_TRUE(velmora::SolidExport::writeStep({}, path));
  const steptest::ReadBack back = steptest::readBack(path);
  EXPECT_TRUE(back.read);
  EXPECT_TRUE(back.instances.empty());
  std::remove(path.c_str());
}

} // namespace
