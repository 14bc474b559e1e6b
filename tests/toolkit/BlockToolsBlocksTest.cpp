/*
 * Exercises the Create3DSolidFunction calls that read blocks, symbol tables, posted entities and
 * external references. Each fixture builds a drawing in memory, saves it and opens it again, so
 * lookups run against records read from a file. Object ids belong to one drawing, so ids taken
 * before saveAndReopen are not used on the reopened one; the tests look records up again by name
 * or position. Several calls take no drawing and depend on the working drawing that saveAndReopen
 * sets, which is why some tests end by setting it to null.
 */
#include "BlockTestDrawing.h"

#include "platform/db/AcDbBlockReference.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbLinetypeTable.h"
#include "platform/db/AcDbLinetypeTableRecord.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/rx/PrintCapture.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using blocktest::addBlock;
using blocktest::boxFrom;
using blocktest::extentsAre;
using blocktest::volumeOf;
using F = Create3DSolidFunction;

// Gives a new line that the caller must hand to a drawing or delete.
AcDbLine *aLine() { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)); }

// Blocks of known solids, saved and opened again.
class BlockSolids : public blocktest::ReopenedDrawing {
protected:
  void SetUp() override {
    ReopenedDrawing::SetUp();
    // This drawing lives only until SetUp returns; the tests see the reopened copy.
    AcDbDatabase db;
    // The line comes first so that a search taking the first entity, and not the first solid,
    // would fail.
    addBlock(db, L"Valve", {aLine(), boxFrom(AcGePoint3d(5, 0, 0), 1, 2, 3)});
    // The volumes 1 and 8 differ so that a test can tell which solid was copied.
    addBlock(db, L"TwoSolids",
             {boxFrom(AcGePoint3d(0, 0, 0), 1, 1, 1), boxFrom(AcGePoint3d(3, 0, 0), 2, 2, 2)});
    // The bar makes this an external-reference style name: "Site" before it, the block's own name
    // "Pump" after it.
    addBlock(db, L"Site|Pump", {boxFrom(AcGePoint3d(0, 0, 0), 2, 2, 2)});
    addBlock(db, L"LineOnly", {aLine()});
    // Model space holds a solid too: no path may reach it.
    velmora::appendToModelSpace(&db, boxFrom(AcGePoint3d(0, 0, 0), 4, 4, 4));
    saveAndReopen(db);
  }
};

TEST_F(BlockSolids, CopyTheFirstSolidOfTheBlockNamedAfterThePath) {
  AcDb3dSolid *solid = nullptr;
  // The name for solids ends at the first dot, so this path asks for "Valve" and not "Valve.old".
  ASSERT_TRUE(F::get3dSolidFromBlock(L"D:\\blocks\\Valve.old.dwg", solid));
  // The pointer was null, so the call made a new solid, and the test has to delete it.
  std::unique_ptr<AcDb3dSolid> owned(solid);
  ASSERT_NE(solid, nullptr);
  // 1 * 2 * 3 = 6, the box that follows the line in the block.
  EXPECT_NEAR(volumeOf(*solid), 6.0, 1e-9);
  // In the block's own coordinates.
  EXPECT_TRUE(extentsAre(*solid, AcGePoint3d(5, 0, 0), AcGePoint3d(6, 2, 3)));
  // The copy is in no drawing; otherwise the unique_ptr must not delete it.
  EXPECT_EQ(solid->database(), nullptr);

  // Into the caller's solid, whose body it replaces.
  std::unique_ptr<AcDb3dSolid> mine(boxFrom(AcGePoint3d(0, 0, 0), 9, 9, 9));
  AcDb3dSolid *target = mine.get();
  // A pointer that is not null means "fill this solid": the pointer stays the same while the 9 x 9
  // x 9 body gives way to the block's first solid, of volume 1.
  ASSERT_TRUE(F::get3dSolidFromBlock(L"TwoSolids.dwg", target));
  EXPECT_EQ(target, mine.get());
  EXPECT_NEAR(volumeOf(*mine), 1.0, 1e-9);

  // Through the external-reference name, ignoring case.
  AcDb3dSolid *pump = nullptr;
  // No block is called "PUMP"; the search falls back to the part after the bar in "Site|Pump" and
  // finds the box of 2 * 2 * 2 = 8.
  ASSERT_TRUE(F::get3dSolidFromBlock(L"E:\\x\\PUMP.dwg", pump));
  std::unique_ptr<AcDb3dSolid> ownedPump(pump);
  EXPECT_NEAR(volumeOf(*pump), 8.0, 1e-9);
}

