/*
 * Keeps a text style's name, estimates text size from the character count rather than from glyph
 * shapes, and fills a style from a named database record. That last path picks a database, opens
 * the table and then the record, and returns the first error met.
 */
#include "platform/gi/AcGiTextStyle.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbTextStyleTable.h"
#include "platform/db/AcDbTextStyleTableRecord.h"

#include <cwchar>

int AcGiTextStyle::loadStyleRec(AcDbDatabase *database) const { return 0; }

Acad::ErrorStatus AcGiTextStyle::setStyleName(const ACHAR *name) {
  if (name == nullptr)
    return Acad::eInvalidInput;
  mStyleName = name;
  return Acad::eOk;
}

Acad::ErrorStatus AcGiTextStyle::styleName(const ACHAR *&name) const {
  // The pointer leads into mStyleName, so it must not be kept past a change of the name.
  name = mStyleName.c_str();
  return Acad::eOk;
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR *message, Adesk::Boolean penups, int length,
                                   Adesk::Boolean raw, AcGiWorldDraw *worldDraw) const {
  if (message == nullptr)
    return AcGePoint2d(0.0, 0.0);
  // A negative length counts up to the terminating NUL; otherwise the given length is used without
  // reading message.
  size_t count = length < 0 ? std::wcslen(message) : static_cast<size_t>(length);
  double width = kCharacterWidthFactor * mTextSize * mXScale * static_cast<double>(count);
  return AcGePoint2d(width, count == 0 ? 0.0 : mTextSize);
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle &style, const ACHAR *styleName) {
  if (styleName == nullptr || *styleName == L'\0')
    return Acad::eInvalidInput;
  AcDbDatabase *database = style.database();
  // The style's own database comes first; the working database is the fallback.
  if (database == nullptr)
    database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr)
    return Acad::eNotInDatabase;
  AcDbTextStyleTable *table = nullptr;
  Acad::ErrorStatus es = database->getTextStyleTable(table, AcDb::kForRead);
  if (es != Acad::eOk)
    return es;
  AcDbTextStyleTableRecord *record = nullptr;
  es = table->getAt(styleName, record, AcDb::kForRead);
  // Closing before es is tested releases the table on a failed lookup too.
  table->close();
  if (es != Acad::eOk)
    return es;
  // A style of no fixed height (0) leaves the size the caller chose.
  if (record->textSize() > 0.0)
    style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  record->close();
  return style.setStyleName(styleName);
}
