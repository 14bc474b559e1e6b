#include "support/ModuleFixture.h"

#include "components/branch/CrosseComponent.h"
#include "components/branch/LateralsComponent.h"
#include "components/branch/OLetsComponent.h"
#include "components/branch/StrainersComponent.h"
#include "components/branch/TeesComponent.h"
#include "components/branch/YShapeComponent.h"
#include "components/elbow/ElbowsComponent.h"
#include "components/flange/FLangesComponent.h"
#include "components/flange/GasketBoltComponent.h"
#include "components/flange/SpecBLDRingComponent.h"
#include "components/inline/CapsComponent.h"
#include "components/inline/CouplingsComponent.h"
#include "components/inline/PipeComponent.h"
#include "components/inline/ReducerComponent.h"
#include "components/inline/UnionsComponent.h"
#include "components/sanitary/SanitaryComponent.h"
#include "components/sanitary/UserShapeComponent.h"
#include "components/valve/Valve3WayComponent.h"
#include "components/valve/Valve4WayComponent.h"
#include "components/valve/ValveAngleComponent.h"
#include "components/valve/ValveBallComponent.h"
#include "components/valve/ValveButterflyComponent.h"
#include "components/valve/ValveCheckComponent.h"
#include "components/valve/ValveControlComponent.h"
#include "components/valve/ValveDiaphragmComponent.h"
#include "components/valve/ValveGageComponent.h"
#include "components/valve/ValveGateComponent.h"
#include "components/valve/ValveGlobeComponent.h"
#include "components/valve/ValveNeedleComponent.h"
#include "components/valve/ValvePlugComponent.h"
#include "components/valve/ValveReliefComponent.h"
#include "components/valve/ValveRotaryComponent.h"
#include "entity/Velmora_Plant_Component.h"
#include "supports/AttachmentComponent.h"
#include "supports/PipeSupportComponent.h"
#include "supports/RestrainComponent.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using Check = bool (*)(const PipingCompData *);
template <typename Class, typename Base> bool is(const PipingCompData *data) {
  return dynamic_cast<const Class *>(data) != nullptr && dynamic_cast<const Base *>(data) != nullptr;
}

struct FactoryCase {
  int group;
  int type;
  Check check;
  int connections;
};

const FactoryCase kCases[] = {
    {1, 0, &is<CapsComponent, PipingCompBase_1>, 1},
    {2, 0, &is<CouplingsComponent, PipingCompBase_2I>, 2},
    {3, 0, &is<CrosseComponent, PipingCompBase_4X>, 4},
    {4, 0, &is<ElbowsComponent, PipingCompBase_2C>, 2},
    {5, 0, &is<FLangesComponent, PipingCompBase_2I>, 2},
    {6, 0, &is<GasketBoltComponent, PipingCompBase_2I>, 2},
    {7, 0, &is<LateralsComponent, PipingCompBase_3T>, 3},
    {8, 0, &is<OLetsComponent, PipingCompBase_2I>, 2},
    {9, 0, &is<PipeComponent, PipingCompBase_2I>, 2},
    {10, 0, &is<ReducerComponent, PipingCompBase_2I>, 2},
    {11, 0, &is<SanitaryComponent, PipingCompData>, 1},
    {12, 0, &is<SpecBLDRingComponent, PipingCompBase_2I>, 2},
    {13, 0, &is<StrainersComponent, PipingCompBase_3T>, 3},
    {14, 0, &is<TeesComponent, PipingCompBase_3T>, 3},
    {15, 0, &is<UnionsComponent, PipingCompBase_2I>, 2},
    {16, 0, &is<UserShapeComponent, PipingCompData>, 0},
    {18, 0, &is<YShapeComponent, PipingCompBase_3y>, 3},
    {19, 0, &is<RestrainComponent, PipingCompBase_2I>, 2},
    {21, 0, &is<AttachmentComponent, PipingCompBase_2I>, 2},
    {22, 0, &is<PipeSupportComponent, PipingCompData>, 2}, // no part yet
    {17, 37, &is<Valve3WayComponent, PipingCompBase_3T>, 3},
    {17, 38, &is<Valve4WayComponent, PipingCompBase_4X>, 4},
    {17, 39, &is<ValveAngleComponent, PipingCompBase_2V>, 2},
    {17, 40, &is<ValveBallComponent, PipingCompBase_2I>, 2},
    {17, 41, &is<ValveButterflyComponent, PipingCompBase_2I>, 2},
    {17, 42, &is<ValveCheckComponent, PipingCompBase_2I>, 2},
    {17, 43, &is<ValveCheckComponent, PipingCompBase_2I>, 2},
    {17, 44, &is<ValveControlComponent, PipingCompBase_2I>, 2},
    {17, 45, &is<ValveDiaphragmComponent, PipingCompBase_2I>, 2},
    {17, 46, &is<ValveGateComponent, PipingCompBase_2I>, 2},
    {17, 47, &is<ValveGateComponent, PipingCompBase_2I>, 2},
    {17, 48, &is<ValveGlobeComponent, PipingCompBase_2I>, 2},
    {17, 49, &is<ValveNeedleComponent, PipingCompBase_2I>, 2},
    {17, 50, &is<ValveGageComponent, PipingCompBase_2I>, 2},
    {17, 51, &is<ValvePlugComponent, PipingCompBase_2I>, 2},
    {17, 52, &is<ValveReliefComponent, PipingCompBase_2V>, 2},
    {17, 53, &is<ValveRotaryComponent, PipingCompBase_2I>, 2},
};

