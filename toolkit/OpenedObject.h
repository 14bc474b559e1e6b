// An object of the drawing opened for the length of a scope: opened by id
// as a T (nothing when it is of another class), closed when the scope ends.
//
//   velmora::OpenedObject<AcDbLine> line(id);
//   if (!line) return false;
//   use(line->startPoint());
#pragma once

#include "platform/db/AcDbObject.h"

namespace velmora {

template <class T> class OpenedObject {
public:
  explicit OpenedObject(AcDbObjectId id, AcDb::OpenMode mode = AcDb::kForRead) {
    if (acdbOpenObject(mObject, id, mode) != Acad::eOk)
      mObject = nullptr;
  }
  // Takes over an object opened elsewhere (or null).
  explicit OpenedObject(T *opened) : mObject(opened) {}
  ~OpenedObject() {
    if (mObject != nullptr)
      mObject->close();
  }
  OpenedObject(const OpenedObject &) = delete;
  OpenedObject &operator=(const OpenedObject &) = delete;

  explicit operator bool() const { return mObject != nullptr; }
  T *get() const { return mObject; }
  T *operator->() const { return mObject; }
  T &operator*() const { return *mObject; }

private:
  T *mObject = nullptr;
};

} // namespace velmora
