/*
 * Checks the tools that tie components to drawing blocks by the file name of their template or
 * custom drawing. User shapes get a block made from their body, or take the one that already
 * carries the name; custom supports and topworks look up an existing block and rebuild their solid
 * from it in the component's frame. The fixtures save the drawing and open it again, so that ids
 * and solids are also tested after a round trip. Ids belong to one opened drawing and have to be
 * looked up anew after each reopening.
 */
#include "entity/ComponentBlockTools.h"
#include "toolkit/BlockTestDrawing.h"

#include "components/sanitary/UserShapeComponent.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/rx/PrintCapture.h"
#include "supports/PipeSupportComponent.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using blocktest::addBlock;
using blocktest::boxFrom;
using blocktest::extentsAre;
using blocktest::makeComponent;
using blocktest::volumeOf;
using F = Create3DSolidFunction;

constexpr int kGateValveType = 46;

// With the turn-left value of 1 the side vector is direction x normal: Y and Z give X, X and Z
// give -Y. The expected extents below rest on this.
void place(Velmora_Plant_Component &component, const AcGePoint3d &start,
           const AcGeVector3d &direction, const AcGeVector3d &normal) {
  PipingCompData *data = component.getComDataForWrite();
  data->setStartPointToDraw(start);
  data->setDirection(direction);
  data->setNormal(normal);
  data->setTurnLeft(1);
}

std::unique_ptr<Velmora_Plant_Component> userShape(const wchar_t *templateName) {
  auto shape = makeComponent(velmora::kGroupUserShapes);
  dynamic_cast<UserShapeComponent *>(shape->getComDataForWrite())->setFileName3dSolid(templateName);
  return shape;
}

// A support of one custom part whose drawing is the path.
std::unique_ptr<Velmora_Plant_Component> customSupport(const wchar_t *path, double scale = 1.0,
                                                       int partType = kCustomPart) {
  auto support = makeComponent(velmora::kGroupPipeSupports);
  SupportItemData part;
  part.partType = partType;
  part.customDwgScale = scale;
  part.extraTexts[0] = path;
  // Records before 3003 name the drawing by folder and file.
  const CString whole(path);
  // ReverseFind gives -1 for a path without a backslash. The folder is then empty and the file is
  // the whole text, because Mid starts at 0.
  part.customDwgFolder = whole.Left(std::max(whole.ReverseFind(L'\\'), 0));
  part.customDwgFile = whole.Mid(whole.ReverseFind(L'\\') + 1);
  dynamic_cast<PipeSupportComponent *>(support->getComDataForWrite())->setSupportPartsData({part});
  return support;
}

// Counts each record of the table, the layouts' own blocks included, so the tests compare with a
// count taken beforehand.
int blockCount(AcDbDatabase *db) {
  AcDbBlockTable *table = nullptr;
  EXPECT_EQ(db->getBlockTable(table, AcDb::kForRead), Acad::eOk);
  const int count = static_cast<int>(table->recordIds().size());
  table->close();
  return count;
}

class UserShapeBlocks : public blocktest::ReopenedDrawing {};

