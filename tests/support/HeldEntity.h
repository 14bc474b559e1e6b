// An entity kept in a drawing of its own, opened and closed as the host
// does between its calls, and the grips a call hands out, deleted with it.
#pragma once

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbObject.h"
#include "platform/db/ModelSpace.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {

template <class T> class HeldEntity {
public:
  AcDbDatabase db;
  AcDbObjectId id;

  explicit HeldEntity(std::unique_ptr<T> made) {
    EXPECT_EQ(velmora::appendToModelSpace(&db, made.release(), &id), Acad::eOk);
  }
  HeldEntity(const HeldEntity &) = delete;
  HeldEntity &operator=(const HeldEntity &) = delete;
  ~HeldEntity() { close(); }

  // Closes what is open and opens the entity again in the mode.
  T *open(AcDb::OpenMode mode) {
    close();
    EXPECT_EQ(acdbOpenObject(mOpened, id, mode), Acad::eOk);
    return mOpened;
  }
  void close() {
    if (mOpened != nullptr)
      mOpened->close();
    mOpened = nullptr;
  }

private:
  T *mOpened = nullptr;
};

struct ShownGrips {
  AcDbGripDataPtrArray grips;

  ShownGrips() = default;
  ShownGrips(const ShownGrips &) = delete;
  ShownGrips &operator=(const ShownGrips &) = delete;
  ~ShownGrips() {
    for (AcDbGripData *grip : grips)
      delete grip;
  }
  // The grip standing at the point; null when none does.
  AcDbGripData *at(const AcGePoint3d &point) const {
    for (AcDbGripData *grip : grips)
      if (grip->gripPoint().distanceTo(point) < 1e-9)
        return grip;
    return nullptr;
  }
};

} // namespace velmora::test
