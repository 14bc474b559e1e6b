// A planar region: the face inside one closed loop of curves (a section may
// hold several faces). Made by createFromCurves; the caller deletes it.
#pragma once

#include "platform/db/AcDbArrayTypes.h"
#include "platform/db/AcDbEntity.h"

#include <memory>

namespace velmora {
class BodyShape;
}

class AcDbRegion : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbRegion);

public:
  AcDbRegion();
  ~AcDbRegion() override;

  // Curves in any order and direction; each closed planar loop gives one
  // new region, in the order of each loop's first curve. Nothing closed is
  // eOk with no regions; a null or non-curve entry is eInvalidInput.
  static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray &curveSegments,
                                            AcDbVoidPtrArray &regions);

  virtual bool isNull() const;
  virtual Acad::ErrorStatus getPlane(AcGePlane &regionPlane) const;
  virtual Acad::ErrorStatus getNormal(AcGeVector3d &normal) const;
  virtual Acad::ErrorStatus getArea(double &area) const;
  virtual Acad::ErrorStatus getPerimeter(double &perimeter) const;
  // Combines the other region into this one (both in one plane); on
  // success the other is left empty. A subtraction of a disc lying inside
  // a region bounded by circles, clear of its holes, makes it one more hole
  // without the kernel's boolean.
  virtual Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion *otherRegion);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  const velmora::BodyShape &body() const { return *mBody; }
  velmora::BodyShape &body() { return *mBody; }

  static constexpr Adesk::Int32 kBodyFormatVersion = 1;

  // The entity protocol (public, as the entity base has it).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  // The boundary as new line, arc, circle, ellipse or spline entities, in
  // wire order.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entitySet) const override;

private:
  std::unique_ptr<velmora::BodyShape> mBody;
};
