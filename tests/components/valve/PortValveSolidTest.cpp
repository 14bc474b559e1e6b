// The bodies of the three-way, four-way, angle and relief valves by
// formula: cones from the end-type points meeting at the turn point, the
// empty body of no diameter, a failed cone leaving the previous body, bad
// numbers building nothing; the angle valves' insulation.
#include "PortValveSamples.h"

#include "components/valve/Valve3WayComponent.h"
#include "components/valve/Valve4WayComponent.h"
#include "components/valve/ValveAngleComponent.h"
#include "components/valve/ValveReliefComponent.h"
#include "platform/solid/SolidFaultInjection.h"
#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

class PortValveSolid : public ValveFixture {
protected:
  void TearDown() override {
    velmora::SolidFaultInjection::reset();
    ValveFixture::TearDown();
  }
};

// Each apex is pushed 0.001 past the turn point.
double coneVolume(double diameter, double height) {
  return kPi * diameter * diameter / 4.0 * (height + 0.001) / 3.0;
}

TEST_F(PortValveSolid, ThreeWayIsThreeConesMeetingAtTheTurnPoint) {
  Open<Valve3WayComponent> valve;
  setUpPorts(valve, threeWay());
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(valve.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  EXPECT_NEAR(volumeOf(body), coneVolume(2, 5) + coneVolume(2, 4) + coneVolume(2, 3), 1e-3);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(0, -1, -1), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(9, 3, 1), 1e-6));
}

TEST_F(PortValveSolid, FourWayIsFourCones) {
  Open<Valve4WayComponent> valve;
  setUpPorts(valve, fourWay());
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(valve.create3DSolid(&body, built));
  EXPECT_NEAR(volumeOf(body), 2 * coneVolume(2, 5) + 2 * coneVolume(2, 3), 1e-3);
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(0, -3, -1), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(10, 3, 1), 1e-6));
}

TEST_F(PortValveSolid, AngleAndReliefAreTheirTwoLegs) {
  // Pressure leg 10 of diameter 4 along X, relief leg 12 of diameter 6
  // along +Y from the corner, joined by a bead of a fiftieth of the widest.
  const double bead = 6.0 / 50.0;
  const double expected = coneVolume(4, 10) + coneVolume(6, 12) + 4.0 / 3.0 * kPi * std::pow(bead, 3);
  Open<ValveAngleComponent> angle;
  setUpPorts(angle, angleValve());
  Open<ValveReliefComponent> relief;
  setUpPorts(relief, reliefValve());
  for (AngleValve *valve : {static_cast<AngleValve *>(&angle), static_cast<AngleValve *>(&relief)}) {
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(valve->create3DSolid(&body, built));
    EXPECT_TRUE(built);
    EXPECT_NEAR(volumeOf(body), expected, 2e-3);
    const AcDbExtents box = extentsOf(body);
    EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(0, -2, -3), 1e-6));
    EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(13, 12, 3), 1e-6));
  }
}

TEST_F(PortValveSolid, ConesMeetingOnlyAtTheirApexesMakeOneBody) {
  // Bodies as wide as they are long: every cone is there, joined at the
  // centre by the bead (radius 6 / 50).
  const double bead = 4.0 / 3.0 * kPi * std::pow(6.0 / 50.0, 3);
  Open<Valve3WayComponent> three;
  PortShape t = threeWay();
  t.head = {4.5, 4.5, 6.0, 6.0, 6.0, 6.0, 40.0};
  setUpPorts(three, t);
  Open<Valve4WayComponent> four;
  PortShape f = fourWay();
  f.head = {4.5, 4.5, 6.0, 6.0, 6.0, 50.0};
  setUpPorts(four, f);
  struct Case {
    const char *name;
    PipingCompData *valve;
    int cones;
  };
  for (const Case c : {Case{"three-way", &three, 3}, Case{"four-way", &four, 4}}) {
    SCOPED_TRACE(c.name);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(c.valve->create3DSolid(&body, built));
    EXPECT_NEAR(volumeOf(body), c.cones * coneVolume(6, 6) + bead, 5e-3);
  }
}

TEST_F(PortValveSolid, NoDiameterEmptiesTheBody) {
  struct Case {
    const char *name;
    std::function<bool(AcDb3dSolid &, bool &)> build;
    bool builtAfter;
  };
  Open<Valve3WayComponent> three;
  setUpPorts(three, threeWay());
  three.setHubOd(0.0);
  Open<Valve4WayComponent> four;
  setUpPorts(four, fourWay());
  four.setHubOd(0.0);
  Open<ValveAngleComponent> angle;
  setUpPorts(angle, angleValve());
  angle.setHubOdPres(0.0);
  Open<ValveReliefComponent> relief;
  setUpPorts(relief, reliefValve());
  relief.setHubOdRel(0.0);
  for (const Case &c :
       {Case{"three-way", [&](AcDb3dSolid &s, bool &b) { return three.create3DSolid(&s, b); }, false},
        Case{"four-way", [&](AcDb3dSolid &s, bool &b) { return four.create3DSolid(&s, b); }, false},
        Case{"angle", [&](AcDb3dSolid &s, bool &b) { return angle.create3DSolid(&s, b); }, false},
        Case{"relief", [&](AcDb3dSolid &s, bool &b) { return relief.create3DSolid(&s, b); },
             true}}) {
    SCOPED_TRACE(c.name);
    AcDb3dSolid body;
    ASSERT_EQ(body.createSphere(1.0), Acad::eOk);
    bool built = false;
    EXPECT_FALSE(c.build(body, built));
    EXPECT_EQ(built, c.builtAfter);
    EXPECT_TRUE(body.isNull());
  }
}

