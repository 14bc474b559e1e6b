// The sanitary bodies as the modelling kernel's checker sees them, in memory
// and written out and read back as STEP (where the checker looks again at
// every face's loops), plain and enhanced: valve assemblies of every body
// type, their volumes by closed form, and U-bends with and without a bore.
#include "SanitarySamples.h"
#include "support/BodyMeasures.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepCheck_Analyzer.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace velmora::test;

// The checker's word on the body, and on it read back from STEP.
void expectSound(const AcDb3dSolid &body) {
  ASSERT_FALSE(body.isNull());
  EXPECT_TRUE(BRepCheck_Analyzer(body.body().shape()).IsValid());
  // One file a test and a program, as tests and test runs may go side by
  // side.
  const std::string path = ::testing::TempDir() + "sanitary_" + std::to_string(::getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                           ".step";
  ASSERT_TRUE(velmora::SolidExport::writeStep({&body}, path));
  STEPControl_Reader reader;
  ASSERT_EQ(reader.ReadFile(path.c_str()), IFSelect_RetDone);
  ASSERT_GT(reader.TransferRoots(), 0);
  EXPECT_TRUE(BRepCheck_Analyzer(reader.OneShape()).IsValid()) << "read back from STEP";
  std::remove(path.c_str());
}

// A body of one type below the tail, of port diameter D = 2R: its ball of
// R * sqrt 2 meets a run through it and each side port in the circles
// where those leave it, so the pieces outside the ball add as cylinders
// less the cap of the ball each holds. What the ball adds to a run through
// it is the ring it leaves about the run, 4/3 pi R^3 (its side caps in it);
// to a run that stops at its middle, the whole ball.
double assemblyVolume(int type, const AssemblyShape &a, double port, double stem) {
  const double R = a.od / 2, r = R * std::sqrt(2.0), area = kPi * R * R;
  const double half = a.cencen / 2;
  const double tail = cylinderVolume(a.actod, a.actlg) + a.od * a.od * a.yokelg;
  const double cap = kPi * (r - R) * (r - R) * (3 * r - (r - R)) / 3;
  const double through = 4.0 / 3.0 * kPi * R * R * R;
  const double halfRun = 4.0 / 3.0 * kPi * r * r * r + area * (half - R) - cap;
  const double side = area * (port - R) - cap;
  const double rod = cylinderVolume(stem, std::max(0.0, a.censtem - half));
  switch (type) {
  case 1: return tail + area * a.cencen + through + side + rod;
  case 2: return tail + halfRun + side;
  case 3: return tail + area * a.cencen + through + 2 * side + rod;
  case 4: return tail + halfRun + 2 * side;
  case 5:
  case 6: return tail + area * (half + port) + through + side;
  case 7:
  case 8: return tail + area * (half + port) + through + 2 * side;
  default: return tail + area * (half + port) + through;
  }
}

TEST(SanitarySoundness, EveryValveBodyTypeIsSoundAndHasItsVolume) {
  for (int type = 1; type <= 9; ++type)
    for (bool enhanced : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "type " << type << (enhanced ? " enhanced" : " plain"));
      SanitaryComponent assembly;
      AssemblyShape shape;
      shape.body1 = type;
      makeAssembly(assembly, shape);
      assembly.setEnhancement(enhanced);
      AcDb3dSolid body;
      bool built = false;
      ASSERT_TRUE(assembly.create3DSolid(&body, built));
      ASSERT_TRUE(built);
      expectSound(body);
      const double expected = assemblyVolume(type, shape, assembly.getCENPORT_DrawEndType(),
                                             2 * assembly.getDefiniteNo());
      EXPECT_NEAR(volumeOf(body), expected, expected * 1e-9);
    }
}

// The sample drawing's assembly (a cross body above a body with a side and
// an axial port, inch sizes, away from the origin), others stacked alike and
// turned, with their port end types: each port's circle on a ball touches
// the next one's, which the checker refuses read back unless every face
// of the ball is bounded by one loop.
TEST(SanitarySoundness, StackedAndTurnedAssembliesStaySoundReadBack) {
  struct Stack {
    double od;
    int upper, lower;
    double turn;
  };
  const Stack stacks[] = {{4.5, 3, 5, 0.0},  {4.5, 1, 9, 0.0}, {4.5, 6, 3, 0.5},
                          {50.0, 2, 5, 0.0}, {50.0, 4, 9, 1.2}, {168.3, 2, 0, 0.3},
                          {168.3, 4, 3, 0.0}};
  for (const Stack &s : stacks)
    for (bool enhanced : {false, true}) {
      SCOPED_TRACE(::testing::Message() << s.od << " " << s.upper << "/" << s.lower
                                        << (enhanced ? " enhanced" : " plain"));
      const double k = s.od / 4.5;
      std::vector<double> values = {s.od,           0.0,           6 * k,  5 * k, 4 * k, 6 * k, 4 * k,
                                    4 * k,          double(s.upper), double(s.lower), 0.0, s.turn,
                                    0.0,            0.0,           12.0};
      for (double v : {-3000.0, 1.0, 0.0, 0.0, 0.0, s.od, s.od, 0.0, 0.0, 0.0, 0.0, 0.0, -3000.0})
        values.push_back(v);
      SanitaryComponent assembly;
      handOver(assembly, values, 65, 11);
      place(assembly);
      assembly.setStartPointToDraw(AcGePoint3d(0, -170, 0));
      assembly.setEnhancement(enhanced);
      AcDb3dSolid body;
      bool built = false;
      ASSERT_TRUE(assembly.create3DSolid(&body, built));
      ASSERT_TRUE(assembly.drawEndType3D(&body, built));
      expectSound(body);
    }
}

TEST(SanitarySoundness, UBendsAreSoundBoredOrNot) {
  for (bool branched : {false, true})
    for (double wall : {0.0, 4.0})
      for (bool enhanced : {false, true}) {
        SCOPED_TRACE(::testing::Message() << (branched ? "branched " : "") << "wall " << wall
                                          << (enhanced ? " enhanced" : " plain"));
        SanitaryComponent u;
        makeUBend(u, UBendShape{}, {-1000.0, wall, wall, -1000.0});
        u.setUBendHasBranch(branched);
        u.setEnhancement(enhanced);
        AcDb3dSolid body;
        bool built = false;
        ASSERT_TRUE(u.create3DSolid(&body, built));
        expectSound(body);
      }
}

} // namespace
