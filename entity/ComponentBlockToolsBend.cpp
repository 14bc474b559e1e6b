#include "entity/ComponentBlockTools.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

bool ComponentBlockTools::CreateApproximateElbowByLoft(const Velmora_Plant_Component *component,
                                                       AcDb3dSolid *target) {
  // Elbows and bent tubes loft their bend; every other kind answers false.
  if (component == nullptr || target == nullptr)
    return false;
  // The bend's point queries change nothing; they are plain members only
  // because the connection points they build on are.
  auto *data = const_cast<PipingCompData *>(component->getComDataForRead());
  return data != nullptr &&
         data->insulateBendByLoft(target, component->GetInsulationThickness(),
                                  component->getCompGroup(), component->getCompType());
}
