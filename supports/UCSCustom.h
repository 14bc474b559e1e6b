// The custom coordinate-system entity of pipe supports. Registered with the
// module's classes so that drawings holding one open; its own record and
// drawing come with the supports' own code.
#pragma once

#include "entity/ModuleClass.h"
#include "platform/db/AcDbEntity.h"

class UCSCustom : public AcDbEntity {
  VELMORA_MODULE_CLASS_MEMBERS(UCSCustom);
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);

  UCSCustom() = default;
  ~UCSCustom() override = default;
};