TEST_F(UserShapeBlocks, AreMadeOnceInTheWorldFrameAndFoundAfterReopening) {
  AcDbDatabase empty;
  AcDbDatabase *drawing = saveAndReopen(empty);
  const int blocksBefore = blockCount(drawing);

  // At (10, 0, 0) along Y with the side along X: the block's x axis runs
  // along Y, its y axis along X and its z axis down.
  auto shape = userShape(L"D:\\shapes\\_Pump_.dwg");
  place(*shape, AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  // The box measures 1, 2, 3 along X, Y, Z and starts at the shape's start point. In the block's
  // axes it becomes 2 along x, 1 along y and 3 downwards, hence the corners (0, 0, -3) and (2, 1,
  // 0) checked after reopening.
  std::unique_ptr<AcDb3dSolid> body(boxFrom(AcGePoint3d(10, 0, 0), 1, 2, 3));
  ASSERT_EQ(shape->copyFrom(body.get()), Acad::eOk);
  ASSERT_TRUE(ComponentBlockTools::CreateUserShapeBlockFromEntity(shape.get()));
  const AcDbObjectId block = shape->getAcDbObjectIdSpareField1();
  ASSERT_FALSE(block.isNull());
  EXPECT_DOUBLE_EQ(shape->getDoubleSpareField4(), 1.0);
  // The block's name is the file name without folder, extension and outer underscores, so
  // _Pump_.dwg gives Pump.
  EXPECT_EQ(block, F::getSymbolRecID(L"Pump", AcDbDatabase::kBlockTable, drawing));
  EXPECT_EQ(blockCount(drawing), blocksBefore + 1);

  // Saved and opened again, the block holds the body in the world frame.
  AcDbDatabase *again = saveAndReopen(*drawing);
  AcDb3dSolid *solid = nullptr;
  // Another folder leads to the same block, since only the file name counts.
  ASSERT_TRUE(F::get3dSolidFromBlock(L"C:\\other\\Pump.dwg", solid));
  std::unique_ptr<AcDb3dSolid> owned(solid);
  EXPECT_NEAR(volumeOf(*solid), 6.0, 1e-9);
  EXPECT_TRUE(extentsAre(*solid, AcGePoint3d(0, 0, -3), AcGePoint3d(2, 1, 0)));

  // A second shape of the template takes the same block.
  auto second = userShape(L"E:\\elsewhere\\Pump.dwg");
  // This shape was never given a body, so success shows that the existing block was taken and none
  // was made.
  ASSERT_TRUE(ComponentBlockTools::CreateUserShapeBlockFromEntity(second.get()));
  EXPECT_EQ(second->getAcDbObjectIdSpareField1(),
            F::getSymbolRecID(L"Pump", AcDbDatabase::kBlockTable, again));
  EXPECT_EQ(blockCount(again), blocksBefore + 1);
  // One that has its block already is left alone.
  EXPECT_FALSE(ComponentBlockTools::CreateUserShapeBlockFromEntity(second.get()));
}

TEST_F(UserShapeBlocks, AreNotMadeForNamesNoFileMadeBlockCarries) {
  AcDbDatabase empty;
  AcDbDatabase *drawing = saveAndReopen(empty);
  const int blocksBefore = blockCount(drawing);

  // A name this short answers true although no block is made or set, unlike the refused names
  // below, which answer false.
  auto tooShort = userShape(L"abc");
  EXPECT_TRUE(ComponentBlockTools::CreateUserShapeBlockFromEntity(tooShort.get()));
  EXPECT_TRUE(tooShort->getAcDbObjectIdSpareField1().isNull());
  // The names hold characters that a symbol name may not contain: the asterisk of the layout
  // blocks, the bar of external references, a quotation mark and forward slashes.
  for (const wchar_t *hostile : {L"C:\\x\\*Model_Space.dwg", L"C:\\x\\Site|Pump.dwg",
                                 L"C:\\x\\a\"b.dwg", L"C:/x/Pump.dwg"}) {
    auto shape = userShape(hostile);
    EXPECT_FALSE(ComponentBlockTools::CreateUserShapeBlockFromEntity(shape.get())) << hostile;
    EXPECT_TRUE(shape->getAcDbObjectIdSpareField1().isNull());
  }
  EXPECT_EQ(blockCount(drawing), blocksBefore);

  EXPECT_FALSE(ComponentBlockTools::CreateUserShapeBlockFromEntity(nullptr));
  auto pipe = makeComponent(velmora::kGroupPipe);
  EXPECT_FALSE(ComponentBlockTools::CreateUserShapeBlockFromEntity(pipe.get()));
  // Without a working database there is no drawing to put a block in. This comes last because the
  // steps above need one.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  auto homeless = userShape(L"D:\\shapes\\Pump.dwg");
  EXPECT_FALSE(ComponentBlockTools::CreateUserShapeBlockFromEntity(homeless.get()));
}

// Blocks of custom supports and topworks, saved and opened again.
class CustomBlocks : public blocktest::ReopenedDrawing {
protected:
  void SetUp() override {
    ReopenedDrawing::SetUp();
    // This drawing ends with SetUp, so the ids returned by addBlock are of no use to the tests and
    // are replaced after reopening.
    AcDbDatabase db;
    mHanger = addBlock(db, L"Hanger", {boxFrom(AcGePoint3d(0, 0, 0), 1, 1, 1)});
    mWheel = addBlock(db, L"Wheel", {boxFrom(AcGePoint3d(0, 0, 0), 1, 2, 3)});
    mShoe = addBlock(db, L"Site|Shoe", {boxFrom(AcGePoint3d(0, 0, 0), 1, 1, 2)});
    // The line between the two boxes is no solid and must be passed over. The boxes span 0 to 1
    // and 2 to 3 along X without touching, so their union has volume 2.
    mPair = addBlock(db, L"Pair",
                     {boxFrom(AcGePoint3d(0, 0, 0), 1, 1, 1),
                      new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)),
                      boxFrom(AcGePoint3d(2, 0, 0), 1, 1, 1)});
    saveAndReopen(db);
    // Ids of the reopened drawing.
    mHanger = F::getSymbolRecID(L"Hanger", AcDbDatabase::kBlockTable, reopened());
    mWheel = F::getSymbolRecID(L"Wheel", AcDbDatabase::kBlockTable, reopened());
    mShoe = F::getSymbolRecID(L"Site|Shoe", AcDbDatabase::kBlockTable, reopened());
    mPair = F::getSymbolRecID(L"Pair", AcDbDatabase::kBlockTable, reopened());
  }
  AcDbObjectId mHanger, mWheel, mShoe, mPair;
};

