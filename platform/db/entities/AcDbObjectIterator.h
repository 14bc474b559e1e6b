// Walks the sub-objects an entity owns (a polyline's vertices) in order.
// The caller deletes the iterator; the owner must outlive it.
#pragma once

#include "platform/db/AcDbObjectId.h"

#include <vector>

class AcDbEntity;

class AcDbObjectIterator {
public:
  explicit AcDbObjectIterator(std::vector<AcDbEntity *> entities);

  void start(bool atEnd = false);
  bool done() const;
  void step(bool backwards = false, bool skipErased = true);
  // The current object, or null when done.
  AcDbEntity *entity() const;
  // Its id; null for objects that are not in a database.
  AcDbObjectId objectId() const;
  bool seek(const AcDbEntity *entity);

private:
  std::vector<AcDbEntity *> mEntities;
  long mIndex = 0;
};
