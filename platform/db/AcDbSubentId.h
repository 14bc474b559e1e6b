// A sub-entity of an entity: a face, edge or vertex and its index.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/rx/AdeskTypes.h"

class AcDbSubentId {
public:
  AcDbSubentId() = default;
  AcDbSubentId(AcDb::SubentType type, Adesk::GsMarker index) : mType(type), mIndex(index) {}

  AcDb::SubentType type() const { return mType; }
  void setType(AcDb::SubentType type) { mType = type; }
  Adesk::GsMarker index() const { return mIndex; }
  void setIndex(Adesk::GsMarker index) { mIndex = index; }

  bool operator==(const AcDbSubentId &other) const { return mType == other.mType && mIndex == other.mIndex; }
  bool operator!=(const AcDbSubentId &other) const { return !(*this == other); }

private:
  AcDb::SubentType mType = AcDb::kNullSubentType;
  Adesk::GsMarker mIndex = 0;
};

extern const AcDbSubentId kNullSubentId;
