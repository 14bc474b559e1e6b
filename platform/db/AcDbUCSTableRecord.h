// A named user coordinate system: origin and axes.
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbUCSTableRecord);

public:
  AcDbUCSTableRecord() = default;

  AcGePoint3d origin() const;
  void setOrigin(const AcGePoint3d &origin);
  AcGeVector3d xAxis() const;
  void setXAxis(const AcGeVector3d &axis);
  AcGeVector3d yAxis() const;
  void setYAxis(const AcGeVector3d &axis);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  AcGePoint3d mOrigin;
  AcGeVector3d mXAxis = AcGeVector3d(1.0, 0.0, 0.0);
  AcGeVector3d mYAxis = AcGeVector3d(0.0, 1.0, 0.0);
};
