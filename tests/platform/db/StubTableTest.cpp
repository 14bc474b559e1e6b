// The slots of a database by handle: found in handle order whatever order
// they were made in, none for a handle never given, and each keeps its
// address while more are made.
#include "platform/db/StubTable.h"

#include <gtest/gtest.h>

#include <vector>

using velmora::detail::ObjectStub;
using velmora::detail::StubTable;

namespace {

std::vector<Adesk::UInt64> handlesInOrder(const StubTable &table) {
  std::vector<Adesk::UInt64> handles;
  table.forEach([&handles](const ObjectStub &stub) { handles.push_back(stub.handle.value()); });
  return handles;
}

TEST(StubTable, FindsSlotsMadeInOrderWithGapsAndNoneBetween) {
  StubTable table;
  std::vector<ObjectStub *> made;
  for (Adesk::UInt64 h : {1u, 2u, 3u, 7u, 8u, 100u, 101u})
    made.push_back(table.add(nullptr, h));
  EXPECT_EQ(table.size(), 7u);
  EXPECT_EQ(table.highest(), 101u);
  size_t i = 0;
  for (Adesk::UInt64 h : {1u, 2u, 3u, 7u, 8u, 100u, 101u})
    EXPECT_EQ(table.find(h), made[i++]) << h;
  for (Adesk::UInt64 h : {0u, 4u, 6u, 9u, 99u, 102u, 100000u})
    EXPECT_EQ(table.find(h), nullptr) << h;
}

TEST(StubTable, SlotsMadeBelowTheHighestAreFoundAndWalkedInHandleOrder) {
  StubTable table;
  // Descending, so that every slot after the first lands below the
  // highest: enough of them that the side map is merged more than once.
  std::vector<ObjectStub *> made(2001, nullptr);
  for (Adesk::UInt64 h = 2000; h >= 1; --h)
    made[h] = table.add(nullptr, h * 3);
  table.add(nullptr, 1);
  for (Adesk::UInt64 h = 1; h <= 2000; ++h) {
    ASSERT_EQ(table.find(h * 3), made[h]) << h;
    EXPECT_EQ(made[h]->handle.value(), h * 3);
  }
  EXPECT_EQ(table.find(2), nullptr);
  EXPECT_EQ(table.highest(), 6000u);
  const std::vector<Adesk::UInt64> handles = handlesInOrder(table);
  ASSERT_EQ(handles.size(), 2001u);
  EXPECT_EQ(handles.front(), 1u);
  for (size_t k = 1; k < handles.size(); ++k)
    EXPECT_EQ(handles[k], 3 * k) << k;
}

TEST(StubTable, ClearedHoldsNothing) {
  StubTable table;
  table.add(nullptr, 5);
  table.add(nullptr, 2);
  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.find(5), nullptr);
  EXPECT_EQ(table.find(2), nullptr);
  EXPECT_TRUE(handlesInOrder(table).empty());
}

} // namespace
