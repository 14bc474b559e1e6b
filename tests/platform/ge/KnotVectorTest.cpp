/*
 * Checks that a knot vector treats nearly equal knots as one and stays sorted through edits.
 */
#include "platform/ge/AcGeKnotVector.h"

#include <gtest/gtest.h>

namespace {

TEST(KnotVector, MultiplicityWithinTolerance) {
  const double knots[] = {0, 0, 0, 1, 1 + 1e-10, 2, 2, 2};
  AcGeKnotVector kv(8, knots);
  EXPECT_EQ(AcGeKnotVector::globalKnotTolerance, 1e-9);
  EXPECT_EQ(kv.tolerance(), 1e-9);
  EXPECT_EQ(kv.multiplicityAt(0), 3);
  EXPECT_EQ(kv.multiplicityAt(3), 2); // 1 and 1 + 1e-10 are one knot
  // Index 8 is one past the last knot and yields 0.
  EXPECT_EQ(kv.multiplicityAt(8), 0);
  EXPECT_EQ(kv.numIntervals(), 2);
  AcGeDoubleArray distinct;
  AcGeIntArray mult;
  kv.getDistinctKnots(distinct, &mult);
  ASSERT_EQ(distinct.length(), 3);
  EXPECT_EQ(mult[0], 3);
  EXPECT_EQ(mult[1], 2);
  EXPECT_EQ(mult[2], 3);
  // contains asks whether a value lies in the range, while isOn asks whether it is a knot.
  EXPECT_TRUE(kv.contains(1.5));
  EXPECT_FALSE(kv.contains(2.1));
  EXPECT_TRUE(kv.isOn(1.0));
  EXPECT_FALSE(kv.isOn(0.5));
}

TEST(KnotVector, EditsKeepTheSequence) {
  AcGeDoubleArray source;
  for (double k : {0.0, 0.0, 1.0, 3.0, 3.0})
    source.append(k);
  AcGeKnotVector kv(source);
  // The new knot is sorted in between 1 and 3, at index 3.
  kv.insert(2.0);
  ASSERT_EQ(kv.length(), 6);
  EXPECT_EQ(kv[3], 2.0);
  kv.reverse();
  EXPECT_EQ(kv[0], 0.0);
  EXPECT_EQ(kv[2], 1.0);
  EXPECT_EQ(kv[3], 2.0);
  EXPECT_EQ(kv[5], 3.0);
  // Rescaling 0..3 to 0..1 divides by 3, so the knot 1 becomes 1/3.
  kv.setRange(0.0, 1.0);
  EXPECT_DOUBLE_EQ(kv[2], 1.0 / 3.0);
  EXPECT_EQ(kv.endParam(), 1.0);
  kv.removeAt(100); // out of range: ignored
  EXPECT_EQ(kv.length(), 6);
}

} // namespace
