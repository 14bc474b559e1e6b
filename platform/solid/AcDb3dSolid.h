// A solid body. A real base class: the component entity derives from it,
// and every operation reaches a derived class's overrides (transformBy
// calls subTransformBy). A new solid is empty; isNull() holds until a fill
// gives it a body of positive volume.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/solid/AcDbLoftOptions.h"
#include "platform/solid/AcDbRevolveOptions.h"
#include "platform/solid/AcDbSweepOptions.h"

#include <memory>

class AcDbCurve;
class AcDbRegion;

namespace velmora {
class BodyShape;
}

class AcDb3dSolid : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDb3dSolid);

public:
  AcDb3dSolid();
  ~AcDb3dSolid() override;

  virtual bool isNull() const;
  // A body the kernel's checker accepts, every shell of it closed, of a
  // finite volume above zero, whose largest dimension is no more than
  // kWidestProportion times its smallest and which the mesher can mesh
  // within its bounds. False for an empty solid.
  bool isSound() const;
  // Why the body is not sound, for a message ("its body is ..."); null when
  // it is.
  const char *whyUnsound() const;
  // Why the body is not drawn or written as a mesh: not sound, or its mesh
  // open; null when it is shown. Makes the body's mesh.
  const char *whyNotShown() const;
  // Why the body is not written to STL: not shown, or lying so far from the
  // origin for its size that its mesh in single precision is open.
  const char *whyNotInStl() const;
  // Past this ratio of largest to smallest dimension the kernel's booleans
  // and mesher cannot resolve a body.
  static constexpr double kWidestProportion = 1.0e6;

  // Fills: each replaces the body. Sizes that make no body answer
  // eInvalidInput, a kernel failure eGeneralModelingFailure; the body is
  // then unchanged.
  virtual Acad::ErrorStatus createBox(double xLen, double yLen, double zLen);
  virtual Acad::ErrorStatus createFrustum(double height, double xRadius, double yRadius,
                                          double topXRadius);
  virtual Acad::ErrorStatus createSphere(double radius);
  virtual Acad::ErrorStatus createTorus(double majorRadius, double minorRadius);
  virtual Acad::ErrorStatus createWedge(double xLen, double yLen, double zLen);
  // Along the region's normal (negative height: the other way); a positive
  // taper narrows the profile.
  virtual Acad::ErrorStatus extrude(const AcDbRegion *region, double height,
                                    double taperAngle = 0.0);
  // The region is swept from where it stands, carried by the path's frame.
  // A taper (lines and arcs) shrinks the profile linearly with arc length.
  virtual Acad::ErrorStatus extrudeAlongPath(const AcDbRegion *region, const AcDbCurve *path,
                                             double taperAngle = 0.0);
  virtual Acad::ErrorStatus revolve(const AcDbRegion *region, const AcGePoint3d &axisPoint,
                                    const AcGeVector3d &axisDir, double angleOfRevolution);
  // The profile (a region or a closed planar curve) turned by startAngle,
  // then revolved by revAngle. The axis may touch the profile, never cross
  // it.
  virtual Acad::ErrorStatus createRevolvedSolid(AcDbEntity *revolveEntity,
                                                const AcGePoint3d &axisPoint,
                                                const AcGeVector3d &axisDir, double revAngle,
                                                double startAngle,
                                                AcDbRevolveOptions &revolveOptions);
  virtual Acad::ErrorStatus createSweptSolid(AcDbEntity *sweepEntity, AcDbEntity *pathEntity,
                                             AcDbSweepOptions &sweepOptions);
  // Sections: regions or closed curves. No path or a straight one: a loft
  // through the sections (ruled or smooth); a curved path: the sections
  // carried along it. Guides are not used.
  virtual Acad::ErrorStatus createLoftedSolid(AcArray<AcDbEntity *> &crossSectionCurves,
                                              AcArray<AcDbEntity *> &guideCurves,
                                              AcDbEntity *pathCurve, AcDbLoftOptions &loftOptions);

  // On success the operand is left empty (the caller deletes it). A kernel
  // failure answers eGeneralModelingFailure and leaves both unchanged.
  virtual Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDb3dSolid *solid);
  // Merges faces and edges that lie on one surface or curve.
  virtual Acad::ErrorStatus cleanBody();

  virtual Acad::ErrorStatus getArea(double &area) const;
  // Unit density; moments and products of inertia about the world axes,
  // principal moments and axes about the centroid. eInvalidExtents for an
  // empty solid, outputs untouched.
  virtual Acad::ErrorStatus getMassProp(double &volume, AcGePoint3d &centroid, double momInertia[3],
                                        double prodInertia[3], double prinMoments[3],
                                        AcGeVector3d prinAxes[3], double radiiGyration[3],
                                        AcDbExtents &extents) const;
  // A new region of the cut (several faces make one region); null and
  // eInvalidInput when the plane misses the body.
  virtual Acad::ErrorStatus getSection(const AcGePlane &plane, AcDbRegion *&sectionRegion) const;

  // The body only, deep-copied; entity properties stay. 400 for an object
  // that is not a solid.
  Acad::ErrorStatus copyFrom(const AcRxObject *other) override;
  // The body of source, its geometry shared rather than copied: no
  // operation changes a body in place, so the two stay independent.
  Acad::ErrorStatus shareBodyOf(const AcDb3dSolid *source);
  // Body and entity properties.
  AcRxObject *clone() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  // The embedded-solid mark (read and set through AcDbEmbeddedASMEntPropsPE).
  bool isEmbedded() const { return mEmbedded; }
  void setEmbedded(bool embedded) { mEmbedded = embedded; }

  // The body, for the solid area's own sources (an opaque type elsewhere).
  const velmora::BodyShape &body() const { return *mBody; }
  velmora::BodyShape &body() { return *mBody; }

  // Version of the body record that follows the entity fields.
  static constexpr Adesk::Int32 kBodyFormatVersion = 1;
  // Markers of the body's sub-entities: base + 1-based index.
  static constexpr Adesk::GsMarker kFaceMarkerBase = 1000000;
  static constexpr Adesk::GsMarker kEdgeMarkerBase = 2000000;
  static constexpr Adesk::GsMarker kVertexMarkerBase = 3000000;

  // The entity protocol (public, as the entity base has it).
  // In a wireframe view a body with curved faces answers false: their
  // outlines depend on the view, and the viewport draw gives them.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subViewportDraw(AcGiViewportDraw *mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  // Several lumps: one solid each; one lump: its planar faces as regions.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entitySet) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                      AcDbIntArray &geomIds) const override;
  Acad::ErrorStatus
  subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                              const AcGePoint3d &pickPoint, const AcGeMatrix3d &viewXform,
                              int &numPaths, AcDbFullSubentPath *&subentPaths, int numInserts = 0,
                              AcDbObjectId *entAndInsertStack = nullptr) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath &subPath,
                                                AcArray<Adesk::GsMarker> &gsMarkers) const override;
  // An edge as a new line, arc, circle, ellipse or spline; null otherwise.
  AcDbEntity *subSubentPtr(const AcDbFullSubentPath &id) const override;

private:
  std::unique_ptr<velmora::BodyShape> mBody;
  bool mEmbedded = false;
};
