/*
 * Recognizes the general surface kind and leaves other ids to the entity base.
 */
#include "platform/ge/AcGeSurface.h"

bool AcGeSurface::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kSurface || AcGeEntity3d::isKindOf(id);
}
