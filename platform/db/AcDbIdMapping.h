// The map a deep clone fills: original id to clone id. References read
// through the id-translation filer are mapped with it.
#pragma once

#include "platform/db/AcDbIdPair.h"
#include "platform/rx/AcadErrorStatus.h"

#include <map>

class AcDbDatabase;

class AcDbIdMapping {
public:
  AcDbIdMapping() = default;

  // Adds or replaces the pair of its key.
  Acad::ErrorStatus assign(const AcDbIdPair &pair);
  // Fills pair's value and flags from the entry of its key; false when the
  // key is not in the map.
  bool compute(AcDbIdPair &pair) const;
  bool del(const AcDbObjectId &key);
  int numPairs() const { return static_cast<int>(mPairs.size()); }
  // Pairs in key order.
  template <typename Visit> void forEach(Visit visit) const {
    for (const auto &entry : mPairs)
      visit(entry.second);
  }

  AcDbDatabase *destDb() const { return mDestDb; }
  void setDestDb(AcDbDatabase *db) { mDestDb = db; }
  AcDbDatabase *origDb() const { return mOrigDb; }
  void setOrigDb(AcDbDatabase *db) { mOrigDb = db; }

private:
  std::map<AcDbObjectId, AcDbIdPair> mPairs;
  AcDbDatabase *mDestDb = nullptr;
  AcDbDatabase *mOrigDb = nullptr;
};
