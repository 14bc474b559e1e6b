#include "platform/gi/ShadedScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

std::string number(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc())
    return "0";
  std::string text(buffer, result.ptr);
  return text == "-0.00" ? "0.00" : text;
}

std::string hex(std::uint32_t rgb) {
  static const char kHex[] = "0123456789abcdef";
  std::string text = "#";
  for (int shift : {20, 16, 12, 8, 4, 0})
    text += kHex[(rgb >> shift) & 15];
  return text;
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
      const AcGePoint3d *ends[3][2] = {{&a, &b}, {&b, &c}, {&c, &a}};
      for (const auto &end : ends) {
        std::array<long long, 3> p, q;
        if (!key(*end[0], p) || !key(*end[1], q))
          continue;
        const bool swap = q < p;
        std::array<long long, 6> edgeKey = {swap ? q[0] : p[0], swap ? q[1] : p[1],
                                            swap ? q[2] : p[2], swap ? p[0] : q[0],
                                            swap ? p[1] : q[1], swap ? p[2] : q[2]};
        Edge &edge = mOpenEdges[edgeKey];
        edge.a = *end[0];
        edge.b = *end[1];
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

void ShadedScene::closeGroup(std::uint32_t group, const ToPicture &toPicture) {
  for (const auto &[edgeKey, edge] : mOpenEdges) {
    (void)edgeKey;
    // The outline: where a face the camera sees meets one it does not, or
    // a mesh ends.
    if (edge.front > 0 && (edge.back > 0 || edge.front == 1))
      addLine({edge.a, edge.b}, edge.rgb, group, toPicture);
  }
  mOpenEdges.clear();
}

std::string ShadedScene::elements(const std::function<std::string(std::uint32_t)> &open,
                                  const std::string &close, double strokeWidth) {
  // Far to near; at one depth a face before the lines on it.
  std::stable_sort(mItems.begin(), mItems.end(), [](const Item &p, const Item &q) {
    if (p.depth != q.depth)
      return p.depth < q.depth;
    return p.face && !q.face;
  });
  std::string out;
  bool inGroup = false;
  std::uint32_t current = 0;
  const std::string stroke = number(strokeWidth);
  for (const Item &item : mItems) {
    if (!inGroup || item.group != current) {
      if (inGroup)
        out += close;
      out += open(item.group);
      inGroup = true;
      current = item.group;
    }
    if (item.face) {
      const std::string colour = hex(item.rgb);
      // Stroked in its own colour, so that neighbouring faces leave no seam.
      out += "<polygon data-kind=\"face\" data-depth=\"" + number(item.depth) + "\" points=\"" +
             number(item.x[0]) + "," + number(item.y[0]) + " " + number(item.x[1]) + "," +
             number(item.y[1]) + " " + number(item.x[2]) + "," + number(item.y[2]) + "\" fill=\"" +
             colour + "\" stroke=\"" + colour + "\" stroke-width=\"0.5\"/>\n";
    } else {
      out += "<line data-kind=\"outline\" data-depth=\"" + number(item.depth) + "\" x1=\"" +
             number(item.x[0]) + "\" y1=\"" + number(item.y[0]) + "\" x2=\"" + number(item.x[1]) +
             "\" y2=\"" + number(item.y[1]) + "\" stroke=\"" + hex(item.rgb) +
             "\" stroke-width=\"" + stroke + "\" stroke-linecap=\"round\"/>\n";
    }
  }
  if (inGroup)
    out += close;
  return out;
}

} // namespace velmora
