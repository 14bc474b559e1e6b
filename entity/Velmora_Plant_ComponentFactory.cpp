/*
 * Turns a component's group and type numbers into a new data record and ties that record to the
 * component. The group number picks the class, or the type number does where the group table names
 * the valve tag. A maker set for tests is asked first, and a null from it falls through to the
 * tables. createNewGeoParam swaps the record and then copies the component's version, type and
 * spare flags into it.
 */
#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"

#include "entity/ComponentDataMaker.h"

// The headers of every class the group and valve tables name.
#include "entity/ComponentClassHeaders.h"

namespace {

// The tag of the group whose class follows the component type.
struct ValveByType;

template <class Data> PipingCompData *newOf(int) { return new Data(); }

template <> PipingCompData *newOf<ValveByType>(int type) {
  switch (type) {
#define VALVE_TYPE(Name, number, Class, header)                                                    \
  case number:                                                                                     \
    return new Class();
#include "data/ValveTypes.def"
  default:
    return nullptr;
  }
}

PipingCompData *newData(int group, int type) {
  switch (group) {
#define COMPONENT_GROUP(Name, number, Class, header)                                               \
  case number:                                                                                     \
    return newOf<Class>(type);
#include "data/ComponentGroups.def"
  default:
    return nullptr; // 20 and anything outside 1..22 have no class
  }
}

} // namespace

namespace velmora {
namespace {
// One maker serves every component until it is set back to null.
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
  // On this path the old record is already deleted and m_type already changed, so the component is
  // left without a record.
  if (m_data == nullptr)
    return false;
  // The version must be settled before handSparesToData, which copies m_version into the record.
  if (!keepVersion)
    m_version = m_data->GetCurrentVersion();
  handSparesToData();
  m_data->set_component_group(m_group);
  return true;
}

void Velmora_Plant_Component::handSparesToData() {
  m_data->dbx_component_version = m_version;
  m_data->includeEndtype = m_boolSpares[1];
  m_data->drawLateralOletByAngle = m_boolSpares[2];
  m_data->added_endtype_to_user_shape = m_boolSpares[4];
  m_data->set_component_type(m_type);
  if (m_intSpares[2] == 1)
    m_data->SetNeighborWithCoupling(true);
}

bool Velmora_Plant_Component::createNewClass(const Velmora_Plant_Component *) {
  assertWriteEnabled();
  return true;
}
