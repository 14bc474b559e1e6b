#include "entity/Velmora_Plant_Component.h"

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
  case 1:
    return new CapsComponent();
  case 2:
    return new CouplingsComponent();
  case 3:
    return new CrosseComponent();
  case 4:
    return new ElbowsComponent();
  case 5:
    return new FLangesComponent();
  case 6:
    return new GasketBoltComponent();
  case 7:
    return new LateralsComponent();
  case 8:
    return new OLetsComponent();
  case 9:
    return new PipeComponent();
  case 10:
    return new ReducerComponent();
  case 11:
    return new SanitaryComponent();
  case 12:
    return new SpecBLDRingComponent();
  case 13:
    return new StrainersComponent();
  case 14:
    return new TeesComponent();
  case 15:
    return new UnionsComponent();
  case 16:
    return new UserShapeComponent();
  case 17:
    return newValveData(type);
  case 18:
    return new YShapeComponent();
  case 19:
    return new RestrainComponent();
  case 21:
    return new AttachmentComponent();
  case 22:
    return new PipeSupportComponent();
  default:
    return nullptr; // 20 and anything outside 1..22 have no class
  }
}

} // namespace

PipingCompData *Velmora_Plant_Component::newDataFor(int group, int type) {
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
  if (m_group == 6 && m_intSpares[2] == 1)
    static_cast<GasketBoltComponent *>(m_data)->SetNeighborWithCoupling(true);
  return true;
}

bool Velmora_Plant_Component::createNewClass(const Velmora_Plant_Component *) {
  assertWriteEnabled();
  return true;
}
