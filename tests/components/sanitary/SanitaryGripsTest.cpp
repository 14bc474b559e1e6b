// The grips of sanitary fittings and user shapes and the moves they
// describe for the design application.
#include "SanitarySamples.h"
#include "support/ComponentGripFixture.h"
#include "support/PointChecks.h"

#include "components/sanitary/UserShapeComponent.h"
#include "data/PipeGripData.h"
#include "entity/Velmora_Plant_Component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace velmora::test;

// Adds to the grip fixture an owning entity with chosen neighbours and a way to compare sets of
// grips. Tests pair a component's data with such an entity, because the grips shown depend on the
// connections that are held.
class SanitaryGrips : public ComponentGripFixture {
protected:
  // An entity of the group and type, held at the connections listed.
  Velmora_Plant_Component *owner(int group, int type, std::initializer_list<int> heldAt) {
    // The entity is handed over to the fixture by held, and the raw pointer returned here does not
    // own it.
    auto entity = std::make_unique<Velmora_Plant_Component>(group, CString(L"sanitary"));
    entity->createNewGeoParam(type, false);
    Velmora_Plant_Component *component = held(std::move(entity), false, false);
    for (int connection : heldAt)
      component->setNeighborAtConnection(connection, neighbour(), 0, 0);
    return component;
  }

  // A multiset ignores the order in which the grips come but still counts a type that is shown
  // twice.
  static std::multiset<int> typesOf(const std::vector<Shown> &grips) {
    std::multiset<int> types;
    for (const Shown &g : grips)
      types.insert(g.type);
    return types;
  }
};

TEST_F(SanitaryGrips, AValveAssemblyShowsItsPortsArrowsAndAMiddleWhenHeld) {
  SanitaryComponent a;
  makeAssembly(a, [](AssemblyShape &s) { s.body1 = 3; });
  auto grips = gripsOf(a, owner(11, 65, {}));
  // Type 2k is the grip at connection k and 2k + 1 its arrow. The assembly has no arrow at its
  // start, so type 1 is absent.
  EXPECT_EQ(typesOf(grips), (std::multiset<int>{0, 2, 3, 4, 5}));
  clearGripTables();
  grips = gripsOf(a, owner(11, 65, {1}));
  // Holding connection 1 removes its arrow, type 3, and brings in the middle grip at the body
  // centre.
  EXPECT_EQ(typesOf(grips), (std::multiset<int>{0, 2, 4, 5, PipeGrip::kInlineMid}));
  for (const Shown &g : grips)
    if (g.type == PipeGrip::kInlineMid) {
      EXPECT_TRUE(nearPoint(g.point, {220, 0, 0}));
    }
  // An arrow stands off its port by a fifth of the port's diameter.
  clearGripTables();
  grips = gripsOf(a, owner(11, 65, {}));
  for (const Shown &g : grips)
    if (g.type == 3) {
      // The port at y 70 has a diameter of 50, and a fifth of that puts the arrow at 80.
      EXPECT_TRUE(nearPoint(g.point, {220, 80, 0}));
    }
}

TEST_F(SanitaryGrips, AUBendOffersAnArrowAtItsOpenStart) {
  SanitaryComponent u;
  makeUBend(u, {});
  const auto grips = gripsOf(u, owner(11, 78, {}));
  EXPECT_EQ(typesOf(grips), (std::multiset<int>{0, 1, 2, 3, 4, 5}));
  for (const Shown &g : grips)
    if (g.type == 1) {
      EXPECT_TRUE(nearPoint(g.point, {-10, 0, 0}));
    }
}

