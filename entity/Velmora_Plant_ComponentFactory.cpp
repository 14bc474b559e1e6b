#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"

#include "entity/ComponentDataMaker.h"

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
#include "supports/AttachmentComponent.h"
#include "supports/PipeSupportComponent.h"
#include "supports/RestrainComponent.h"

namespace {

PipingCompData *newValveData(int type) {
  switch (type) {
  case 37:
    return new Valve3WayComponent();
  case 38:
    return new Valve4WayComponent();
  case 39:
    return new ValveAngleComponent();
  case 40:
    return new ValveBallComponent();
  case 41:
    return new ValveButterflyComponent();
  case 42:
  case 43:
    return new ValveCheckComponent();
  case 44:
    return new ValveControlComponent();
  case 45:
    return new ValveDiaphragmComponent();
  case 46:
  case 47:
    return new ValveGateComponent();
  case 48:
    return new ValveGlobeComponent();
  case 49:
    return new ValveNeedleComponent();
  case 50:
    return new ValveGageComponent();
  case 51:
    return new ValvePlugComponent();
  case 52:
    return new ValveReliefComponent();
  case 53:
    return new ValveRotaryComponent();
  default:
    return nullptr;
  }
}

PipingCompData *newData(int group, int type) {
  switch (group) {
  case velmora::kGroupCaps:
    return new CapsComponent();
  case velmora::kGroupCouplings:
    return new CouplingsComponent();
  case velmora::kGroupCrosses:
    return new CrosseComponent();
  case velmora::kGroupElbows:
    return new ElbowsComponent();
  case velmora::kGroupFlanges:
    return new FLangesComponent();
  case velmora::kGroupGasketBoltSets:
    return new GasketBoltComponent();
  case velmora::kGroupLaterals:
    return new LateralsComponent();
  case velmora::kGroupOlets:
    return new OLetsComponent();
  case velmora::kGroupPipe:
    return new PipeComponent();
  case velmora::kGroupReducers:
    return new ReducerComponent();
  case velmora::kGroupSanitary:
    return new SanitaryComponent();
  case velmora::kGroupSpectacleBlinds:
    return new SpecBLDRingComponent();
  case velmora::kGroupStrainers:
    return new StrainersComponent();
  case velmora::kGroupTees:
    return new TeesComponent();
  case velmora::kGroupUnions:
    return new UnionsComponent();
  case velmora::kGroupUserShapes:
    return new UserShapeComponent();
  case velmora::kGroupValves:
    return newValveData(type);
  case velmora::kGroupWyes:
    return new YShapeComponent();
  case velmora::kGroupRestraints:
    return new RestrainComponent();
  case velmora::kGroupAttachments:
    return new AttachmentComponent();
  case velmora::kGroupPipeSupports:
    return new PipeSupportComponent();
  default:
    return nullptr; // 20 and anything outside 1..22 have no class
  }
}

} // namespace

namespace velmora {
namespace {
ComponentDataMaker gDataMakerForTests = nullptr;
} // namespace

void setComponentDataMakerForTests(ComponentDataMaker maker) { gDataMakerForTests = maker; }
} // namespace velmora

PipingCompData *Velmora_Plant_Component::newDataFor(int group, int type) {
  if (velmora::gDataMakerForTests != nullptr)
    if (PipingCompData *made = velmora::gDataMakerForTests(group, type))
      return made;
  return newData(group, type);
}

bool Velmora_Plant_Component::createNewGeoParam(const int &type, const bool &keepVersion) {
  assertWriteEnabled();
  m_type = type;
  delete m_data;
  m_data = newDataFor(m_group, m_type);
  if (m_data == nullptr)
    return false;
  if (!keepVersion)
    m_version = m_data->GetCurrentVersion();
  m_data->dbx_component_version = m_version;
  m_data->includeEndtype = m_boolSpares[1];
  m_data->drawLateralOletByAngle = m_boolSpares[2];
  m_data->added_endtype_to_user_shape = m_boolSpares[4];
  m_data->set_component_type(m_type);
  m_data->set_component_group(m_group);
  if (m_group == velmora::kGroupGasketBoltSets && m_intSpares[2] == 1)
    static_cast<GasketBoltComponent *>(m_data)->SetNeighborWithCoupling(true);
  return true;
}

bool Velmora_Plant_Component::createNewClass(const Velmora_Plant_Component *) {
  assertWriteEnabled();
  return true;
}
