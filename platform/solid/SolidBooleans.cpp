/*
 * Joins or cuts a list of solids through one routine, combineAll, which the entry points call with
 * different flags. Pieces that combine as revolutions are folded into a working body, the
 * remaining shapes are gathered for a single kernel run, and only after that is the target written
 * and the pieces emptied.
 */
#include "platform/solid/SolidBooleans.h"

#include "platform/solid/SolidFaultInjection.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/BooleanKernel.h"
#include "platform/solid/detail/RevolutionBody.h"

namespace velmora {
namespace {

Acad::ErrorStatus combineAll(bool unite, AcDb3dSolid &target,
                             const std::vector<AcDb3dSolid *> &pieces, bool touching = false) {
  for (const AcDb3dSolid *piece : pieces)
    if (piece == nullptr || piece == &target)
      return Acad::eInvalidInput;
  target.assertWriteEnabled();
  for (AcDb3dSolid *piece : pieces)
    piece->assertWriteEnabled();
  if (SolidFaultInjection::shouldFail(SolidFaultInjection::kBoolean))
    return Acad::eGeneralModelingFailure;
  // Worked on a copy, so that a failure leaves the target as it was.
  BodyShape body = target.body();
  std::vector<TopoDS_Shape> rest;
  for (AcDb3dSolid *piece : pieces) {
    const BodyShape &other = piece->body();
    if (other.isEmpty())
      continue;
    // A union into an empty target starts from the first piece that is not empty: with pieces
    // empty, A, B the body becomes A and only B is left to combine.
    if (body.isEmpty()) {
      if (!unite)
        break; // nothing left to cut from
      body = other;
      continue;
    }
    // A later piece may be folded in here ahead of an earlier one waiting in rest; neither a union
    // nor a cut depends on that order.
    if (body.revolution().isValid() && other.revolution().isValid()) {
      RevolutionBody combined;
      bool nothingLeft = false;
      if (RevolutionBody::combine(unite ? RevolutionBody::kUnite : RevolutionBody::kSubtract,
                                  body.revolution(), other.revolution(), combined, nothingLeft)) {
        if (nothingLeft)
          body.clear();
        else
          body.setRevolution(combined);
        continue;
      }
    }
    rest.push_back(other.shape());
  }
  // When the profile cuts have already used up the body, the waiting pieces have nothing to cut
  // and the kernel is not run.
  if (!rest.empty() && !body.isEmpty()) {
    TopoDS_Shape result;
    const BooleanKernel::Operation operation =
        !unite ? BooleanKernel::kSubtract
               : touching ? BooleanKernel::kUniteTouching : BooleanKernel::kUnite;
    if (!BooleanKernel::run(operation, body.shape(), rest, result))
      return Acad::eGeneralModelingFailure;
    if (result.IsNull())
      body.clear();
    else
      body.setShape(result);
  }
  target.body() = body;
  for (AcDb3dSolid *piece : pieces)
    piece->body().clear();
  return Acad::eOk;
}

} // namespace

Acad::ErrorStatus uniteAll(AcDb3dSolid &target, const std::vector<AcDb3dSolid *> &pieces) {
  return combineAll(true, target, pieces);
}

Acad::ErrorStatus uniteTouching(AcDb3dSolid &target, const std::vector<AcDb3dSolid *> &pieces) {
  return combineAll(true, target, pieces, true);
}

Acad::ErrorStatus subtractAll(AcDb3dSolid &target, const std::vector<AcDb3dSolid *> &pieces) {
  return combineAll(false, target, pieces);
}

} // namespace velmora
