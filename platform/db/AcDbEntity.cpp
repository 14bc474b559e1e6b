#include "platform/db/AcDbEntity.h"

#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbLinetypeTable.h"
#include "platform/db/AcDbLinetypeTableRecord.h"
#include "platform/db/ColorFiling.h"
#include "platform/db/DatabaseInternals.h"
#include "platform/gi/AcGiDrawableTraits.h"
#include "platform/rx/AcRxClass.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/rx/AcutStrings.h"
#include "platform/db/AcDbDwgFiler.h"

#include <cmath>
#include <cwchar>

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbEntity, AcDbObject);

namespace {
// The name of a record (layer, linetype) as a new text; null for none.
ACHAR *recordName(AcDbObjectId id) {
  if (id.isNull() || id.stub()->object == nullptr)
    return nullptr;
  auto *record = AcDbSymbolTableRecord::cast(id.stub()->object);
  if (record == nullptr)
    return nullptr;
  ACHAR *copy = nullptr;
  acutNewString(record->name(), copy);
  return copy;
}

AcDbDatabase *databaseOrWorking(AcDbDatabase *db) {
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

bool isKnownLineWeight(int value) {
  static const int kWeights[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  if (value == AcDb::kLnWtByLayer || value == AcDb::kLnWtByBlock || value == AcDb::kLnWtByLwDefault)
    return true;
  for (int w : kWeights)
    if (w == value)
      return true;
  return false;
}
} // namespace

AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

// ---- properties

AcCmColor AcDbEntity::color() const {
  assertReadEnabled();
  return mColor;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor &color, bool doSubents) {
  assertWriteEnabled();
  mColor = color;
  return Acad::eOk;
}

Adesk::UInt16 AcDbEntity::colorIndex() const {
  assertReadEnabled();
  return mColor.colorIndex();
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 colorIndex, bool doSubents) {
  if (colorIndex > 256)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  return mColor.setColorIndex(colorIndex);
}

AcDbObjectId AcDbEntity::layerId() const {
  assertReadEnabled();
  return mLayerId;
}

ACHAR *AcDbEntity::layer() const {
  assertReadEnabled();
  return recordName(mLayerId);
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR *layerName, bool doSubents, bool allowHiddenLayer) {
  AcDbDatabase *db = databaseOrWorking(database());
  if (layerName == nullptr)
    return Acad::eInvalidInput;
  if (db == nullptr)
    return Acad::eNotInDatabase;
  AcDbLayerTable *table = nullptr;
  Acad::ErrorStatus es = db->getLayerTable(table, AcDb::kForRead);
  if (es != Acad::eOk)
    return es;
  AcDbObjectId id;
  es = table->getAt(layerName, id);
  table->close();
  if (es != Acad::eOk)
    return es;
  return setLayer(id, doSubents, allowHiddenLayer);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, bool doSubents, bool allowHiddenLayer) {
  if (layerId.isNull())
    return Acad::eNullObjectId;
  if (layerId.isResident() && AcDbLayerTableRecord::cast(layerId.stub()->object) == nullptr)
    return Acad::eNotThatKindOfClass;
  assertWriteEnabled();
  mLayerId = layerId;
  return Acad::eOk;
}

AcDbObjectId AcDbEntity::linetypeId() const {
  assertReadEnabled();
  return mLinetypeId;
}

ACHAR *AcDbEntity::linetype() const {
  assertReadEnabled();
  return recordName(mLinetypeId);
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR *linetypeName, bool doSubents) {
  AcDbDatabase *db = databaseOrWorking(database());
  if (linetypeName == nullptr)
    return Acad::eInvalidInput;
  if (db == nullptr)
    return Acad::eNotInDatabase;
  AcDbLinetypeTable *table = nullptr;
  Acad::ErrorStatus es = db->getLinetypeTable(table, AcDb::kForRead);
  if (es != Acad::eOk)
    return es;
  AcDbObjectId id;
  es = table->getAt(linetypeName, id);
  table->close();
  if (es != Acad::eOk)
    return es;
  return setLinetype(id, doSubents);
}

// A null linetype is accepted (and draws continuous).
Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId, bool doSubents) {
  if (linetypeId.isResident() && AcDbLinetypeTableRecord::cast(linetypeId.stub()->object) == nullptr)
    return Acad::eNotThatKindOfClass;
  assertWriteEnabled();
  mLinetypeId = linetypeId;
  return Acad::eOk;
}

double AcDbEntity::linetypeScale() const {
  assertReadEnabled();
  return mLinetypeScale;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, bool doSubents) {
  if (!std::isfinite(scale) || scale <= 0.0)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mLinetypeScale = scale;
  return Acad::eOk;
}

AcDb::Visibility AcDbEntity::visibility() const {
  assertReadEnabled();
  return mVisibility;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, bool doSubents) {
  if (visibility != AcDb::kVisible && visibility != AcDb::kInvisible)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mVisibility = visibility;
  return Acad::eOk;
}

AcDb::LineWeight AcDbEntity::lineWeight() const {
  assertReadEnabled();
  return mLineWeight;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight lineWeight, bool doSubents) {
  if (!isKnownLineWeight(lineWeight))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mLineWeight = lineWeight;
  return Acad::eOk;
}

AcCmTransparency AcDbEntity::transparency() const {
  assertReadEnabled();
  return mTransparency;
}

Acad::ErrorStatus AcDbEntity::setTransparency(const AcCmTransparency &transparency, bool doSubents) {
  if (transparency.isInvalid())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mTransparency = transparency;
  return Acad::eOk;
}

AcDbObjectId AcDbEntity::materialId() const {
  assertReadEnabled();
  return mMaterialId;
}

Acad::ErrorStatus AcDbEntity::setMaterial(AcDbObjectId materialId, bool doSubents) {
  assertWriteEnabled();
  mMaterialId = materialId;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity *other, bool doSubents) {
  if (other == nullptr)
    return Acad::eNullEntityPointer;
  other->assertReadEnabled();
  assertWriteEnabled();
  mColor = other->mColor;
  mLayerId = other->mLayerId;
  mLinetypeId = other->mLinetypeId;
  mMaterialId = other->mMaterialId;
  mLinetypeScale = other->mLinetypeScale;
  mVisibility = other->mVisibility;
  mLineWeight = other->mLineWeight;
  mTransparency = other->mTransparency;
  return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase *db) {
  db = db != nullptr ? db : databaseOrWorking(database());
  assertWriteEnabled();
  mColor.setByLayer();
  mLinetypeScale = 1.0;
  mVisibility = AcDb::kVisible;
  mLineWeight = AcDb::kLnWtByLayer;
  mTransparency = AcCmTransparency();
  mMaterialId = AcDbObjectId::kNull;
  if (db == nullptr)
    return;
  mLayerId = db->clayer();
  mLinetypeId = db->celtype();
  mLinetypeScale = db->celtscale();
}

// ---- filing

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeHardPointerId(velmora::detail::filedReference(filer, mLayerId));
  filer->writeHardPointerId(velmora::detail::filedReference(filer, mLinetypeId));
  velmora::detail::writeColor(filer, mColor);
  filer->writeInt16(static_cast<Adesk::Int16>(mVisibility));
  filer->writeDouble(mLinetypeScale);
  filer->writeInt16(static_cast<Adesk::Int16>(mLineWeight));
  filer->writeUInt32(mTransparency.serializeOut());
  filer->writeHardPointerId(velmora::detail::filedReference(filer, mMaterialId));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcDbHardPointerId layerId, linetypeId, materialId;
  Adesk::Int16 visibility = 0, lineWeight = 0;
  Adesk::UInt32 transparency = 0;
  double linetypeScale = 1.0;
  AcCmColor color;
  filer->readHardPointerId(&layerId);
  filer->readHardPointerId(&linetypeId);
  if (!velmora::detail::readColor(filer, color))
    return filer->filerStatus();
  filer->readInt16(&visibility);
  filer->readDouble(&linetypeScale);
  filer->readInt16(&lineWeight);
  filer->readUInt32(&transparency);
  filer->readHardPointerId(&materialId);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  AcCmTransparency readTransparency;
  readTransparency.serializeIn(transparency);
  bool valid = (visibility == AcDb::kVisible || visibility == AcDb::kInvisible) && std::isfinite(linetypeScale) &&
               linetypeScale > 0.0 && isKnownLineWeight(lineWeight) && !readTransparency.isInvalid() &&
               readTransparency.serializeOut() == transparency;
  if (!valid) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  mLayerId = layerId;
  mLinetypeId = linetypeId;
  mColor = color;
  mVisibility = static_cast<AcDb::Visibility>(visibility);
  mLinetypeScale = linetypeScale;
  mLineWeight = static_cast<AcDb::LineWeight>(lineWeight);
  mTransparency = readTransparency;
  mMaterialId = materialId;
  return Acad::eOk;
}

