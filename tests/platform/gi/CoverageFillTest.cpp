// Small convex polygons filled by their exact coverage: black on white,
// the ink a raster holds is the polygon's area, whatever rows the raster
// is split into; what the fill does not take it leaves unpainted.
#include "platform/gi/CoverageFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using velmora::CoveragePoint;
using velmora::RasterRows;

struct Raster {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Raster(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0xffffffu) {}
  RasterRows rows(int top, int count) {
    return {pixels.data() + size_t(top) * size_t(width), width, count, width * 4, double(top)};
  }
  // The area painted black, from each pixel's blue channel.
  double ink() const {
    double total = 0.0;
    for (std::uint32_t p : pixels)
      total += (255.0 - (p & 0xff)) / 255.0;
    return total;
  }
};

double areaOf(const std::vector<CoveragePoint> &p) {
  double twice = 0.0;
  for (size_t i = 0; i < p.size(); ++i)
    twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return std::fabs(twice) / 2.0;
}

TEST(CoverageFill, InksTheAreaOfEachPolygonHoweverTheRowsAreSplit) {
  const std::vector<std::vector<CoveragePoint>> polygons = {
      {{3.2, 4.1}, {9.7, 5.3}, {5.05, 11.9}},                  // a triangle over many pixels
      {{7.25, 7.25}, {7.75, 7.25}, {7.75, 7.75}, {7.25, 7.75}}, // inside one pixel
      {{2.0, 2.0}, {6.0, 2.0}, {6.0, 6.0}, {2.0, 6.0}},         // on pixel edges, turning left
      {{2.0, 6.0}, {6.0, 6.0}, {6.0, 2.0}, {2.0, 2.0}},         // the same, turning right
      {{4.42, 0.98}, {4.37, 2.02}, {4.42, 2.02}},               // a sliver
      {{10.0, 3.0}, {13.0, 4.0}, {14.0, 7.0}, {12.0, 10.0}, {9.0, 9.0}, {8.5, 5.0}},
  };
  for (const auto &polygon : polygons) {
    SCOPED_TRACE(polygon.size());
    Raster whole(20, 16), split(20, 16);
    ASSERT_TRUE(velmora::fillSmallConvex(whole.rows(0, 16), polygon.data(), int(polygon.size()), 0));
    // Bands of 3 rows, each told where it starts.
    for (int top = 0; top < 16; top += 3)
      ASSERT_TRUE(velmora::fillSmallConvex(split.rows(top, std::min(3, 16 - top)), polygon.data(),
                                           int(polygon.size()), 0));
    // Each pixel's share is rounded to 255ths.
    EXPECT_NEAR(whole.ink(), areaOf(polygon), 0.5 / 255.0 * 60);
    EXPECT_EQ(split.pixels, whole.pixels);
  }
}

TEST(CoverageFill, PaintsAWholePixelInTheColourAndBlendsAPartOne) {
  Raster raster(4, 4);
  const CoveragePoint square[] = {{1.0, 1.0}, {2.0, 1.0}, {2.0, 2.0}, {1.0, 2.0}};
  ASSERT_TRUE(velmora::fillSmallConvex(raster.rows(0, 4), square, 4, 0x123456));
  EXPECT_EQ(raster.pixels[1 * 4 + 1], 0x123456u);
  const CoveragePoint half[] = {{2.0, 2.0}, {3.0, 2.0}, {3.0, 2.5}, {2.0, 2.5}};
  ASSERT_TRUE(velmora::fillSmallConvex(raster.rows(0, 4), half, 4, 0x000000));
  const std::uint32_t blended = raster.pixels[2 * 4 + 2];
  for (int shift : {0, 8, 16})
    EXPECT_NEAR(double((blended >> shift) & 0xff), 127.5, 1.0);
  EXPECT_EQ(raster.pixels[0], 0xffffffu);
}

TEST(CoverageFill, KeepsToTheRasterAtItsEdges) {
  Raster raster(6, 6);
  const CoveragePoint over[] = {{-3.0, -2.0}, {4.5, -3.0}, {2.5, 3.5}};
  ASSERT_TRUE(velmora::fillSmallConvex(raster.rows(0, 6), over, 3, 0));
  // What lies in the raster of the triangle, clipped to x, y >= 0.
  Raster larger(20, 20);
  const CoveragePoint moved[] = {{7.0, 8.0}, {14.5, 7.0}, {12.5, 13.5}};
  ASSERT_TRUE(velmora::fillSmallConvex(larger.rows(0, 20), moved, 3, 0));
  double inside = 0.0;
  for (int y = 10; y < 16; ++y)
    for (int x = 10; x < 16; ++x)
      inside += (255.0 - (larger.pixels[size_t(y) * 20 + size_t(x)] & 0xff)) / 255.0;
  EXPECT_NEAR(raster.ink(), inside, 1e-9);
}

TEST(CoverageFill, LeavesToTheGeneralRasterizerWhatItDoesNotTake) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double side = velmora::kCoverageFillMostSide;
  const std::vector<std::vector<CoveragePoint>> refused = {
      {{0.0, 0.0}, {side + 1.0, 0.0}, {0.0, 1.0}},                 // too wide
      {{0.0, 0.0}, {1.0, 0.0}, {1.0, side + 1.0}},                 // too tall
      {{0.0, 0.0}, {4.0, 0.0}, {2.0, 1.0}, {2.0, 4.0}},            // not convex
      {{2.0, 0.0}, {3.2, 3.6}, {0.1, 1.4}, {3.9, 1.4}, {0.8, 3.6}}, // a star
      {{0.0, 0.0}, {nan, 0.0}, {0.0, 1.0}},
      {{0.0, 0.0}, {1.0, 0.0}},
  };
  for (const auto &polygon : refused) {
    Raster raster(8, 8);
    EXPECT_FALSE(velmora::fillSmallConvex(raster.rows(0, 8), polygon.data(), int(polygon.size()), 0));
    EXPECT_EQ(raster.ink(), 0.0);
  }
  // No area: taken, and nothing to paint.
  Raster raster(8, 8);
  const CoveragePoint flat[] = {{1.0, 1.0}, {3.0, 3.0}, {5.0, 5.0}};
  EXPECT_TRUE(velmora::fillSmallConvex(raster.rows(0, 8), flat, 3, 0));
  EXPECT_EQ(raster.ink(), 0.0);
}

} // namespace
