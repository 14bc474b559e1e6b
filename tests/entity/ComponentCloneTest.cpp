/*
 * Clones components and checks the copies against their sources, through Compare and through
 * single getters. Compare answers true when the two sides differ and adds a tag for the difference
 * to the list it is given, so a list must start empty to speak for one pair only. The tests change
 * one side after cloning and look at which tag comes back. The rest covers components that cannot
 * be cloned, the 2d entities and solid of a user shape, and the names and point lists its data
 * carries.
 */
#include "support/ComponentSamples.h"
#include "support/ModuleFixture.h"

#include "components/sanitary/UserShapeComponent.h"
#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"

#include <functional>
#include <memory>

namespace {

class ComponentClone : public ModuleFixture {};

// Takes ownership of the raw object the clone call returns. A component without data gives null,
// so callers check the result before using it.
std::unique_ptr<Velmora_Plant_Component> cloneOf(const Velmora_Plant_Component &source) {
  AcDbObject *made = source.Velmora_Plant_Component_Clone();
  return std::unique_ptr<Velmora_Plant_Component>(Velmora_Plant_Component::cast(made));
}

TEST_F(ComponentClone, ACloneComparesEqualToItsSourceInEveryGroup) {
  for (int group :
       {velmora::kGroupCaps, velmora::kGroupElbows, velmora::kGroupFlanges, velmora::kGroupPipe,
        velmora::kGroupTees, velmora::kGroupUserShapes, velmora::kGroupPipeSupports}) {
    SCOPED_TRACE(group);
    std::unique_ptr<Velmora_Plant_Component> source =
        velmora::testing::makeFilledComponent(group, 0);
    std::unique_ptr<Velmora_Plant_Component> copy = cloneOf(*source);
    ASSERT_NE(copy, nullptr);
    CStringArray differences;
    // False means no difference was found. The getters below are checked as well, so that equality
    // does not rest on Compare alone.
    EXPECT_FALSE(copy->Compare(differences, source.get()));
    EXPECT_EQ(differences.GetSize(), 0);
    EXPECT_EQ(copy->getCompGroup(), group);
    EXPECT_EQ(copy->getDrawMode(), source->getDrawMode());
    EXPECT_TRUE(copy->getStartPoint().isEqualTo(source->getStartPoint(), AcGeTol()));
    EXPECT_TRUE(copy->getDirection().isEqualTo(source->getDirection(), AcGeTol()));
    EXPECT_EQ(copy->getProjectGUI(), source->getProjectGUI());
    EXPECT_EQ(copy->getNeighborsCount(), source->getNeighborsCount());
  }
}

// One change, applied to the copy only, and the single tag Compare must then report.
struct FieldCase {
  const wchar_t *tag;
  std::function<void(Velmora_Plant_Component &)> change;
};

TEST_F(ComponentClone, EachChangedFieldGivesItsOwnTag) {
  const FieldCase cases[] = {
      {L"PrgCode-", [](Velmora_Plant_Component &c) { c.setProgramCode(c.getProgramCode() + 1); }},
      {L"GeoData-", [](Velmora_Plant_Component &c) { c.setGeoDataValueAt(0, 123.0); }},
      {L"GeoData-",
       [](Velmora_Plant_Component &c) {
         // The same values and one more.
         AcArray<double> values;
         c.getGeoData(values);
         // Repeating the last value leaves the existing ones as they were, so only the count
         // differs. An empty list has no last value and gets 0.0 instead.
         values.append(values.isEmpty() ? 0.0 : values.last());
         c.getComDataForWrite()->setGeoData(values, 0);
       }},
      {L"Spec-", [](Velmora_Plant_Component &c) { c.setSpecification(L"other"); }},
      {L"MainSize-", [](Velmora_Plant_Component &c) { c.setMainSize(c.getMainSize() + 0.5); }},
      {L"ReduceSize-",
       [](Velmora_Plant_Component &c) { c.setReduceSize(c.getReduceSize() + 0.5); }},
      {L"ComponentID-", [](Velmora_Plant_Component &c) { c.setComponentID(99); }},
      {L"ViewMode-", [](Velmora_Plant_Component &c) { c.setViewMode(c.getViewMode() + 1); }},
  };
  for (const FieldCase &c : cases) {
    SCOPED_TRACE(CString(c.tag).GetString());
    // Each case starts from a fresh pair; otherwise earlier changes would add up and more than one
    // tag would come back.
    std::unique_ptr<Velmora_Plant_Component> source =
        velmora::testing::makeFilledComponent(velmora::kGroupPipe, 0);
    std::unique_ptr<Velmora_Plant_Component> copy = cloneOf(*source);
    ASSERT_NE(copy, nullptr);
    c.change(*copy);
    // Compare is asked from both sides. With the longer value list this matters: the extra value
    // must be noticed whether it is in the first component or in the second.
    for (const Velmora_Plant_Component *first : {copy.get(), source.get()}) {
      const Velmora_Plant_Component *second = first == copy.get() ? source.get() : copy.get();
      CStringArray differences;
      EXPECT_TRUE(first->Compare(differences, second));
      // ASSERT rather than EXPECT, because the next line reads element 0.
      ASSERT_EQ(differences.GetSize(), 1);
      EXPECT_EQ(differences[0], CString(c.tag));
    }
  }
}

TEST_F(ComponentClone, SizesWithinAHundredthAndSpecificationsByCaseCompareEqual) {
  std::unique_ptr<Velmora_Plant_Component> source =
      velmora::testing::makeFilledComponent(velmora::kGroupPipe, 0);
  std::unique_ptr<Velmora_Plant_Component> copy = cloneOf(*source);
  source->setMainSize(2.0);
  // The sign does not count and the sizes 2.0 and 2.005 are 0.005 apart, within the hundredth
  // allowed.
  copy->setMainSize(-2.005);
  source->setSpecification(L"Carbon Steel");
  copy->setSpecification(L"CARBON steel");
  CStringArray differences;
  EXPECT_FALSE(copy->Compare(differences, source.get()));
  // The components are still equal, yet the answer turns true: it follows from the list holding
  // something, even an entry made before the call.
  differences.Add(L"earlier");
  EXPECT_TRUE(copy->Compare(differences, source.get()));
}

TEST_F(ComponentClone, AComponentWithoutDataHasNoClone) {
  // The constructor alone creates no data; that takes a call such as createNewGeoParam, which is
  // left out here on purpose of the null result.
  Velmora_Plant_Component empty(velmora::kGroupPipe, CString(L"empty"));
  EXPECT_EQ(empty.Velmora_Plant_Component_Clone(), nullptr);
  // Group 20 gives no clone either.
  Velmora_Plant_Component unknown(20, CString(L"no class"));
  EXPECT_EQ(unknown.Velmora_Plant_Component_Clone(), nullptr);
}

TEST_F(ComponentClone, OnlyEntitiesOfTheCopiedKindsAreTakenWithTheirFlags) {
  Velmora_Plant_Component source(velmora::kGroupUserShapes, CString(L"shape"));
  // The hatch is not of a copied kind. It comes first and has the other flag, so the line moves
  // from index 1 to index 0, and a flag taken by the old position would show up as 0.
  source.append2dEntity(new AcDbHatch(), 0);
  source.append2dEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), 1);
  Velmora_Plant_Component copy(velmora::kGroupUserShapes, CString(L"copy"));
  copy.cloneEntitiesFromEntity(&source);
  ASSERT_EQ(copy.get2dEntities().length(), 1);
  EXPECT_NE(AcDbLine::cast(copy.get2dEntities()[0]), nullptr);
  // A different pointer: the copy has a line of its own and does not share the source's.
  EXPECT_NE(copy.get2dEntities()[0], source.get2dEntities()[1]);
  ASSERT_EQ(copy.get2dEntityFlags().length(), 1);
  EXPECT_EQ(copy.get2dEntityFlags()[0], 1);
}

