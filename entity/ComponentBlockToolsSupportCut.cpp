// Cutting the component a support sits on out of the support's body.
#include "entity/ComponentBlockTools.h"

#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"

#include <memory>

void ComponentBlockTools::SubTractPipeSupportSolidByParent(const Velmora_Plant_Component *parent,
                                                           Velmora_Plant_Component *support) {
  if (parent == nullptr || support == nullptr)
    return;
  std::unique_ptr<AcDbObject> made(parent->Velmora_Plant_Component_Clone());
  Velmora_Plant_Component *copy = Velmora_Plant_Component::cast(made.get());
  if (copy == nullptr)
    return;
  copy->setDrawMode(velmora::kDrawModeSolid);
  copy->updateSolid();
  // A cut that would leave nothing of the support is not made. The trial
  // holds the support's body, not a copy of its faces (a boolean leaves its
  // operands' shapes as they were), and is the cut the support takes.
  AcDb3dSolid trial, tool;
  if (trial.shareBodyOf(support) != Acad::eOk || tool.shareBodyOf(copy) != Acad::eOk ||
      trial.booleanOper(AcDb::kBoolSubtract, &tool) != Acad::eOk || trial.isNull())
    return;
  const Adesk::UInt16 color = support->colorIndex();
  support->AcDb3dSolid::shareBodyOf(&trial);
  support->setColorIndex(color, true);
}
