// What replaces a component when it is exploded, its crossings with other
// entities, its extents and its mass properties.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "platform/db/AcDbBlockReference.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbLayerTable.h"
#include "toolkit/Create3DSolidFunction.h"

#include <memory>

using namespace velmora;

namespace {

// Given to the top works and insulation copies, so that they take the colour of their own layers.
constexpr int kByLayer = 256;

void giveProperties(AcDbEntity *entity, const AcDbObjectId &layer, int colour) {
  entity->setLayer(layer);
  entity->setColorIndex(static_cast<Adesk::UInt16>(colour));
}

// A new copy of a solid's body, or null.
AcDb3dSolid *copyOfBody(const AcDb3dSolid &solid) {
  // The smart pointer frees the copy when copying fails or the body is empty. On success release
  // makes the caller its owner.
  auto copy = std::make_unique<AcDb3dSolid>();
  if (copy->copyFrom(&solid) != Acad::eOk || copy->isNull())
    return nullptr;
  return copy.release();
}

// The layer "cl" of the entity's drawing, null when it has none.
AcDbObjectId centreLineLayer(const AcDbEntity &entity) {
  // An entity that is not in a drawing yet has no database, so the working database is searched
  // instead.
  AcDbDatabase *database = entity.database() != nullptr
                               ? entity.database()
                               : acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId layer;
  AcDbLayerTable *table = nullptr;
  if (database != nullptr && database->getLayerTable(table, AcDb::kForRead) == Acad::eOk) {
    // If the name is not found, the id stays null, and that is what the caller receives.
    table->getAt(L"cl", layer);
    table->close();
  }
  return layer;
}

} // namespace

// An explode requested by the host gives the pieces the component's properties.
Acad::ErrorStatus Velmora_Plant_Component::subExplode(AcDbVoidPtrArray &entitySet) const {
  return getExplodeEndtities(entitySet, true);
}

Acad::ErrorStatus Velmora_Plant_Component::getExplodeEndtities(AcDbVoidPtrArray &out,
                                                               const bool &copyProperties) const {
  assertReadEnabled();
  Acad::ErrorStatus status = Acad::eOk;
  // The caller's array may already hold entities. Remembering its length keeps the layer and
  // colour pass below to the pieces added here.
  const int first = out.length();
  bool twoDimensional = false;
  // Flat drawing comes before the stored draw mode: when it applies, the switch below is not
  // consulted.
  if (m_data != nullptr && IsWorldDraw2DMode()) {
    // A tap connection is drawn only in the viewport; its explode has a
    // routine of its own.
    if (!m_data->explodeOwnPieces(out))
      collectPieces(*m_data, PieceRoutine::DoubleLine, out);
    twoDimensional = true;
  } else if (m_data == nullptr) {
    status = Acad::eNotApplicable;
  } else {
    switch (m_data->drawMode) {
    case kDrawModeSingleLine:
      collectPieces(*m_data, PieceRoutine::SingleLine, out);
      twoDimensional = true;
      break;
    case kDrawModeDoubleLine:
      collectPieces(*m_data, PieceRoutine::DoubleLine, out);
      twoDimensional = true;
      break;
    case kDrawModeSolid:
    case kDrawModeEnhanced:
      // The solid modes set layers and colours themselves, so twoDimensional stays false and the
      // pass below leaves their pieces alone. The copyProperties flag matters in this branch only.
      explodeSolidModes(out, copyProperties);
      break;
    default:
      status = Acad::eNotApplicable;
      break;
    }
  }
  if (twoDimensional) {
    const AcDbObjectId centreLayer = m_data->getCenterLayer();
    for (int i = first; i < out.length(); ++i) {
      auto *entity = static_cast<AcDbEntity *>(out[i]);
      // Pieces already on the centre layer keep it; the others, including those with no layer, go
      // to the component's layer.
      if (entity->layerId().isNull() || entity->layerId() != centreLayer)
        entity->setLayer(layerId());
      int colour = 0;
      // The data may decline to name a colour, and the piece then keeps the one it was made with.
      if (m_data->colourOfExplodedPieces(colorIndex(), colour))
        entity->setColorIndex(colour);
    }
  }
  if (isUserShapeOfBlocks()) {
    // Entities and flags are parallel lists, so the loop ends with the shorter one. A flag of 1
    // marks a centre-line entity.
    for (int i = 0; i < m_2dEntities.length() && i < m_2dEntityFlags.length(); ++i) {
      const AcDbEntity *source = m_2dEntities[i];
      const bool centre = m_2dEntityFlags[i] == 1;
      // Centre-line entities are left out while centre lines are turned off, as are empty places
      // in the list.
      if (source == nullptr || (centre && !m_data->turnCenterLine))
        continue;
      // The component keeps its own entities and the caller receives clones. Centre-line clones
      // take the centre layer, colour and linetype, the others those of the component.
      AcDbEntity *copy = Create3DSolidFunction::cloneEntity(source);
      if (copy == nullptr)
        continue;
      if (centre) {
        copy->setLayer(getCenterLayer());
        copy->setColorIndex(static_cast<Adesk::UInt16>(getCenterColor()));
        copy->setLinetype(getCenterLineType());
      } else {
        copy->setLayer(layerId());
        copy->setColorIndex(colorIndex());
        copy->setLinetype(linetypeId());
      }
      out.append(copy);
    }
  }
  return status;
}

