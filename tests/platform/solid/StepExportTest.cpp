// The STEP file of solids, read back through the kernel's reader with names
// and placements: an assembly of placed instances, each distinct body one
// product written once, every length in millimetres.
#include "StepReadBack.h"
#include "support/BoundedChild.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"

#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
  // The checks in this function are EXPECT and not ASSERT, because GoogleTest's ASSERT macros
  // return without a value and this function has to return a solid.
  auto made = std::make_unique<AcDb3dSolid>();
  AcDb3dSolid bore;
  EXPECT_EQ(made->createFrustum(length, radius, radius, radius), Acad::eOk);
  // The bore is 2 longer than the tube and centred like it, so it sticks out by 1 at each end. The
  // cut then never has to resolve end faces that coincide.
  EXPECT_EQ(bore.createFrustum(length + 2, 0.8 * radius, 0.8 * radius, 0.8 * radius), Acad::eOk);
  EXPECT_EQ(made->booleanOper(AcDb::kBoolSubtract, &bore), Acad::eOk);
  // The frustum stands on z about its middle: lay it along x from 0.
  EXPECT_EQ(made->transformBy(
                AcGeMatrix3d::translation(AcGeVector3d(length / 2, 0, 0)) *
                AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kYAxis, AcGePoint3d::kOrigin)),
            Acad::eOk);
  // In the product above the right-hand factor acts first: the quarter turn lays the axis from z
  // onto x, then the shift by half the length brings the ends to 0 and length. Shifting first
  // would have had the turn carry the offset off the x axis.
  return made;
}

double tubeVolume(double length, double radius) {
  // The bore's radius is 0.8 of the outer one, so its area is 0.64 of the full disc. For length 20
  // and radius 3 the volume is 64.8 pi, about 203.58.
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

// GoogleTest finds this by argument lookup and prints the case's name in a failure, where it would
// otherwise dump the bytes of the struct.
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
    // All the solids take their body from one source, and a later move must not break that tie for
    // the writer: a single product is expected, however many solids there are.
    ASSERT_EQ(solid->shareBodyOf(source.get()), Acad::eOk);
    // A zero offset skips the transform altogether, so the solid keeps the placement it got from
    // sharing. That is how a case mixes placed and unplaced solids.
    if (!c.offsets[i].isZeroLength()) {
      ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(c.offsets[i])), Acad::eOk);
    }
    view.push_back(solid.get());
    names.push_back("Valves " + std::to_string(10 + i));
    solids.push_back(std::move(solid));
  }
  const std::string path = tempPath(std::string("shared_bodies_") + c.what + ".step");
  std::string failure;
  // No units are given here, and the lengths are expected back unchanged, so an empty list counts
  // as millimetres.
  ASSERT_TRUE(velmora::SolidExport::writeStep(view, path, names, {}, &failure)) << failure;
  const steptest::ReadBack back = steptest::readBack(path);
  ASSERT_TRUE(back.read);
  EXPECT_EQ(back.roots, 1);
  EXPECT_EQ(back.assembly, "Solids");
  EXPECT_EQ(back.sharedAcrossContexts, 0);
  ASSERT_EQ(back.instances.size(), c.offsets.size());
  // The product carries the name of the first solid that uses the body, while every instance below
  // keeps the name of its own solid.
  EXPECT_EQ(back.products, std::set<std::string>{names.front()});
  for (size_t i = 0; i < c.offsets.size(); ++i) {
    const steptest::Instance &instance = back.instances[i];
    EXPECT_EQ(instance.name, names[i]);
    EXPECT_NEAR(instance.volume, tubeVolume(length, radius), 1e-6 * tubeVolume(length, radius));
    // The tube starts at its local origin and lies along x, so its low corner is the offset itself
    // in x, and the offset less the radius in y and z.
    EXPECT_NEAR(instance.low[0], c.offsets[i].x, 1e-6) << i;
    EXPECT_NEAR(instance.low[1], c.offsets[i].y - radius, 1e-6) << i;
    EXPECT_NEAR(instance.low[2], c.offsets[i].z - radius, 1e-6) << i;
    EXPECT_NEAR(instance.extents[0], length, 1e-6) << i;
  }
  std::remove(path.c_str());
}

// The cases vary where the unplaced solid stands in the list, since the first one names the
// product. In ThreeOfOnePipe the solids coincide completely and must still come back as three
// instances.
INSTANTIATE_TEST_SUITE_P(
    Placements, StepSharedBodies,
    ::testing::Values(SharedCase{"UnplacedFirst", {{0, 0, 0}, {50, 0, 0}}},
                      SharedCase{"UnplacedLast", {{50, 0, 0}, {0, 30, 0}, {0, 0, 0}}},
                      SharedCase{"AllPlaced", {{50, 0, 0}, {-40, 20, 10}, {5, 5, 5}}},
                      SharedCase{"ThreeOfOnePipe", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}),
    [](const ::testing::TestParamInfo<SharedCase> &info) { return info.param.what; });

