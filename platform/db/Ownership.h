// How the objects of a drawing hang together. Its roots are its tables, its
// named object dictionary and any object without an owner (or with one of
// another database). Every other
// object names its owner; an owner that keeps a list of what it owns (a
// symbol table its records, a block its entities, a dictionary its entries)
// lists each of them once, and an object owned by a proxy hangs on the proxy
// (whose list cannot be read). An object owned in any other way cannot be
// reached: its entities are drawn nowhere, its records found by no name.
#pragma once

#include "platform/db/AcDbObjectId.h"

#include <string>
#include <vector>

class AcDbDatabase;
class AcDbObject;

namespace velmora::detail {

// Makes owners and their lists agree after a drawing was read, and answers
// one line per repair. A listed id that the drawing does not hold, that is
// listed twice, or whose object another list holds as its owner's, is
// dropped; an object its owner does not list goes back into that list. A
// root that names an owner loses it, and a listed object whose owner cannot
// hold it takes the list's owner as its own.
// The objects that still cannot be reached are given too, as
// unreachableObjects would give them.
struct OwnershipRepair {
  std::vector<std::string> notes;
  std::vector<AcDbObjectId> unreachable;
};
OwnershipRepair repairOwnership(AcDbDatabase *db);

// Objects that are not erased and cannot be reached from the roots through
// their owners; those whose owner (or an owner's owner) is erased are left
// out when leftOutWithErasedOwner is given, and put there.
std::vector<AcDbObjectId> unreachableObjects(AcDbDatabase *db,
                                             std::vector<AcDbObjectId> *leftOutWithErasedOwner);

// "2A (AcDbLine)", or "1F (AcDbBlockTableRecord "*Model_Space")" for a
// symbol table record.
std::string describeObject(const AcDbObject *object);

} // namespace velmora::detail
