// The block, group and solid routines that work on component entities: the
// blocks of user shapes, custom supports and custom topworks, the parts of a
// support assembly, the cut of a support by the component it sits on and
// the approximate insulation of a bend. They live with the entity because
// they open components; the plain block routines are the toolkit's
// (toolkit/BlockTools.h).
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/mfc/AcArray.h"

class AcDb3dSolid;
class Velmora_Plant_Component;

class ComponentBlockTools {
public:
  // Finds or makes the block that holds a user shape's solid and records it
  // in the component (object-id spare 1, and 1.0 in double spare 4).
  static bool CreateUserShapeBlockFromEntity(Velmora_Plant_Component *component);
  static AcDbObjectId GetCustomPipeSupportBlockId(Velmora_Plant_Component *component);
  static AcDbObjectId GetTopworkBlockId(Velmora_Plant_Component *component);
  // Rebuild a custom support's body and a custom topworks' solid from their
  // blocks after the drawing is read.
  static bool ReconstructCustomPipeSupport(Velmora_Plant_Component *component);
  static bool ReconstructCustomTopWork(Velmora_Plant_Component *component);
  // Cuts the parent's body out of the support's, when the cut leaves a body.
  static void SubTractPipeSupportSolidByParent(const Velmora_Plant_Component *parent,
                                               Velmora_Plant_Component *support);

  // The assembly point of a support group and its other members (those of
  // groups the members belong to first included), each once, in order.
  static bool getPipeSupport2016FromGroup(const AcDbObjectId &group, AcArray<AcDbObjectId> &members,
                                          AcDbObjectId &assemblyPoint);
  // The first part of the support assembly the entity belongs to.
  static void GetFirstPartInPSA(const AcDbObjectId &support, AcDbObjectId &part);

  // The insulation of an elbow's bend, of the component's insulation
  // thickness, approximated by lofts into target; false for any other
  // component.
  static bool CreateApproximateElbowByLoft(const Velmora_Plant_Component *component,
                                           AcDb3dSolid *target);
};
