// The slot an id points at. Its database owns it for the database's
// lifetime, so an id never dangles while its database lives.
#pragma once

#include "platform/db/AcDbHandle.h"

#include <cstdint>

class AcDbDatabase;
class AcDbObject;

namespace velmora::detail {

struct ObjectStub {
  AcDbDatabase *database = nullptr;
  AcDbHandle handle;
  AcDbObject *object = nullptr; // owned by the database
  // Scratch of the ownership checks, which run one at a time and set it
  // afresh for every object they look at: a table of a drawing's size
  // would cost them more than the rest of opening it.
  std::uint16_t ownershipMarks = 0;
};

} // namespace velmora::detail
