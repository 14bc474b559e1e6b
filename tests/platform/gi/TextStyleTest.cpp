#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbTextStyleTable.h"
#include "platform/db/AcDbTextStyleTableRecord.h"
#include "platform/gi/AcGiTextStyle.h"

#include <gtest/gtest.h>

namespace {

TEST(AcGiTextStyle, MeasuresSixTenthsOfTheHeightPerCharacter) {
  AcGiTextStyle style;
  style.setTextSize(2.5);
  style.setXScale(0.8);
  AcGePoint2d size = style.extents(L"FLANGE", Adesk::kFalse, -1, Adesk::kFalse);
  EXPECT_DOUBLE_EQ(size.x, 0.6 * 2.5 * 0.8 * 6);
  EXPECT_DOUBLE_EQ(size.y, 2.5);
  EXPECT_DOUBLE_EQ(style.extents(L"FLANGE", Adesk::kFalse, 2, Adesk::kFalse).x, 0.6 * 2.5 * 0.8 * 2);
  EXPECT_EQ(style.extents(nullptr, Adesk::kFalse, -1, Adesk::kFalse).x, 0.0);
}

TEST(AcGiTextStyle, IsFilledFromTheWorkingDrawingsStyle) {
  AcDbDatabase database;
  AcDbTextStyleTable *table = nullptr;
  ASSERT_EQ(database.getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
  AcDbTextStyleTableRecord *standard = nullptr;
  ASSERT_EQ(table->getAt(L"Standard", standard, AcDb::kForWrite), Acad::eOk);
  table->close();
  standard->setTextSize(3.0);
  standard->setXScale(0.75);
  standard->close();

  AcDbDatabase *previous = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&database);
  AcGiTextStyle style;
  style.setTextSize(0.5);
  EXPECT_EQ(fromAcDbTextStyle(style, L"Standard"), Acad::eOk);
  EXPECT_EQ(style.textSize(), 3.0);
  EXPECT_EQ(style.xScale(), 0.75);
  EXPECT_NE(fromAcDbTextStyle(style, L"NoSuchStyle"), Acad::eOk);
  EXPECT_EQ(style.styleNameText(), L"Standard") << "a missing style leaves the style";
  EXPECT_EQ(fromAcDbTextStyle(style, L""), Acad::eInvalidInput);
  acdbHostApplicationServices()->setWorkingDatabase(previous);
}

} // namespace