// ---- drawing

Adesk::Boolean AcDbEntity::subWorldDraw(AcGiWorldDraw *mode) { return Adesk::kTrue; }

void AcDbEntity::subViewportDraw(AcGiViewportDraw *mode) {}

Adesk::UInt32 AcDbEntity::subSetAttributes(AcGiDrawableTraits *traits) {
  if (traits == nullptr)
    return kDrawableNone;
  assertReadEnabled();
  if (mColor.isByColor())
    traits->setTrueColor(mColor);
  else
    traits->setColor(mColor.colorIndex());
  traits->setLayer(mLayerId);
  traits->setLineType(mLinetypeId);
  traits->setLineWeight(mLineWeight);
  traits->setLineTypeScale(mLinetypeScale);
  traits->setTransparency(mTransparency);
  return kDrawableNone;
}

void AcDbEntity::subList() const {
  assertReadEnabled();
  ACHAR *layerName = layer();
  bool inPaperSpace = false;
  if (database() != nullptr && ownerId() == database()->paperSpaceId())
    inPaperSpace = true;
  ACHAR handle[20] = L"0";
  objectId().handle().getIntoAsciiBuffer(handle, 20);
  acutPrintf(L"\n%*s%s     Layer: \"%s\"\n", 18, L"", isA()->name(), layerName != nullptr ? layerName : L"");
  acutPrintf(L"%*sSpace: %s\n", 28, L"", inPaperSpace ? L"Paper space" : L"Model space");
  acutPrintf(L"%*sHandle = %s\n", 19, L"", handle);
  acutDelString(layerName);
}

