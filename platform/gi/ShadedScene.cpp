#include "platform/gi/ShadedScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace velmora {
namespace {

// Points closer than this are one point of a surface's mesh.
constexpr double kQuantum = 1.0e-6;
constexpr double kLargest = 1.0e9;

bool key(const AcGePoint3d &p, std::array<long long, 3> &out) {
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(p[i]) || std::fabs(p[i]) > kLargest)
      return false;
    out[i] = std::llround(p[i] / kQuantum);
  }
  return true;
}

// Where an edge's key starts looking in a table whose size is a power of
// two.
size_t hashOf(const std::array<long long, 6> &key) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (long long v : key) {
    h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  return static_cast<size_t>(h ^ (h >> 31));
}

// Fixed-point with two decimals, appended; never "-0.00". Picture numbers
// are floats: rounded to hundredths (ties to even) and written as an
// integer, they read as the general conversion writes them, at a quarter of
// its cost; numbers past any picture go through the general conversion.
// The hundredths a number is written as (numbers past any picture as
// themselves): two numbers read the same in a picture when these are equal.
double shownHundredths(double value) {
  return std::fabs(value) < 1.0e15 ? std::nearbyint(value * 100.0) + 0.0 : value;
}

void appendNumber(std::string &out, double value) {
  if (std::fabs(value) < 1.0e15) {
    const long long hundredths = static_cast<long long>(shownHundredths(value));
    unsigned long long n = hundredths < 0 ? 0ull - static_cast<unsigned long long>(hundredths)
                                          : static_cast<unsigned long long>(hundredths);
    char digits[32];
    char *const end = digits + sizeof digits;
    char *at = end;
    *--at = static_cast<char>('0' + n % 10);
    n /= 10;
    *--at = static_cast<char>('0' + n % 10);
    n /= 10;
    *--at = '.';
    do {
      *--at = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n != 0);
    if (hundredths < 0)
      *--at = '-';
    out.append(at, static_cast<size_t>(end - at));
    return;
  }
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc()) {
    out += '0';
    return;
  }
  const char *from = buffer;
  if (result.ptr - buffer == 5 && std::memcmp(buffer, "-0.00", 5) == 0)
    ++from;
  out.append(from, static_cast<size_t>(result.ptr - from));
}

void appendHex(std::string &out, std::uint32_t rgb) {
  static const char kHex[] = "0123456789abcdef";
  char text[7] = {'#'};
  for (int i = 0; i < 6; ++i)
    text[1 + i] = kHex[(rgb >> (20 - 4 * i)) & 15];
  out.append(text, sizeof text);
}

// The colour lit by how squarely the face looks at the camera, over a
// little ambient light so that faces seen edge-on still read.
std::uint32_t lit(std::uint32_t rgb, double facing) {
  const double light = 0.35 + 0.65 * std::clamp(facing, 0.0, 1.0);
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double channel = static_cast<double>((rgb >> shift) & 255) * light;
    out |= static_cast<std::uint32_t>(std::clamp(channel, 0.0, 255.0)) << shift;
  }
  return out;
}

// Outlines a shade darker than their body, so that they read on it.
std::uint32_t outlineColour(std::uint32_t rgb) { return lit(rgb, 0.0) & 0x7f7f7fu; }

} // namespace

void ShadedScene::addShell(const DrawEntry &shell, std::uint32_t rgb, std::uint32_t group,
                           const ToPicture &toPicture) {
  const std::vector<AcGePoint3d> &points = shell.worldPoints;
  const std::vector<Adesk::Int32> &faces = shell.faces;
  for (size_t at = 0; at < faces.size();) {
    const Adesk::Int32 count = faces[at];
    if (count <= 0 || at + 1 + static_cast<size_t>(count) > faces.size())
      return;
    // A face of n corners as a fan of triangles.
    for (Adesk::Int32 k = 1; k + 1 < count; ++k) {
      const Adesk::Int32 corner[3] = {faces[at + 1], faces[at + 1 + k], faces[at + 2 + k]};
      bool inside = true;
      for (Adesk::Int32 c : corner)
        inside = inside && c >= 0 && static_cast<size_t>(c) < points.size();
      if (!inside)
        continue;
      const AcGePoint3d &a = points[corner[0]], &b = points[corner[1]], &c = points[corner[2]];
      const AcGeVector3d normal = (b - a).crossProduct(c - a);
      const double length = normal.length();
      if (!(length > 0.0) || !std::isfinite(length))
        continue;
      const double facing = normal.dotProduct(mToViewer) / length;
      const bool front = facing > 0.0;
      // Each corner keyed once, each edge found by its two keys.
      const AcGePoint3d *at[3] = {&a, &b, &c};
      std::array<long long, 3> keys[3];
      bool keyed[3];
      for (int i = 0; i < 3; ++i)
        keyed[i] = key(*at[i], keys[i]);
      for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (!keyed[i] || !keyed[j])
          continue;
        const std::array<long long, 3> &p = keys[i], &q = keys[j];
        const bool swap = q < p;
        const std::array<long long, 6> edgeKey = {swap ? q[0] : p[0], swap ? q[1] : p[1],
                                                  swap ? q[2] : p[2], swap ? p[0] : q[0],
                                                  swap ? p[1] : q[1], swap ? p[2] : q[2]};
        Edge &edge = openEdge(edgeKey);
        edge.a = *at[i];
        edge.b = *at[j];
        edge.rgb = rgb;
        ++(front ? edge.front : edge.back);
      }
      if (!front)
        continue;
      Item item{};
      bool drawn = true;
      const AcGePoint3d *corners[3] = {&a, &b, &c};
      for (int i = 0; i < 3; ++i) {
        double x = 0, y = 0;
        drawn = drawn && toPicture(*corners[i], x, y);
        item.x[i] = static_cast<float>(x);
        item.y[i] = static_cast<float>(y);
      }
      if (!drawn)
        continue;
      item.depth = static_cast<float>((depthOf(a) + depthOf(b) + depthOf(c)) / 3.0);
      item.rgb = lit(rgb, facing);
      item.group = group;
      item.face = true;
      mItems.push_back(item);
      ++mFaceCount;
    }
    at += 1 + static_cast<size_t>(count);
  }
}

