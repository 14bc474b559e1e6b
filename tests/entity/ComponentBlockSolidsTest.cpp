/*
 * Checks how a component works with block solids: when it counts as shown from its block, how the
 * solids of a block are united into one, and how a custom topworks solid is taken over, placed and
 * scaled. The topworks tests follow a fixed order: the solid is copied from a source, moved from
 * the world origin into the frame at the turn point, and then scaled about that point if the units
 * differ. Placing acts on the solid as it stands, so a fresh copy is needed before placing again.
 */
#include "support/ModuleFixture.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbExtents.h"
#include "platform/solid/AcDb3dSolid.h"
#include "supports/PipeSupportComponent.h"

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<Velmora_Plant_Component> component(int group, int type = 0) {
  auto made = std::make_unique<Velmora_Plant_Component>(group, CString(L"test"));
  // EXPECT is used because gtest's ASSERT cannot return from a function that has a result.
  EXPECT_TRUE(made->createNewGeoParam(type, false));
  return made;
}

// The box is measured and shifted so that its lowest corner is at the origin, wherever createBox
// puts it; it then spans 0 to 1 on each axis. The caller owns the result.
AcDb3dSolid *unitBox() {
  auto *box = new AcDb3dSolid();
  box->createBox(1, 1, 1);
  AcDbExtents extents;
  box->getGeomExtents(extents);
  box->transformBy(AcGeMatrix3d::translation(AcGePoint3d::kOrigin - extents.minPoint()));
  return box;
}

// getMassProp fills all of its outputs at once; only the volume is used here.
double volumeOf(const AcDb3dSolid &solid) {
  double volume = 0.0;
  AcGePoint3d centroid;
  double m[3], p[3], q[3], r[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  solid.getMassProp(volume, centroid, m, p, q, axes, r, extents);
  return volume;
}

class BlockShownComponents : public ModuleFixture {};

TEST_F(BlockShownComponents, AreTheOnesWithABlockThatTheirKindShowsFromIt) {
  AcDbDatabase db;
  // Every drawing has a model space, so its id serves as a block id without a block having to be
  // built.
  const AcDbObjectId block = db.modelSpaceId();
  struct Case {
    int group, type, drawMode, blockSetting;
    bool shown;
  };
  // Neighbouring rows differ in little, to show what decides. Couplings are shown in mode 3 with
  // setting 2 and in mode 5 with setting 1, but not in mode 3 with setting 1, nor in mode 2, nor
  // as type 31. A pipe is not shown even with the values that suffice for a coupling.
  const Case cases[] = {
      {velmora::kGroupUserShapes, 0, 1, 0, true},  {velmora::kGroupCouplings, 0, 3, 2, true},
      {velmora::kGroupCouplings, 0, 5, 1, true},   {velmora::kGroupCouplings, 0, 3, 1, false},
      {velmora::kGroupCouplings, 31, 3, 2, false}, {velmora::kGroupCouplings, 0, 2, 2, false},
      {velmora::kGroupValves, 46, 5, 2, true},     {velmora::kGroupValves, 46, 1, 2, false},
      {velmora::kGroupPipe, 0, 3, 2, false},       {velmora::kGroupPipeSupports, 0, 3, 0, false},
  };
  for (const Case &c : cases) {
    auto shown = component(c.group, c.type);
    shown->setDrawMode(c.drawMode);
    shown->setIntegerSpareField4(c.blockSetting);
    // Asked before the id is set, so a true answer below can only come from the block.
    EXPECT_FALSE(shown->IsShowingBlockMode()) << c.group << " without a block";
    shown->setAcDbObjectIdSpareField1(block);
    EXPECT_EQ(shown->IsShowingBlockMode(), c.shown) << c.group << " " << c.type;
  }
  auto support = component(velmora::kGroupPipeSupports);
  SupportItemData custom;
  // The support in the table has no custom part and is not shown; one custom part is enough to
  // change that.
  custom.partType = kCustomPart;
  dynamic_cast<PipeSupportComponent *>(support->getComDataForWrite())
      ->setSupportPartsData({custom});
  support->setAcDbObjectIdSpareField1(block);
  EXPECT_TRUE(support->IsShowingBlockMode());
}

TEST_F(BlockShownComponents, UniteTheSolidsOfTheirBlock) {
  AcDbDatabase db;
  AcDbBlockTable *table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto *withSolids = new AcDbBlockTableRecord();
  withSolids->setName(L"Solids");
  auto *empty = new AcDbBlockTableRecord();
  empty->setName(L"NullSolid");
  AcDbObjectId solidsId, emptyId;
  ASSERT_EQ(table->add(solidsId, withSolids), Acad::eOk);
  ASSERT_EQ(table->add(emptyId, empty), Acad::eOk);
  // Moved 5 along X, clear of the first box, so the united volume is the plain sum 1 + 1 = 2.
  AcDb3dSolid *second = unitBox();
  second->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0)));
  for (AcDbEntity *entity :
       {static_cast<AcDbEntity *>(unitBox()), static_cast<AcDbEntity *>(second)}) {
    // Appending hands the entity to the database, so it is closed afterwards and must not be
    // deleted.
    ASSERT_EQ(withSolids->appendAcDbEntity(entity), Acad::eOk);
    entity->close();
  }
  AcDb3dSolid *nullSolid = new AcDb3dSolid();
  ASSERT_EQ(empty->appendAcDbEntity(nullSolid), Acad::eOk);
  nullSolid->close();
  // The records and the table must be closed before the calls under test, because an object open
  // for write cannot be opened again for reading.
  withSolids->close();
  empty->close();
  table->close();

  auto shape = component(velmora::kGroupUserShapes);
  AcDb3dSolid *solid = nullptr;
  ASSERT_TRUE(shape->get3dSolidFromBlock(solidsId, solid));
  // The united solid belongs to the caller.
  std::unique_ptr<AcDb3dSolid> owned(solid);
  EXPECT_NEAR(volumeOf(*solid), 2.0, 1e-9);

  // A block whose only solid is null gives nothing, even a solid passed in.
  AcDb3dSolid *passed = unitBox();
  // The pointer comes back null although a solid went in, so a caller must not count on still
  // having the one it passed.
  EXPECT_FALSE(shape->get3dSolidFromBlock(emptyId, passed));
  EXPECT_EQ(passed, nullptr);
  AcDb3dSolid *none = nullptr;
  EXPECT_FALSE(shape->get3dSolidFromBlock(AcDbObjectId::kNull, none));
  // The id of a layer is valid but names no block, and is refused like the null id.
  EXPECT_FALSE(shape->get3dSolidFromBlock(db.layerZero(), none));
  EXPECT_EQ(none, nullptr);
}