TEST_F(BlockSolids, LeaveThePointerAsItWasWhenThereIsNoSolid) {
  std::unique_ptr<AcDb3dSolid> mine(boxFrom(AcGePoint3d(0, 0, 0), 9, 9, 9));
  // The first path has no dot and so yields an empty name; the next two name a block without a
  // solid and a block that does not exist.
  for (const wchar_t *path :
       {L"D:\\blocks\\Valve", L"D:\\blocks\\LineOnly.dwg", L"D:\\blocks\\Nothing.dwg", L"",
        // Names that would reach the drawing's own spaces or look like
        // external references are never looked up.
        L"C:\\x\\*Model_Space.dwg", L"C:\\x\\*MODEL_SPACE.x", L"C:\\x\\Site|Pump.dwg",
        L"C:\\x\\%s%n%d.dwg"}) {
    SCOPED_TRACE(std::wstring(path).size());
    AcDb3dSolid *none = nullptr;
    EXPECT_FALSE(F::get3dSolidFromBlock(path, none));
    EXPECT_EQ(none, nullptr);
    // Each path is tried with a null pointer and with an existing solid, since a failure must
    // neither create a solid nor touch the caller's.
    AcDb3dSolid *target = mine.get();
    EXPECT_FALSE(F::get3dSolidFromBlock(path, target));
    EXPECT_EQ(target, mine.get());
    // 9 * 9 * 9 = 729, the body the solid started with.
    EXPECT_NEAR(volumeOf(*mine), 729.0, 1e-6);
  }
  // With no working drawing there is nowhere to search, so even the existing block "Valve" is not
  // found.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDb3dSolid *none = nullptr;
  EXPECT_FALSE(F::get3dSolidFromBlock(L"Valve.dwg", none));
}

TEST_F(BlockSolids, FindBlocksByTheirOwnNameIgnoringCase) {
  AcDbObjectId id;
  ASSERT_TRUE(F::getBlockRecordByName(L"pump", id));
  AcDbObjectId exact;
  ASSERT_TRUE(F::getBlockRecordByName(L"VALVE", exact));
  // getSymbolRecID wants the stored spelling, so it supplies the id that the search ignoring case
  // must match.
  EXPECT_EQ(exact, F::getSymbolRecID(L"Valve", AcDbDatabase::kBlockTable, reopened()));
  EXPECT_EQ(id, F::getSymbolRecID(L"Site|Pump", AcDbDatabase::kBlockTable, reopened()));
  // Starting from a valid id shows that a failed search leaves the output alone instead of setting
  // it to null.
  AcDbObjectId untouched = exact;
  // "Site" is only the part before the bar, and that part is no block's own name.
  EXPECT_FALSE(F::getBlockRecordByName(L"Site", untouched));
  EXPECT_FALSE(F::getBlockRecordByName(L"", untouched));
  EXPECT_EQ(untouched, exact);
}

TEST_F(BlockSolids, PrintTheirTracesOnlyUnderTheDebugFlag) {
  // Collects what the calls print from here on; clear() empties it between the steps.
  velmora::PrintCapture capture;
  AcDb3dSolid *solid = nullptr;
  ASSERT_TRUE(F::get3dSolidFromBlock(L"E:\\x\\pump.dwg", solid));
  delete solid;
  EXPECT_EQ(capture.text(), L"");

  velmora::toolkitDebugFlag() = 1;
  // Reset to null after the delete, because the call would otherwise take the old pointer as a
  // solid to fill.
  solid = nullptr;
  ASSERT_TRUE(F::get3dSolidFromBlock(L"E:\\x\\pump.dwg", solid));
  delete solid;
  // Two lines appear because the direct lookup of "pump" fails and getBlockRecordByName is then
  // asked; "Valve" below is found directly and prints one.
  EXPECT_EQ(capture.text(), L"\nDBG: get3dSolidFromBlock [pump]\nDBG: getBlockRecordByName [pump]");
  capture.clear();
  solid = nullptr;
  EXPECT_TRUE(F::get3dSolidFromBlock(L"Valve.dwg", solid));
  delete solid;
  EXPECT_EQ(capture.text(), L"\nDBG: get3dSolidFromBlock [Valve]");
  // A name is printed as it stands, never read as a format.
  capture.clear();
  solid = nullptr;
  EXPECT_FALSE(F::get3dSolidFromBlock(L"C:\\x\\%s%n.dwg", solid));
  EXPECT_EQ(capture.text(), L"\nDBG: get3dSolidFromBlock [%s%n]\nDBG: getBlockRecordByName [%s%n]");
  capture.clear();
  AcDbObjectId id;
  EXPECT_FALSE(F::getBlockRecordByName(L"%d", id));
  EXPECT_EQ(capture.text(), L"\nDBG: getBlockRecordByName [%d]");

  // The traces belong to the value 1 alone; 2 prints nothing even though the search runs and
  // succeeds.
  velmora::toolkitDebugFlag() = 2;
  capture.clear();
  EXPECT_TRUE(F::getBlockRecordByName(L"valve", id));
  EXPECT_EQ(capture.text(), L"");
}

