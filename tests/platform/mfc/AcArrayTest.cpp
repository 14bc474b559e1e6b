#include "platform/mfc/AcArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AcArrayTest, GrowsByTheGrowLength) {
  AcArray<int> a(0, 4);
  EXPECT_EQ(a.append(1), 0);
  EXPECT_EQ(a.physicalLength(), 4);
  for (int i = 2; i <= 5; ++i)
    a.append(i);
  EXPECT_EQ(a.length(), 5);
  EXPECT_EQ(a.physicalLength(), 8);
  a.setLogicalLength(7);
  EXPECT_EQ(a[5], 0); // exposed elements are default values
  EXPECT_EQ(a[6], 0);
}

TEST(AcArrayTest, ShrinkingKeepsStorage) {
  AcArray<double> a(10);
  for (int i = 0; i < 6; ++i)
    a.append(i * 0.5);
  int storage = a.physicalLength();
  a.setLogicalLength(2);
  EXPECT_EQ(a.physicalLength(), storage);
  a.removeAll();
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(a.physicalLength(), storage);
  a.setPhysicalLength(1);
  EXPECT_EQ(a.length(), 0);
}

TEST(AcArrayTest, InsertsRemovesAndFinds) {
  AcArray<int> a;
  a.append(1);
  a.append(3);
  a.insertAt(1, 2);
  a.insertAt(a.length(), 4); // at the end
  a.insertAt(0, 0);
  EXPECT_EQ(a, ([] {
              AcArray<int> e;
              for (int i = 0; i <= 4; ++i)
                e.append(i);
              return e;
            }()));
  a.removeAt(2);
  a.removeFirst();
  a.removeLast();
  ASSERT_EQ(a.length(), 2);
  EXPECT_EQ(a.first(), 1);
  EXPECT_EQ(a.last(), 3);
  a.append(1);
  int index = -1;
  EXPECT_TRUE(a.find(1, index));
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(a.find(1, index, 1));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(a.contains(7));
  EXPECT_EQ(a.find(3), 1);
  EXPECT_TRUE(a.remove(1, 1));
  EXPECT_EQ(a.length(), 2);
  a.append(a);
  EXPECT_EQ(a.length(), 4);
  EXPECT_EQ(a[3], 3);
}

TEST(AcArrayTest, AppendingOwnElementSurvivesGrowth) {
  AcArray<std::string> a(1, 1);
  a.append(std::string(40, 'p'));
  a.append(a[0]); // full: growing moves the storage the argument lives in
  a.insertAt(0, a[1]);
  ASSERT_EQ(a.length(), 3);
  for (const std::string &s : a)
    EXPECT_EQ(s, std::string(40, 'p'));
}

TEST(AcArrayTest, CopiesAreDeep) {
  AcArray<int> a;
  a.append(5);
  AcArray<int> b = a;
  b[0] = 6;
  EXPECT_EQ(a[0], 5);
  a = b;
  EXPECT_EQ(a[0], 6);
}

TEST(AcArrayDeathTest, IndexOutOfRangeAborts) {
  AcArray<int> a;
  a.append(1);
  EXPECT_DEATH(a[1], "out of range");
  EXPECT_DEATH(a.insertAt(3, 0), "out of range");
  EXPECT_DEATH(a.removeAt(-1), "out of range");
  a.append(2);
  EXPECT_DEATH(a.removeSubArray(1, 0), "out of range");
}

} // namespace
