// A sub-entity reached through a chain of ids (insert stack, then the
// entity).
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/db/AcDbSubentId.h"

class AcDbFullSubentPath {
public:
  AcDbFullSubentPath() = default;
  AcDbFullSubentPath(AcDb::SubentType type, Adesk::GsMarker index) : mSubentId(type, index) {}
  AcDbFullSubentPath(const AcDbObjectId &entityId, AcDb::SubentType type, Adesk::GsMarker index)
      : mSubentId(type, index) {
    mObjectIds.append(entityId);
  }
  AcDbFullSubentPath(const AcDbObjectId &entityId, const AcDbSubentId &subentId) : mSubentId(subentId) {
    mObjectIds.append(entityId);
  }
  AcDbFullSubentPath(const AcDbObjectIdArray &objectIds, const AcDbSubentId &subentId)
      : mObjectIds(objectIds), mSubentId(subentId) {}

  void objectIds(AcDbObjectIdArray &ids) const { ids = mObjectIds; }
  AcDbObjectIdArray &objectIds() { return mObjectIds; }
  const AcDbObjectIdArray &objectIds() const { return mObjectIds; }
  const AcDbSubentId subentId() const { return mSubentId; }
  AcDbSubentId &subentId() { return mSubentId; }

  bool operator==(const AcDbFullSubentPath &other) const {
    return mObjectIds == other.mObjectIds && mSubentId == other.mSubentId;
  }
  bool operator!=(const AcDbFullSubentPath &other) const { return !(*this == other); }

private:
  AcDbObjectIdArray mObjectIds;
  AcDbSubentId mSubentId;
};

using AcDbFullSubentPathArray = AcArray<AcDbFullSubentPath>;
