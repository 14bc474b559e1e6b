// Gives the component's edges and vertices persistent sub-entity
// identities. It wraps the extension the host provides for plain solids
// (which may be absent); the operations of its own come with the
// sub-entity code.
#pragma once

#include "entity/ModuleClass.h"
#include "platform/solid/AcDbAssocPersSubentIdPE.h"

class VelmoraPlantComponentPersSubentIdPE : public AcDbAssocPersSubentIdPE {
  VELMORA_MODULE_CLASS_MEMBERS(VelmoraPlantComponentPersSubentIdPE);
  static void rxInit();

  explicit VelmoraPlantComponentPersSubentIdPE(AcDbAssocPersSubentIdPE *solidExtension = nullptr)
      : mSolidExtension(solidExtension) {}
  ~VelmoraPlantComponentPersSubentIdPE() override = default;

  // The host's extension of AcDb3dSolid, held and never owned.
  AcDbAssocPersSubentIdPE *solidExtension() const { return mSolidExtension; }

private:
  AcDbAssocPersSubentIdPE *mSolidExtension;
};