class DataFactory : public ModuleFixture {};

TEST_F(DataFactory, EveryGroupAndValveTypeGetsItsClass) {
  for (const FactoryCase &c : kCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " type " + std::to_string(c.type));
    Velmora_Plant_Component component(c.group, CString());
    component.setBoolSpareField4(true);
    ASSERT_TRUE(component.createNewGeoParam(c.type, false));
    const PipingCompData *data = component.getComDataForRead();
    EXPECT_TRUE(c.check(data));
    EXPECT_EQ(data->getNumberConnections(), c.connections);
    EXPECT_EQ(component.getCompType(), c.type);
    EXPECT_EQ(component.GetVersion(), c.group == 22 ? 3003 : 3002);
  }
}

TEST_F(DataFactory, GroupsAndTypesWithoutAClassLeaveNoDataObject) {
  const int kRefused[][2] = {{20, 0}, {0, 0}, {23, 0}, {-1, 0}, {17, 36}, {17, 54}};
  for (const auto &c : kRefused) {
    Velmora_Plant_Component component(c[0], CString());
    ASSERT_TRUE(component.createNewGeoParam(40, false) || c[0] != 17);
    EXPECT_FALSE(component.createNewGeoParam(c[1], false));
    EXPECT_EQ(component.getComDataForRead(), nullptr);
  }
}

TEST_F(DataFactory, KeepsTheVersionWhenAskedAndCopiesTheSpares) {
  Velmora_Plant_Component support(22, CString());
  support.set_dbx_component_version(3001);
  ASSERT_TRUE(support.createNewGeoParam(0, true));
  EXPECT_EQ(support.GetVersion(), 3001);

  Velmora_Plant_Component gasket(6, CString());
  gasket.setGasketBoltAttachOnFlangeCoupling(1);
  ASSERT_TRUE(gasket.createNewGeoParam(54, false));
  auto *data = dynamic_cast<const GasketBoltComponent *>(gasket.getComDataForRead());
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsNeighborWithCoupling());

  // The spare alone changes nothing until the next data object.
  Velmora_Plant_Component other(6, CString());
  ASSERT_TRUE(other.createNewGeoParam(54, false));
  other.setGasketBoltAttachOnFlangeCoupling(1);
  EXPECT_FALSE(dynamic_cast<const GasketBoltComponent *>(other.getComDataForRead())
                   ->IsNeighborWithCoupling());
}