TEST_F(ComponentClone, TheJigCopyOfTheUserShapeSolidBecomesTheBody) {
  Velmora_Plant_Component shape(velmora::kGroupUserShapes, CString(L"shape"));
  shape.createNewGeoParam(0, false);
  AcDb3dSolid source;
  ASSERT_EQ(source.createBox(2, 2, 2), Acad::eOk);
  shape.initUserShape3dSolidForCloneJigging(&source);
  EXPECT_EQ(shape.getUserShape3dSolidFlag(), 1);
  ASSERT_NE(shape.GetPointerToUserShape3dSolid(), nullptr);
  EXPECT_FALSE(shape.isNull());
  // The source keeps its body, so the shape has taken a copy and not the solid itself.
  EXPECT_FALSE(source.isNull());
  // The caller owns the returned solid and has to delete it.
  std::unique_ptr<AcDb3dSolid> copy(shape.getUserShape3dSolidForCloneJigging());
  ASSERT_NE(copy, nullptr);
  AcDbExtents extents;
  ASSERT_EQ(copy->getGeomExtents(extents), Acad::eOk);
  // The width of 2 shows that the solid handed out is the box that went in.
  EXPECT_NEAR(extents.maxPoint().x - extents.minPoint().x, 2.0, 1e-9);
}

} // namespace