TEST(StepExport, EachDistinctBodyIsAProductOfItsOwn) {
  // These tubes are built separately and differ in size, so each must give a product of its own,
  // named after its solid.
  const auto a = tube(10, 1), b = tube(20, 2), c = tube(30, 3);
  const std::string path = tempPath("distinct_bodies.step");
  ASSERT_TRUE(velmora::SolidExport::writeStep({a.get(), b.get(), c.get()}, path,
                                              {"Pipe 1", "Pipe 2", "Pipe 3"}));
  const steptest::ReadBack back = steptest::readBack(path);
  ASSERT_TRUE(back.read);
  EXPECT_EQ(back.sharedAcrossContexts, 0);
  ASSERT_EQ(back.instances.size(), 3u);
  EXPECT_EQ(back.products, (std::set<std::string>{"Pipe 1", "Pipe 2", "Pipe 3"}));
  // The instances are expected in the order they were given: index 0 is the tube of length 10 and
  // radius 1, index 2 the one of length 30 and radius 3.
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
    // Each tube is built afresh instead of sharing a body, so each unit is tested on a body of its
    // own.
    solids.push_back(tube(24, 2.25));
    // Moving the tube by 10 shows whether the unit reaches the placement as well as the shape.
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
    // In inches the length of 24 reads back as 609.6, the width of 4.5 as 114.3 and the start at
    // 10 as 254. The tolerance scales with the unit too.
    const double unit = c.units[i];
    const steptest::Instance &instance = back.instances[i];
    EXPECT_NEAR(instance.extents[0], 24 * unit, 1e-6 * unit) << i;
    EXPECT_NEAR(instance.extents[1], 4.5 * unit, 1e-6 * unit) << i;
    EXPECT_NEAR(instance.extents[2], 4.5 * unit, 1e-6 * unit) << i;
    EXPECT_NEAR(instance.low[0], 10 * unit, 1e-6 * unit) << i;
    // A volume grows with the cube of the unit, which for inches is a factor of 16387.064.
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
  // Both solids hold one body, but it stands for 24 inches in the first and 24 millimetres in the
  // second. A single product cannot have both sizes, so the file needs two.
  ASSERT_TRUE(velmora::SolidExport::writeStep({&imperial, &metric}, path, {"A", "B"}, {kInch, 1}));
  const steptest::ReadBack back = steptest::readBack(path);
  ASSERT_EQ(back.instances.size(), 2u);
  EXPECT_EQ(back.products.size(), 2u);
  EXPECT_NEAR(back.instances[0].extents[0], 24 * kInch, 1e-6 * kInch);
  EXPECT_NEAR(back.instances[1].extents[0], 24, 1e-6);
  // The second solid's offset of 100 stays as it is, because its unit is the millimetre; the inch
  // of its neighbour must not leak into it.
  EXPECT_NEAR(back.instances[1].low[1], 100 - 2.25, 1e-6);
  std::remove(path.c_str());
}

struct ManyCase {
  const char *what;
  // The unit of the drawing, in millimetres.
  double unit;
};

void PrintTo(const ManyCase &c, std::ostream *out) { *out << c.what; }

class StepManyInstances : public ::testing::TestWithParam<ManyCase> {};

