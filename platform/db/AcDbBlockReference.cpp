#include "platform/db/AcDbBlockReference.h"

#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/gi/AcGiGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

VELMORA_RX_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, 0);

namespace {
bool isUsableScale(const AcGeScale3d &s) {
  return std::isfinite(s.sx) && std::isfinite(s.sy) && std::isfinite(s.sz) && s.sx != 0.0 && s.sy != 0.0 &&
         s.sz != 0.0;
}

// Blocks being drawn or measured through references, so that a block that
// holds (maybe indirectly) a reference to itself is entered once only. A
// drawing may also nest blocks deeper than the stack bears, or reference the
// next level several times at each level so that a small file unfolds into
// billions of entities: past a depth, or past the budget of the whole walk
// (see BlockWalkBudget.h), further references are left out.
class BlockInUse {
public:
  explicit BlockInUse(AcDbObjectId block) : mBlock(block) {
    if (!velmora::BlockWalkBudget::isActive())
      mOwnBudget.emplace(block.database());
    mEntered = std::find(stack().begin(), stack().end(), block) == stack().end() &&
               stack().size() < kMaxDepth && velmora::BlockWalkBudget::take(1 + entitiesOf(block));
    if (mEntered)
      stack().push_back(block);
  }
  ~BlockInUse() {
    if (mEntered)
      stack().pop_back();
  }
  BlockInUse(const BlockInUse &) = delete;
  BlockInUse &operator=(const BlockInUse &) = delete;
  bool entered() const { return mEntered; }

private:
  static constexpr size_t kMaxDepth = 128;
  static std::vector<AcDbObjectId> &stack() {
    static std::vector<AcDbObjectId> blocks;
    return blocks;
  }
  static size_t entitiesOf(AcDbObjectId block) {
    if (!block.isResident())
      return 0;
    auto *record = AcDbBlockTableRecord::cast(block.stub()->object);
    return record != nullptr ? record->entityIds().size() : 0;
  }
  AcDbObjectId mBlock;
  bool mEntered = false;
  std::optional<velmora::BlockWalkBudget> mOwnBudget; // for a walk outside any scope
};

// The entity coordinate system of a normal: x by the arbitrary-axis rule.
void ecsAxes(const AcGeVector3d &normal, AcGeVector3d &x, AcGeVector3d &y, AcGeVector3d &z) {
  z = normal;
  z.normalize();
  x = z.perpVector();
  y = z.crossProduct(x);
}
} // namespace

AcDbBlockReference::AcDbBlockReference() = default;

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d &position, AcDbObjectId blockTableRecord)
    : mBlockId(blockTableRecord), mPosition(position) {}

AcDbObjectId AcDbBlockReference::blockTableRecord() const {
  assertReadEnabled();
  return mBlockId;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockTableRecord) {
  if (blockTableRecord.isResident() && AcDbBlockTableRecord::cast(blockTableRecord.stub()->object) == nullptr)
    return Acad::eNotThatKindOfClass;
  assertWriteEnabled();
  mBlockId = blockTableRecord;
  return Acad::eOk;
}

AcGePoint3d AcDbBlockReference::position() const {
  assertReadEnabled();
  return mPosition;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d &position) {
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}

double AcDbBlockReference::rotation() const {
  assertReadEnabled();
  return mRotation;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
  if (!std::isfinite(angle))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mRotation = angle;
  return Acad::eOk;
}

AcGeVector3d AcDbBlockReference::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d &normal) {
  double length = normal.length();
  if (!(length > 0.0) || !std::isfinite(length))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal / length;
  return Acad::eOk;
}

AcGeScale3d AcDbBlockReference::scaleFactors() const {
  assertReadEnabled();
  return mScale;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d &scale) {
  if (!isUsableScale(scale))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mScale = scale;
  return Acad::eOk;
}

AcGePoint3d AcDbBlockReference::blockOrigin() const {
  if (!mBlockId.isResident())
    return AcGePoint3d::kOrigin;
  auto *record = AcDbBlockTableRecord::cast(mBlockId.stub()->object);
  if (record == nullptr)
    return AcGePoint3d::kOrigin;
  velmora::detail::ObjectAccess::Filing reading(record, false);
  return record->origin();
}

