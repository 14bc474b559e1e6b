// The vertices an old-style polyline owns, with their database
// counterparts: the polyline files them after its own fields and hands out
// an iterator over them.
#pragma once

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/AcDbObjectIterator.h"
#include "platform/db/entities/PublishedVertices.h"

#include <utility>
#include <vector>

namespace velmora {

template <typename Vertex> class OwnedVertices {
public:
  // A damaged count must not make a read allocate without bound.
  static constexpr Adesk::Int32 kMaxVertices = 10000000;

  OwnedVertices() = default;
  OwnedVertices(const OwnedVertices &) = delete;
  OwnedVertices &operator=(const OwnedVertices &) = delete;
  ~OwnedVertices() { deleteItems(); }

  size_t size() const { return mItems.size(); }
  Vertex *operator[](size_t index) const { return mItems[index]; }
  typename std::vector<Vertex *>::const_iterator begin() const { return mItems.begin(); }
  typename std::vector<Vertex *>::const_iterator end() const { return mItems.end(); }

  // Takes the vertex over.
  void append(Vertex *vertex) { mItems.push_back(vertex); }

  // The caller deletes the iterator; in a database the vertices get their
  // counterparts first, whose ids the iterator answers.
  AcDbObjectIterator *iterator(const AcDbEntity &owner) const {
    mPublished.publish(owner, mItems);
    return new AcDbObjectIterator(std::vector<AcDbEntity *>(mItems.begin(), mItems.end()), mPublished.ids());
  }

  // After the vertices changed: the counterparts take their fields again.
  void sync() { mPublished.sync(mItems); }
  void eraseCounterparts(bool erasing) const { mPublished.erase(erasing); }

  void write(AcDbDwgFiler *filer) const {
    filer->writeInt32(static_cast<Adesk::Int32>(mItems.size()));
    for (const Vertex *v : mItems)
      v->writeVertexFields(filer);
    mPublished.write(filer);
  }

  // Reads what write wrote into an empty list, to be taken over with adopt
  // once the whole record has read; false for a damaged stream.
  bool read(AcDbDwgFiler *filer) {
    Adesk::Int32 count = -1;
    filer->readInt32(&count);
    if (filer->filerStatus() != Acad::eOk || count < 0 || count > kMaxVertices)
      return false;
    for (Adesk::Int32 i = 0; i < count; ++i) {
      Vertex *v = new Vertex();
      mItems.push_back(v);
      if (v->readVertexFields(filer) != Acad::eOk)
        return false;
    }
    return filer->filerStatus() == Acad::eOk && mPublished.read(filer, count, mReadIds);
  }

  // Takes over the vertices of a successful read; the old ones go with it.
  void adopt(AcDbDwgFiler *filer, OwnedVertices &read) {
    std::swap(mItems, read.mItems);
    mPublished.adopt(filer, std::move(read.mReadIds), mItems);
  }

private:
  void deleteItems() {
    for (Vertex *v : mItems)
      delete v;
    mItems.clear();
  }

  std::vector<Vertex *> mItems; // owned
  mutable PublishedVertices<Vertex> mPublished;
  std::vector<AcDbObjectId> mReadIds; // of a read not yet adopted
};

} // namespace velmora