TEST_F(DataFactory, ForwardingAccessorsKeepTheirCompanionRules) {
  Velmora_Plant_Component coupling(2, CString());
  ASSERT_TRUE(coupling.createNewGeoParam(120, false));
  coupling.setDrawMode(5);
  EXPECT_TRUE(coupling.getEnhancement());
  coupling.setDrawMode(3);
  EXPECT_FALSE(coupling.getEnhancement());
  coupling.setProgramCode(200);
  EXPECT_EQ(coupling.getComDataForRead()->getSubProgramCode(), 120);
  coupling.setCompType(7);
  coupling.getComDataForWrite()->setSubProgramCode(0);
  coupling.setProgramCode(200);
  EXPECT_EQ(coupling.getComDataForRead()->getSubProgramCode(), 0);

  coupling.setCenterColor(3);
  coupling.setColorIndex(5);
  EXPECT_EQ(coupling.getCenterColor(), 3);
  coupling.setLayerByLineNumberMode(1);
  EXPECT_EQ(coupling.getCenterColor(), 5);

  AcArray<double> sizes;
  for (double value : {6.625, 3.5, 2.0, 0.5})
    sizes.append(value);
  coupling.setGeoData(sizes, 1);
  coupling.setProgramCode(4);
  EXPECT_EQ(coupling.getReduceActualSize(), 3.5);
  coupling.setProgramCode(5);
  EXPECT_EQ(coupling.getReduceActualSize(), 0.0);
  EXPECT_EQ(coupling.getElbowRadius(), 0.0);
  coupling.setAngleForElbow(1.2);
  EXPECT_EQ(coupling.getGeoDataValueAt(3), 0.5);

  Velmora_Plant_Component elbow(4, CString());
  ASSERT_TRUE(elbow.createNewGeoParam(0, false));
  elbow.setGeoData(sizes, 1);
  EXPECT_EQ(elbow.getElbowRadius(), 2.0);
  elbow.setAngleForElbow(1.2);
  EXPECT_EQ(elbow.getGeoDataValueAt(3), 1.2);
}

TEST_F(DataFactory, ADefaultComponentHasTheDocumentedDefaults) {
  Velmora_Plant_Component component;
  EXPECT_EQ(component.GetVersion(), 3002);
  EXPECT_EQ(component.getCompGroup(), 0);
  EXPECT_EQ(component.getComponentID(), -1);
  EXPECT_EQ(component.getPosToNozzle(), -1);
  EXPECT_EQ(component.getTopWorksSetting(), -1);
  EXPECT_TRUE(component.ShowInsulation());
  EXPECT_EQ(component.getIntegerSpareField1(), 1);
  EXPECT_TRUE(component.getWeldBoltGasketShowEnhanced());
  EXPECT_TRUE(component.getDrawLateralOletByAngle());
  EXPECT_TRUE(component.get_added_endtype_to_user_shape());
  EXPECT_TRUE(component.getNewDescriptionFormat());
  EXPECT_FALSE(component.getIncludeEndtype());
  EXPECT_EQ(component.getVectorSpareField10(), AcGeVector3d::kXAxis);
  EXPECT_EQ(component.getComDataForRead(), nullptr);
  EXPECT_EQ(component.getViewMode(), 3);
  EXPECT_EQ(component.getDrawMode(), 0);
  EXPECT_EQ(component.getNormal(), AcGeVector3d::kXAxis);
}

} // namespace

namespace {

bool inGroups(int group, std::initializer_list<int> groups) {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Runs the checks on a new data object of every class the factory makes.
template <typename Checks> void forEachClass(Checks checks) {
  for (const FactoryCase &c : kCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " type " + std::to_string(c.type));
    Velmora_Plant_Component component(c.group, CString());
    ASSERT_TRUE(component.createNewGeoParam(c.type, false));
    checks(c, *component.getComDataForRead());
  }
}

TEST_F(DataFactory, EachClassAnswersWhichGripsItAddsToItsTopology) {
  for (const FactoryCase &c : kCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " type " + std::to_string(c.type));
    Velmora_Plant_Component component(c.group, CString());
    component.setBoolSpareField4(true);
    ASSERT_TRUE(component.createNewGeoParam(c.type, false));
    const PipingCompData *data = component.getComDataForRead();
    EXPECT_EQ(data->offersReplaceGrip(), inGroups(c.group, {2, 12, 15, 17}));
    EXPECT_EQ(data->offersTopworksGrip(), c.group == 17);
    EXPECT_EQ(data->offersFlipRotateGrip(), inGroups(c.group, {2, 17}));
    EXPECT_EQ(data->movesHeldByItsRunGrips(), c.group == 17);
    EXPECT_EQ(data->offersTeeSideGrip(), c.group == 14);
    EXPECT_EQ(data->offersSideArrowGrip(component), c.group == 10);
    EXPECT_EQ(data->hasStretchArrowAt(0), c.group != 8);
    EXPECT_TRUE(data->hasStretchArrowAt(1));
    EXPECT_FALSE(data->isTakenByAttachment(component, 2)) << "nothing attached";
  }
}

