#include "platform/db/AcDbObjectId.h"

#include "platform/db/AcDbObject.h"
#include "platform/db/ObjectStub.h"

#include <functional>

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return mStub != nullptr && mStub->object != nullptr && !mStub->object->isErased(); }

bool AcDbObjectId::isErased() const { return mStub != nullptr && mStub->object != nullptr && mStub->object->isErased(); }

bool AcDbObjectId::isResident() const { return mStub != nullptr && mStub->object != nullptr; }

AcDbDatabase *AcDbObjectId::database() const { return mStub != nullptr ? mStub->database : nullptr; }

AcDbHandle AcDbObjectId::handle() const { return mStub != nullptr ? mStub->handle : AcDbHandle(); }

AcRxClass *AcDbObjectId::objectClass() const {
  if (mStub == nullptr || mStub->object == nullptr)
    return nullptr;
  return mStub->object->isA();
}

// Ordered by database first, then handle, so that sorted id lists follow
// the drawing's own order and do not depend on where slots were allocated.
bool AcDbObjectId::operator<(const AcDbObjectId &other) const {
  if (mStub == other.mStub)
    return false;
  if (mStub == nullptr || other.mStub == nullptr)
    return mStub == nullptr;
  if (mStub->database != other.mStub->database)
    return std::less<const AcDbDatabase *>()(mStub->database, other.mStub->database);
  return mStub->handle < other.mStub->handle;
}
