// What the exported query functions share: how they take a component given
// by id, by entity pointer or by handle text, so that every bad argument
// gives the function's neutral answer.
#pragma once

#include "entity/Velmora_Plant_Component.h"
#include "toolkit/OpenedObject.h"

namespace velmora::exports {

// A component opened for read for the length of a scope; nothing for a
// null, erased or unknown id or an object of another class.
using OpenedComponent = OpenedObject<Velmora_Plant_Component>;

// The id an id argument points to; null for a null pointer.
inline AcDbObjectId idOf(const AcDbObjectId *id) { return id != nullptr ? *id : AcDbObjectId(); }

// The component behind an entity pointer the caller holds open; null when
// the pointer is null, of another class, or not open for read.
Velmora_Plant_Component *componentOf(AcDbEntity *entity);

// The id of a handle text in the working drawing; false when it does not
// resolve.
bool resolveHandle(const wchar_t *handle, AcDbObjectId &id);
// The id of a handle text in the drawing; false when it names nothing.
bool resolveHandleIn(AcDbDatabase *database, const wchar_t *handle, AcDbObjectId &id);

} // namespace velmora::exports
