#include "platform/db/AcDbViewport.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/DatabaseInternals.h"

#include <algorithm>
#include <cmath>
#include <set>

VELMORA_RX_DEFINE_MEMBERS(AcDbViewport, AcDbEntity, 0);

namespace {
constexpr Adesk::Int32 kMaxLayers = 1 << 20;

bool isUsableDirection(const AcGeVector3d &v) {
  double length = v.length();
  return length > 0.0 && std::isfinite(length);
}
} // namespace

AcDbViewport::ShadePlotType AcDbViewport::shadePlot() const {
  assertReadEnabled();
  return mShadePlot;
}

Acad::ErrorStatus AcDbViewport::setShadePlot(ShadePlotType type) {
  if (type < kAsDisplayed || type > kRendered)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mShadePlot = type;
  return Acad::eOk;
}

AcGeVector3d AcDbViewport::viewDirection() const {
  assertReadEnabled();
  return mViewDirection;
}

Acad::ErrorStatus AcDbViewport::setViewDirection(const AcGeVector3d &direction) {
  if (!isUsableDirection(direction))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mViewDirection = direction;
  return Acad::eOk;
}

AcDbObjectId AcDbViewport::visualStyle() const {
  assertReadEnabled();
  return mVisualStyle;
}

Acad::ErrorStatus AcDbViewport::setVisualStyle(AcDbObjectId visualStyleId) {
  assertWriteEnabled();
  mVisualStyle = visualStyleId;
  return Acad::eOk;
}

bool AcDbViewport::isLayerFrozenInViewport(AcDbObjectId layerId) const {
  assertReadEnabled();
  return std::find(mFrozenLayers.begin(), mFrozenLayers.end(), layerId) != mFrozenLayers.end();
}

Acad::ErrorStatus AcDbViewport::freezeLayersInViewport(const AcDbObjectIdArray &layerIds) {
  assertWriteEnabled();
  for (const AcDbObjectId &id : layerIds)
    if (!id.isNull() && std::find(mFrozenLayers.begin(), mFrozenLayers.end(), id) == mFrozenLayers.end())
      mFrozenLayers.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::thawLayersInViewport(const AcDbObjectIdArray &layerIds) {
  assertWriteEnabled();
  for (const AcDbObjectId &id : layerIds)
    mFrozenLayers.erase(std::remove(mFrozenLayers.begin(), mFrozenLayers.end(), id), mFrozenLayers.end());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbViewport::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeInt16(static_cast<Adesk::Int16>(mShadePlot));
  filer->writeVector3d(mViewDirection);
  filer->writeHardPointerId(velmora::detail::filedReference(filer, mVisualStyle));
  velmora::detail::writeFiledIds(filer, mFrozenLayers, velmora::detail::FiledIdRole::kHardPointer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewport::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  Adesk::Int16 shadePlot = 0;
  AcGeVector3d direction;
  AcDbHardPointerId style;
  Adesk::Int32 n = 0;
  filer->readInt16(&shadePlot);
  filer->readVector3d(&direction);
  filer->readHardPointerId(&style);
  filer->readInt32(&n);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  if (shadePlot < kAsDisplayed || shadePlot > kRendered || !isUsableDirection(direction) || n < 0 ||
      n > kMaxLayers) {
    filer->setFilerStatus(Acad::eMakeMeProxy);
    return Acad::eMakeMeProxy;
  }
  std::vector<AcDbObjectId> frozen;
  std::set<AcDbObjectId> seen;
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardPointerId id;
    if (filer->readHardPointerId(&id) == Acad::eOk && !id.isNull() && seen.insert(id).second)
      frozen.push_back(id);
  }
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  mShadePlot = static_cast<ShadePlotType>(shadePlot);
  mViewDirection = direction;
  mVisualStyle = style;
  mFrozenLayers = std::move(frozen);
  return Acad::eOk;
}
