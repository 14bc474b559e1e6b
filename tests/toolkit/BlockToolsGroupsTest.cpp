/*
 * Covers pipe supports in groups, zero-length pipes, the joints between lines, and the mass of a
 * solid. The group tests tie supports together in two ways: through host groups, and through an
 * assembly point id that each support keeps in its own data. That data is written after reopening,
 * because the ids it holds must be those of the reopened drawing. The line tests describe a joint
 * by its kind, its point and three vectors, one of which is both input and output. Most failure
 * cases start with marked outputs, to show which calls clear them and which leave them alone.
 */
#include "BlockTestDrawing.h"
#include "entity/ComponentBlockTools.h"

#include "ToolkitTolerance.h"
#include "data/ComponentKinds.h"
#include "data/DataTestComponents.h"
#include "platform/db/AcDbDictionary.h"
#include "platform/db/AcDbGroup.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "supports/PipeSupportComponent.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <vector>

namespace {

using blocktest::boxFrom;
using blocktest::makeComponent;
using F = Create3DSolidFunction;

// Makes a named group in the drawing's group dictionary. The order of the members matters, since
// getPipeSupport2016FromGroup lists them in group order.
AcDbObjectId addGroup(AcDbDatabase &db, const wchar_t *name,
                      std::initializer_list<AcDbObjectId> members) {
  AcDbDictionary *groups = nullptr;
  EXPECT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  auto *group = new AcDbGroup(name);
  AcDbObjectId id;
  EXPECT_EQ(groups->setAt(name, group, id), Acad::eOk);
  for (const AcDbObjectId &member : members)
    EXPECT_EQ(group->append(member), Acad::eOk);
  group->close();
  groups->close();
  return id;
}

AcDbObjectId addSupport(AcDbDatabase &db) {
  AcDbObjectId id;
  // release() gives the component up, because the drawing owns it once it is appended.
  EXPECT_EQ(
      velmora::appendToModelSpace(&db, makeComponent(velmora::kGroupPipeSupports).release(), &id),
      Acad::eOk);
  return id;
}

// Opens the support for write and lets change have its data.
template <class Change> void changeSupport(const AcDbObjectId &id, Change &&change) {
  // ASSERT_EQ can only be used in a function returning void, and a failure leaves this helper
  // alone, not the test that called it.
  Velmora_Plant_Component *component = nullptr;
  ASSERT_EQ(acdbOpenObject(component, id, AcDb::kForWrite), Acad::eOk);
  // The cast is to a reference, so data of another kind throws std::bad_cast instead of being
  // changed as if it were a support.
  change(*dynamic_cast<PipeSupportComponent *>(component->getComDataForWrite()));
  component->close();
}

void makeAssemblyPoint(const AcDbObjectId &id) {
  changeSupport(id, [](PipeSupportComponent &s) { s.SetAssemblyComponentPoint(true); });
}

// Gives the support a parts list of one rod that names the assembly point. This link lies in the
// support's data and is independent of any group.
void makePartOf(const AcDbObjectId &id, const AcDbObjectId &assemblyPoint) {
  changeSupport(id, [&](PipeSupportComponent &s) {
    SupportItemData part;
    part.partType = kRod;
    part.assemblyPointId = assemblyPoint;
    s.setSupportPartsData({part});
  });
}

// Copies the ids in order into a type that EXPECT_EQ can compare with a list.
std::vector<AcDbObjectId> asVector(const AcArray<AcDbObjectId> &ids) {
  std::vector<AcDbObjectId> out;
  for (int i = 0; i < ids.length(); ++i)
    out.push_back(ids[i]);
  return out;
}

class SupportGroups : public blocktest::ReopenedDrawing {};

TEST_F(SupportGroups, GiveTheirPartsAndAssemblyPointAfterReopening) {
  AcDbDatabase db;
  // Assembly one: its point and three parts.
  const AcDbObjectId point1 = addSupport(db);
  // q1 is never given an assembly point below, although it is in the group; the check of
  // GetFirstPartInPSA relies on that.
  const AcDbObjectId q1 = addSupport(db), q2 = addSupport(db), q3 = addSupport(db);
  addGroup(db, L"ASSEMBLY1", {point1, q1, q2, q3});
  // Assembly two: its first part belongs first to another group.
  const AcDbObjectId point2 = addSupport(db);
  const AcDbObjectId r1 = addSupport(db), r2 = addSupport(db), r3 = addSupport(db);
  AcDbObjectId line;
  velmora::appendToModelSpace(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), &line);
  addGroup(db, L"SUB", {r3, line});
  addGroup(db, L"ASSEMBLY2", {r3, point2, r1, r2});

