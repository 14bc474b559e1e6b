// The host program's way to show what a component is: the description
// lines the design application lists for it.
#include "entity/ModuleExport.h"
#include "entity/Velmora_Plant_Component.h"

#include "platform/mfc/CStringArray.h"

// True, with the lines, when the entity is a component.
VELMORA_EXPORT bool velmora_host_print_info(const AcDbEntity *entity, CStringArray *lines) {
  const Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  if (component == nullptr || lines == nullptr)
    return false;
  component->getPrintInfo(*lines);
  return true;
}