TEST_F(DataFactory, EachClassAnswersHowItsConnectionsMeetItsNeighbours) {
  for (const FactoryCase &c : kCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " type " + std::to_string(c.type));
    Velmora_Plant_Component component(c.group, CString());
    ASSERT_TRUE(component.createNewGeoParam(c.type, false));
    const PipingCompData *data = component.getComDataForRead();
    EXPECT_EQ(data->movesConnectionsByEndType(), c.group != 16);
    const bool branchFitting = inGroups(c.group, {7, 13, 14, 17});
    for (int position : {0, 1, 2, 3})
      EXPECT_EQ(data->endsPipeWalkBefore(position),
                c.group == 8 || (branchFitting && position == 2))
          << "neighbour at " << position;
  }
}

// What the entity builds beside the body follows the kind's answers alone.
TEST_F(DataFactory, EachClassAnswersWhatTheEntityBuildsBesideItsBody) {
  for (const FactoryCase &c : kCases) {
    SCOPED_TRACE("group " + std::to_string(c.group) + " type " + std::to_string(c.type));
    Velmora_Plant_Component component(c.group, CString());
    ASSERT_TRUE(component.createNewGeoParam(c.type, false));
    const PipingCompData *data = component.getComDataForRead();
    EXPECT_EQ(data->carriesTopworks(), c.group == 17);
  }
}

// How the entity shows, copies and explodes a component follows the kind's
// answers alone.
TEST_F(DataFactory, EachClassAnswersHowTheEntityShowsIt) {
  forEachClass([](const FactoryCase &c, const PipingCompData &data) {
    EXPECT_EQ(data.isShapedByUser(), c.group == 16);
    EXPECT_EQ(data.supportQueries() != nullptr, c.group == 22);
    using Flat = PipingCompData::FlatShowing;
    EXPECT_EQ(data.showsFlat(), inGroups(c.group, {19, 21})
                                    ? Flat::InEveryMode
                                    : c.group == 6 ? Flat::OutsideEnhancedMode : Flat::ByDrawMode);
    using Jigged = PipingCompData::JiggedAs;
    EXPECT_EQ(data.jiggedAs(), c.group == 9   ? Jigged::StraightRun
                               : c.group == 4 ? Jigged::RoutedElbow
                                              : Jigged::Body);
    EXPECT_EQ(data.placesBlockAtTurnPoint(), inGroups(c.group, {2, 17}));
    EXPECT_EQ(data.isBodyOfRevolution(), inGroups(c.group, {1, 2, 5, 6, 9, 10, 12}));
    EXPECT_EQ(data.picksHiddenViewByRun(), inGroups(c.group, {4, 14, 17}));
    int colour = -1;
    EXPECT_EQ(data.colourOfExplodedPieces(7, colour), c.group == 21);
    EXPECT_EQ(data.copiesByPlacement(), inGroups(c.group, {9, 16}));
    EXPECT_EQ(data.holdsBendRadiusAndAngle(), c.group == 4);
    EXPECT_EQ(data.reportsRightLeg(), c.group == 3);
    EXPECT_EQ(data.explodesWithEndTypes(),
              !inGroups(c.group, {8, 16}) &&
                  (c.group != 9 || data.getProgramCode() == 125) &&
                  (c.group != 11 || data.getProgramCode() == 172));
  });
}

