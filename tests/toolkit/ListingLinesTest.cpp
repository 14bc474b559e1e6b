/*
 * Checks that ListingLines appends formatted text to the CStringArray it was given, keeping
 * earlier lines and call order.
 */
#include "toolkit/ListingLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring lineAt(const CStringArray &lines, int index) {
  return std::wstring(lines.GetAt(index).GetString());
}

TEST(ListingLines, AppendsEachFormattedLineInOrder) {
  CStringArray lines;
  lines.Add(CString(L"kept"));
  velmora::ListingLines out(lines);
  out.add(L"count: %d", 3);
  // The point's three coordinates fill the three format fields in x, y, z order, rounded by the
  // format, not by the class.
  out.point(L"pnt (%0.3f,%0.3f,%0.3f)", AcGePoint3d(1.0, -2.5, 0.125));
  out.vector(L"vec (%0.1f,%0.1f,%0.1f)", AcGeVector3d(0.0, 1.0, -1.0));
  out.add(L"plain");
  ASSERT_EQ(lines.GetSize(), 5);
  EXPECT_EQ(lineAt(lines, 0), L"kept");
  EXPECT_EQ(lineAt(lines, 1), L"count: 3");
  EXPECT_EQ(lineAt(lines, 2), L"pnt (1.000,-2.500,0.125)");
  EXPECT_EQ(lineAt(lines, 3), L"vec (0.0,1.0,-1.0)");
  EXPECT_EQ(lineAt(lines, 4), L"plain");
}

} // namespace