class CustomTopworks : public ModuleFixture {};

TEST_F(CustomTopworks, AreCopiedPlacedMirroredAndScaledAboutTheTurnPoint) {
  auto valve = component(velmora::kGroupValves, 46);
  PipingCompData *data = valve->getComDataForWrite();
  data->setStartPointToDraw(AcGePoint3d(10, 0, 0));
  data->setDirection(AcGeVector3d::kXAxis);
  data->setNormal(AcGeVector3d::kZAxis);
  data->setTopWorkDirection(AcGeVector3d::kXAxis);
  data->setTopWorkSide(AcGeVector3d::kYAxis);
  const AcGePoint3d turn = data->getTurnPoint();

  // Null input answers -5001 and success 5100. A later null call leaves the solid already held in
  // place, as the second check shows.
  EXPECT_EQ(valve->initTopWorksSolidFromOpen(nullptr), -5001);
  EXPECT_EQ(valve->GetPointerToTopWorkSolid(), nullptr);
  std::unique_ptr<AcDb3dSolid> source(unitBox());
  ASSERT_EQ(valve->initTopWorksSolidFromOpen(source.get()), 5100);
  // The component must hold its own copy, since source still owns the original and uses it again
  // below.
  ASSERT_NE(valve->GetPointerToTopWorkSolid(), source.get());
  EXPECT_EQ(valve->initTopWorksSolidFromOpen(nullptr), -5001);
  ASSERT_NE(valve->GetPointerToTopWorkSolid(), nullptr);

  // Direction X, side Y: the block's x axis to Y, y to Z, z to X.
  valve->setCustomTopWorksLocationFromOpen(true);
  AcDbExtents extents;
  valve->GetPointerToTopWorkSolid()->getGeomExtents(extents);
  EXPECT_LT(extents.minPoint().distanceTo(turn), 1e-9);
  EXPECT_LT(extents.maxPoint().distanceTo(turn + AcGeVector3d(1, 1, 1)), 1e-9);

  // Mirrored across the plane through the turn point normal to the side.
  valve->setBoolSpareField8(true);
  // The solid from before already sits at the turn point, so a new copy starts again from the
  // origin. The side is Y, so mirroring turns the span 0 to 1 along Y into -1 to 0.
  ASSERT_EQ(valve->initTopWorksSolidFromOpen(source.get()), 5100);
  valve->setCustomTopWorksLocationFromOpen(true);
  valve->GetPointerToTopWorkSolid()->getGeomExtents(extents);
  EXPECT_LT(extents.minPoint().distanceTo(turn + AcGeVector3d(0, -1, 0)), 1e-9);
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), 1.0, 1e-9);

  // Units: only the pair 1 and 2 scales, by 25.4 into a metric component.
  data->setSystemMeasure(2);
  // Equal units (2) and codes outside the pair (0 and 3) must leave the volume at 1.
  for (int units : {2, 0, 3})
    valve->convertCustomTopworksFromOpen(units);
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), 1.0, 1e-9);
  // Each edge grows from 1 to 25.4, which gives a volume of about 16387.06.
  valve->convertCustomTopworksFromOpen(1);
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), std::pow(25.4, 3), 1e-6);
  // The opposite pair divides by 25.4 and so brings the volume back to 1.
  data->setSystemMeasure(1);
  valve->convertCustomTopworksFromOpen(2);
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), 1.0, 1e-9);
}

TEST_F(CustomTopworks, StayWhereTheyAreInAFrameWithoutASide) {
  auto valve = component(velmora::kGroupValves, 46);
  PipingCompData *data = valve->getComDataForWrite();
  data->setTopWorkDirection(AcGeVector3d::kXAxis);
  // This side is parallel to the direction, so their cross product is zero and there is no third
  // axis. A transform built from such axes would flatten the solid; the volume of 1 shows that
  // none was applied.
  data->setTopWorkSide(AcGeVector3d(2, 0, 0));
  std::unique_ptr<AcDb3dSolid> source(unitBox());
  ASSERT_EQ(valve->initTopWorksSolidFromOpen(source.get()), 5100);
  valve->setCustomTopWorksLocationFromOpen(true);
  EXPECT_NEAR(volumeOf(*valve->GetPointerToTopWorkSolid()), 1.0, 1e-9);
  // Nothing happens without a topworks solid.
  auto bare = component(velmora::kGroupValves, 46);
  bare->setCustomTopWorksLocationFromOpen(true);
  bare->convertCustomTopworksFromOpen(1);
  EXPECT_EQ(bare->GetPointerToTopWorkSolid(), nullptr);
}

} // namespace