// How the entity keeps the solids of a kind and seats olets on it follows
// the kind's answers alone.
TEST_F(DataFactory, EachClassAnswersHowTheEntityKeepsItsSolidsAndSeatsOlets) {
  forEachClass([](const FactoryCase &c, const PipingCompData &data) {
    EXPECT_EQ(data.seatsOnBendArc(), c.group == 4);
    using Showing = PipingCompData::BlockShowing;
    const Showing fromBlock = c.group == 16                      ? Showing::Always
                              : c.group == 2 || c.group == 17 ? Showing::BySetting
                                                              : Showing::Never;
    EXPECT_EQ(data.showsFromBlock(), fromBlock);
    EXPECT_TRUE(data.bodyFollowsRecordAlone());
    EXPECT_EQ(data.takesEndTypesOnBody(), !inGroups(c.group, {8, 16}));
    EXPECT_EQ(data.lengthFollowsItsEnds(), c.group == 9);
    EXPECT_EQ(data.weightFiledFor(3.0), 3.0) << "no catalogue bend";
    EXPECT_EQ(data.seatsOletsAtRunEnd(), c.group == 1);
    EXPECT_EQ(data.seatsOletsOnBranch(), inGroups(c.group, {3, 7, 13, 14}));
    double footprint = -1.0;
    EXPECT_EQ(data.getFootprintOnHeader(footprint), c.group == 8);
    EXPECT_EQ(data.stopsAtRunEnds(), c.group == 19);
    EXPECT_EQ(data.holdsGasketBoltSetsAsCoupling(), c.group == 2);
    AcGePoint3d seat(-1, -1, -1);
    EXPECT_EQ(data.getFaceTapSeat(AcGeVector3d::kZAxis, seat), c.group == 5);
    EXPECT_FALSE(data.seatsRunOletsOnFlatSide()) << "no eccentric reducer";
    EXPECT_FALSE(data.seatsTapsMidwayOnReducedEnd()) << "no reducer of type 15";
    EXPECT_EQ(footprint, c.group == 8 ? data.getBigOd() : -1.0);
  });
}

TEST_F(DataFactory, ACouplingOfType31IsNeverShownFromABlock) {
  Velmora_Plant_Component coupling(2, CString());
  ASSERT_TRUE(coupling.createNewGeoParam(31, false));
  EXPECT_EQ(coupling.getComDataForRead()->showsFromBlock(), PipingCompData::BlockShowing::Never);
}

TEST_F(DataFactory, AnElbowOfACatalogueBendFilesItsWeightPerTheCatalogueAngle) {
  Velmora_Plant_Component elbow(4, CString());
  ASSERT_TRUE(elbow.createNewGeoParam(0, false));
  PipingCompData *data = elbow.getComDataForWrite();
  data->setSystemMeasure(1);
  AcArray<double> values;
  for (double v : {4.0, 4.0, 10.0, velmora::kPi / 4.0, 0.0, 0.0, 0.0})
    values.append(v);
  data->setGeoData(values, 1);
  data->setBentDataFromFile(2);
  EXPECT_NEAR(data->weightFiledFor(3.0), 6.0, 1e-12) << "per quarter turn";
  data->setBentDataFromFile(6);
  EXPECT_NEAR(data->weightFiledFor(3.0), 12.0, 1e-12) << "per half turn";
}

TEST_F(DataFactory, AReducerSeatsOletsByItsType) {
  for (int type : {15, 16, 17, 18, 19}) {
    Velmora_Plant_Component reducer(10, CString());
    ASSERT_TRUE(reducer.createNewGeoParam(type, false));
    EXPECT_EQ(reducer.getComDataForRead()->seatsRunOletsOnFlatSide(), type == 16 || type == 18)
        << "type " << type;
    EXPECT_EQ(reducer.getComDataForRead()->seatsTapsMidwayOnReducedEnd(), type == 15)
        << "type " << type;
  }
}

TEST_F(DataFactory, AHalfCouplingPlacesItsBlockAtItsConnection0) {
  Velmora_Plant_Component coupling(2, CString());
  ASSERT_TRUE(coupling.createNewGeoParam(31, false));
  EXPECT_FALSE(coupling.getComDataForRead()->placesBlockAtTurnPoint());
}

TEST_F(DataFactory, AReducerOfType19HasNoSideArrow) {
  Velmora_Plant_Component reducer(10, CString());
  reducer.setBoolSpareField4(true);
  ASSERT_TRUE(reducer.createNewGeoParam(19, false));
  EXPECT_FALSE(reducer.getComDataForRead()->offersSideArrowGrip(reducer));
}

} // namespace
