// The host program's way to show what a component is: the description
// lines the design application lists for it.
#include "entity/ModuleExport.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "platform/mfc/CStringArray.h"
#include "toolkit/UnitFactors.h"

#include <string>

// True, with the lines, when the entity is a component.
VELMORA_EXPORT bool velmora_host_print_info(const AcDbEntity *entity, CStringArray *lines) {
  const Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  if (component == nullptr || lines == nullptr)
    return false;
  component->getPrintInfo(*lines);
  return true;
}

// The kind of component, as the group table names it ("Pipe", "Elbows");
// null for an entity that is no component.
VELMORA_EXPORT const char *velmora_host_component_kind(const AcDbEntity *entity) {
  const Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  if (component == nullptr)
    return nullptr;
  switch (component->getCompGroup()) {
#define COMPONENT_GROUP(Name, number, Class, header)                                               \
  case number:                                                                                     \
    return #Name;
#include "data/ComponentGroups.def"
  default:
    return "Component";
  }
}

// Why the component holds no body, in words ("its centre line ..."); null
// for an entity that is no component and for a kind that gives no reason.
// The text stays until the next call.
VELMORA_EXPORT const char *velmora_host_why_no_body(const AcDbEntity *entity) {
  static std::string text;
  const Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  const PipingCompData *data = component != nullptr ? component->getComDataForRead() : nullptr;
  text = data != nullptr ? data->whyNoBody() : std::string();
  return text.empty() ? nullptr : text.c_str();
}

// The length of the unit the component's body is in, in millimetres: a
// metric component's body is in millimetres, any other in inches; 0 for an
// entity that is no component.
VELMORA_EXPORT double velmora_host_length_unit_millimetres(const AcDbEntity *entity) {
  const Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  const PipingCompData *data = component != nullptr ? component->getComDataForRead() : nullptr;
  if (data == nullptr)
    return 0.0;
  return data->getSystemMeasure() == velmora::units::kMeasureMetric
             ? 1.0
             : velmora::units::kInchToMillimetre;
}
