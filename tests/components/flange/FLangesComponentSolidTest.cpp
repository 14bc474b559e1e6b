// The flange's bodies against closed forms: the turned disc and hub, the
// bores, the drilled holes and taps and the set-back face; its insulation
// and its 3D centre line.
#include "FlangeSamples.h"
#include "support/BodyMeasures.h"
#include "support/OutputContract.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace velmora::test;

class FlangeBodies : public InlineComponentFixture {};

// Disc of diameter 9 and thickness 1, hub 5 to 4.5 over the other 2.
double plainVolume() { return cylinderVolume(9.0, 1.0) + frustumVolume(5.0, 4.5, 2.0); }

double bodyVolume(FLangesComponent &flange, bool *built = nullptr) {
  AcDb3dSolid solid;
  bool made = false;
  EXPECT_TRUE(flange.create3DSolid(&solid, made));
  if (built != nullptr)
    *built = made;
  return made ? volumeOf(solid) : 0.0;
}

TEST_F(FlangeBodies, PlainFlangesAreTurnedOrBoredByTheirReducedSize) {
  struct Row {
    int type;
    double volume;
  };
  const Row rows[] = {
      {23, plainVolume()},                                 // weld neck: not bored
      {22, plainVolume()},                                 // engaged weld neck: not bored
      {21, plainVolume() - cylinderVolume(4.0, 3.0)},      // socket weld
      {26, plainVolume() - cylinderVolume(4.0, 3.0)},      // lap joint
      {25, cylinderVolume(9.0, 3.0)},                      // blind: a plain disc
  };
  for (const Row &row : rows) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    FLangesComponent flange;
    setUp(flange, flangeOfType(row.type));
    bool built = false;
    EXPECT_NEAR(bodyVolume(flange, &built), row.volume, 1e-6);
    EXPECT_TRUE(built);
    AcDb3dSolid solid;
    bool made = false;
    flange.create3DSolid(&solid, made);
    const AcDbExtents box = extentsOf(solid);
    EXPECT_NEAR(box.minPoint().x, 0.0, 1e-6);
    EXPECT_NEAR(box.maxPoint().x, 3.0, 1e-6);
    EXPECT_NEAR(box.maxPoint().y, 4.5, 1e-6);
  }
}

TEST_F(FlangeBodies, EnhancedCutsTakeExactlyTheirVolume) {
  // Bolt holes of 0.75 on the circle 7.5 from the set-back face (0.06) to
  // the back of the disc, the face outside 6.2 set back, bore 4 through.
  const double face = cylinderVolume(9.0, 0.06) - cylinderVolume(6.2, 0.06);
  const double holes = 8 * cylinderVolume(0.75, 1.0 - 0.06);
  const double bore = cylinderVolume(4.0, 3.0);
  FLangesComponent flange;
  setUp(flange, FlangeShape{});
  flange.setEnhancement(true);
  EXPECT_NEAR(bodyVolume(flange), plainVolume() - face - holes - bore, 1e-6);

  // Without a bolt circle no holes are drilled.
  FLangesComponent undrilled;
  FlangeShape shape;
  shape.boltCircle = 0.0;
  setUp(undrilled, shape);
  undrilled.setEnhancement(true);
  EXPECT_NEAR(bodyVolume(undrilled), plainVolume() - face - bore, 1e-6);
}

TEST_F(FlangeBodies, EnhancedBoresBySocketAndEngagement) {
  // PENG 0.5: socket of the reduced size 4 and bore 3 over the rest.
  FlangeShape shape;
  shape.bore = 3.0;
  shape.holes = 0;
  shape.faceLength = 0.0;
  shape.componentType = 21;
  FLangesComponent socket;
  setUp(socket, shape);
  socket.setEnhancement(true);
  EXPECT_NEAR(bodyVolume(socket),
              plainVolume() - cylinderVolume(4.0, 0.5) - cylinderVolume(3.0, 2.5), 1e-6);

  shape.componentType = 24;
  FLangesComponent slipOn;
  setUp(slipOn, shape);
  slipOn.setEnhancement(true);
  EXPECT_NEAR(bodyVolume(slipOn),
              plainVolume() - cylinderVolume(3.0, 0.5) - cylinderVolume(4.0, 2.5), 1e-6);

  // The blind flange takes holes and face but no bore.
  shape.componentType = 25;
  shape.holes = 8;
  FLangesComponent blind;
  setUp(blind, shape);
  blind.setEnhancement(true);
  EXPECT_NEAR(bodyVolume(blind), cylinderVolume(9.0, 3.0) - 8 * cylinderVolume(0.75, 1.0), 1e-6);
}

