/*
 * Checks the fixed colour index table, the switching of AcCmColor between index, layer, block and
 * RGB colours, and the packing of AcCmTransparency into one word. Expected colours are written out
 * as literal channel values.
 */
#include "platform/gi/AcCmColor.h"
#include "platform/gi/AcCmTransparency.h"
#include "platform/gi/ColorIndexTable.h"

#include <gtest/gtest.h>

using velmora::RgbColor;

namespace {

TEST(ColorIndexTable, GivesTheStandardColours) {
  struct Case {
    int index;
    RgbColor rgb;
  };
  const Case cases[] = {
      {1, {255, 0, 0}},    {2, {255, 255, 0}},  {3, {0, 255, 0}},   {4, {0, 255, 255}},
      {5, {0, 0, 255}},    {6, {255, 0, 255}},  {7, {255, 255, 255}}, {8, {128, 128, 128}},
      {9, {192, 192, 192}}, {10, {255, 0, 0}},  {11, {255, 128, 128}}, {12, {166, 0, 0}},
      {30, {255, 128, 0}}, {40, {255, 191, 0}}, {80, {64, 255, 0}},  {140, {0, 191, 255}},
      {170, {0, 0, 255}}, {249, {38, 19, 24}}, {250, {51, 51, 51}}, {255, {255, 255, 255}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.index);
    RgbColor rgb = velmora::colorIndexToRgb(c.index);
    EXPECT_EQ(rgb.red, c.rgb.red);
    EXPECT_EQ(rgb.green, c.rgb.green);
    EXPECT_EQ(rgb.blue, c.rgb.blue);
  }
  // Indices 1 and 10 are both pure red in the table above, so an exact tie must go to the lower
  // one.
  EXPECT_EQ(velmora::nearestColorIndex({255, 0, 0}), 1);
  EXPECT_EQ(velmora::nearestColorIndex({250, 5, 250}), 6);
}

TEST(AcCmColor, IndexRoundTripsAndRefusesWhatIsNoIndex) {
  AcCmColor color;
  EXPECT_TRUE(color.isByLayer());
  // 256 is the index that stands for by layer, and 0 below stands for by block.
  EXPECT_EQ(color.colorIndex(), 256);
  ASSERT_EQ(color.setColorIndex(3), Acad::eOk);
  EXPECT_TRUE(color.isByACI());
  EXPECT_EQ(color.colorIndex(), 3);
  EXPECT_EQ(color.green(), 255);
  EXPECT_EQ(color.setColorIndex(300), Acad::eInvalidInput);
  EXPECT_EQ(color.colorIndex(), 3) << "a refused index leaves the colour";
  color.setColorIndex(0);
  EXPECT_TRUE(color.isByBlock());
  color.setRGB(0, 0, 250);
  EXPECT_TRUE(color.isByColor());
  // An RGB colour still answers with an index: (0, 0, 250) is closest to pure blue, 5.
  EXPECT_EQ(color.colorIndex(), 5);
}

TEST(AcCmTransparency, KeepsMethodAndAlphaThroughItsWord) {
  AcCmTransparency byLayer;
  EXPECT_TRUE(byLayer.isByLayer());
  AcCmTransparency half(0.5);
  EXPECT_TRUE(half.isByAlpha());
  // 0.5 * 255 = 127.5, which is rounded up to 128.
  EXPECT_EQ(half.alpha(), 128);
  AcCmTransparency copy;
  copy.serializeIn(half.serializeOut());
  EXPECT_EQ(copy, half);
  // An alpha fraction above 1 marks the object invalid and is not clamped to opaque.
  AcCmTransparency bad(2.0);
  EXPECT_TRUE(bad.isInvalid());
}

} // namespace
