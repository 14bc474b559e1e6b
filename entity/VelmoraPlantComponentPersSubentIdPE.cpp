#include "entity/VelmoraPlantComponentPersSubentIdPE.h"

namespace {

AcRxObject *createExtension() { return new VelmoraPlantComponentPersSubentIdPE(); }

} // namespace

VELMORA_MODULE_CLASS_DEFINE(VelmoraPlantComponentPersSubentIdPE);

void VelmoraPlantComponentPersSubentIdPE::rxInit() {
  velmora::initModuleClass(gpDesc, className(), [&] {
    return newAcRxClass(className(), L"AcDbAssocPersSubentIdPE", 1, &createExtension);
  });
}