TEST_F(FlangeBodies, OrificeTapsAreDrilledFromTheRimToTheBore) {
  FlangeShape shape;
  shape.holes = 0;
  shape.faceLength = 0.0;
  FLangesComponent flange;
  setUp(flange, shape);
  flange.setEnhancement(true);
  const double undrilled = bodyVolume(flange);
  shape.taps = 2;
  shape.tapDiameter = 0.5;
  setUp(flange, shape);
  // Radially from the bore (radius 2) to the rim (4.5); the curved ends
  // of the hole differ from flat ones by well under a thousandth.
  EXPECT_NEAR(undrilled - bodyVolume(flange), 2 * cylinderVolume(0.5, 2.5), 2e-3);
  shape.tapDiameter = 0.0;
  setUp(flange, shape);
  EXPECT_NEAR(bodyVolume(flange), undrilled, 1e-6);
}

TEST_F(FlangeBodies, StubEndTakesItsDiscFromItsEndType) {
  FlangeShape shape;
  shape.componentType = 20;
  FLangesComponent stub;
  setUp(stub, shape);
  EXPECT_NEAR(bodyVolume(stub), plainVolume(), 1e-6);
  // No holes or taps even when enhanced; the bore is the hub less the wall.
  shape.taps = 2;
  shape.tapDiameter = 0.5;
  setUp(stub, shape);
  stub.setEnhancement(true);
  const double face = cylinderVolume(9.0, 0.06) - cylinderVolume(6.2, 0.06);
  EXPECT_NEAR(bodyVolume(stub), plainVolume() - face - cylinderVolume(4.5 - 2 * 0.237, 3.0), 1e-6);
}

TEST_F(FlangeBodies, DegenerateAndHostileSizesBuildNothing) {
  FlangeShape shape;
  shape.componentType = 25;
  shape.length = 0.0;
  FLangesComponent blind;
  setUp(blind, shape);
  AcDb3dSolid solid;
  bool built = true;
  EXPECT_TRUE(blind.create3DSolid(&solid, built));
  EXPECT_FALSE(built);

  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(), 0.0};
  for (double value : bad) {
    SCOPED_TRACE(value);
    FlangeShape hostile;
    hostile.diameter = value;
    FLangesComponent flange;
    setUp(flange, hostile);
    AcDb3dSolid target;
    bool made = false;
    EXPECT_FALSE(flange.create3DSolid(&target, made));
    EXPECT_FALSE(made);
    EXPECT_TRUE(target.isNull());
  }
  FLangesComponent flange;
  setUp(flange, FlangeShape{});
  bool made = false;
  EXPECT_FALSE(flange.create3DSolid(nullptr, made));
  flange.setDirection(AcGeVector3d(0, 0, 0));
  AcDb3dSolid target;
  EXPECT_FALSE(flange.create3DSolid(&target, made));
}

TEST_F(FlangeBodies, InsulationWrapsTheDiscAndKeepsTheSocketBore) {
  FlangeShape shape;
  shape.componentType = 21;
  FLangesComponent socket;
  setUp(socket, shape);
  AcDb3dSolid insulation;
  ASSERT_TRUE(socket.drawInsulation3D(&insulation, 0.5, 5, 21));
  EXPECT_NEAR(volumeOf(insulation), cylinderVolume(10.0, 3.0) - cylinderVolume(4.0, 3.0), 1e-6);

  shape.componentType = 26;
  FLangesComponent lap;
  setUp(lap, shape);
  AcDb3dSolid lapInsulation;
  ASSERT_TRUE(lap.drawInsulation3D(&lapInsulation, 0.5, 5, 26));
  EXPECT_NEAR(volumeOf(lapInsulation), cylinderVolume(10.0, 3.0), 1e-6);
  EXPECT_FALSE(lap.drawInsulation3D(nullptr, 0.5, 5, 26));
  AcDb3dSolid refused;
  EXPECT_FALSE(lap.drawInsulation3D(&refused, std::numeric_limits<double>::quiet_NaN(), 5, 26));
}

TEST_F(FlangeBodies, CentreLineRunsOverTheMainLength) {
  FLangesComponent flange;
  setUp(flange, flangeOfType(21));
  OutputCall call = [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                        bool pick, Adesk::Int64 id) -> AcDbEntity * {
    AcDbEntity *picked = nullptr;
    EXPECT_TRUE(flange.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
    return picked;
  };
  OutputExpectation expected;
  expected.drawnMarkers = {20};
  expected.collected = {"AcDbLine"};
  expected.picks = {{20, "AcDbLine"}, {21, nullptr}};
  expected.listed = {20};
  const OutputRun run = expectOutputContract(call, expected);
  ASSERT_EQ(run.collected.size(), 1u);
  const auto *line = static_cast<const AcDbLine *>(run.collected[0].get());
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(2.75, 0, 0)));
}

} // namespace
