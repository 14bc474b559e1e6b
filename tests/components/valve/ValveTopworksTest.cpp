// Topworks on real valves: a gate valve with its handwheel and a control
// valve with its actuator stand on the valve's turn point, and follow the
// valve when it is moved and mirrored.
#include "ValveSamples.h"

#include "components/valve/ValveControlComponent.h"
#include "components/valve/ValveGateComponent.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace velmora::test;

class ValveTopworks : public ValveFixture {};

// The valve 10 long along X from the origin with the topworks block of
// the type (positions 2 and 3 empty, then the values), standing up along Z.
template <class V> void withTopworks(Open<V> &valve, int type, std::vector<double> values) {
  ValveShape shape;
  shape.type = std::is_same_v<V, ValveGateComponent> ? 46 : 44;
  shape.head.push_back(0.0);
  for (double v : {-11000.0, double(type), 0.0, 0.0})
    shape.head.push_back(v);
  shape.head.insert(shape.head.end(), values.begin(), values.end());
  shape.head.push_back(-11000.0);
  shape.end0.code = shape.end1.code = 1;
  setUp(valve, shape);
  valve.setTopWorkDirection(AcGeVector3d::kZAxis);
  valve.setTopWorkNormal(AcGeVector3d::kXAxis);
  valve.setTopWorkSide(AcGeVector3d::kYAxis);
}

TEST_F(ValveTopworks, GateHandwheelStandsOnTheTurnPointAndIsMirroredWithTheValve) {
  Open<ValveGateComponent> gate;
  // Radius 5, rim 0.5, hub 2 up, four spokes.
  withTopworks(gate, 507, {5, 0.5, 2, 4});
  ASSERT_TRUE(nearPoint(gate.getTurnPoint(), AcGePoint3d(5, 0, 0)));
  AcDb3dSolid wheel;
  ASSERT_TRUE(gate.drawTopWorks(&wheel));
  AcDbExtents box = extentsOf(wheel);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(-0.5, -5.5, 0), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(10.5, 5.5, 3), 1e-6));

  // Mirrored in the plane x = 20 and lifted by 1: the wheel goes along.
  const AcGeMatrix3d mirror =
      AcGeMatrix3d::translation(AcGeVector3d(0, 0, 1)) *
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(20, 0, 0), AcGeVector3d::kXAxis));
  gate.transformBy(mirror);
  ASSERT_TRUE(nearPoint(gate.getTurnPoint(), AcGePoint3d(35, 0, 1)));
  AcDb3dSolid moved;
  ASSERT_TRUE(gate.drawTopWorks(&moved));
  box = extentsOf(moved);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(29.5, -5.5, 1), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(40.5, 5.5, 4), 1e-6));
  EXPECT_NEAR(volumeOf(moved), volumeOf(wheel), 1e-6 * volumeOf(wheel));
}

TEST_F(ValveTopworks, ControlActuatorStandsOnTheMiddleOfTheBody) {
  Open<ValveControlComponent> control;
  // Stem 2 wide and 3 long, body 4 long and 4 wide, side cylinders.
  withTopworks(control, 502, {1, 4, 3, 0.5, 2, 0.4, 1.5, 2});
  AcDb3dSolid actuator;
  ASSERT_TRUE(control.drawTopWorks(&actuator));
  EXPECT_NEAR(volumeOf(actuator),
              cylinderVolume(2, 3) + cylinderVolume(4, 4) + cylinderVolume(1, 2) +
                  cylinderVolume(0.8, 1.5),
              1e-5);
  AcDbExtents box = extentsOf(actuator);
  EXPECT_NEAR(box.minPoint().z, 0.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().z, 7.0, 1e-6);
  EXPECT_NEAR((box.minPoint().x + box.maxPoint().x) / 2.0, 5.0, 1e-6);

  // Turned upside down about the valve's axis: the actuator hangs below.
  control.transformBy(AcGeMatrix3d::rotation(kPi, AcGeVector3d::kXAxis, AcGePoint3d::kOrigin));
  AcDb3dSolid turned;
  ASSERT_TRUE(control.drawTopWorks(&turned));
  box = extentsOf(turned);
  EXPECT_NEAR(box.maxPoint().z, 0.0, 1e-6);
  EXPECT_NEAR(box.minPoint().z, -7.0, 1e-6);
}

} // namespace
