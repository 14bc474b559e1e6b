#include "supports/UCSCustom.h"

namespace {

const ACHAR *const kUcsNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with UCSCustom can| be viewed in plain AutoCAD by loading| an Object "
    L"Enabler (VelmoraPlant.dbx)";

AcRxObject *createUcs() { return new UCSCustom(); }

} // namespace

VELMORA_MODULE_CLASS_DEFINE(UCSCustom);

void UCSCustom::rxInit() { rxInit(nullptr); }

void UCSCustom::rxInit(AppNameChangeFuncPtr appNameChange) {
  velmora::initModuleClass(gpDesc, className(), [&] {
    return newAcRxClass(className(), L"AcDbEntity", 33, 174, 0, &createUcs, L"UCSCUSTOM",
                        kUcsNotice, appNameChange);
  });
}
