// Helpers for tools and tests that work on a drawing's model space.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/rx/AcadErrorStatus.h"

#include <vector>

class AcDbDatabase;
class AcDbEntity;

namespace velmora {

// Ids of the model space entities that are not erased, in append order.
std::vector<AcDbObjectId> modelSpaceEntityIds(AcDbDatabase *db);
// Appends a new entity to model space and closes it (and model space).
Acad::ErrorStatus appendToModelSpace(AcDbDatabase *db, AcDbEntity *entity, AcDbObjectId *id = nullptr);
// Makes a block record named blockName in host bound to xref (not owned;
// it must outlive host's use of it) as an external reference.
Acad::ErrorStatus attachXref(AcDbDatabase *host, const ACHAR *blockName, AcDbDatabase *xref,
                             AcDbObjectId *blockId = nullptr);

} // namespace velmora
