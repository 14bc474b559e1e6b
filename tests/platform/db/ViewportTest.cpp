/*
 * Builds a paper space viewport with a visual style and a frozen layer, makes it current, and
 * checks that it survives a save and reopen. The order matters: the style needs an id before the
 * viewport can refer to it, and the viewport needs one before it can become current.
 */
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbViewport.h"
#include "platform/db/AcDbVisualStyle.h"
#include "DrawingRoundTrip.h"

#include <gtest/gtest.h>

namespace {

TEST(Viewport, CurrentViewportWithItsStyleAndFrozenLayersComesBackFromAFile) {
  AcDbDatabase db;
  AcDbDictionary *dictionary = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(dictionary, AcDb::kForWrite), Acad::eOk);
  auto *style = new AcDbVisualStyle;
  ASSERT_EQ(style->setType(AcGiVisualStyle::k3DWireframe), Acad::eOk);
  AcDbObjectId styleId;
  ASSERT_EQ(dictionary->setAt(L"STYLE", style, styleId), Acad::eOk);
  // setAt() leaves the style open, as appendAcDbEntity() does the viewport below, so each is
  // closed here by hand.
  style->close();
  dictionary->close();

  auto *viewport = new AcDbViewport;
  ASSERT_EQ(viewport->setShadePlot(AcDbViewport::kHidden), Acad::eOk);
  ASSERT_EQ(viewport->setViewDirection(AcGeVector3d(1, 1, 1)), Acad::eOk);
  // A direction of zero length is refused, and the (1, 1, 1) set before it is the value read back
  // at the end.
  EXPECT_EQ(viewport->setViewDirection(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
  viewport->setVisualStyle(styleId);
  AcDbObjectIdArray frozen;
  frozen.append(db.layerZero());
  viewport->freezeLayersInViewport(frozen);
  AcDbBlockTableRecord *paper = nullptr;
  ASSERT_EQ(acdbOpenObject(paper, db.paperSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId viewportId;
  ASSERT_EQ(paper->appendAcDbEntity(viewportId, viewport), Acad::eOk);
  viewport->close();
  paper->close();
  ASSERT_EQ(db.setCurrentViewportId(viewportId), Acad::eOk);

  auto trip = velmora::testing::roundTripDrawing(&db);
  ASSERT_EQ(trip.status, Acad::eOk) << trip.message;
  EXPECT_EQ(trip.first, trip.second);
  // trip keeps owning the reopened database, so back and what is opened through it are good only
  // while trip lives.
  AcDbDatabase *back = trip.reopened.get();
  AcDbViewport *read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, back->currentViewportId(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(read->shadePlot(), AcDbViewport::kHidden);
  EXPECT_EQ(read->viewDirection(), AcGeVector3d(1, 1, 1));
  // Ids belong to one database, so the layer is asked of back and not of db.
  EXPECT_TRUE(read->isLayerFrozenInViewport(back->layerZero()));
  AcDbVisualStyle *readStyle = nullptr;
  ASSERT_EQ(acdbOpenObject(readStyle, read->visualStyle(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(readStyle->type(), AcGiVisualStyle::k3DWireframe);
  readStyle->close();
  read->close();
}

} // namespace
