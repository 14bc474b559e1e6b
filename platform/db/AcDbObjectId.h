// The id of a database object: a lasting reference to the object's slot in
// its database, valid across opens and closes.
#pragma once

#include "platform/db/AcDbHandle.h"
#include "platform/mfc/AcArray.h"
#include "platform/rx/AdeskTypes.h"

class AcDbDatabase;
class AcRxClass;

namespace velmora::detail {
struct ObjectStub;
}

class AcDbObjectId {
public:
  static const AcDbObjectId kNull;

  AcDbObjectId() = default;

  bool isNull() const { return mStub == nullptr; }
  void setNull() { mStub = nullptr; }
  // Non-null and naming a live (present, not erased) object.
  bool isValid() const;
  bool isErased() const;
  bool isResident() const;
  AcDbDatabase *database() const;
  AcDbDatabase *originalDatabase() const { return database(); }
  AcDbHandle handle() const;
  // Null when the id names no object.
  AcRxClass *objectClass() const;

  Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(mStub); }
  AcDbObjectId &setFromOldId(Adesk::IntPtr oldId) {
    mStub = reinterpret_cast<velmora::detail::ObjectStub *>(oldId);
    return *this;
  }

  bool operator==(const AcDbObjectId &other) const { return mStub == other.mStub; }
  bool operator!=(const AcDbObjectId &other) const { return mStub != other.mStub; }
  bool operator<(const AcDbObjectId &other) const;
  bool operator>(const AcDbObjectId &other) const { return other < *this; }
  bool operator<=(const AcDbObjectId &other) const { return !(other < *this); }
  bool operator>=(const AcDbObjectId &other) const { return !(*this < other); }

  // Platform internals: the slot behind the id.
  explicit AcDbObjectId(velmora::detail::ObjectStub *stub) : mStub(stub) {}
  velmora::detail::ObjectStub *stub() const { return mStub; }

private:
  velmora::detail::ObjectStub *mStub = nullptr;
};

// Reference kinds: how the id is filed (owner or pointer, hard or soft).
class AcDbHardOwnershipId : public AcDbObjectId {
public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId &id) : AcDbObjectId(id) {}
};

class AcDbSoftOwnershipId : public AcDbObjectId {
public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId &id) : AcDbObjectId(id) {}
};

class AcDbHardPointerId : public AcDbObjectId {
public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId &id) : AcDbObjectId(id) {}
};

class AcDbSoftPointerId : public AcDbObjectId {
public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId &id) : AcDbObjectId(id) {}
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