  AcDbDatabase *drawing = saveAndReopen(db);
  // The old ids are of no use here. The entities come back in the order of creation: point1, q1 to
  // q3, point2, r1 to r3, then the line, nine in all.
  const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(drawing);
  ASSERT_EQ(ids.size(), 9u);
  const AcDbObjectId p1 = ids[0], a1 = ids[1], a2 = ids[2], a3 = ids[3];
  const AcDbObjectId p2 = ids[4], b1 = ids[5], b2 = ids[6], b3 = ids[7], l = ids[8];
  // What a support knows of its assembly is set on the opened drawing.
  makeAssemblyPoint(p1);
  makeAssemblyPoint(p2);
  makePartOf(a2, p1);
  makePartOf(a3, p1);
  makePartOf(b2, p2);

  const AcDbObjectId group1 = F::getAcadGroupIdFromEntity(a1);
  ASSERT_FALSE(group1.isNull());
  EXPECT_TRUE(F::IsAutoCADGroup(group1));
  EXPECT_FALSE(F::IsAutoCADGroup(a1));
  EXPECT_FALSE(F::IsAutoCADGroup(AcDbObjectId::kNull));
  EXPECT_EQ(F::getGroupIdHasAssemblyPoint(p1), group1);
  EXPECT_TRUE(F::getAcadGroupIdFromEntity(AcDbObjectId::kNull).isNull());
  // A layer id is valid but belongs to no entity, so there is no group to find.
  EXPECT_TRUE(F::getAcadGroupIdFromEntity(drawing->layerZero()).isNull());

  AcArray<AcDbObjectId> members;
  AcDbObjectId assemblyPoint;
  ASSERT_TRUE(ComponentBlockTools::getPipeSupport2016FromGroup(group1, members, assemblyPoint));
  EXPECT_EQ(assemblyPoint, p1);
  // The assembly point is returned separately and left out of the members.
  EXPECT_EQ(asVector(members), (std::vector<AcDbObjectId>{a1, a2, a3}));

  // The first part of the second assembly is first in SUB, which brings the
  // line in.
  const AcDbObjectId sub = F::getAcadGroupIdFromEntity(b3);
  const AcDbObjectId group2 = F::getAcadGroupIdFromEntity(b1);
  // b3 is in both groups, and the lookup answers with SUB, the one it joined first.
  ASSERT_NE(sub, group2);
  ASSERT_TRUE(ComponentBlockTools::getPipeSupport2016FromGroup(group2, members, assemblyPoint));
  EXPECT_EQ(assemblyPoint, p2);
  // The group holds b3, p2, b1, b2. b3 leads to SUB, whose members b3 and l are both taken; p2
  // goes to assemblyPoint; b1 and b2 follow. No id appears twice.
  EXPECT_EQ(asVector(members), (std::vector<AcDbObjectId>{b3, l, b1, b2}));

  // A group without an assembly point.
  members.append(l);
  // Both outputs now hold the line, so the checks below prove that a failure empties them.
  assemblyPoint = l;
  EXPECT_FALSE(ComponentBlockTools::getPipeSupport2016FromGroup(sub, members, assemblyPoint));
  EXPECT_TRUE(members.isEmpty());
  EXPECT_TRUE(assemblyPoint.isNull());
  EXPECT_FALSE(ComponentBlockTools::getPipeSupport2016FromGroup(AcDbObjectId::kNull, members,
                                                                assemblyPoint));
  // l is a valid entity but no group, and is refused just like the null id.
  EXPECT_FALSE(ComponentBlockTools::getPipeSupport2016FromGroup(l, members, assemblyPoint));

  // The first part whose assembly point is the group's.
  AcDbObjectId part = l;
  ComponentBlockTools::GetFirstPartInPSA(a3, part);
  // a1 comes earlier in the group, but its data names no assembly point, so a2 is the first real
  // part.
  EXPECT_EQ(part, a2);
  ComponentBlockTools::GetFirstPartInPSA(b1, part);
  // For the same reason b1 is passed over for b2, even though the search began from b1 itself.
  EXPECT_EQ(part, b2);
  part = l;
  ComponentBlockTools::GetFirstPartInPSA(l, part);
  // The line's group has no assembly point, so the result is set to null and does not keep its old
  // value.
  EXPECT_TRUE(part.isNull());
}

// A component whose data object the test gives.
class ComponentWithData : public Velmora_Plant_Component {
public:
  // Sets the data object directly, so a test can choose the length and program code without going
  // through createNewGeoParam.
  explicit ComponentWithData(PipingCompData *data)
      : Velmora_Plant_Component(velmora::kGroupPipe, CString(L"test")) {
    m_data = data;
  }
};

class ZeroPipes : public blocktest::ReopenedDrawing {};

