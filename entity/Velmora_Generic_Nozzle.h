// The equipment nozzle entity. Registered with the module's classes so that
// drawings holding nozzles open; its own record and drawing come with the
// nozzle's own code.
#pragma once

#include "platform/db/entities/AcDbCurve.h"
#include "platform/rx/AcRxClass.h"

class Velmora_Generic_Nozzle : public AcDbCurve {
public:
  static AcRxClass *desc();
  AcRxClass *isA() const override;
  static const ACHAR *className() { return L"Velmora_Generic_Nozzle"; }
  static Velmora_Generic_Nozzle *cast(const AcRxObject *object);
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);
  static void rxUninit();

  Velmora_Generic_Nozzle() = default;
  ~Velmora_Generic_Nozzle() override = default;

private:
  static AcRxClass *gpDesc;
};
