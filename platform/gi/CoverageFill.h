// A small convex polygon filled in one opaque colour onto a raster of
// 0x00RRGGBB pixels, each pixel blended by the exact share of it the
// polygon covers. A shaded picture of a large drawing is millions of faces
// and outlines a pixel or two across, where a general rasterizer's setup
// costs many times the few pixels it paints.
#pragma once

#include <cstdint>

namespace velmora {

// Rows of a raster: `rows` rows of `width` pixels, `stride` bytes apart,
// the first of them row `top` of the picture.
struct RasterRows {
  std::uint32_t *pixels = nullptr;
  int width = 0, rows = 0, stride = 0;
  double top = 0.0;
};

struct CoveragePoint {
  double x, y;
};

// The largest box, in pixels on either side, a polygon may have here; a
// larger one is for the general rasterizer, which then costs little beside
// the pixels it paints.
constexpr double kCoverageFillMostSide = 24.0;
constexpr int kCoverageFillMostCorners = 16;

// Fills the convex polygon of `count` corners (either turn) into the rows
// that hold it; false, painting nothing, where it is not for this fill: too
// large, too many corners, not convex or not finite. A polygon of no area
// paints nothing and answers true.
bool fillSmallConvex(const RasterRows &raster, const CoveragePoint *corners, int count,
                     std::uint32_t colour);

} // namespace velmora