AcGeMatrix3d AcDbBlockReference::transformFor(const AcGePoint3d &origin) const {
  AcGeVector3d x, y, z;
  ecsAxes(mNormal, x, y, z);
  AcGeMatrix3d placement;
  placement.setCoordSystem(mPosition, x, y, z);
  AcGeMatrix3d scaling;
  scaling(0, 0) = mScale.sx;
  scaling(1, 1) = mScale.sy;
  scaling(2, 2) = mScale.sz;
  return placement * AcGeMatrix3d::rotation(mRotation, AcGeVector3d(0.0, 0.0, 1.0)) * scaling *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin);
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  assertReadEnabled();
  return transformFor(blockOrigin());
}

Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d &xform) {
  AcGePoint3d origin = blockOrigin();
  AcGeMatrix3d m = xform * AcGeMatrix3d::translation(origin - AcGePoint3d::kOrigin);
  AcGeVector3d c0(m(0, 0), m(1, 0), m(2, 0));
  AcGeVector3d c1(m(0, 1), m(1, 1), m(2, 1));
  AcGeVector3d c2(m(0, 2), m(1, 2), m(2, 2));
  double sx = c0.length(), sy = c1.length(), sz = c2.length();
  if (!(sx > 0.0) || !(sy > 0.0) || !(sz > 0.0) || !std::isfinite(sx + sy + sz))
    return Acad::eInvalidInput;
  const double kSquare = 1e-9;
  if (std::fabs(c0.dotProduct(c1)) > kSquare * sx * sy || std::fabs(c0.dotProduct(c2)) > kSquare * sx * sz ||
      std::fabs(c1.dotProduct(c2)) > kSquare * sy * sz)
    return Acad::eInvalidInput;
  // A mirroring matrix keeps x and y and turns z round.
  if (c0.crossProduct(c1).dotProduct(c2) < 0.0)
    sz = -sz;
  AcGeVector3d normal = c2 / sz;
  AcGeVector3d x, y, z;
  ecsAxes(normal, x, y, z);
  AcGeVector3d xDir = c0 / sx;
  assertWriteEnabled();
  mPosition = AcGePoint3d(m(0, 3), m(1, 3), m(2, 3));
  mNormal = z;
  mRotation = std::atan2(xDir.dotProduct(y), xDir.dotProduct(x));
  mScale = AcGeScale3d(sx, sy, sz);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeHardPointerId(velmora::detail::filedReference(filer, mBlockId));
  filer->writePoint3d(mPosition);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mRotation);
  filer->writeScale3d(mScale);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcDbHardPointerId blockId;
  AcGePoint3d position;
  AcGeVector3d normal;
  double rotation = 0.0;
  AcGeScale3d scale;
  filer->readHardPointerId(&blockId);
  filer->readPoint3d(&position);
  filer->readVector3d(&normal);
  filer->readDouble(&rotation);
  filer->readScale3d(&scale);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  double length = normal.length();
  if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(rotation) || !isUsableScale(scale) ||
      !std::isfinite(position.x + position.y + position.z)) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  mBlockId = blockId;
  mPosition = position;
  mNormal = normal;
  mRotation = rotation;
  mScale = scale;
  return Acad::eOk;
}

Adesk::Boolean AcDbBlockReference::subWorldDraw(AcGiWorldDraw *mode) {
  if (mode == nullptr)
    return Adesk::kTrue;
  BlockInUse inUse(mBlockId);
  if (!inUse.entered())
    return Adesk::kTrue;
  AcDbBlockTableRecord *record = nullptr;
  if (acdbOpenObject(record, mBlockId, AcDb::kForRead) != Acad::eOk)
    return Adesk::kTrue;
  AcGiGeometry &geometry = mode->geometry();
  geometry.pushModelTransform(transformFor(record->origin()));
  geometry.draw(record);
  geometry.popModelTransform();
  record->close();
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d &xform) {
  return setBlockTransform(xform * blockTransform());
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents &extents) const {
  BlockInUse inUse(mBlockId);
  if (!inUse.entered())
    return Acad::eInvalidExtents;
  AcDbBlockTableRecord *record = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(record, mBlockId, AcDb::kForRead);
  if (es != Acad::eOk)
    return es;
  AcGeMatrix3d xform = transformFor(record->origin());
  AcDbExtents box;
  bool any = false;
  for (const AcDbObjectId &id : record->entityIds()) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    AcDbExtents part;
    if (entity->getGeomExtents(part) == Acad::eOk && part.isValidExtents()) {
      part.transformBy(xform);
      box.addExt(part);
      any = true;
    }
    entity->close();
  }
  record->close();
  if (!any)
    return Acad::eInvalidExtents;
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray &entitySet) const {
  AcDbBlockTableRecord *record = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(record, mBlockId, AcDb::kForRead);
  if (es != Acad::eOk)
    return es;
  AcGeMatrix3d xform = transformFor(record->origin());
  AcDbVoidPtrArray made;
  for (const AcDbObjectId &id : record->entityIds()) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    AcDbEntity *copy = nullptr;
    es = entity->getTransformedCopy(xform, copy);
    entity->close();
    if (es != Acad::eOk)
      break;
    made.append(copy);
  }
  record->close();
  if (es != Acad::eOk) {
    for (void *p : made)
      delete static_cast<AcDbEntity *>(p);
    return es;
  }
  entitySet.append(made);
  return Acad::eOk;
}

// The insertion point snaps.
Acad::ErrorStatus AcDbBlockReference::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                        const AcGePoint3d &, const AcGePoint3d &,
                                                        const AcGeMatrix3d &, AcGePoint3dArray &snapPoints,
                                                        AcDbIntArray &) const {
  assertReadEnabled();
  if (osnapMode == AcDb::kOsModeIns)
    snapPoints.append(mPosition);
  return Acad::eOk;
}