TEST_F(ZeroPipes, AreShorterThanTwiceTheEpsilonWithTheFarSideFree) {
  AcDbDatabase empty;
  AcDbDatabase *drawing = saveAndReopen(empty);
  // Appends a pipe of the given length and program code to the reopened drawing and returns its
  // id.
  auto pipe = [&](double length, int code) {
    auto *data = new velmora::test::PipeLike();
    data->mainLen = length;
    data->setProgramCode(code);
    AcDbObjectId id;
    EXPECT_EQ(velmora::appendToModelSpace(drawing, new ComponentWithData(data), &id), Acad::eOk);
    return id;
  };
  EXPECT_TRUE(PipingCompData::isZeroPipe(pipe(0.0001, 1)));
  EXPECT_TRUE(PipingCompData::isZeroPipe(pipe(-0.0001, 1)));
  // 0.0001 lies within the limit and 0.0003 beyond it, so the two lengths enclose the threshold;
  // -0.0001 is treated like 0.0001.
  EXPECT_FALSE(PipingCompData::isZeroPipe(pipe(0.0003, 1)));
  // Length alone is not enough: with program code 2 even a length of 0 is no zero pipe.
  EXPECT_FALSE(PipingCompData::isZeroPipe(pipe(0.0, 2)));
  EXPECT_FALSE(PipingCompData::isZeroPipe(AcDbObjectId::kNull));
  // The id is valid but opens as a block record, not as a component.
  EXPECT_FALSE(PipingCompData::isZeroPipe(drawing->modelSpaceId()));

  // A neighbour at the tested connection makes it a real joint.
  const AcDbObjectId neighbour = pipe(50.0, 1);
  const AcDbObjectId joined = pipe(0.0, 1);
  const AcDbObjectId turned = pipe(0.0, 1);
  // Both pipes get the neighbour at their own connection 0; only the neighbour's position differs,
  // 1 for joined and 0 for turned. That position decides which connection is tested.
  for (const auto &[id, position] : {std::pair{joined, 1}, std::pair{turned, 0}}) {
    Velmora_Plant_Component *component = nullptr;
    ASSERT_EQ(acdbOpenObject(component, id, AcDb::kForWrite), Acad::eOk);
    component->setNeighborAtConnection(0, neighbour, position, 0);
    component->close();
  }
  EXPECT_FALSE(PipingCompData::isZeroPipe(joined));
  // Joined at its own connection 0 by the neighbour's 0: connection 1 is
  // tested, and it is free.
  EXPECT_TRUE(PipingCompData::isZeroPipe(turned));
}

class JoiningLines : public blocktest::ReopenedDrawing {};

