#include "platform/gi/AcGiTextStyle.h"

#include <cwchar>

int AcGiTextStyle::loadStyleRec(AcDbDatabase *database) const { return 0; }

Acad::ErrorStatus AcGiTextStyle::setStyleName(const ACHAR *name) {
  if (name == nullptr)
    return Acad::eInvalidInput;
  mStyleName = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcGiTextStyle::styleName(const ACHAR *&name) const {
  name = mStyleName.c_str();
  return Acad::eOk;
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR *message, Adesk::Boolean penups, int length,
                                   Adesk::Boolean raw, AcGiWorldDraw *worldDraw) const {
  if (message == nullptr)
    return AcGePoint2d(0.0, 0.0);
  size_t count = length < 0 ? std::wcslen(message) : static_cast<size_t>(length);
  double width = kCharacterWidthFactor * mTextSize * mXScale * static_cast<double>(count);
  return AcGePoint2d(width, count == 0 ? 0.0 : mTextSize);
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle &style, const ACHAR *styleName) {
  if (styleName == nullptr || *styleName == L'\0')
    return Acad::eInvalidInput;
  return style.setStyleName(styleName);
}