void ShadedScene::addLine(const std::vector<AcGePoint3d> &points, std::uint32_t rgb,
                          std::uint32_t group, const ToPicture &toPicture) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Item item{};
    double x0, y0, x1, y1;
    if (!toPicture(points[i], x0, y0) || !toPicture(points[i + 1], x1, y1))
      continue;
    item.x[0] = static_cast<float>(x0);
    item.y[0] = static_cast<float>(y0);
    item.x[1] = static_cast<float>(x1);
    item.y[1] = static_cast<float>(y1);
    // A line on a surface is drawn over the faces that carry it.
    item.depth = static_cast<float>(std::max(depthOf(points[i]), depthOf(points[i + 1])));
    item.rgb = outlineColour(rgb);
    item.group = group;
    item.face = false;
    mItems.push_back(item);
  }
}

ShadedScene::Edge &ShadedScene::openEdge(const EdgeKey &key) {
  if (2 * (mOpenEdges.size() + 1) > mEdgeSlots.size()) {
    // Grown to a power of two past four times the edges, and every edge
    // placed again.
    size_t size = 64;
    while (size < 4 * (mOpenEdges.size() + 1))
      size *= 2;
    std::vector<EdgeSlot> slots(size, EdgeSlot{{}, 0});
    mEdgeSlots.swap(slots);
    for (const EdgeSlot &slot : slots)
      if (slot.edge != 0)
        for (size_t at = hashOf(slot.key) & (mEdgeSlots.size() - 1);;
             at = (at + 1) & (mEdgeSlots.size() - 1))
          if (mEdgeSlots[at].edge == 0) {
            mEdgeSlots[at] = slot;
            break;
          }
  }
  const size_t mask = mEdgeSlots.size() - 1;
  for (size_t at = hashOf(key) & mask;; at = (at + 1) & mask) {
    EdgeSlot &slot = mEdgeSlots[at];
    if (slot.edge == 0) {
      mOpenEdges.emplace_back();
      slot.key = key;
      slot.edge = mOpenEdges.size();
      return mOpenEdges.back();
    }
    if (slot.key == key)
      return mOpenEdges[slot.edge - 1];
  }
}

void ShadedScene::closeGroup(std::uint32_t group, const ToPicture &toPicture) {
  for (const Edge &edge : mOpenEdges) {
    // The outline: where a face the camera sees meets one it does not, or
    // a mesh ends.
    if (edge.front > 0 && (edge.back > 0 || edge.front == 1))
      addLine({edge.a, edge.b}, edge.rgb, group, toPicture);
  }
  mOpenEdges.clear();
  for (EdgeSlot &slot : mEdgeSlots)
    slot.edge = 0;
}

