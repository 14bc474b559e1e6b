#include "entity/Velmora_Generic_Nozzle.h"

namespace {

const ACHAR *const kNozzleNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with Velmora_Generic_Nozzle can| be viewed in plain AutoCAD by loading| an Object "
    L"Enabler (VelmoraPlant.dbx)";

AcRxObject *createNozzle() { return new Velmora_Generic_Nozzle(); }

} // namespace

VELMORA_MODULE_CLASS_DEFINE(Velmora_Generic_Nozzle);

void Velmora_Generic_Nozzle::rxInit() { rxInit(nullptr); }

void Velmora_Generic_Nozzle::rxInit(AppNameChangeFuncPtr appNameChange) {
  velmora::initModuleClass(gpDesc, className(), [&] {
    return newAcRxClass(className(), L"AcDbCurve", 33, 174, 0, &createNozzle,
                        L"VELMORA_GENERIC_NOZZLE", kNozzleNotice, appNameChange);
  });
}
