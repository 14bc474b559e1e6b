// The piece-by-piece steps of InlineValve's bodies.
#pragma once

#include "components/valve/InlineValve.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/SolidSteps.h"

template <class Build> bool InlineValve::unite(AcDb3dSolid &target, Build &&build) {
  AcDb3dSolid piece;
  // The && keeps the target untouched when the build step returns false, because uniteInto is then
  // not called; subtract below depends on the same order.
  return build(piece) && velmora::solidsteps::uniteInto(target, piece);
}

template <class Build> bool InlineValve::subtract(AcDb3dSolid &target, Build &&build) {
  AcDb3dSolid piece;
  return build(piece) && velmora::solidsteps::subtractFrom(target, piece);
}
