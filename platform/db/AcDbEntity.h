// The base of everything drawn: its properties (layer, linetype, colour,
// visibility, linetype scale, lineweight, transparency, material) and the
// protocol the host calls. Each public call forwards to its sub... virtual;
// a class changes behaviour by overriding those.
//
// Filing: AcDbEntity::dwgOutFields writes the object level, then the
// entity properties; a derived entity calls it first and adds its own
// fields after.
#pragma once

#include "platform/db/AcDbExtents.h"
#include "platform/db/AcDbFullSubentPath.h"
#include "platform/db/AcDbObject.h"
#include "platform/gi/AcCmColor.h"
#include "platform/gi/AcCmTransparency.h"
#include "platform/ge/AcGeArrays.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcDbGripData;
using AcDbGripDataPtrArray = AcArray<AcDbGripData *>;
class AcGiWorldDraw;
class AcGiViewportDraw;

class AcDbEntity : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbEntity);

public:
  AcDbEntity();
  ~AcDbEntity() override;

  // ---- properties (non-virtual; doSubents is accepted for the host's form)
  AcDbObjectId blockId() const { return ownerId(); }

  AcCmColor color() const;
  Acad::ErrorStatus setColor(const AcCmColor &color, bool doSubents = true);
  Adesk::UInt16 colorIndex() const;
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex, bool doSubents = true);

  AcDbObjectId layerId() const;
  // The layer's name as a new text (free with acutDelString); null when the
  // entity has no layer.
  ACHAR *layer() const;
  Acad::ErrorStatus setLayer(const ACHAR *layerName, bool doSubents = true, bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(AcDbObjectId layerId, bool doSubents = true, bool allowHiddenLayer = false);

  AcDbObjectId linetypeId() const;
  ACHAR *linetype() const;
  Acad::ErrorStatus setLinetype(const ACHAR *linetypeName, bool doSubents = true);
  Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, bool doSubents = true);

  double linetypeScale() const;
  Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);

  AcDb::Visibility visibility() const;
  Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

  AcDb::LineWeight lineWeight() const;
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight lineWeight, bool doSubents = true);

  AcCmTransparency transparency() const;
  Acad::ErrorStatus setTransparency(const AcCmTransparency &transparency, bool doSubents = true);

  AcDbObjectId materialId() const;
  virtual Acad::ErrorStatus setMaterial(AcDbObjectId materialId, bool doSubents = true);

  // Layer, linetype, colour, linetype scale, visibility, lineweight,
  // transparency and material of the other entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity *other, bool doSubents = true);
  // Current layer, ByLayer colour and linetype, scale 1 and so on of the
  // database (this entity's, else the working database when null).
  void setDatabaseDefaults(AcDbDatabase *db = nullptr);

  // ---- the protocol
  void list() const { subList(); }

  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                   const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                   AcDbIntArray &geomIds) const {
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                   const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                   AcDbIntArray &geomIds, const AcGeMatrix3d &insertionMat) const {
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                             insertionMat);
  }

  Acad::ErrorStatus transformBy(const AcGeMatrix3d &xform) { return subTransformBy(xform); }
  Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d &xform, AcDbEntity *&entity) const {
    return subGetTransformedCopy(xform, entity);
  }
  Acad::ErrorStatus explode(AcDbVoidPtrArray &entitySet) const { return subExplode(entitySet); }

  Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray &grips, const double curViewUnitSize, const int gripSize,
                                  const AcGeVector3d &curViewDir, const int bitflags) const {
    return subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  }
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                  AcDbIntArray &geomIds) const {
    return subGetGripPoints(gripPoints, osnapModes, geomIds);
  }
  Acad::ErrorStatus moveGripPointsAt(const AcDbVoidPtrArray &gripAppData, const AcGeVector3d &offset,
                                     const int bitflags) {
    return subMoveGripPointsAt(gripAppData, offset, bitflags);
  }
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
    return subMoveGripPointsAt(indices, offset);
  }
  Acad::ErrorStatus getStretchPoints(AcGePoint3dArray &stretchPoints) const {
    return subGetStretchPoints(stretchPoints);
  }
  Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
    return subMoveStretchPointsAt(indices, offset);
  }
  void gripStatus(const AcDb::GripStat status) { subGripStatus(status); }

  Acad::ErrorStatus getGeomExtents(AcDbExtents &extents) const { return subGetGeomExtents(extents); }

  Acad::ErrorStatus getSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                             const AcGePoint3d &pickPoint, const AcGeMatrix3d &viewXform,
                                             int &numPaths, AcDbFullSubentPath *&subentPaths,
                                             int numInserts = 0, AcDbObjectId *entAndInsertStack = nullptr) const {
    return subGetSubentPathsAtGsMarker(type, gsMark, pickPoint, viewXform, numPaths, subentPaths, numInserts,
                                       entAndInsertStack);
  }
  Acad::ErrorStatus getGsMarkersAtSubentPath(const AcDbFullSubentPath &subPath,
                                             AcArray<Adesk::GsMarker> &gsMarkers) const {
    return subGetGsMarkersAtSubentPath(subPath, gsMarkers);
  }
  AcDbEntity *subentPtr(const AcDbFullSubentPath &id) const { return subSubentPtr(id); }

  Acad::ErrorStatus intersectWith(const AcDbEntity *entity, AcDb::Intersect intType, AcGePoint3dArray &points,
                                  Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const {
    return subIntersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
  }
  Acad::ErrorStatus intersectWith(const AcDbEntity *entity, AcDb::Intersect intType, const AcGePlane &projPlane,
                                  AcGePoint3dArray &points, Adesk::GsMarker thisGsMarker = 0,
                                  Adesk::GsMarker otherGsMarker = 0) const {
    return subIntersectWith(entity, intType, projPlane, points, thisGsMarker, otherGsMarker);
  }

  // The entity coordinate system; identity here.
  virtual void getEcs(AcGeMatrix3d &retVal) const;
  // Draws the entity for an older file format; here its world draw.
  virtual void saveAs(AcGiWorldDraw *mode, AcDb::SaveType saveType);

  // ---- filing
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  // ---- the virtuals behind the calls above
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subViewportDraw(AcGiViewportDraw *mode) override;
  // Sets the traits to the entity's colour, layer, linetype, lineweight,
  // linetype scale and transparency; answers kDrawableNone.
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override;
  // Prints the entity's header: class, layer, space and handle.
  virtual void subList() const;
  virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                              const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                              const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                              AcDbIntArray &geomIds) const;
  // The form with the insertion matrix; by default the form without it.
  virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                              const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                              const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                              AcDbIntArray &geomIds, const AcGeMatrix3d &insertionMat) const;
  virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform);
  // A clone moved by transformBy; the clone is deleted when the move fails.
  virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d &xform, AcDbEntity *&entity) const;
  virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entitySet) const;
  // By default the point form's grips, as grip data without callbacks.
  virtual Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray &grips, const double curViewUnitSize,
                                             const int gripSize, const AcGeVector3d &curViewDir,
                                             const int bitflags) const;
  virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                             AcDbIntArray &geomIds) const;
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray &gripAppData, const AcGeVector3d &offset,
                                                const int bitflags);
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset);
  // By default the grip points and their move.
  virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const;
  virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset);
  virtual void subGripStatus(const AcDb::GripStat status);
  virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const;
  virtual Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                        const AcGePoint3d &pickPoint,
                                                        const AcGeMatrix3d &viewXform, int &numPaths,
                                                        AcDbFullSubentPath *&subentPaths, int numInserts = 0,
                                                        AcDbObjectId *entAndInsertStack = nullptr) const;
  virtual Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath &subPath,
                                                        AcArray<Adesk::GsMarker> &gsMarkers) const;
  virtual AcDbEntity *subSubentPtr(const AcDbFullSubentPath &id) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity *entity, AcDb::Intersect intType,
                                             AcGePoint3dArray &points, Adesk::GsMarker thisGsMarker = 0,
                                             Adesk::GsMarker otherGsMarker = 0) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity *entity, AcDb::Intersect intType,
                                             const AcGePlane &projPlane, AcGePoint3dArray &points,
                                             Adesk::GsMarker thisGsMarker = 0,
                                             Adesk::GsMarker otherGsMarker = 0) const;

private:
  AcCmColor mColor;
  AcDbObjectId mLayerId;
  AcDbObjectId mLinetypeId;
  AcDbObjectId mMaterialId;
  double mLinetypeScale = 1.0;
  AcDb::Visibility mVisibility = AcDb::kVisible;
  AcDb::LineWeight mLineWeight = AcDb::kLnWtByLayer;
  AcCmTransparency mTransparency;
};