TEST_F(SanitaryGrips, MovesAsTheirTableSays) {
  // Both components are shared by all rows of the table through pointers; only the entity and its
  // neighbours are made anew for a row.
  SanitaryComponent a, u;
  makeAssembly(a, [](AssemblyShape &s) { s.body1 = 3; });
  makeUBend(u, {});
  struct Case {
    const char *name;
    SanitaryComponent *data;
    int group, type;
    std::vector<int> heldAt;
    int grip;
    int answer, action, connection;
  };
  // An answer of 1 goes with action and connection -1, meaning that the grip describes no special
  // move; 10 comes with an action. The middle grip row needs connection 1 held, since that grip is
  // not shown otherwise.
  const Case cases[] = {
      {"assembly: free start", &a, 11, 65, {}, 0, 10, PipeGrip::kMoveFreeEnd, 0},
      {"assembly: held start", &a, 11, 65, {0}, 0, 10, PipeGrip::kMoveHeldEnd, -1},
      {"assembly: side port facing a held one", &a, 11, 65, {2}, 2, 10, PipeGrip::kMoveHeld, 2},
      {"assembly: free side port", &a, 11, 65, {}, 2, 10, PipeGrip::kMoveFreeEnd, 1},
      {"assembly: middle", &a, 11, 65, {1}, PipeGrip::kInlineMid, 10, PipeGrip::kMoveHeld, 2},
      {"U-bend: free start, held end", &u, 11, 78, {1}, 0, 10, PipeGrip::kMoveFreeEnd, 0},
      {"U-bend: free start and end", &u, 11, 78, {}, 0, 1, -1, -1},
      {"U-bend: held branch", &u, 11, 78, {2}, 2, 10, PipeGrip::kMoveHeldEnd, -1},
      {"U-bend: branch grip, nothing held", &u, 11, 78, {}, 4, 1, -1, -1},
      {"U-bend: arrow", &u, 11, 78, {}, 1, 10, PipeGrip::kStretch, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from cleared tables, so that grips of the previous row cannot be matched by
    // the move below.
    clearGripTables();
    Velmora_Plant_Component *entity = owner(c.group, c.type, {});
    for (int k : c.heldAt)
      entity->setNeighborAtConnection(k, neighbour(), 0, 0);
    const auto grips = gripsOf(*c.data, entity);
    const auto at =
        std::find_if(grips.begin(), grips.end(), [&](const Shown &g) { return g.type == c.grip; });
    // Stops the whole test, not just this row, because the iterator is dereferenced next.
    ASSERT_NE(at, grips.end());
    // Only the position of the grip is handed on, so the move has to recognise from the point
    // which grip was taken.
    const Moved moved = move(*c.data, entity, at->point);
    EXPECT_EQ(moved.answer, c.answer);
    EXPECT_EQ(moved.info.gripAction, c.action);
    EXPECT_EQ(moved.info.connectionIndex, c.connection);
  }
}

template <class T> AcArray<T> arrayOf(std::initializer_list<T> values) {
  AcArray<T> array;
  for (const T &v : values)
    array.append(v);
  return array;
}

TEST_F(SanitaryGrips, AStraightUserShapeShowsItsEndsArrowsAndMiddle) {
  UserShapeComponent s;
  s.setStartPointToDraw(AcGePoint3d::kOrigin);
  s.setListConnectionPoint(arrayOf<AcGePoint3d>({{0, 0, 0}, {10, 0, 0}}));
  s.setListConnectionVector(arrayOf<AcGeVector3d>({{-1, 0, 0}, {1, 0, 0}}));
  // The diameter of 2 puts the arrow a fifth of it, 0.4, beyond the end at x 10.
  s.setGeoData(toArray({2.0, 2.0, 0.0, 10.0}), 1);
  Velmora_Plant_Component *entity = owner(16, 80, {});
  const auto grips = gripsOf(s, entity);
  // Nothing is held here, yet the middle grip is shown, unlike on the valve assembly.
  EXPECT_EQ(typesOf(grips), (std::multiset<int>{0, 1, 2, 3, PipeGrip::kInlineMid}));
  for (const Shown &g : grips) {
    if (g.type == PipeGrip::kInlineMid) {
      EXPECT_TRUE(nearPoint(g.point, {5, 0, 0}));
    }
    if (g.type == 3) {
      EXPECT_TRUE(nearPoint(g.point, {10.4, 0, 0}));
    }
  }
  const auto arrow =
      std::find_if(grips.begin(), grips.end(), [](const Shown &g) { return g.type == 3; });
  Moved moved = move(s, entity, arrow->point);
  EXPECT_EQ(moved.answer, 10);
  EXPECT_EQ(moved.info.gripAction, PipeGrip::kStretch);
  EXPECT_EQ(moved.info.connectionIndex, 1);
  // The end point itself and its arrow lie only 0.4 apart but must be told apart: the arrow
  // stretches the shape, the free end gives the plain answer 1.
  moved = move(s, entity, AcGePoint3d(10, 0, 0));
  EXPECT_EQ(moved.answer, 1);
  moved = move(s, entity, AcGePoint3d(5, 0, 0));
  EXPECT_EQ(moved.info.gripAction, PipeGrip::kMoveHeld);
  // For a straight shape the index is the middle grip's own constant, whereas the assembly reports
  // a real connection number.
  EXPECT_EQ(moved.info.connectionIndex, PipeGrip::kInlineMid);
}

} // namespace