TEST_F(JoiningLines, AreClassifiedByWhereAndAtWhatAngleTheyMeet) {
  // Kept in scope for the whole test, because the comparisons of points and angles run under this
  // tolerance.
  LoadedDrawingTolerance tolerance;
  AcDbDatabase empty;
  AcDbDatabase *drawing = saveAndReopen(empty);
  auto line = [&](double x0, double y0, double x1, double y1) {
    AcDbObjectId id;
    velmora::appendToModelSpace(drawing,
                                new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)), &id);
    return id;
  };
  auto degrees = [](double a) { return a * velmora::kPi / 180.0; };
  // The shared first line, from (0,0) to (10,0). Its end serves the corners and its middle, (5,0),
  // the tees and crossings.
  const AcDbObjectId x = line(0, 0, 10, 0);
  // A corner may have several angles, but a tee or crossing counts only at a right angle. The last
  // two rows meet at (5,0) at 45 degrees: they give a point but no joint, and the kind keeps its
  // -1.
  const struct {
    const char *name;
    AcDbObjectId a, b;
    bool joint;
    int kind;
    AcGePoint3d point;
  } cases[] = {
      {"corner", x, line(10, 0, 10, 5), true, F::kCornerRightAngle, {10, 0, 0}},
      {"corner at 45", x, line(10, 0, 15, 5), true, F::kCorner45, {10, 0, 0}},
      {"corner at 11",
       x,
       line(10, 0, 10 + 5 * std::cos(degrees(11)), 5 * std::sin(degrees(11))),
       true,
       F::kCorner11,
       {10, 0, 0}},
      {"corner at 22",
       x,
       line(10, 0, 10 + 5 * std::cos(degrees(22)), 5 * std::sin(degrees(22))),
       true,
       F::kCorner22,
       {10, 0, 0}},
      {"tee on the first", x, line(5, 0, 5, 5), true, F::kTeeOnFirst, {5, 0, 0}},
      {"crossing", x, line(5, -5, 5, 5), true, F::kCrossing, {5, 0, 0}},
      {"tee on the second", line(5, 5, 5, 0), x, true, F::kTeeOnSecond, {5, 0, 0}},
      {"crossing at 45", x, line(0, -5, 10, 5), false, -1, {5, 0, 0}},
      {"tee at 45", x, line(5, 0, 10, 5), false, -1, {5, 0, 0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    AcGePoint3d point;
    // The reference is an input as well as an output, so each case starts again from the x
    // direction.
    AcGeVector3d side, reference(1, 0, 0), branch;
    int kind = -1;
    EXPECT_EQ(F::isIntersect(c.a, c.b, point, side, reference, branch, kind), c.joint);
    EXPECT_EQ(kind, c.kind);
    // Branch and side are filled whenever the lines meet in one point.
    EXPECT_LT(point.distanceTo(c.point), 1e-9);
    EXPECT_NEAR(branch.length(), 1.0, 1e-9);
    // This uses the reference as the call left it, which may be turned round from the one passed
    // in.
    EXPECT_TRUE(side.isEqualTo(branch.crossProduct(reference).normal(), AcGeTol(1e-9, 1e-9)));
  }

  // The corner's vectors: the branch leaves the point along the second
  // line; the reference turns round only at the first line's start.
  AcGePoint3d point;
  AcGeVector3d side, reference(1, 0, 0), branch;
  int kind = -1;
  // The second line is drawn towards the corner, from (10,5) to (10,0), yet the branch must still
  // point away from it, along +y.
  ASSERT_TRUE(F::isIntersect(x, line(10, 5, 10, 0), point, side, reference, branch, kind));
  EXPECT_TRUE(branch.isEqualTo(AcGeVector3d(0, 1, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_EQ(reference, AcGeVector3d(1, 0, 0));
  // Branch (0,1,0) crossed with reference (1,0,0) gives (0,0,-1); swapping the factors would flip
  // the side.
  EXPECT_TRUE(side.isEqualTo(AcGeVector3d(0, 0, -1), AcGeTol(1e-9, 1e-9)));
  ASSERT_TRUE(
      F::isIntersect(line(10, 0, 0, 0), line(10, 0, 10, 5), point, side, reference, branch, kind));
  // The reference came in as (1,0,0) from the call before. The first line now starts at the
  // corner, so it is reversed.
  EXPECT_EQ(reference, AcGeVector3d(-1, 0, 0));

  // Lines that do not meet in one point, and what is no line.
  point.set(7, 7, 7);
  // Marked values: unlike the 45-degree cases, the calls below must not write even the point.
  kind = 42;
  // Parallel lines one unit apart never meet.
  EXPECT_FALSE(F::isIntersect(x, line(0, 1, 10, 1), point, side, reference, branch, kind));
  // This line would cross the first one at (20,0) only if that were extended; it ends at x = 10,
  // and extensions do not count.
  EXPECT_FALSE(F::isIntersect(x, line(20, -1, 20, 1), point, side, reference, branch, kind));
  AcDbObjectId circle;
  velmora::appendToModelSpace(
      drawing, new AcDbCircle(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 1), &circle);
  // The circle does cut the line, at x = 4 and x = 6, but only lines are accepted.
  EXPECT_FALSE(F::isIntersect(x, circle, point, side, reference, branch, kind));
  EXPECT_FALSE(F::isIntersect(x, AcDbObjectId::kNull, point, side, reference, branch, kind));
  EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
  EXPECT_EQ(kind, 42);
}

TEST(SolidMass, IsTheDensityTimesTheVolume) {
  std::unique_ptr<AcDb3dSolid> box(boxFrom(AcGePoint3d(1, 1, 1), 2, 3, 4));
  double volume = 0.0, mass = -1.0;
  // The volume is 2 * 3 * 4 = 24 wherever the box stands, and the mass is 24 * 7.85 = 188.4.
  ASSERT_EQ(F::getVolumeAndMassofSolid(box.get(), volume, mass, 7.85), Acad::eOk);
  EXPECT_NEAR(volume, 24.0, 1e-9);
  EXPECT_NEAR(mass, 24.0 * 7.85, 1e-9);
  AcDb3dSolid empty;
  mass = -1.0;
  // A solid that was never given a body has no volume to measure. The call reports an error and
  // leaves the mass at its earlier value.
  EXPECT_NE(F::getVolumeAndMassofSolid(&empty, volume, mass, 7.85), Acad::eOk);
  EXPECT_EQ(mass, -1.0);
  EXPECT_EQ(F::getVolumeAndMassofSolid(nullptr, volume, mass, 7.85), Acad::eInvalidInput);
  EXPECT_EQ(mass, -1.0);
}

} // namespace
