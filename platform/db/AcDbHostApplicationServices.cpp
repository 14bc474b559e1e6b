#include "platform/db/AcDbHostApplicationServices.h"

#include "platform/rx/PlatformReset.h"

AcDbHostApplicationServices *acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}

namespace {
const velmora::PlatformResetRegistrar resetWorkingDatabase(
    [] { acdbHostApplicationServices()->setWorkingDatabase(nullptr); });
}