void AcDbEntity::saveAs(AcGiWorldDraw *mode, AcDb::SaveType saveType) { worldDraw(mode); }

void AcDbEntity::getEcs(AcGeMatrix3d &retVal) const { retVal = AcGeMatrix3d::kIdentity; }

// ---- protocol defaults

Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d &,
                                                const AcGePoint3d &, const AcGeMatrix3d &, AcGePoint3dArray &,
                                                AcDbIntArray &) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                                const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                                AcDbIntArray &geomIds, const AcGeMatrix3d &) const {
  return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d &) { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d &xform, AcDbEntity *&entity) const {
  entity = nullptr;
  AcDbEntity *copy = AcDbEntity::cast(clone());
  if (copy == nullptr)
    return Acad::eNotApplicable;
  Acad::ErrorStatus es = copy->transformBy(xform);
  if (es != Acad::eOk) {
    delete copy;
    return es;
  }
  entity = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray &) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcDbGripDataPtrArray &grips, const double, const int,
                                               const AcGeVector3d &, const int) const {
  AcGePoint3dArray points;
  AcDbIntArray osnapModes, geomIds;
  Acad::ErrorStatus es = subGetGripPoints(points, osnapModes, geomIds);
  if (es != Acad::eOk)
    return es;
  for (const AcGePoint3d &p : points)
    grips.append(new AcDbGripData(p, nullptr));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray &, AcDbIntArray &, AcDbIntArray &) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbVoidPtrArray &, const AcGeVector3d &, const int) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray &, const AcGeVector3d &) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  AcDbIntArray osnapModes, geomIds;
  return subGetGripPoints(stretchPoints, osnapModes, geomIds);
}

Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  return subMoveGripPointsAt(indices, offset);
}

void AcDbEntity::subGripStatus(const AcDb::GripStat) {}

Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents &) const { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbEntity::subGetSubentPathsAtGsMarker(AcDb::SubentType, Adesk::GsMarker, const AcGePoint3d &,
                                                          const AcGeMatrix3d &, int &numPaths,
                                                          AcDbFullSubentPath *&subentPaths, int,
                                                          AcDbObjectId *) const {
  numPaths = 0;
  subentPaths = nullptr;
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath &,
                                                          AcArray<Adesk::GsMarker> &) const {
  return Acad::eNotImplementedYet;
}

AcDbEntity *AcDbEntity::subSubentPtr(const AcDbFullSubentPath &) const { return nullptr; }

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity *, AcDb::Intersect, AcGePoint3dArray &,
                                               Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                               AcGePoint3dArray &, Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotImplementedYet;
}
