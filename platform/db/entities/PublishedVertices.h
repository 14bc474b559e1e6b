// The database counterparts of a polyline's vertices. The polyline keeps
// and files its vertices itself; once it is in a database and someone asks
// for its vertex ids, each vertex gets a counterpart object there (owned by
// the polyline, opened by id like the host's vertex objects), which the
// polyline keeps in step and erases with itself. Counterparts belong to
// that drawing only: copies, undo and deep clones file no ids.
#pragma once

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/MemoryFiler.h"

#include <vector>

namespace velmora {

template <typename Vertex> class PublishedVertices {
public:
  const std::vector<AcDbObjectId> &ids() const { return mIds; }

  // Counterparts for the vertices that have none yet.
  void publish(const AcDbEntity &owner, const std::vector<Vertex *> &vertices) {
    AcDbDatabase *db = owner.database();
    if (db == nullptr)
      return;
    trim(vertices.size());
    for (size_t i = mIds.size(); i < vertices.size(); ++i) {
      Vertex *counterpart = new Vertex();
      copyFields(*vertices[i], *counterpart);
      counterpart->setPropertiesFrom(&owner);
      AcDbObjectId id;
      if (db->addAcDbObject(id, counterpart) != Acad::eOk) {
        delete counterpart;
        return;
      }
      counterpart->setOwnerId(owner.objectId());
      counterpart->close();
      mIds.push_back(id);
    }
  }

  // Copies the vertices' fields onto their counterparts.
  void sync(const std::vector<Vertex *> &vertices) {
    trim(vertices.size());
    for (size_t i = 0; i < mIds.size(); ++i) {
      Vertex *counterpart = nullptr;
      if (acdbOpenObject(counterpart, mIds[i], AcDb::kForWrite) != Acad::eOk)
        continue; // open elsewhere: it catches up at the next change
      copyFields(*vertices[i], *counterpart);
      counterpart->close();
    }
  }

  void erase(bool erasing) const {
    for (const AcDbObjectId &id : mIds) {
      Vertex *counterpart = nullptr;
      if (acdbOpenObject(counterpart, id, AcDb::kForWrite, true) != Acad::eOk)
        continue;
      if (counterpart->isErased() != erasing)
        counterpart->erase(erasing);
      counterpart->close();
    }
  }

  void write(AcDbDwgFiler *filer) const {
    const bool withIds = filer->filerType() == AcDb::kFileFiler;
    filer->writeInt32(withIds ? static_cast<Adesk::Int32>(mIds.size()) : 0);
    if (withIds)
      for (const AcDbObjectId &id : mIds)
        filer->writeHardOwnershipId(AcDbHardOwnershipId(id));
  }

  // Reads what write wrote; false for a count above vertexCount. The ids
  // are taken only from drawing files (take them with adopt).
  bool read(AcDbDwgFiler *filer, Adesk::Int32 vertexCount, std::vector<AcDbObjectId> &ids) const {
    Adesk::Int32 count = -1;
    filer->readInt32(&count);
    if (filer->filerStatus() != Acad::eOk || count < 0 || count > vertexCount)
      return false;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcDbHardOwnershipId id;
      filer->readHardOwnershipId(&id);
      ids.push_back(id);
    }
    return filer->filerStatus() == Acad::eOk;
  }

  // After a successful read: a drawing file's ids replace the old ones;
  // anything else (an undo) brings the counterparts back in step.
  void adopt(AcDbDwgFiler *filer, std::vector<AcDbObjectId> ids, const std::vector<Vertex *> &vertices) {
    if (filer->filerType() == AcDb::kFileFiler)
      mIds = std::move(ids);
    else
      sync(vertices);
  }

private:
  void trim(size_t count) {
    if (mIds.size() > count)
      mIds.resize(count);
  }

  static void copyFields(const Vertex &from, Vertex &to) {
    MemoryFiler filer(AcDb::kCopyFiler);
    from.writeVertexFields(&filer);
    filer.rewind();
    to.readVertexFields(&filer);
  }

  std::vector<AcDbObjectId> mIds;
};

} // namespace velmora
