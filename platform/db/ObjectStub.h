// The slot an id points at. Its database owns it for the database's
// lifetime, so an id never dangles while its database lives.
#pragma once

#include "platform/db/AcDbHandle.h"

class AcDbDatabase;
class AcDbObject;

namespace velmora::detail {

struct ObjectStub {
  AcDbDatabase *database = nullptr;
  AcDbHandle handle;
  AcDbObject *object = nullptr; // owned by the database
};

} // namespace velmora::detail
