// The custom coordinate-system entity of pipe supports. Registered with the module's classes so that
// drawings holding nozzles open; its own record and drawing come with the
// nozzle's own code.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/rx/AcRxClass.h"

class UCSCustom : public AcDbEntity {
public:
  static AcRxClass *desc();
  AcRxClass *isA() const override;
  static const ACHAR *className() { return L"UCSCustom"; }
  static UCSCustom *cast(const AcRxObject *object);
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);
  static void rxUninit();

  UCSCustom() = default;
  ~UCSCustom() override = default;

private:
  static AcRxClass *gpDesc;
};