TEST_F(CustomBlocks, AreFoundForSupportsAndTopworksByTheirDrawings) {
  EXPECT_EQ(ComponentBlockTools::GetCustomPipeSupportBlockId(
                customSupport(L"D:\\supports\\_Hanger_.dwg").get()),
            mHanger);
  // The block is named Site|Shoe, yet shoe.dwg finds it: the part before the bar and the letter
  // case are ignored.
  EXPECT_EQ(ComponentBlockTools::GetCustomPipeSupportBlockId(
                customSupport(L"D:\\supports\\shoe.dwg").get()),
            mShoe);
  // Without a path of its own the part's folder and file name the drawing.
  auto older = makeComponent(velmora::kGroupPipeSupports);
  // Only the folder and the file are set here; extraTexts stays empty, which makes the lookup fall
  // back on them.
  SupportItemData part;
  part.partType = kCustomPart;
  part.customDwgFolder = L"D:\\supports";
  part.customDwgFile = L"Hanger.dwg";
  dynamic_cast<PipeSupportComponent *>(older->getComDataForWrite())->setSupportPartsData({part});
  EXPECT_EQ(ComponentBlockTools::GetCustomPipeSupportBlockId(older.get()), mHanger);

  auto valve = makeComponent(velmora::kGroupValves, kGateValveType);
  valve->getComDataForWrite()->setCustomTopWorksFileName(L"D:\\topworks\\WHEEL.dwg");
  EXPECT_EQ(ComponentBlockTools::GetTopworkBlockId(valve.get()), mWheel);

  EXPECT_TRUE(ComponentBlockTools::GetCustomPipeSupportBlockId(nullptr).isNull());
  EXPECT_TRUE(ComponentBlockTools::GetTopworkBlockId(nullptr).isNull());
  // A valve has no support parts, so the support lookup answers null even though the valve names
  // an existing block.
  EXPECT_TRUE(ComponentBlockTools::GetCustomPipeSupportBlockId(valve.get()).isNull());
  // The drawing exists as a block, but a plate is not a custom part and its path is not looked up.
  EXPECT_TRUE(ComponentBlockTools::GetCustomPipeSupportBlockId(
                  customSupport(L"D:\\s\\Hanger.dwg", 1.0, kPlate).get())
                  .isNull());
  // A missing block, a layout block, a bar in the file name itself, an empty path and a bare
  // extension all give the null id. The bar is accepted in a block's name but not in the path.
  for (const wchar_t *path : {L"D:\\s\\Missing.dwg", L"D:\\s\\*Model_Space.dwg",
                              L"D:\\s\\Site|Shoe.dwg", L"", L"D:\\s\\.dwg"})
    EXPECT_TRUE(
        ComponentBlockTools::GetCustomPipeSupportBlockId(customSupport(path).get()).isNull())
        << path;
  valve->getComDataForWrite()->setCustomTopWorksFileName(L"D:\\topworks\\*Paper_Space.dwg");
  EXPECT_TRUE(ComponentBlockTools::GetTopworkBlockId(valve.get()).isNull());
}

