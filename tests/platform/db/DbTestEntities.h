// Small entity and object classes of the database tests: a marker point
// that files its position, and a record whose reader can be told to refuse
// (eMakeMeProxy) to stand for a record newer than its class, or to take its
// position after every record of a drawing is read.
#pragma once

#include "platform/db/AcDbEntity.h"

class DbTestMarker : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(DbTestMarker);

public:
  DbTestMarker() = default;
  explicit DbTestMarker(const AcGePoint3d &at) : mAt(at) {}

  AcGePoint3d at() const {
    assertReadEnabled();
    return mAt;
  }
  void setAt(const AcGePoint3d &at) {
    assertWriteEnabled();
    mAt = at;
  }
  AcDbObjectId link() const { return mLink; }
  void setLink(AcDbObjectId id) {
    assertWriteEnabled();
    mLink = id;
  }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;

  // Readers answer 301 while this is set.
  static bool refuseToRead;
  // While set, a marker a drawing's open reads takes its position after
  // every record is read: one at a negative x fails then, one at x = 1000
  // fails at once, after it asked. How many positions were taken so.
  static bool readPositionLater;
  static int positionsTakenLater;

private:
  friend class DeferredMarkerPositions;

  AcGePoint3d mAt;
  AcDbObjectId mLink;
};
