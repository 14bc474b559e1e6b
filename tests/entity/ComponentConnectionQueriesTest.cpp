#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class ComponentConnectionQueries : public ModuleFixture {
protected:
  static std::unique_ptr<Velmora_Plant_Component>
  makeComponent(int group, int programCode = 0, const std::vector<double> &geoData = {}) {
    auto component = std::make_unique<Velmora_Plant_Component>(group, CString());
    EXPECT_TRUE(component->createNewGeoParam(0, false)) << "group " << group;
    AcArray<double> values;
    for (double v : geoData)
      values.append(v);
    component->setGeoData(values, 1);
    component->setProgramCode(programCode);
    return component;
  }
};

// Dimensions 2 to 5 in the head of the array, as the branch fittings and
// flanges read them.
const std::vector<double> kDimensions = {6.0, 4.0, 20.0, 21.0, 22.0, 23.0, 2.0, 7.0, 3.0};

// A flange: length 6, disc 1 thick, engagement 0.5, socket bottom 0.25.
const std::vector<double> kFlange = {4.5, 4.0, 6.0, 1.0, 9.0, 5.0, 4.5, 0.5, 0.25, 0.0, 10.0};

// An elbow of radius 2 turning a quarter, with straights of 1 before and 3
// after the arc.
const std::vector<double> kElbow = {4.0, 4.0, 2.0, 1.5707963267948966, 1.0, 3.0, 0.0, 0.0, 0.0};

std::vector<double> withEndBlock(std::vector<double> values, double marker, double endType,
                                 double engagement) {
  const std::vector<double> block = {marker, endType, 0.0, 9.0,        0.0,   0.0,
                                     0.0,    0.0,     0.0, engagement, marker};
  values.insert(values.end(), block.begin(), block.end());
  return values;
}

struct StraightLengthRow {
  const char *what;
  int group;
  int programCode;
  std::vector<double> geoData;
  int connection;
  double expected;
  // The family whose own getters the row waits for, with what it answers
  // then; until then the row answers the neutral 0.
  const char *pendingFamily;
};

