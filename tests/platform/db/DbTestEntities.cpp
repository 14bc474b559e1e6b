/*
 * Files a marker's position and link, and lets tests steer how the record is read through static
 * switches. Normally the position is set while the record is read; with readPositionLater it is
 * queued in DeferredMarkerPositions, whose finish sets it or reports the record by its tag.
 */
#include "DbTestEntities.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/DeferredRecordReads.h"

#include <vector>

VELMORA_RX_DEFINE_MEMBERS(DbTestMarker, AcDbEntity, 0);

bool DbTestMarker::refuseToRead = false;
bool DbTestMarker::readPositionLater = false;
int DbTestMarker::positionsTakenLater = 0;

class DeferredMarkerPositions : public velmora::DeferredRecordReads::Kind {
public:
  void add(std::size_t tag, DbTestMarker *marker, const AcGePoint3d &at) {
    mPending.push_back({tag, marker, at, false});
  }
  // The entry stays in the list, and finish passes over it without touching its marker pointer.
  void forget(std::size_t tag) override {
    for (Pending &pending : mPending)
      if (pending.tag == tag)
        pending.forgotten = true;
  }
  void finish(const std::function<void(std::size_t tag)> &failed) override {
    for (const Pending &pending : mPending) {
      if (pending.forgotten)
        continue;
      // A negative x plays the part that cannot be read: the marker is left alone and not counted.
      if (pending.at.x < 0) {
        failed(pending.tag);
        continue;
      }
      pending.marker->mAt = pending.at;
      ++DbTestMarker::positionsTakenLater;
    }
  }

private:
  struct Pending {
    std::size_t tag;
    DbTestMarker *marker;
    AcGePoint3d at;
    bool forgotten;
  };
  std::vector<Pending> mPending;
};

Acad::ErrorStatus DbTestMarker::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mAt);
  filer->writeSoftPointerId(mLink);
  return filer->filerStatus();
}

Acad::ErrorStatus DbTestMarker::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  if (refuseToRead)
    return Acad::eMakeMeProxy;
  AcDbSoftPointerId link;
  AcGePoint3d at;
  // Read in the order dwgOutFields writes: position, then link.
  filer->readPoint3d(&at);
  filer->readSoftPointerId(&link);
  mLink = link;
  velmora::DeferredRecordReads *later = filer->deferredReads();
  // Other filers, or none reading this very marker, get the position at once.
  if (readPositionLater && later != nullptr && later->isReading(this)) {
    later->kind<DeferredMarkerPositions>().add(later->readingTag(), this, at);
    // Fails with its part already queued, so that part has to be forgotten.
    return at.x == 1000 ? Acad::eMakeMeProxy : filer->filerStatus();
  }
  mAt = at;
  return filer->filerStatus();
}

Acad::ErrorStatus DbTestMarker::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  mAt = xform * mAt;
  return Acad::eOk;
}

Acad::ErrorStatus DbTestMarker::subGetGeomExtents(AcDbExtents &extents) const {
  extents = AcDbExtents(mAt, mAt);
  return Acad::eOk;
}
