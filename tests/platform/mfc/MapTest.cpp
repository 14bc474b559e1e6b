/*
 * Checks the string-keyed MFC maps through their public calls: sizing the hash table, then
 * storing, finding, replacing, removing and walking entries. The object maps work on plain
 * pointers, so the tests own the Number objects themselves and compare the pointers or values that
 * come back. The string map is tried with keys that differ only after an embedded nul.
 */
#include "platform/mfc/CMapStringToOb.h"
#include "platform/mfc/CMapStringToString.h"
#include "platform/mfc/CTypedPtrMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

class Number : public CObject {
public:
  explicit Number(double v = 0.0) : value(v) {}
  double value;
};

using NumberMap = CTypedPtrMap<CMapStringToOb, CString, Number *>;

TEST(MapTest, HashSizeIsZeroUntilFirstUse) {
  CMapStringToOb fresh;
  EXPECT_EQ(fresh.GetHashTableSize(), 0u);
  EXPECT_EQ(fresh.GetStartPosition(), nullptr);
  fresh.InitHashTable(5);
  EXPECT_EQ(fresh.GetHashTableSize(), 5u);
  CMapStringToOb used;
  Number n;
  used.SetAt(L"a", &n);
  EXPECT_GT(used.GetHashTableSize(), 0u);
}

TEST(MapTest, TypedMapLooksUpRemovesAndIterates) {
  // Declared before the map, so the numbers are destroyed after it and its pointers stay valid for
  // its whole life.
  std::vector<std::unique_ptr<Number>> owned;
  NumberMap map;
  map.InitHashTable(5);
  // Eight keys in five buckets force at least two into one bucket, so a lookup has to compare
  // whole keys.
  const wchar_t *names[] = {L"x", L"X", L"pipe_d", L"2x", L"Pi", L"a'", L"len", L"q"};
  for (int i = 0; i < 8; ++i) {
    owned.push_back(std::make_unique<Number>(i));
    map.SetAt(names[i], owned.back().get());
  }
  EXPECT_EQ(map.GetCount(), 8);
  Number *found = nullptr;
  ASSERT_TRUE(map.Lookup(L"X", found));
  EXPECT_EQ(found->value, 1.0); // keys keep their case
  map[L"x"]->value = 10.0;
  Number *viaIndex = map[L"x"];
  EXPECT_EQ(viaIndex->value, 10.0);
  Number replaced(42);
  map[L"q"] = &replaced;
  ASSERT_TRUE(map.Lookup(L"q", found));
  EXPECT_EQ(found, &replaced);

  EXPECT_TRUE(map.RemoveKey(L"len"));
  EXPECT_FALSE(map.RemoveKey(L"len"));
  // Starts at a known pointer, so a failed lookup that wrote to its output would show.
  Number *untouched = &replaced;
  EXPECT_FALSE(map.Lookup(L"len", untouched));
  EXPECT_EQ(untouched, &replaced);

  std::map<CString, Number *> seen;
  for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
    CString key;
    Number *value = nullptr;
    map.GetNextAssoc(pos, key, value);
    // emplace answers false for a repeated key, which catches an entry visited twice; the size of
    // 7 (8 stored, 1 removed) catches one skipped.
    EXPECT_TRUE(seen.emplace(key, value).second);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[L"pipe_d"]->value, 2.0);

  // Re-sizing a filled table loses nothing; clearing keeps the values alive.
  map.InitHashTable(31);
  EXPECT_EQ(map.GetCount(), 7);
  ASSERT_TRUE(map.Lookup(L"a'", found));
  EXPECT_EQ(found->value, 5.0);
  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  EXPECT_EQ(owned[5]->value, 5.0);
  EXPECT_EQ(map.GetHashTableSize(), 31u);
}

TEST(MapTest, KeysWithNulsAreDistinct) {
  CMapStringToString map;
  // The length of 3 is needed: built from the bare literal, the key would end at the nul and
  // collide with "a" below.
  map.SetAt(CString(L"a\0b", 3), L"one");
  map.SetAt(L"a", L"two");
  CString value;
  ASSERT_TRUE(map.Lookup(CString(L"a\0b", 3), value));
  EXPECT_EQ(value, L"one");
  map[L"a"] += L"!";
  ASSERT_TRUE(map.Lookup(L"a", value));
  EXPECT_EQ(value, L"two!");
  EXPECT_EQ(map.GetCount(), 2);
}

} // namespace
