#include "entity/Velmora_Generic_Nozzle.h"

#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcRxRegistry.h"

namespace {

const ACHAR *const kNozzleNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with Velmora_Generic_Nozzle can| be viewed in plain AutoCAD by loading| an Object "
    L"Enabler (VelmoraPlant.dbx)";

AcRxObject *createNozzle() { return new Velmora_Generic_Nozzle(); }

} // namespace

AcRxClass *Velmora_Generic_Nozzle::gpDesc = nullptr;

AcRxClass *Velmora_Generic_Nozzle::desc() {
  if (gpDesc == nullptr)
    gpDesc = acrxFindAcRxClass(className());
  return gpDesc;
}

AcRxClass *Velmora_Generic_Nozzle::isA() const { return desc(); }

Velmora_Generic_Nozzle *Velmora_Generic_Nozzle::cast(const AcRxObject *object) {
  if (object == nullptr || desc() == nullptr || object->isA() == nullptr ||
      !object->isA()->isDerivedFrom(desc()))
    return nullptr;
  return static_cast<Velmora_Generic_Nozzle *>(const_cast<AcRxObject *>(object));
}

void Velmora_Generic_Nozzle::rxInit() { rxInit(nullptr); }

void Velmora_Generic_Nozzle::rxInit(AppNameChangeFuncPtr appNameChange) {
  AcRxClass *registered = acrxFindAcRxClass(className());
  if (gpDesc != nullptr && registered != nullptr) {
    if (registered != gpDesc)
      acrx_abort(L"Class mismatch");
    return;
  }
  gpDesc = newAcRxClass(className(), L"AcDbCurve", 33, 174, 0, &createNozzle,
                        L"VELMORA_GENERIC_NOZZLE", kNozzleNotice, appNameChange);
}

void Velmora_Generic_Nozzle::rxUninit() {
  AcRxClass *registered = acrxFindAcRxClass(className());
  if (registered != nullptr)
    deleteAcRxClass(registered);
  gpDesc = nullptr;
}
