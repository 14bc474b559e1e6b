/*
 * Ends the 2D isKindOf chain, which derived classes call last.
 */
#include "platform/ge/AcGeEntity2d.h"

AcGeEntity2d::~AcGeEntity2d() = default;

bool AcGeEntity2d::isKindOf(AcGe::EntityId id) const { return id == AcGe::kEntity2d; }