class SymbolRecords : public blocktest::ReopenedDrawing {};

TEST_F(SymbolRecords, AreFoundByNameAndKindInTheGivenDrawing) {
  AcDbDatabase db;
  AcDbObjectId dashed;
  {
    // The linetype is added first because the layer below stores its id.
    AcDbLinetypeTable *linetypes = nullptr;
    ASSERT_EQ(db.getLinetypeTable(linetypes, AcDb::kForWrite), Acad::eOk);
    auto *record = new AcDbLinetypeTableRecord();
    record->setName(L"DASHED");
    ASSERT_EQ(linetypes->add(dashed, record), Acad::eOk);
    record->close();
    linetypes->close();
    AcDbLayerTable *layers = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto *layer = new AcDbLayerTableRecord();
    layer->setName(L"PIPE");
    AcCmColor green;
    green.setColorIndex(3);
    layer->setColor(green);
    layer->setLinetypeObjectId(dashed);
    ASSERT_EQ(layers->add(layer), Acad::eOk);
    layer->close();
    layers->close();
  }
  // From here on dashed is an id of the old drawing, so the checks fetch the linetype by name.
  AcDbDatabase *drawing = saveAndReopen(db);

  const AcDbObjectId pipeLayer = F::getSymbolRecID(L"PIPE", AcDbDatabase::kLayerTable, drawing);
  ASSERT_FALSE(pipeLayer.isNull());
  // Layer "0", "Continuous", the model space, and the standard styles were not added above; every
  // new drawing is expected to have them.
  EXPECT_EQ(F::getSymbolRecID(L"0", AcDbDatabase::kLayerTable, drawing), drawing->layerZero());
  EXPECT_EQ(F::getSymbolRecID(L"Continuous", AcDbDatabase::kLinetypeTable, drawing),
            drawing->continuousLinetype());
  EXPECT_EQ(F::getSymbolRecID(L"*Model_Space", AcDbDatabase::kBlockTable, drawing),
            drawing->modelSpaceId());
  EXPECT_EQ(F::getSymbolRecID(L"Standard", AcDbDatabase::kTextStyleTable, drawing),
            drawing->textstyle());
  EXPECT_FALSE(F::getSymbolRecID(L"*Active", AcDbDatabase::kViewportTable, drawing).isNull());
  EXPECT_FALSE(F::getSymbolRecID(L"Standard", AcDbDatabase::kDimStyleTable, drawing).isNull());
  // The name in another table, a missing name, a kind out of range, no drawing.
  EXPECT_TRUE(F::getSymbolRecID(L"PIPE", AcDbDatabase::kLinetypeTable, drawing).isNull());
  // Case matters here: "pipe" does not find "PIPE", unlike getBlockRecordByName.
  EXPECT_TRUE(F::getSymbolRecID(L"pipe", AcDbDatabase::kLayerTable, drawing).isNull());
  EXPECT_TRUE(F::getSymbolRecID(L"PIPE", 8, drawing).isNull());
  EXPECT_TRUE(F::getSymbolRecID(L"PIPE", -1, drawing).isNull());
  EXPECT_TRUE(F::getSymbolRecID(L"PIPE", AcDbDatabase::kLayerTable, nullptr).isNull());

  // Both outputs start with recognisable values, so the missing layer further down can be shown to
  // leave them unchanged.
  CString linetype(L"unchanged");
  int color = -1;
  F::getLinetypeNameFromLayerName(L"PIPE", linetype, color);
  EXPECT_EQ(std::wstring(linetype.GetString()), L"DASHED");
  EXPECT_EQ(color, 3);
  EXPECT_EQ(F::layerId2LinetypeId(pipeLayer),
            F::getSymbolRecID(L"DASHED", AcDbDatabase::kLinetypeTable, drawing));
  linetype = L"unchanged";
  color = -1;
  F::getLinetypeNameFromLayerName(L"NoSuchLayer", linetype, color);
  EXPECT_EQ(std::wstring(linetype.GetString()), L"unchanged");
  EXPECT_EQ(color, -1);
  EXPECT_TRUE(F::layerId2LinetypeId(AcDbObjectId::kNull).isNull());
  // A valid id of something other than a layer gives a null id, just as a null id does.
  EXPECT_TRUE(F::layerId2LinetypeId(drawing->modelSpaceId()).isNull());
}