// Hands out the main body first, then the top works, insulation, user shape and centre lines as
// separate pieces. What is appended to the array belongs to the caller.
void Velmora_Plant_Component::explodeSolidModes(AcDbVoidPtrArray &out,
                                                const bool &copyProperties) const {
  const SupportQueries *support = m_data->supportQueries();
  const bool customSupport = support != nullptr && support->isCustomSupport();
  const bool assemblyPoint = support != nullptr && support->IsAssemblyComponentPoint();
  const bool hasBlock = !m_idSpares[0].isNull();
  const bool blockShown = IsShowingBlockMode();
  const bool userShapeAsBlock = shapedByUser() && hasBlock;
  // A block reference stands for the body in three cases: a custom support with a block that is
  // not an assembly point, a shown block on a component that is no support, and a user shape with
  // a block. A custom support that is also an assembly point gets a copy of its body instead,
  // unless the third case applies.
  if ((customSupport && hasBlock && !assemblyPoint) ||
      (blockShown && support == nullptr) || userShapeAsBlock) {
    getExplodeBlockReferenceEntities(out, copyProperties);
  } else if (customSupport || assemblyPoint) {
    if (AcDb3dSolid *copy = copyOfBody(*this)) {
      if (copyProperties)
        giveProperties(copy, layerId(), colorIndex());
      out.append(copy);
    }
  } else {
    // An ordinary component's body is built afresh from the data instead of being copied, so that
    // the end types can be added to it before it is handed out.
    auto body = std::make_unique<AcDb3dSolid>();
    bool flag = false;
    m_data->create3DSolid(body.get(), flag);
    if (m_data->explodesWithEndTypes())
      m_data->drawEndType3D(body.get(), false);
    // A body the kernel's checker refuses is not handed out as a piece.
    if (body->isSound()) {
      if (copyProperties)
        giveProperties(body.get(), layerId(), colorIndex());
      // Release passes ownership to the caller. A body refused above is freed by the smart pointer
      // when the branch ends.
      out.append(body.release());
    }
  }
  // The top works are left out when both of these flags are set; either one alone does not
  // suppress them.
  if (m_topWorksSolid != nullptr && !(m_blockModeBoolSpare9 && m_boolSpares[8])) {
    if (AcDb3dSolid *copy = copyOfBody(*m_topWorksSolid)) {
      if (copyProperties)
        giveProperties(copy, m_topWorksLayer, kByLayer);
      out.append(copy);
    }
  }
  if (m_insulationSolid != nullptr) {
    // The insulation becomes a piece of its own on its own layer, whether or not it is being
    // shown.
    if (AcDb3dSolid *copy = copyOfBody(*m_insulationSolid)) {
      if (copyProperties)
        giveProperties(copy, m_insulationLayer, kByLayer);
      out.append(copy);
    }
  }
  // Records whether the separate user shape really gave a piece, because a failed copy must still
  // allow the fallback below.
  bool userShapeSolidUsed = false;
  if (m_userShapeSolid != nullptr && !m_userShapeSolid->isNull() && !userShapeAsBlock) {
    if (AcDb3dSolid *copy = copyOfBody(*m_userShapeSolid)) {
      if (copyProperties)
        giveProperties(copy, layerId(), colorIndex());
      out.append(copy);
      userShapeSolidUsed = true;
    }
  }
  // A user-shaped component whose separate solid gave nothing is represented by a copy of its own
  // body. A shape that went out as a block reference is excluded, or it would appear twice.
  if (shapedByUser() && !userShapeSolidUsed && !userShapeAsBlock && !isNull()) {
    if (AcDb3dSolid *copy = copyOfBody(*this)) {
      if (copyProperties)
        giveProperties(copy, layerId(), colorIndex());
      out.append(copy);
    }
  }
  if (m_data->turnCenterLine) {
    // This array only passes pointers along. The entities go on to the output and must not be
    // deleted here.
    AcArray<void *> centreLines;
    collectPieces(*m_data, PieceRoutine::CentreLine, centreLines);
    const AcDbObjectId clLayer =
        explodeCenterLineToClLayer ? centreLineLayer(*this) : AcDbObjectId::kNull;
    for (int i = 0; i < centreLines.length(); ++i) {
      auto *entity = static_cast<AcDbEntity *>(centreLines[i]);
      if (explodeCenterLineToClLayer)
        entity->setLayer(clLayer);
      out.append(entity);
    }
  }
}

