// The equipment nozzle entity. Registered with the module's classes so that
// drawings holding nozzles open; its own record and drawing come with the
// nozzle's own code.
#pragma once

#include "entity/ModuleClass.h"
#include "platform/db/entities/AcDbCurve.h"

class Velmora_Generic_Nozzle : public AcDbCurve {
  VELMORA_MODULE_CLASS_MEMBERS(Velmora_Generic_Nozzle);
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);

  Velmora_Generic_Nozzle() = default;
  ~Velmora_Generic_Nozzle() override = default;
};