class PostedEntities : public blocktest::ReopenedDrawing {};

TEST_F(PostedEntities, GoToTheCurrentSpaceAndAreErasedById) {
  AcDbDatabase db;
  AcDbDatabase *drawing = saveAndReopen(db);

  // postToDb takes no drawing: it uses the working one, whose current space is the model space at
  // this point.
  const AcDbObjectId inModel = F::postToDb(aLine());
  ASSERT_FALSE(inModel.isNull());
  const std::vector<AcDbObjectId> model = velmora::modelSpaceEntityIds(drawing);
  EXPECT_NE(std::find(model.begin(), model.end(), inModel), model.end());
  EXPECT_TRUE(F::isObjIdValid(inModel));

  // Turning tile mode off makes the paper space current, so the next post must land there.
  ASSERT_EQ(drawing->setTilemode(false), Acad::eOk);
  const AcDbObjectId inPaper = F::postToDb(aLine());
  ASSERT_FALSE(inPaper.isNull());
  {
    AcDbEntity *entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, inPaper, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(entity->ownerId(), drawing->paperSpaceId());
    entity->close();
  }
  // The line exists and has just been opened, yet isObjIdValid refuses it: an entity in paper
  // space does not count.
  EXPECT_FALSE(F::isObjIdValid(inPaper));

  EXPECT_FALSE(F::isComponentErased(inModel));
  F::deleteEntities(inModel);
  EXPECT_TRUE(F::isComponentErased(inModel));
  EXPECT_FALSE(F::isObjIdValid(inModel));
  // Deleting an erased entity again, or a null id, must pass without effect.
  F::deleteEntities(inModel);
  F::deleteEntities(AcDbObjectId::kNull);

  EXPECT_TRUE(F::postToDb(nullptr).isNull());
  AcDbEntity *resident = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(resident, inPaper, AcDb::kForRead), Acad::eOk);
  // An entity that already lives in a drawing is refused, since it cannot be added a second time.
  EXPECT_TRUE(F::postToDb(resident).isNull());
  resident->close();
  EXPECT_FALSE(F::isObjIdValid(AcDbObjectId::kNull));

  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // The post fails and does not take the line over, so the unique_ptr still has to free it.
  std::unique_ptr<AcDbLine> homeless(aLine());
  EXPECT_TRUE(F::postToDb(homeless.get()).isNull());
  EXPECT_FALSE(F::isObjIdValid(inPaper));
}

class ExternalReferences : public blocktest::ReopenedDrawing {};

TEST_F(ExternalReferences, AreAnsweredOnlyWhenTheHostHasThemLoaded) {
  // Declared before db so that it is destroyed after it: db's reference points to this drawing.
  AcDbDatabase site;
  AcDbDatabase db;
  AcDbObjectId xrefBlock;
  ASSERT_EQ(velmora::attachXref(&db, L"Site", &site, &xrefBlock), Acad::eOk);
  AcDbObjectId reference, line;
  ASSERT_EQ(velmora::appendToModelSpace(
                &db, new AcDbBlockReference(AcGePoint3d::kOrigin, xrefBlock), &reference),
            Acad::eOk);
  ASSERT_EQ(velmora::appendToModelSpace(&db, aLine(), &line), Acad::eOk);
  EXPECT_EQ(F::GetXrefDatabase(reference), &site);
  // A line is no block reference, so it has no external drawing to give.
  EXPECT_EQ(F::GetXrefDatabase(line), nullptr);
  EXPECT_EQ(F::GetXrefDatabase(AcDbObjectId::kNull), nullptr);

  // Opened again, the reference is unresolved: nothing is looked for.
  AcDbDatabase *drawing = saveAndReopen(db);
  const std::vector<AcDbObjectId> model = velmora::modelSpaceEntityIds(drawing);
  // The entities come back in the order they were appended, so the first is the block reference
  // and the second the line.
  ASSERT_EQ(model.size(), 2u);
  EXPECT_EQ(F::GetXrefDatabase(model[0]), nullptr);
}

} // namespace
