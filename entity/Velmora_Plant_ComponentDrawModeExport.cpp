// The host program's way to show a drawing in another draw mode for one
// picture: it sets the mode of each component it has open and never saves.
#include "entity/ModuleExport.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"

// True when the entity is a component and now draws in the mode.
VELMORA_EXPORT bool velmora_host_set_draw_mode(AcDbEntity *entity, int mode) {
  Velmora_Plant_Component *component = Velmora_Plant_Component::cast(entity);
  if (component == nullptr || !velmora::isDrawMode(mode) ||
      component->getComDataForRead() == nullptr)
    return false;
  const int saved = component->getDrawMode();
  component->setDrawMode(mode);
  // A body is built only for the solid modes: one saved in another mode has
  // none yet, and the plain and the enhanced body differ (bores, drilling).
  if (velmora::isSolidDrawMode(mode) && (component->isNull() || saved != mode))
    component->updateSolid();
  return true;
}