TEST_F(ComponentConnectionQueries, StraightLengthAtAConnection) {
  const StraightLengthRow rows[] = {
      {"socket weld on a tee: the pipe engagement", 14, 0,
       withEndBlock(kDimensions, -3000, 14, 2.5), 0, 2.5, nullptr},
      {"socket weld on a cross's fourth end", 3, 0, withEndBlock(kDimensions, -6000, 14, 1.5), 3,
       1.5, nullptr},
      {"socket weld on an elbow's end", 4, 0, withEndBlock(kDimensions, -4000, 14, 0.75), 1, 0.75,
       nullptr},
      {"flanged end of a tee leaves nothing", 14, 0, withEndBlock(kDimensions, -3000, 2, 2.5), 0,
       0.0, nullptr},
      {"threaded end of an elbow leaves nothing", 4, 0, withEndBlock(kDimensions, -4000, 15, 2.5),
       1, 0.0, nullptr},
      {"coupling has no straight", 2, 0, kDimensions, 0, 0.0, nullptr},
      {"olet has no straight", 8, 0, kDimensions, 1, 0.0, nullptr},
      {"tee beyond its three ends", 14, 0, kDimensions, 5, 0.0, nullptr},
      {"flange of another code", 5, 1, kDimensions, 0, 0.0, nullptr},
      {"elbow's straight before the arc", 4, 3, kElbow, 0, 1.0, nullptr},
      {"elbow's straight after the arc", 4, 3, kElbow, 1, 3.0, nullptr},
      {"elbow beyond its two ends", 4, 3, kElbow, 2, 0.0, nullptr},
      {"reducer start: its tangent", 10, 0, kDimensions, 0, 23.0, nullptr},
      {"reducer end: its tangent", 10, 0, kDimensions, 1, 22.0, nullptr},
      {"reducer beyond its two ends", 10, 0, kDimensions, 2, 0.0, nullptr},
      {"cap: its length less its end type and a quarter of its hub", 1, 0, kDimensions, 0,
       20.0 - 21.0 / 4, nullptr},
      // Half the run's size 3: the junction takes 3 tan(pi/8) of the short
      // end and 3 / cos(pi/4) + 3 of the others.
      {"lateral start", 7, 0, kDimensions, 0, 20.0 - 3.0 * (std::sqrt(2.0) - 1.0), nullptr},
      {"lateral end", 7, 0, kDimensions, 1, 21.0 - (3.0 * std::sqrt(2.0) + 3.0), nullptr},
      {"lateral branch", 7, 0, kDimensions, 2, 22.0 - (3.0 * std::sqrt(2.0) + 3.0), nullptr},
      {"lateral beyond its three ends", 7, 0, kDimensions, 3, 0.0, nullptr},
      // The run's arms less half the branch's size 6, the branch less half
      // the run's 6; a reducing tee's branch is of its reduced size 4.
      {"tee start", 14, 0, kDimensions, 0, 17.0, nullptr},
      {"tee end", 14, 0, kDimensions, 1, 18.0, nullptr},
      {"tee branch", 14, 0, kDimensions, 2, 19.0, nullptr},
      {"reducing tee start", 14, 9, kDimensions, 0, 18.0, nullptr},
      {"reducing tee branch", 14, 9, kDimensions, 2, 19.0, nullptr},
      // Each arm less half the other pipe's size (both 6 here).
      {"cross first end", 3, 0, kDimensions, 0, 17.0, nullptr},
      {"cross second end", 3, 0, kDimensions, 1, 18.0, nullptr},
      {"cross third end", 3, 0, kDimensions, 2, 19.0, nullptr},
      {"cross fourth end", 3, 0, kDimensions, 3, 20.0, nullptr},
      {"cross beyond its four ends", 3, 0, kDimensions, 4, 0.0, nullptr},
      {"stub end: its length past its lap", 5, 16, kFlange, 1, 5.0, nullptr},
      {"stub end with end types: its length past its lap", 5, 154, kFlange, 1, 5.0, nullptr},
      {"stub end's flanged face leaves nothing", 5, 16, kFlange, 0, 0.0, nullptr},
      {"slip-on flange: its length less the engagement", 5, 19, kFlange, 1, 5.5, nullptr},
      {"short slip-on flange: its length less the engagement", 5, 115, kFlange, 1, 5.5, nullptr},
      {"socket-weld flange: the engagement less the socket bottom", 5, 22, kFlange, 1, 0.25,
       nullptr},
      {"weld-neck flange leaves nothing", 5, 18, kFlange, 1, 0.0, nullptr},
      {"a flange of no kind keeps its flanged face", 5, 1, withEndBlock(kDimensions, -3000, 14, 2.5),
       0, 0.0, nullptr},
  };
  for (const StraightLengthRow &row : rows) {
    SCOPED_TRACE(std::string(row.what) + (row.pendingFamily != nullptr
                                              ? std::string(", pending ") + row.pendingFamily
                                              : std::string()));
    auto component = makeComponent(row.group, row.programCode, row.geoData);
    EXPECT_DOUBLE_EQ(component->getStraightLengthAtConnection(row.connection), row.expected);
  }
  Velmora_Plant_Component withoutData(20, CString());
  EXPECT_EQ(withoutData.getStraightLengthAtConnection(0), 0.0);
}

TEST_F(ComponentConnectionQueries, PipeOffersItsWholeLengthAtEveryPlainEnd) {
  // A flanged end 1 whose face stands 3 beyond the pipe's end lengthens the
  // pipe by 3; end 0 carries no end type.
  std::vector<double> geoData = {-4000, 2, 0, 5.0, 0, 0, 0, 0, 0, 2.0, 1.0, 1.0, -4000};
  auto pipe = makeComponent(9, 1, geoData);
  ASSERT_GT(pipe->getMainLen(), 0.0);
  for (int connection : {0, 2, 100})
    EXPECT_DOUBLE_EQ(pipe->getStraightLengthAtConnection(connection), pipe->getMainLen())
        << "connection " << connection;
  EXPECT_EQ(pipe->getStraightLengthAtConnection(1), 0.0); // the flange joint

  auto socketPipe = makeComponent(9, 1, withEndBlock({}, -4000, 14, 1.25));
  EXPECT_DOUBLE_EQ(socketPipe->getStraightLengthAtConnection(1), 1.25);
  EXPECT_DOUBLE_EQ(socketPipe->getStraightLengthAtConnection(0), socketPipe->getMainLen());
}

// The rows answer the neutral value until the family named gives what the
// query reads.
struct NeutralRow {
  int group;
  const char *pendingFamily;
};

