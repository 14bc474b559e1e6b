// A text style: its fixed height (0 lets each text choose) and width factor.
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);

public:
  AcDbTextStyleTableRecord() = default;

  double textSize() const;
  Acad::ErrorStatus setTextSize(double size);
  double xScale() const;
  Acad::ErrorStatus setXScale(double factor);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  double mTextSize = 0.0;
  double mXScale = 1.0;
};