TEST_F(PortValveSolid, AFailedPieceLeavesThePreviousBody) {
  // The kernel refuses the run's outline, its turn, the branch's cone or
  // their union in turn: the three-way valve keeps the body it had.
  using Fault = velmora::SolidFaultInjection;
  for (Fault::Kind kind : {Fault::kRegion, Fault::kSweep, Fault::kFrustum, Fault::kBoolean}) {
    SCOPED_TRACE(int(kind));
    Open<Valve3WayComponent> valve;
    setUpPorts(valve, threeWay());
    AcDb3dSolid body;
    ASSERT_EQ(body.createSphere(1.0), Acad::eOk);
    const double before = volumeOf(body);
    bool built = false;
    Fault::failNth(kind, 1);
    EXPECT_FALSE(valve.create3DSolid(&body, built));
    EXPECT_FALSE(built);
    EXPECT_NEAR(volumeOf(body), before, 1e-9);
    Fault::reset();
  }
}

TEST_F(PortValveSolid, FourWayWithoutASideConeKeepsItsRun) {
  Open<Valve4WayComponent> valve;
  setUpPorts(valve, fourWay());
  AcDb3dSolid body;
  bool built = false;
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kFrustum, 3);
  EXPECT_TRUE(valve.create3DSolid(&body, built));
  EXPECT_NEAR(volumeOf(body), 2 * coneVolume(2, 5) + coneVolume(2, 3), 1e-3);
}

TEST_F(PortValveSolid, BadNumbersBuildNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *name;
    int column;
    double value;
  };
  for (const Case c : {Case{"hub not a number", 2, nan}, Case{"run infinite", 3, inf},
                       Case{"branch not a number", 5, nan}, Case{"no run length", 3, 0.0},
                       Case{"no branch length", 5, 0.0}}) {
    SCOPED_TRACE(c.name);
    PortShape shape = threeWay();
    shape.head[c.column] = c.value;
    Open<Valve3WayComponent> valve;
    setUpPorts(valve, shape);
    AcDb3dSolid body;
    ASSERT_EQ(body.createSphere(1.0), Acad::eOk);
    bool built = false;
    EXPECT_FALSE(valve.create3DSolid(&body, built));
    EXPECT_FALSE(built);
    EXPECT_NEAR(volumeOf(body), 4.0 / 3.0 * kPi, 1e-3);
    EXPECT_FALSE(valve.create3DSolid(nullptr, built));
  }
}

TEST_F(PortValveSolid, AngleInsulationRunsEachLegPastTheCorner) {
  // Equal hubs D 4, thickness 1: each cylinder of diameter 6 runs 3 past
  // the corner; the relief valve's pressure leg stops at the corner.
  PortShape a = angleValve();
  a.head = {8.0, 5.0, 12.0, 4.0, 10.0, 4.0, 1.0};
  PortShape r = reliefValve();
  r.head = {8.0, 5.0, 10.0, 4.0, 12.0, 4.0, 1.0};
  Open<ValveAngleComponent> angle;
  setUpPorts(angle, a);
  Open<ValveReliefComponent> relief;
  setUpPorts(relief, r);
  struct Case {
    const char *name;
    AngleValve *valve;
    double maxX;
  };
  for (const Case c : {Case{"angle", &angle, 13.0}, Case{"relief", &relief, 13.0}}) {
    SCOPED_TRACE(c.name);
    AcDb3dSolid target;
    ASSERT_TRUE(c.valve->drawInsulation3D(&target, 1.0, 0, 0));
    const AcDbExtents box = extentsOf(target);
    EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(0, -3, -3), 1e-6));
    EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(c.maxX, 12, 3), 1e-6));
    EXPECT_FALSE(c.valve->drawInsulation3D(nullptr, 1.0, 0, 0));
  }
  // Crossed cylinders of radius 3 share a Steinmetz solid of 16 x 27 / 3;
  // the relief valve's pressure leg, ending at the corner, half of it.
  AcDb3dSolid angleBody, reliefBody;
  angle.drawInsulation3D(&angleBody, 1.0, 0, 0);
  relief.drawInsulation3D(&reliefBody, 1.0, 0, 0);
  EXPECT_NEAR(volumeOf(angleBody), cylinderVolume(6, 13) + cylinderVolume(6, 15) - 144.0, 1e-2);
  EXPECT_NEAR(volumeOf(reliefBody), cylinderVolume(6, 10) + cylinderVolume(6, 15) - 72.0, 1e-2);
}

} // namespace
