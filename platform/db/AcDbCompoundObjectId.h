// An object reached through a path of block references: the leaf id and
// the references leading to it.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/rx/AcadErrorStatus.h"

class AcDbCompoundObjectId {
public:
  AcDbCompoundObjectId() = default;
  explicit AcDbCompoundObjectId(const AcDbObjectId &leafId) : mLeafId(leafId) {}
  AcDbCompoundObjectId(const AcDbObjectId &leafId, const AcDbObjectIdArray &path) : mLeafId(leafId), mPath(path) {}

  AcDbObjectId leafId() const { return mLeafId; }
  // The outermost reference comes first in the path; without a path the leaf is its own top. For
  // path [A, B] and leaf L this is A.
  AcDbObjectId topId() const { return mPath.isEmpty() ? mLeafId : mPath.first(); }
  // Only the leaf counts here and in isValid; the references in the path are not looked at.
  bool isEmpty() const { return mLeafId.isNull(); }
  bool isValid() const { return mLeafId.isValid(); }
  void setEmpty() {
    mLeafId.setNull();
    mPath.removeAll();
  }
  Acad::ErrorStatus set(const AcDbObjectId &leafId, const AcDbObjectIdArray &path) {
    mLeafId = leafId;
    mPath = path;
    return Acad::eOk;
  }
  // The leaf goes last: path [A, B] with leaf L gives [A, B, L].
  Acad::ErrorStatus getFullPath(AcDbObjectIdArray &fullPath) const {
    fullPath = mPath;
    fullPath.append(mLeafId);
    return Acad::eOk;
  }
  Acad::ErrorStatus getPath(AcDbObjectIdArray &path) const {
    path = mPath;
    return Acad::eOk;
  }

  // The same leaf reached through another path is a different id.
  bool operator==(const AcDbCompoundObjectId &other) const {
    return mLeafId == other.mLeafId && mPath == other.mPath;
  }
  bool operator!=(const AcDbCompoundObjectId &other) const { return !(*this == other); }

private:
  AcDbObjectId mLeafId;
  AcDbObjectIdArray mPath;
};
