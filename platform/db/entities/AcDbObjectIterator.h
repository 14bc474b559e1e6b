// Walks the sub-objects an entity owns (a polyline's vertices) in order.
// The caller deletes the iterator; the owner must outlive it.
#pragma once

#include "platform/db/AcDbObjectId.h"

#include <vector>

class AcDbEntity;

class AcDbObjectIterator {
public:
  explicit AcDbObjectIterator(std::vector<AcDbEntity *> entities);
  // With the ids the objects answer to (one per object).
  AcDbObjectIterator(std::vector<AcDbEntity *> entities, std::vector<AcDbObjectId> ids);

  void start(bool atEnd = false);
  bool done() const;
  void step(bool backwards = false, bool skipErased = true);
  // The current object, or null when done.
  AcDbEntity *entity() const;
  // Its id: the one given, else the object's own (null outside a
  // database).
  AcDbObjectId objectId() const;
  bool seek(const AcDbEntity *entity);

private:
  std::vector<AcDbEntity *> mEntities;
  std::vector<AcDbObjectId> mIds;
  long mIndex = 0;
};
