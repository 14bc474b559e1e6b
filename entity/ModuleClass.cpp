/*
 * Unregisters a module class by its name and nulls the caller's descriptor pointer either way.
 */
#include "entity/ModuleClass.h"

namespace velmora {

void uninitModuleClass(AcRxClass *&desc, const ACHAR *name) {
  AcRxClass *registered = acrxFindAcRxClass(name);
  if (registered != nullptr)
    deleteAcRxClass(registered);
  desc = nullptr;
}

} // namespace velmora