void Velmora_Plant_Component::getExplodeBlockReferenceEntities(AcDbVoidPtrArray &out,
                                                               const bool &copyProperties) const {
  // The component's own display block and its full placement are supplied here; the routine below
  // works for any block and matrix.
  getExplodeBlockReferenceEntitiesFromBlockRecord(m_idSpares[0], getTotalBlockTransform(), out,
                                                  copyProperties);
}

void Velmora_Plant_Component::getExplodeBlockReferenceEntitiesFromBlockRecord(
    const AcDbObjectId &block, const AcGeMatrix3d &transform, AcDbVoidPtrArray &out,
    const bool &copyProperties) const {
  // Without a block there is nothing to refer to, and the output stays as it was.
  if (block.isNull())
    return;
  // The reference starts as a neutral insertion at the origin, unrotated and at scale 1. The
  // matrix then supplies the whole placement and has to come last, because a later change of
  // rotation or scale would alter it.
  auto *reference = new AcDbBlockReference(AcGePoint3d::kOrigin, block);
  reference->setRotation(0.0);
  reference->setNormal(AcGeVector3d::kZAxis);
  reference->setScaleFactors(AcGeScale3d(1.0, 1.0, 1.0));
  reference->setBlockTransform(transform);
  if (copyProperties)
    giveProperties(reference, layerId(), colorIndex());
  out.append(reference);
}

// ---- intersections ------------------------------------------------------------

Acad::ErrorStatus Velmora_Plant_Component::subIntersectWith(const AcDbEntity *other,
                                                            AcDb::Intersect type,
                                                            AcGePoint3dArray &points,
                                                            Adesk::GsMarker thisMarker,
                                                            Adesk::GsMarker otherMarker) const {
  assertReadEnabled();
  // Both forms of this call report a missing partner and missing component data with the same
  // error.
  if (other == nullptr || m_data == nullptr)
    return Acad::eNullEntityPointer;
  return m_data->intersectWith(other, type, points, static_cast<int>(thisMarker),
                               static_cast<int>(otherMarker));
}

