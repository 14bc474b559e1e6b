#include "platform/gi/CoverageFill.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr int kMostClipped = kCoverageFillMostCorners + 4;

// The part of a convex polygon on one side of a line of constant x (or
// y): `below` keeps the side where the coordinate is at most `at`.
int clipAt(const CoveragePoint *in, int n, CoveragePoint *out, bool alongY, double at, bool below) {
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const CoveragePoint &a = in[i], &b = in[(i + 1) % n];
    const double va = alongY ? a.y : a.x, vb = alongY ? b.y : b.x;
    const bool aIn = below ? va <= at : va >= at;
    const bool bIn = below ? vb <= at : vb >= at;
    if (aIn)
      out[kept++] = a;
    if (aIn != bIn) {
      const double t = (at - va) / (vb - va);
      out[kept++] = alongY ? CoveragePoint{a.x + t * (b.x - a.x), at}
                           : CoveragePoint{at, a.y + t * (b.y - a.y)};
    }
  }
  return kept;
}

double areaOf(const CoveragePoint *p, int n) {
  double twice = 0.0;
  for (int i = 0; i < n; ++i) {
    const CoveragePoint &a = p[i], &b = p[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5;
}

// The area of the polygon left of x.
double areaLeftOf(const CoveragePoint *p, int n, double x) {
  CoveragePoint left[kMostClipped];
  return areaOf(left, clipAt(p, n, left, false, x, true));
}

// Corners turning one way, and going round once (the x of the corners
// turns back at most twice), so that a star is not taken for convex.
bool isConvex(const CoveragePoint *p, int n) {
  int turn = 0, reversals = 0, lastDx = 0;
  int firstDx = 0;
  for (int i = 0; i < n; ++i) {
    const CoveragePoint &a = p[i], &b = p[(i + 1) % n], &c = p[(i + 2) % n];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int sign = cross > 0.0 ? 1 : cross < 0.0 ? -1 : 0;
    if (sign != 0) {
      if (turn != 0 && sign != turn)
        return false;
      turn = sign;
    }
    const int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
    if (dx != 0) {
      if (lastDx != 0 && dx != lastDx)
        ++reversals;
      if (firstDx == 0)
        firstDx = dx;
      lastDx = dx;
    }
  }
  if (firstDx != 0 && lastDx != 0 && firstDx != lastDx)
    ++reversals;
  return reversals <= 2;
}

// Over with a coverage of `share` 255ths, rounded as the general
// rasterizer rounds.
std::uint32_t blend(std::uint32_t under, std::uint32_t colour, unsigned share) {
  auto times = [](unsigned a, unsigned b) {
    const unsigned t = a * b + 0x80;
    return ((t >> 8) + t) >> 8;
  };
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned s = (colour >> shift) & 0xff, d = (under >> shift) & 0xff;
    result |= std::min(255u, times(s, share) + times(d, 255 - share)) << shift;
  }
  return result;
}

void paint(std::uint32_t &pixel, std::uint32_t colour, double share) {
  const long level = std::lround(share * 255.0);
  if (level <= 0)
    return;
  pixel = level >= 255 ? colour : blend(pixel, colour, static_cast<unsigned>(level));
}

} // namespace

bool fillSmallConvex(const RasterRows &raster, const CoveragePoint *corners, int count,
                     std::uint32_t colour) {
  if (count < 3 || count > kCoverageFillMostCorners)
    return false;
  double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y))
      return false;
    minX = std::min(minX, corners[i].x);
    maxX = std::max(maxX, corners[i].x);
    minY = std::min(minY, corners[i].y);
    maxY = std::max(maxY, corners[i].y);
  }
  if (maxX - minX > kCoverageFillMostSide || maxY - minY > kCoverageFillMostSide ||
      !isConvex(corners, count))
    return false;
  colour &= 0xffffff;
  const int firstRow = std::max(0, static_cast<int>(std::floor(minY - raster.top)));
  const int lastRow = std::min(raster.rows - 1, static_cast<int>(std::ceil(maxY - raster.top)) - 1);
  for (int r = firstRow; r <= lastRow; ++r) {
    const double y = raster.top + r;
    CoveragePoint upper[kMostClipped], strip[kMostClipped];
    const int nUpper = clipAt(corners, count, upper, true, y, false);
    const int n = clipAt(upper, nUpper, strip, true, y + 1.0, true);
    if (n < 3)
      continue;
    double left = strip[0].x, right = left;
    for (int i = 1; i < n; ++i) {
      left = std::min(left, strip[i].x);
      right = std::max(right, strip[i].x);
    }
    const int firstColumn = std::max(0, static_cast<int>(std::floor(left)));
    const int lastColumn = std::min(raster.width - 1, static_cast<int>(std::ceil(right)) - 1);
    if (firstColumn > lastColumn)
      continue;
    std::uint32_t *row = reinterpret_cast<std::uint32_t *>(
        reinterpret_cast<unsigned char *>(raster.pixels) + static_cast<long>(r) * raster.stride);
    const double whole = areaOf(strip, n);
    if (firstColumn == lastColumn && left >= firstColumn && right <= firstColumn + 1.0) {
      paint(row[firstColumn], colour, whole);
      continue;
    }
    // Each pixel's share is what lies left of its right side less what
    // lies left of its left side.
    double before = left >= firstColumn ? 0.0 : areaLeftOf(strip, n, firstColumn);
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const double upTo = c + 1.0 >= right ? whole : areaLeftOf(strip, n, c + 1.0);
      paint(row[c], colour, upTo - before);
      before = upTo;
    }
  }
  return true;
}

} // namespace velmora