// Three tubes, each the body of a hundred solids standing anywhere along
// or across the axes: every solid reads back as an instance of its tube's
// one product, with its name, its placement and its body where it stands
// (box and centre by the tube's formula, in millimetres), and sound.
TEST_P(StepManyInstances, EveryInstanceReadsBackNamedPlacedAndSound) {
  const ManyCase &c = GetParam();
  struct Tube {
    double length, radius;
  };
  const Tube tubes[] = {{20.0, 3.0}, {35.0, 1.5}, {8.0, 4.0}};
  std::vector<std::unique_ptr<AcDb3dSolid>> sources;
  for (const Tube &t : tubes)
    sources.push_back(tube(t.length, t.radius));
  // Turns that keep a tube along an axis: none, a quarter about z (along
  // y), a quarter about y (along -z), a half about z (along -x).
  const std::array<std::pair<AcGeVector3d, double>, 4> turns = {{{AcGeVector3d::kZAxis, 0.0},
                                                                 {AcGeVector3d::kZAxis, kPi / 2},
                                                                 {AcGeVector3d::kYAxis, kPi / 2},
                                                                 {AcGeVector3d::kZAxis, kPi}}};
  constexpr int kEach = 100;
  // What one solid should read back as, kept in the order the solids are written so that the two
  // lists can be compared by index.
  struct Expected {
    std::string name;
    size_t tube;
    gp_Trsf placement; // in the drawing's unit
  };
  std::vector<std::unique_ptr<AcDb3dSolid>> solids;
  std::vector<const AcDb3dSolid *> view;
  std::vector<std::string> names;
  std::vector<Expected> expected;
  for (int i = 0; i < 3 * kEach; ++i) {
    // The tube changes with every solid and the turn with every third, so each tube meets all four
    // turns. Solid 7, for instance, is tube 1 with turn 2.
    const size_t which = static_cast<size_t>(i % 3);
    const auto &turn = turns[static_cast<size_t>(i / 3) % turns.size()];
    // The three remainders repeat together only after 17 * 13 * 7 = 1547 solids, so the 300
    // offsets here are all different.
    const AcGeVector3d offset(7.0 * (i % 17) - 50.0, 11.0 * (i % 13) - 60.0, 3.0 * (i % 7));
    auto solid = std::make_unique<AcDb3dSolid>();
    ASSERT_EQ(solid->shareBodyOf(sources[which].get()), Acad::eOk);
    // The first of each tube stands where its source does.
    if (i >= 3) {
      ASSERT_EQ(
          solid->transformBy(AcGeMatrix3d::translation(offset) *
                             AcGeMatrix3d::rotation(turn.second, turn.first, AcGePoint3d::kOrigin)),
          Acad::eOk);
    }
    // A gp_Trsf starts as the identity, which is right for the first three solids, as they are
    // never moved. The others repeat the solid's own transform in the kernel's type, again with
    // the rotation applied first.
    gp_Trsf rotation, translation;
    if (i >= 3) {
      rotation.SetRotation(gp_Ax1(gp::Origin(), gp_Dir(turn.first.x, turn.first.y, turn.first.z)),
                           turn.second);
      translation.SetTranslation(gp_Vec(offset.x, offset.y, offset.z));
    }
    // Some names hold what the file's strings quote.
    const std::string name =
        (i % 50 == 7 ? "Tee's branch " : "Component ") + std::to_string(100 + i);
    expected.push_back({name, which, translation * rotation});
    names.push_back(name);
    view.push_back(solid.get());
    solids.push_back(std::move(solid));
  }
  const std::vector<double> units(view.size(), c.unit);
  const std::string path = tempPath(std::string("many_instances_") + c.what + "." +
                                    std::to_string(::getpid()) + ".step");
  // Written and read back in a child: the kernel's exchange libraries keep
  // their tables until exit, which is the child's.
  const velmora::test::ChildEnd end = velmora::test::runBounded(
      [&](std::string &say) {
        // The child reports through its exit code: 0 when everything holds, 1 to 249 for the
        // number of failed checks, 250 when writing failed, 251 when reading failed and 252 when
        // the number of instances is wrong.
        std::string failure;
        if (!velmora::SolidExport::writeStep(view, path, names, units, &failure)) {
          say = failure;
          return 250;
        }
        const steptest::ReadBack back = steptest::readBack(path, true);
        if (!back.read)
          return 251;
        int wrong = 0;
        // A GoogleTest failure would be recorded only in the child's memory, so checks are counted
        // here instead. All of them count, but only the first eight are spelled out, which keeps
        // the message short when 300 solids fail alike.
        const auto expect = [&](bool holds, const std::string &what) {
          if (!holds && ++wrong <= 8)
            say += " " + what + ";";
        };
        expect(back.roots == 1, "roots " + std::to_string(back.roots));
        expect(back.assembly == "Solids", "assembly '" + back.assembly + "'");
        expect(back.sharedAcrossContexts == 0,
               std::to_string(back.sharedAcrossContexts) + " items shared across contexts");
        // Solids 0, 1 and 2 are the first users of the three tubes, so exactly their names should
        // remain as product names.
        expect(back.products == std::set<std::string>{names[0], names[1], names[2]},
               std::to_string(back.products.size()) + " products");
        // The loop below pairs both lists by index, so a different count has to stop the check
        // here.
        if (back.instances.size() != expected.size()) {
          say += " " + std::to_string(back.instances.size()) + " instances";
          return 252;
        }
        const double u = c.unit, near = 1e-6 * u;
        for (size_t i = 0; i < expected.size(); ++i) {
          const Expected &e = expected[i];
          const steptest::Instance &got = back.instances[i];
          const Tube &t = tubes[e.tube];
          const std::string at = e.name + ": ";
          expect(got.name == e.name, at + "named '" + got.name + "'");
          // This lookup works because solid n of the first three uses tube n, so names[e.tube] is
          // the name of that tube's first user.
          expect(got.product == names[e.tube], at + "of product '" + got.product + "'");
          expect(got.solids == 1 && got.soundSolids == 1, at + std::to_string(got.soundSolids) +
                                                              " of " + std::to_string(got.solids) +
                                                              " solids sound");
          const double volume = tubeVolume(t.length, t.radius) * u * u * u;
          expect(std::abs(got.volume - volume) <= 1e-6 * volume, at + "volume");
          // The placement read back, in millimetres.
          gp_Trsf placement = e.placement;
          // Only the translation carries a unit; the rotation part has none and must stay as it
          // is. In inches, a shift of 7 becomes 177.8.
          placement.SetTranslationPart(placement.TranslationPart() * u);
          // Columns 1 to 3 hold the rotation and are held to 1e-12, while column 4 holds the shift
          // and gets the length tolerance.
          for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 4; ++column)
              expect(std::abs(got.placement.Value(row, column) - placement.Value(row, column)) <=
                         (column == 4 ? near : 1e-12),
                     at + "placement");
          // The tube lies along x from the origin, r about it: its box and
          // centre placed.
          const gp_Pnt centre = gp_Pnt(t.length / 2, 0, 0).Transformed(e.placement);
          // The bounds start inside out, so the first corner sets both of them.
          std::array<double, 3> low{1e300, 1e300, 1e300}, high{-1e300, -1e300, -1e300};
          // The three bits of the corner number choose the end in x and the sides in y and z:
          // corner 5 is (length, -radius, radius). The turns are all multiples of a quarter, so
          // the box of the turned corners is also the exact box of the turned tube.
          for (int corner = 0; corner < 8; ++corner) {
            const gp_Pnt p = gp_Pnt(corner & 1 ? t.length : 0.0, corner & 2 ? t.radius : -t.radius,
                                    corner & 4 ? t.radius : -t.radius)
                                 .Transformed(e.placement);
            const double xyz[3] = {p.X() * u, p.Y() * u, p.Z() * u};
            for (int k = 0; k < 3; ++k) {
              low[k] = std::min(low[k], xyz[k]);
              high[k] = std::max(high[k], xyz[k]);
            }
          }
          // The tube is symmetric, so its centre of mass is the middle of its axis, even though
          // that point lies in the hollow bore.
          const double centreXyz[3] = {centre.X() * u, centre.Y() * u, centre.Z() * u};
          for (int k = 0; k < 3; ++k) {
            expect(std::abs(got.low[k] - low[k]) <= near, at + "low " + std::to_string(k));
            expect(std::abs(got.extents[k] - (high[k] - low[k])) <= near,
                   at + "extent " + std::to_string(k));
            expect(std::abs(got.centre[k] - centreXyz[k]) <= near,
                   at + "centre " + std::to_string(k));
          }
        }
        // The cap keeps a large count clear of the codes 250 to 252, and keeps 256 failures from
        // wrapping round to 0, since an exit code holds only one byte.
        return std::min(wrong, 249);
      },
      120, size_t(8) << 30);
  // The child's own account of what went wrong is the only detail available here, so it is added
  // to the failure.
  EXPECT_TRUE(end.endedWith(0)) << end.describe();
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Drawings, StepManyInstances,
                         ::testing::Values(ManyCase{"Millimetres", 1.0}, ManyCase{"Inches", kInch}),
                         [](const ::testing::TestParamInfo<ManyCase> &info) {
                           return info.param.what;
                         });

TEST(StepExport, AFileThatCannotBeWrittenSaysSo) {
  const auto body = tube(10, 1);
  std::string failure;
  // The folders in this path do not exist, so the file cannot be opened. The call has to return
  // false and give the reason through the last argument.
  EXPECT_FALSE(velmora::SolidExport::writeStep({body.get()}, tempPath("absent/folder/x.step"), {},
                                               {}, &failure));
  EXPECT_NE(failure.find("could not be written"), std::string::npos) << failure;
}

TEST(StepExport, NoSolidsGiveAFileOfAnEmptyAssembly) {
  const std::string path = tempPath("nothing.step");
  // An empty list is a success and not an error: the file must exist and read back, only with no
  // instances in it.
  ASSERT_TRUE(velmora::SolidExport::writeStep({}, path));
  const steptest::ReadBack back = steptest::readBack(path);
  EXPECT_TRUE(back.read);
  EXPECT_TRUE(back.instances.empty());
  std::remove(path.c_str());
}

} // namespace
