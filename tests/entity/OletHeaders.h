// Headers and attached components for the olet position and clearance
// tests: real component classes where they give what the tests need, and
// data of fixed lengths where a header's own class does not give its
// lengths yet.
#pragma once

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"

#include <memory>
#include <vector>

class PipingCompData;

namespace velmora::testing {

// A component of the group and type holding the data object given.
class HeaderUnderTest : public Velmora_Plant_Component {
public:
  HeaderUnderTest(int group, int type, PipingCompData *data);
};

// Placed at the origin along X with normal Z and side +Y.
void placeAlongX(PipingCompData &data, int systemMeasure = 1);

// A straight run of the length and outer diameter (group 9, program code 1).
std::unique_ptr<Velmora_Plant_Component>
makeRun(double length, double outerDiameter, int systemMeasure = 1, int group = 9, int type = 0);
// A tee: run of 10 with the branch (length 4) leaving at 5 towards +Y.
std::unique_ptr<Velmora_Plant_Component> makeTee();
// A 90-degree elbow of radius 10 with straights of 2 before and after the
// arc, outer diameter 4: arc from (2,0,0) to (12,10,0) about (2,10,0).
std::unique_ptr<Velmora_Plant_Component> makeElbow(double startStraight = 2.0,
                                                   double endStraight = 2.0);
// A mitred pipe (program code 201) of outer diameter 4 whose stored centre
// line runs (0,0,0) (40,0,0) (40,30,0).
std::unique_ptr<Velmora_Plant_Component> makeMitredPipe();
// A tube of outer diameter 4 bent by 90 degrees at radius 10 (program code
// 208): arc from the origin along X to (10,10,0) about (0,10,0).
std::unique_ptr<Velmora_Plant_Component> makeBentTube();
// A component of its group's own class with the dimensions given.
std::unique_ptr<Velmora_Plant_Component> makeComponent(int group, int type, int programCode,
                                                       const std::vector<double> &dimensions);
// A lateral olet (type 35, code 122) on a header of outer diameter 4, hub
// 2, leaning at the angle (degrees) from its direction.
std::unique_ptr<Velmora_Plant_Component> makeLateralOlet(double angleDegrees,
                                                         const AcGeVector3d &direction);

// A drawing that keeps the attached components.
struct AttachedDrawing {
  AcDbDatabase db;
  AcDbObjectId add(std::unique_ptr<Velmora_Plant_Component> component);
  // An attached component with dimension 0 as its footprint.
  AcDbObjectId addFootprint(double footprint, int group = 2);
};

} // namespace velmora::testing