Acad::ErrorStatus Velmora_Plant_Component::subIntersectWith(
    const AcDbEntity *other, AcDb::Intersect type, const AcGePlane &projPlane,
    AcGePoint3dArray &points, Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const {
  assertReadEnabled();
  if (other == nullptr || m_data == nullptr)
    return Acad::eNullEntityPointer;
  return m_data->intersectWith(other, type, projPlane, points, static_cast<int>(thisMarker),
                               static_cast<int>(otherMarker));
}

// ---- extents ---------------------------------------------------------------------

Acad::ErrorStatus Velmora_Plant_Component::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  Acad::ErrorStatus status = AcDb3dSolid::subGetGeomExtents(extents);
  // One measurable part is enough for success. If the body has no extents but the insulation has,
  // the status changes to eOk; a part that cannot be measured is ignored.
  auto add = [&](const AcDb3dSolid *solid) {
    AcDbExtents more;
    if (solid != nullptr && solid->getGeomExtents(more) == Acad::eOk) {
      extents.addExt(more);
      status = Acad::eOk;
    }
  };
  if (m_hasInsulation)
    add(m_insulationSolid);
  add(m_topWorksSolid);
  return status;
}

// Stricter than subGetGeomExtents: a part that is present but cannot be measured makes the call
// fail. The extents may by then already hold the body's box, so they count only when the result is
// true.
bool Velmora_Plant_Component::GetGeometricExtents(AcDbExtents &extents,
                                                  const bool &withoutInsulation) const {
  assertReadEnabled();
  bool measured = false;
  if (IsShowingBlockMode()) {
    // The united solids of the display block, placed as the block is drawn.
    AcDb3dSolid *united = nullptr;
    if (get3dSolidFromBlock(m_idSpares[0], united) && united != nullptr && !united->isNull()) {
      // The united solid is in block coordinates and has to be placed before it is measured.
      united->transformBy(getTotalBlockTransform());
      measured = united->getGeomExtents(extents) == Acad::eOk;
    }
    // This temporary solid is owned here and is freed on success and failure alike; deleting null
    // does nothing.
    delete united;
  }
  // The component's own body is measured when no block is shown or the block gave no extents. If
  // that fails too, there is nothing to report.
  if (!measured && AcDb3dSolid::subGetGeomExtents(extents) != Acad::eOk)
    return false;
  // A user shape made of blocks, with a body but no display block, is covered by the body's box
  // alone.
  if (m_idSpares[0].isNull() && isUserShapeOfBlocks() && !isNull())
    return true;
  if (m_insulationSolid != nullptr && !withoutInsulation) {
    AcDbExtents more;
    if (m_insulationSolid->getGeomExtents(more) != Acad::eOk)
      return false;
    extents.addExt(more);
  }
  if (m_topWorksSolid != nullptr) {
    AcDbExtents more;
    if (m_topWorksSolid->getGeomExtents(more) != Acad::eOk)
      return false;
    extents.addExt(more);
  }
  return true;
}

// ---- mass properties ---------------------------------------------------------------

Acad::ErrorStatus Velmora_Plant_Component::getMassProp(double &volume, AcGePoint3d &centroid,
                                                       double momInertia[3], double prodInertia[3],
                                                       double prinMoments[3],
                                                       AcGeVector3d prinAxes[3],
                                                       double radiiGyration[3],
                                                       AcDbExtents &extents) const {
  assertReadEnabled();
  // A bolt set drawn flat is measured by the bolts its enhanced drawing
  // builds.
  if (m_data != nullptr) {
    // A temporary solid that the data may fill for measuring. It disappears at the end of this
    // scope, so the component's own body is not changed.
    AcDb3dSolid measured;
    if (m_data->buildMassBody(&measured))
      return measured.AcDb3dSolid::getMassProp(volume, centroid, momInertia, prodInertia,
                                               prinMoments, prinAxes, radiiGyration, extents);
  }
  // Reached without data or when the data builds no separate body. The base class is named
  // explicitly because an unqualified call would come back to this method.
  return AcDb3dSolid::getMassProp(volume, centroid, momInertia, prodInertia, prinMoments, prinAxes,
                                  radiiGyration, extents);
}
