/*
 * Ends the 3D isKindOf chain, which derived classes call last.
 */
#include "platform/ge/AcGeEntity3d.h"

AcGeEntity3d::~AcGeEntity3d() = default;

bool AcGeEntity3d::isKindOf(AcGe::EntityId id) const { return id == AcGe::kEntity3d; }
