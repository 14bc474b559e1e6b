#include "supports/UCSCustom.h"

#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcRxRegistry.h"

namespace {

const ACHAR *const kUcsNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with UCSCustom can| be viewed in plain AutoCAD by loading| an Object "
    L"Enabler (VelmoraPlant.dbx)";

AcRxObject *createUcs() { return new UCSCustom(); }

} // namespace

AcRxClass *UCSCustom::gpDesc = nullptr;

AcRxClass *UCSCustom::desc() {
  if (gpDesc == nullptr)
    gpDesc = acrxFindAcRxClass(className());
  return gpDesc;
}

AcRxClass *UCSCustom::isA() const { return desc(); }

UCSCustom *UCSCustom::cast(const AcRxObject *object) {
  if (object == nullptr || desc() == nullptr || object->isA() == nullptr ||
      !object->isA()->isDerivedFrom(desc()))
    return nullptr;
  return static_cast<UCSCustom *>(const_cast<AcRxObject *>(object));
}

void UCSCustom::rxInit() { rxInit(nullptr); }

void UCSCustom::rxInit(AppNameChangeFuncPtr appNameChange) {
  AcRxClass *registered = acrxFindAcRxClass(className());
  if (gpDesc != nullptr && registered != nullptr) {
    if (registered != gpDesc)
      acrx_abort(L"Class mismatch");
    return;
  }
  gpDesc = newAcRxClass(className(), L"AcDbEntity", 33, 174, 0, &createUcs,
                        L"UCSCUSTOM", kUcsNotice, appNameChange);
}

void UCSCustom::rxUninit() {
  AcRxClass *registered = acrxFindAcRxClass(className());
  if (registered != nullptr)
    deleteAcRxClass(registered);
  gpDesc = nullptr;
}
