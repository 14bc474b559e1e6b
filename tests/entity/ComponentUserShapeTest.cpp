// A user shape's solid handed in and out about its insertion point, its
// 2D entities exchanged as block entities, and its inch-to-millimetre
// scaling.
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "components/sanitary/UserShapeComponent.h"
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"

#include <memory>
#include <vector>

using namespace velmora::test;

namespace {

const AcGePoint3d kInsertion(10, 20, 30);

class ComponentUserShape : public ModuleFixture {
protected:
  std::unique_ptr<Velmora_Plant_Component> shape() {
    auto component = std::make_unique<Velmora_Plant_Component>(16, CString(L"shape"));
    // The geometry data is created first, because the lines that follow write the position and
    // axes into it.
    component->createNewGeoParam(0, false);
    PipingCompData *data = component->getComDataForWrite();
    data->setStartPointToDraw(kInsertion);
    data->setDirection(AcGeVector3d::kXAxis);
    data->setNormal(AcGeVector3d::kZAxis);
    return component;
  }
};

TEST_F(ComponentUserShape, ASolidModelledAboutTheOriginEndsAtTheInsertionPointAndComesBack) {
  auto component = shape();
  AcDb3dSolid box;
  box.createBox(2, 4, 6);
  component->initUserShape3dSolid(&box);
  EXPECT_EQ(component->getUserShape3dSolidFlag(), 1);
  ASSERT_NE(component->GetPointerToUserShape3DSolidForRead(), nullptr);
  // The box is centred on the origin, so its lowest corner (-1, -2, -3) lands at (9, 18, 27) once
  // moved to the insertion point.
  EXPECT_TRUE(nearPoint(extentsOf(*component).minPoint(), kInsertion + AcGeVector3d(-1, -2, -3)));
  // The returned solid belongs to the caller. It comes back about the origin, while the
  // component's own solid stays at the insertion point.
  std::unique_ptr<AcDb3dSolid> out(component->getUserShape3dSolid());
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(nearPoint(extentsOf(*out).minPoint(), AcGePoint3d(-1, -2, -3)));
  EXPECT_NEAR(volumeOf(*out), 48.0, 1e-9);

  // An empty solid clears the flag and the stored user solid, but not the component's own body,
  // which keeps its volume of 2 * 4 * 6 = 48.
  AcDb3dSolid empty;
  component->initUserShape3dSolid(&empty);
  EXPECT_EQ(component->getUserShape3dSolidFlag(), 0);
  EXPECT_EQ(component->GetPointerToUserShape3DSolidForRead(), nullptr);
  EXPECT_NEAR(volumeOf(*component), 48.0, 1e-9); // the body stays
}

TEST_F(ComponentUserShape, BlockEntitiesArePlacedAboutTheOriginAndTakenOverAtTheShape) {
  auto component = shape();
  // Ownership of these entities passes to the component, which is why nothing here deletes them.
  // The null entry is dropped, so the circle moves up to index 1 and the polyline to index 2.
  std::vector<AcDbEntity *> in = {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), nullptr,
                                  new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0),
                                  new AcDb2dPolyline()};
  // One flag is given for several entities; the missing ones are to be read as 0.
  std::vector<int> flags = {1};
  ASSERT_TRUE(component->initWBlockEntities(in, flags));
  EXPECT_TRUE(in.empty());
  EXPECT_TRUE(flags.empty());
  ASSERT_EQ(component->get2dEntities().length(), 3);
  EXPECT_TRUE(nearPoint(AcDbLine::cast(component->get2dEntities()[0])->startPoint(), kInsertion));

  std::vector<AcDbEntity *> out;
  std::vector<int> outFlags;
  ASSERT_TRUE(component->getWBlockEntities(out, outFlags));
  // The 2D polyline is not copied; the flags list ran short after the first.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(outFlags, (std::vector<int>{1, 0}));
  EXPECT_TRUE(nearPoint(AcDbLine::cast(out[0])->startPoint(), AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(nearPoint(AcDbCircle::cast(out[1])->center(), AcGePoint3d(0, 0, 0)));
  // The entities handed out are the caller's to delete, unlike those still held by the component.
  for (AcDbEntity *entity : out)
    delete entity;

  AcArray<AcDbEntity *> pointers;
  AcArray<int> pointerFlags;
  pointers.append(new AcDbLine());
  // The array comes back with three entries, not four, so the line it held beforehand is not kept
  // alongside the component's entities. The polyline is included this time, and its missing flag
  // is filled in as 0.
  component->getArray2DEntitiesPointer(pointers, pointerFlags);
  ASSERT_EQ(pointers.length(), 3);
  EXPECT_EQ(pointerFlags[2], 0);

  component->scaleUserShapeFromInchToMixedUnit();
  // The circle's radius of 2 becomes 2 * 25.4 = 50.8.
  EXPECT_NEAR(AcDbCircle::cast(component->get2dEntities()[1])->radius(), 50.8, 1e-9);
  component->clearUserShapeEntities();
  EXPECT_EQ(component->get2dEntities().length(), 0);
}

} // namespace

namespace {

TEST_F(ComponentUserShape, ARevolvedShapeBuildsItsBodyFromItsProfile) {
  auto component = shape();
  auto *data = dynamic_cast<UserShapeComponent *>(component->getComDataForWrite());
  ASSERT_NE(data, nullptr);
  // A closed rectangle on the axis: turned about X, a cylinder 10 long of
  // radius 4 from the insertion point.
  AcArray<AcGePoint3d> profile;
  // The points are in drawing coordinates, with the first repeated at the end to close the
  // outline. The edge at y = 20 lies on the axis through the insertion point, so the rectangle, 10
  // by 4, leaves no hole when turned.
  for (const AcGePoint3d &p : {AcGePoint3d(10, 20, 30), AcGePoint3d(20, 20, 30),
                               AcGePoint3d(20, 24, 30), AcGePoint3d(10, 24, 30),
                               AcGePoint3d(10, 20, 30)})
    profile.append(p);
  data->setListProfilePoint(profile);
  component->setDrawMode(3);
  component->updateSolid();
  const AcDb3dSolid *body = component->GetPointerToUserShape3DSolidForRead();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(component->getUserShape3dSolidFlag(), 1);
  // cylinderVolume takes a diameter, hence 8 for the radius of 4. The tolerance is a thousandth of
  // the volume, about 0.5 of 502.65.
  EXPECT_NEAR(volumeOf(*body), cylinderVolume(8, 10), 1e-3 * cylinderVolume(8, 10));
}

} // namespace
