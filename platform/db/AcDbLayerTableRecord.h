// A layer: the colour, linetype, lineweight and transparency its ByLayer
// entities take, and whether it is frozen, off, locked, plotted or hidden.
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"
#include "platform/gi/AcCmColor.h"
#include "platform/gi/AcCmTransparency.h"

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbLayerTableRecord);

public:
  AcDbLayerTableRecord();

  AcCmColor color() const;
  void setColor(const AcCmColor &color);
  AcDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(AcDbObjectId linetypeId);
  AcDb::LineWeight lineWeight() const;
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
  AcCmTransparency transparency() const;
  Acad::ErrorStatus setTransparency(const AcCmTransparency &transparency);

  bool isFrozen() const;
  void setIsFrozen(bool frozen);
  bool isOff() const;
  void setIsOff(bool off);
  bool isLocked() const;
  void setIsLocked(bool locked);
  bool isPlottable() const;
  Acad::ErrorStatus setIsPlottable(bool plottable);
  bool isHidden() const;
  Acad::ErrorStatus setIsHidden(bool hidden);
  // Frozen in viewports made from now on.
  bool VPDFLT() const;
  void setVPDFLT(bool frozen);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  AcCmColor mColor;
  AcDbObjectId mLinetypeId;
  AcDb::LineWeight mLineWeight = AcDb::kLnWtByLwDefault;
  AcCmTransparency mTransparency;
  bool mFrozen = false;
  bool mOff = false;
  bool mLocked = false;
  bool mPlottable = true;
  bool mHidden = false;
  bool mVpdflt = false;
};
