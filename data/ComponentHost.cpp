/*
 * Reaches the component interface from a database object by a run-time cast, and ties an opened
 * object to a scope. An object that opens but is no component is closed at once, so a finished
 * OpenedHost holds both pointers or neither.
 */
#include "data/ComponentHost.h"

#include "data/TruncatedInt.h"

namespace velmora {

ComponentHost *ComponentHost::of(AcDbObject *object) {
  return dynamic_cast<ComponentHost *>(object);
}

const ComponentHost *ComponentHost::of(const AcDbObject *object) {
  return dynamic_cast<const ComponentHost *>(object);
}

bool ComponentHost::hasAttachment(int type, int value) const {
  AcArray<AcDbObjectId> ids;
  AcArray<int> types;
  AcArray<double> values;
  std::vector<AcGeVector3d> directions;
  getListAttach(ids, types, values, directions);
  // Stops at the shorter array; the value is truncated before comparing, so a stored 2.0 matches
  // 2.
  for (int i = 0; i < types.length() && i < values.length(); ++i)
    if (types[i] == type && truncatedInt(values[i], 0) == value)
      return true;
  return false;
}

OpenedHost::OpenedHost(const AcDbObjectId &id, AcDb::OpenMode mode) {
  if (acdbOpenObject(mObject, id, mode) != Acad::eOk) {
    mObject = nullptr;
    return;
  }
  mHost = ComponentHost::of(mObject);
  if (mHost == nullptr) {
    mObject->close();
    mObject = nullptr;
  }
}

OpenedHost::~OpenedHost() {
  if (mObject != nullptr)
    mObject->close();
}

} // namespace velmora