namespace {

// Tie runs wider than this are taken in pieces of this many, so that
// ordering them costs a bounded amount for each piece drawn.
constexpr size_t kWidestTie = 48;

struct Box {
  float x0, y0, x1, y1;
  bool meets(const Box &o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

} // namespace

std::string ShadedScene::elements(const std::function<std::string(std::uint32_t)> &open,
                                  const std::string &close, double strokeWidth) {
  std::string out;
  appendElements(out, open, close, strokeWidth);
  return out;
}

void ShadedScene::appendElements(std::string &out,
                                 const std::function<std::string(std::uint32_t)> &open,
                                 const std::string &close, double strokeWidth) {
  // Far to near; at one depth a face before the lines on it, and otherwise
  // in the order added. Each piece is sorted as one number (its depth's bits
  // in the order of the depths, its kind, its place), and the pieces then
  // put in that order: far less to move than the pieces themselves.
  const size_t n = mItems.size();
  if (n < (size_t(1) << 31)) {
    std::vector<std::uint64_t> keys(n);
    for (size_t i = 0; i < n; ++i) {
      const float depth = mItems[i].depth + 0.0f; // one zero
      std::uint32_t bits = 0;
      std::memcpy(&bits, &depth, sizeof bits);
      bits = (bits & 0x80000000u) != 0 ? ~bits : (bits | 0x80000000u);
      keys[i] = (std::uint64_t(bits) << 32) | (std::uint64_t(mItems[i].face ? 0 : 1) << 31) | i;
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Item> sorted;
    sorted.reserve(n);
    for (std::uint64_t key : keys)
      sorted.push_back(mItems[static_cast<size_t>(key & 0x7FFFFFFFu)]);
    mItems.swap(sorted);
  } else {
    std::stable_sort(mItems.begin(), mItems.end(), [](const Item &p, const Item &q) {
      if (p.depth != q.depth)
        return p.depth < q.depth;
      return p.face && !q.face;
    });
  }
  // The depth each piece shows (in hundredths, as it is written), and the
  // box it covers with its stroke.
  std::vector<double> depths(n);
  std::vector<Box> boxes(n);
  const float reach = static_cast<float>(std::max(0.5, strokeWidth));
  for (size_t i = 0; i < n; ++i) {
    const Item &item = mItems[i];
    depths[i] = shownHundredths(item.depth);
    const int corners = item.face ? 3 : 2;
    Box box{item.x[0], item.y[0], item.x[0], item.y[0]};
    for (int k = 1; k < corners; ++k) {
      box.x0 = std::min(box.x0, item.x[k]);
      box.y0 = std::min(box.y0, item.y[k]);
      box.x1 = std::max(box.x1, item.x[k]);
      box.y1 = std::max(box.y1, item.y[k]);
    }
    boxes[i] = {box.x0 - reach, box.y0 - reach, box.x1 + reach, box.y1 + reach};
  }
  // Within a run of pieces that show one depth, the order is free where
  // pieces do not overlap: a group's pieces go together, the group drawn
  // last first, and a piece waits only for an earlier one it overlaps.
  std::vector<size_t> order;
  order.reserve(n);
  std::vector<char> done;
  bool anyGroup = false;
  std::uint32_t last = 0;
  for (size_t i = 0; i < n;) {
    size_t j = i + 1;
    while (j < n && j - i < kWidestTie && depths[j] == depths[i])
      ++j;
    done.assign(j - i, 0);
    size_t left = j - i;
    std::uint32_t group = anyGroup ? last : mItems[i].group;
    while (left > 0) {
      for (size_t k = i; k < j; ++k) {
        if (done[k - i] || mItems[k].group != group)
          continue;
        bool waits = false;
        for (size_t m = i; m < k && !waits; ++m)
          waits = !done[m - i] && boxes[m].meets(boxes[k]);
        if (waits)
          continue;
        order.push_back(k);
        done[k - i] = 1;
        --left;
      }
      for (size_t k = i; k < j && left > 0; ++k)
        if (!done[k - i]) {
          group = mItems[k].group;
          break;
        }
    }
    last = mItems[order.back()].group;
    anyGroup = true;
    i = j;
  }

  bool inGroup = false;
  std::uint32_t current = 0;
  std::string stroke;
  appendNumber(stroke, strokeWidth);
  for (size_t index : order) {
    const Item &item = mItems[index];
    if (!inGroup || item.group != current) {
      if (inGroup)
        out += close;
      out += open(item.group);
      inGroup = true;
      current = item.group;
    }
    if (item.face) {
      // Stroked in its own colour, so that neighbouring faces leave no seam;
      // the stroke's width is the group's.
      out += "<polygon data-kind=\"face\" data-depth=\"";
      appendNumber(out, item.depth);
      out += "\" points=\"";
      for (int k = 0; k < 3; ++k) {
        if (k > 0)
          out += ' ';
        appendNumber(out, item.x[k]);
        out += ',';
        appendNumber(out, item.y[k]);
      }
      out += "\" fill=\"";
      appendHex(out, item.rgb);
      out += "\" stroke=\"";
      appendHex(out, item.rgb);
      out += "\"/>\n";
    } else {
      out += "<line data-kind=\"outline\" data-depth=\"";
      appendNumber(out, item.depth);
      out += "\" x1=\"";
      appendNumber(out, item.x[0]);
      out += "\" y1=\"";
      appendNumber(out, item.y[0]);
      out += "\" x2=\"";
      appendNumber(out, item.x[1]);
      out += "\" y2=\"";
      appendNumber(out, item.y[1]);
      out += "\" stroke=\"";
      appendHex(out, item.rgb);
      out += "\" stroke-width=\"";
      out += stroke;
      out += "\" stroke-linecap=\"round\"/>\n";
    }
  }
  if (inGroup)
    out += close;
}

} // namespace velmora
