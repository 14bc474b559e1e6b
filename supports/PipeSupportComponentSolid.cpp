/*
 * Builds the support's solid into one the caller supplies. An assembly point becomes a tiny sphere
 * at the start point, an unstacked support draws its single part, and a stacked one draws its
 * parts in order and unites them.
 */
#include "supports/PipeSupportComponent.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"

bool PipeSupportComponent::CreateTempSolidForAssemblyComponent(AcDb3dSolid *solid) {
  if (solid == nullptr)
    return true;
  // Made apart and handed over as a body, so that placing it moves neither
  // the entity's data nor its extended data.
  AcDb3dSolid token;
  // The sphere is made at the origin, so it has to be moved to the start point before its body is
  // shared.
  if (token.createSphere(0.001) == Acad::eOk) {
    AcGeMatrix3d move;
    move.setToTranslation(StartPointToDraw - AcGePoint3d::kOrigin);
    token.transformBy(move);
    solid->shareBodyOf(&token);
  }
  return true;
}

bool PipeSupportComponent::create3DSolid(AcDb3dSolid *solid, bool &flag) {
  flag = true;
  if (assemblyComponentPoint)
    return CreateTempSolidForAssemblyComponent(solid);
  if (solid == nullptr)
    return false;
  if (!stacked()) {
    const SupportItemData *part = singlePart();
    return part != nullptr && part->DrawSupportSolid(solid, drawMode, systemMeasure,
                                                     StartPointToDraw, direction, normal);
  }
  if (supportParts.empty())
    return false;
  // A lone custom part counts as success with the solid left untouched.
  if (supportParts.size() == 1 && supportParts.front().partType == kCustomPart)
    return true;
  const std::vector<AcGePoint3d> starts = stackedPartStarts();
  for (size_t k = 0; k < supportParts.size(); ++k) {
    // The first part is drawn straight into the caller's solid, which gives the later pieces a
    // body to be united with. If a later piece fails, the solid keeps the parts united so far.
    if (k == 0) {
      if (!supportParts[0].DrawSupportSolid(solid, drawMode, systemMeasure, starts[0], direction,
                                            normal))
        return false;
      continue;
    }
    AcDb3dSolid piece;
    if (!supportParts[k].DrawSupportSolid(&piece, drawMode, systemMeasure, starts[k], direction,
                                          normal) ||
        solid->booleanOper(AcDb::kBoolUnite, &piece) != Acad::eOk)
      return false;
  }
  return true;
}
