#include "data/ComponentHost.h"

namespace velmora {

ComponentHost *ComponentHost::of(AcDbObject *object) {
  return dynamic_cast<ComponentHost *>(object);
}

const ComponentHost *ComponentHost::of(const AcDbObject *object) {
  return dynamic_cast<const ComponentHost *>(object);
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