TEST_F(CustomBlocks, RebuildACustomSupportInItsFrame) {
  // Version 3003: the block's x axis along the normal, z along the
  // direction.
  auto support = customSupport(L"D:\\supports\\Hanger.dwg", 2.0);
  place(*support, AcGePoint3d(1, 2, 3), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  ASSERT_TRUE(ComponentBlockTools::ReconstructCustomPipeSupport(support.get()));
  // Scale 2 turns the unit cube into one of volume 8. From the start (1, 2, 3) it runs up along Z
  // and forward along X, but towards -Y, because the block's y axis is direction x normal; hence y
  // goes from 0 to 2.
  EXPECT_NEAR(volumeOf(*support), 8.0, 1e-9);
  EXPECT_TRUE(extentsAre(*support, AcGePoint3d(1, 0, 3), AcGePoint3d(3, 2, 5)));

  // Older supports have the block's z axis against the direction.
  auto older = customSupport(L"D:\\supports\\Hanger.dwg", 1.0);
  older->set_dbx_component_version(3002);
  place(*older, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  ASSERT_TRUE(ComponentBlockTools::ReconstructCustomPipeSupport(older.get()));
  // With the z axis reversed the unit cube lies behind the start point, from -1 to 0 along X.
  EXPECT_TRUE(extentsAre(*older, AcGePoint3d(-1, 0, -1), AcGePoint3d(0, 1, 0)));

  // Shown from its block: nothing to rebuild.
  auto shown = customSupport(L"D:\\supports\\Hanger.dwg");
  // With a block id set, the call answers true but builds no body, so true does not mean that the
  // support holds a solid.
  shown->setAcDbObjectIdSpareField1(mHanger);
  EXPECT_TRUE(ComponentBlockTools::ReconstructCustomPipeSupport(shown.get()));
  EXPECT_TRUE(shown->isNull());

  auto missing = customSupport(L"D:\\supports\\Missing.dwg");
  EXPECT_FALSE(ComponentBlockTools::ReconstructCustomPipeSupport(missing.get()));
  EXPECT_TRUE(missing->isNull());
  EXPECT_FALSE(ComponentBlockTools::ReconstructCustomPipeSupport(nullptr));
}

TEST_F(CustomBlocks, RebuildACustomTopworksAtTheTurnPoint) {
  auto valve = makeComponent(velmora::kGroupValves, kGateValveType);
  place(*valve, AcGePoint3d(3, 4, 5), AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  PipingCompData *data = valve->getComDataForWrite();
  data->setCustomTopWorksFileName(L"D:\\topworks\\Wheel.dwg");
  data->setTopWorkDirection(AcGeVector3d::kZAxis);
  data->setTopWorkSide(AcGeVector3d::kYAxis);
  data->setSystemMeasure(2);
  data->setGeometryDataUnits(2);
  const AcGePoint3d turn = data->getTurnPoint();

  // The flag is shared by the toolkit and makes it print its calls. The captured text shows their
  // order and that the full path is cut down to the block name Wheel before the search.
  velmora::toolkitDebugFlag() = 1;
  velmora::PrintCapture capture;
  ASSERT_TRUE(ComponentBlockTools::ReconstructCustomTopWork(valve.get()));
  EXPECT_EQ(capture.text(), L"\nDBG: ReconstructCustomTopWork [D:\\topworks\\Wheel.dwg]\n"
                            L"DBG: get3dSolidFromBlock [Wheel]");
  const AcDb3dSolid *topworks = valve->GetPointerToTopWorkSolid();
  ASSERT_NE(topworks, nullptr);
  EXPECT_NEAR(volumeOf(*topworks), 6.0, 1e-9);
  // The block's x axis along the side, y along direction x side, z along
  // the direction.
  EXPECT_TRUE(extentsAre(*topworks, turn + AcGeVector3d(-2, 0, 0), turn + AcGeVector3d(0, 1, 3)));

  // Drawn in inches for a metric component: scaled about the turn point.
  velmora::toolkitDebugFlag() = 0;
  data->setGeometryDataUnits(1);
  ASSERT_TRUE(ComponentBlockTools::ReconstructCustomTopWork(valve.get()));
  // Each length grows by 25.4, so the volume is 6 * 16387.064 = 98322.384; the tolerance is wider
  // to suit that size.
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), 6.0 * std::pow(25.4, 3), 1e-3);

  // The block of object-id spare 2 comes first; all its solids are united.
  valve->setAcDbObjectIdSpareField2(mPair);
  // Units equal to the system measure again, so the pair keeps its size. A volume of 2 and not 6
  // shows that the id won over the file name, which still says Wheel.
  data->setGeometryDataUnits(2);
  ASSERT_TRUE(ComponentBlockTools::ReconstructCustomTopWork(valve.get()));
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), 2.0, 1e-9);

  // Neither block: false, the topworks solid as it was.
  valve->setAcDbObjectIdSpareField2(AcDbObjectId::kNull);
  data->setCustomTopWorksFileName(L"D:\\topworks\\Missing.dwg");
  EXPECT_FALSE(ComponentBlockTools::ReconstructCustomTopWork(valve.get()));
  // The volume is still that of the pair from the step before: a failed lookup must not clear the
  // solid the valve already holds.
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), 2.0, 1e-9);
  EXPECT_FALSE(ComponentBlockTools::ReconstructCustomTopWork(nullptr));
}

} // namespace