namespace {

TEST_F(ComponentClone, AUserShapeTakesItsNameListsAndProfile) {
  std::unique_ptr<Velmora_Plant_Component> source =
      velmora::testing::makeFilledComponent(velmora::kGroupUserShapes, 0);
  // The pointer belongs to the source component, and later changes through it are seen by the next
  // clone.
  auto *shape = dynamic_cast<UserShapeComponent *>(source->getComDataForWrite());
  ASSERT_NE(shape, nullptr);
  AcArray<AcGePoint3d> points, profile;
  points.append({0, 0, 0});
  points.append({10, 0, 0});
  for (const AcGePoint3d &p : {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0)})
    profile.append(p);
  // Vectors go with points by index: the one at x = 0 points to -x and the one at x = 10 to +x,
  // both away from the shape.
  AcArray<AcGeVector3d> vectors;
  vectors.append({-1, 0, 0});
  vectors.append({1, 0, 0});
  shape->setName(L"pump");
  shape->setReducing(true);
  shape->setListConnectionPoint(points);
  shape->setListConnectionVector(vectors);
  shape->setListProfilePoint(profile);
  shape->setFileName3dSolid(L"pump.dwg");
  std::unique_ptr<Velmora_Plant_Component> copy = cloneOf(*source);
  ASSERT_NE(copy, nullptr);
  const auto *copied = dynamic_cast<const UserShapeComponent *>(copy->getComDataForRead());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(std::wstring(copied->getName().GetString()), L"pump");
  EXPECT_TRUE(copied->getReducing());
  // The count follows from the two connection points set above.
  EXPECT_EQ(copied->getNumberConnections(), 2);
  AcArray<AcGePoint3d> copiedProfile;
  copied->getListProfilePoint(copiedProfile);
  EXPECT_EQ(copiedProfile.length(), 3);
  // A revolved shape keeps no block's template names.
  EXPECT_TRUE(copied->getFileName3dSolid().IsEmpty());
  // With type 2 on the source, the clone reports type 1 and now keeps the file name that the first
  // clone dropped.
  shape->setUserShapeType(2);
  // This destroys the first clone, so copied points to nothing valid until the next line fetches
  // the data again.
  copy = cloneOf(*source);
  copied = dynamic_cast<const UserShapeComponent *>(copy->getComDataForRead());
  EXPECT_EQ(copied->getUserShapeType(), 1);
  EXPECT_EQ(std::wstring(copied->getFileName3dSolid().GetString()), L"pump.dwg");
}

} // namespace
