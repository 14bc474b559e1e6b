#include "entity/VelmoraPlantComponentPersSubentIdPE.h"

#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcRxRegistry.h"

namespace {

AcRxObject *createExtension() { return new VelmoraPlantComponentPersSubentIdPE(); }

} // namespace

AcRxClass *VelmoraPlantComponentPersSubentIdPE::gpDesc = nullptr;

AcRxClass *VelmoraPlantComponentPersSubentIdPE::desc() {
  if (gpDesc == nullptr)
    gpDesc = acrxFindAcRxClass(className());
  return gpDesc;
}

AcRxClass *VelmoraPlantComponentPersSubentIdPE::isA() const { return desc(); }

VelmoraPlantComponentPersSubentIdPE *
VelmoraPlantComponentPersSubentIdPE::cast(const AcRxObject *object) {
  if (object == nullptr || desc() == nullptr || object->isA() == nullptr ||
      !object->isA()->isDerivedFrom(desc()))
    return nullptr;
  return static_cast<VelmoraPlantComponentPersSubentIdPE *>(const_cast<AcRxObject *>(object));
}

void VelmoraPlantComponentPersSubentIdPE::rxInit() {
  AcRxClass *registered = acrxFindAcRxClass(className());
  if (gpDesc != nullptr && registered != nullptr) {
    if (registered != gpDesc)
      acrx_abort(L"Class mismatch");
    return;
  }
  gpDesc = newAcRxClass(className(), L"AcDbAssocPersSubentIdPE", 1, &createExtension);
}

void VelmoraPlantComponentPersSubentIdPE::rxUninit() {
  AcRxClass *registered = acrxFindAcRxClass(className());
  if (registered != nullptr)
    deleteAcRxClass(registered);
  gpDesc = nullptr;
}
