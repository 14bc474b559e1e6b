// A text style as the draw interfaces use it. Metrics are deterministic, not
// from a font: each character is 0.6 x height wide (times the x scale).
#pragma once

#include "platform/ge/AcGePoint2d.h"
#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"

#include <string>

class AcDbDatabase;
class AcGiWorldDraw;

class AcGiTextStyle {
public:
  explicit AcGiTextStyle(AcDbDatabase *database = nullptr) : mDatabase(database) {}

  static constexpr double kCharacterWidthFactor = 0.6;

  // Makes the style ready to measure and draw; answers 0 (no font file is
  // involved).
  int loadStyleRec(AcDbDatabase *database = nullptr) const;

  void setTextSize(double size) { mTextSize = size; }
  double textSize() const { return mTextSize; }
  void setXScale(double scale) { mXScale = scale; }
  double xScale() const { return mXScale; }
  void setObliquingAngle(double angle) { mObliquingAngle = angle; }
  double obliquingAngle() const { return mObliquingAngle; }
  void setFileName(const ACHAR *name) { mFileName = name ? name : L""; }
  const ACHAR *fileName() const { return mFileName.c_str(); }
  Acad::ErrorStatus setStyleName(const ACHAR *name);
  Acad::ErrorStatus styleName(const ACHAR *&name) const;
  const std::wstring &styleNameText() const { return mStyleName; }
  AcDbDatabase *database() const { return mDatabase; }

  // Width and height of message (length characters; -1 to its NUL).
  AcGePoint2d extents(const ACHAR *message, Adesk::Boolean penups, int length,
                      Adesk::Boolean raw, AcGiWorldDraw *worldDraw = nullptr) const;

private:
  AcDbDatabase *mDatabase = nullptr;
  double mTextSize = 1.0;
  double mXScale = 1.0;
  double mObliquingAngle = 0.0;
  std::wstring mFileName;
  std::wstring mStyleName;
};

// Fills style from the text style of that name in the style's database (the
// working database for a style made for none): the name, the fixed height
// when the style has one, the width factor. A null or empty name is
// refused; a missing database or style answers its status and leaves the
// style as it was.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle &style, const ACHAR *styleName);