TEST_F(ComponentConnectionQueries, StraightConnectionPointsOfElbowsOnly) {
  // Along X from the origin, turning towards +Y: the arc runs from (1, 0, 0)
  // to (3, 2, 0).
  auto elbow = makeComponent(4, 3, kElbow);
  PipingCompData *data = elbow->getComDataForWrite();
  data->setStartPointToDraw(AcGePoint3d::kOrigin);
  data->setDirection(AcGeVector3d::kXAxis);
  data->setNormal(AcGeVector3d::kZAxis);
  data->setTurnLeft(-1);
  int connection = 7;
  EXPECT_TRUE(elbow->isStraightConnectionPoint(AcGePoint3d(1, 0, 0), connection));
  EXPECT_EQ(connection, 0);
  EXPECT_TRUE(elbow->isStraightConnectionPoint(AcGePoint3d(3, 2, 0), connection));
  EXPECT_EQ(connection, 1);
  connection = 7;
  for (const AcGePoint3d &away : {AcGePoint3d::kOrigin, AcGePoint3d(3, 2.01, 0)}) {
    EXPECT_FALSE(elbow->isStraightConnectionPoint(away, connection));
    EXPECT_EQ(connection, 7);
  }

  // Other groups have no straights of their own, even where the elbow's
  // points would be.
  for (int group : {9, 14}) {
    SCOPED_TRACE("group " + std::to_string(group));
    auto other = makeComponent(group, 0, kElbow);
    for (const AcGePoint3d &point :
         {other->getStartPoint(), other->getEndPoint(), AcGePoint3d(1, 0, 0)}) {
      EXPECT_FALSE(other->isStraightConnectionPoint(point, connection));
      EXPECT_EQ(connection, 7);
    }
  }
  Velmora_Plant_Component withoutData(20, CString());
  EXPECT_FALSE(withoutData.isStraightConnectionPoint(AcGePoint3d::kOrigin, connection));
}

TEST_F(ComponentConnectionQueries, EndPreparationOfPipesAndReducersOnly) {
  const NeutralRow rows[] = {{9, nullptr}, {10, nullptr}, {14, nullptr}, {4, nullptr}};
  for (const NeutralRow &row : rows) {
    SCOPED_TRACE("group " + std::to_string(row.group));
    auto component = makeComponent(row.group, 0, kDimensions);
    for (int connection : {0, 1, 2})
      EXPECT_EQ(component->getEndPrepAtPos(connection), 0);
  }
  std::vector<double> prepared = kDimensions;
  prepared.insert(prepared.end(), {-2000.0, 5.0, 6.0, -2000.0});
  auto reducer = makeComponent(10, 10, prepared);
  EXPECT_EQ(reducer->getEndPrepAtPos(0), 5);
  EXPECT_EQ(reducer->getEndPrepAtPos(1), 6);
  EXPECT_EQ(reducer->getEndPrepAtPos(2), 0);
  Velmora_Plant_Component withoutData(20, CString());
  EXPECT_EQ(withoutData.getEndPrepAtPos(0), 0);

  // A pipe answers the codes its extension block keeps for its two ends.
  auto pipe = makeComponent(9, 1, {2.0, 2.0, -2000, 10.0, 7.0, 8.0, 0.0, 0.0, -2000});
  EXPECT_EQ(pipe->getEndPrepAtPos(0), 7);
  EXPECT_EQ(pipe->getEndPrepAtPos(1), 8);
  EXPECT_EQ(pipe->getEndPrepAtPos(2), 0);
}

TEST_F(ComponentConnectionQueries, ConnectionSizesOfUserShapesOnly) {
  const NeutralRow rows[] = {
      {9, nullptr}, {3, nullptr}};
  for (const NeutralRow &row : rows) {
    SCOPED_TRACE("group " + std::to_string(row.group));
    auto component = makeComponent(row.group, 0, kDimensions);
    component->setMainSize(6.0);
    EXPECT_TRUE(component->getListConnectionSize().isEmpty());
  }
}

} // namespace

namespace {

TEST_F(ComponentConnectionQueries, UserShapesListTheirConnectionSizes) {
  auto shape = makeComponent(16, 0, {1.0, 1.0, 0.0, 0.0, -2000, 2.0, 4.0, -2000});
  const AcArray<double> sizes = shape->getListConnectionSize();
  ASSERT_EQ(sizes.length(), 2);
  EXPECT_DOUBLE_EQ(sizes[0], 2.0);
  EXPECT_DOUBLE_EQ(sizes[1], 4.0);
}

} // namespace
