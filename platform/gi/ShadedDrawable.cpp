#include "platform/gi/ShadedDrawable.h"

#include "platform/gi/FaceFans.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace velmora {
namespace {

// Points closer than this are one point of a surface's mesh.
constexpr double kQuantum = 1.0e-6;
constexpr double kLargest = 1.0e9;

// Whether a point has a key: a number, and within any drawing.
bool keyed(const AcGePoint3d &p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
         std::fabs(p.x) <= kLargest && std::fabs(p.y) <= kLargest && std::fabs(p.z) <= kLargest;
}

bool key(const AcGePoint3d &p, std::array<long long, 3> &out) {
  const double xyz[3] = {p.x, p.y, p.z};
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(xyz[i]) || std::fabs(xyz[i]) > kLargest)
      return false;
    out[i] = std::llround(xyz[i] / kQuantum);
  }
  return true;
}

// The vector arithmetic of every triangle, here where it can be inlined,
// reckoned as the vector class reckons it.
double dot(const AcGeVector3d &u, const AcGeVector3d &v) {
  return u.x * v.x + u.y * v.y + u.z * v.z;
}

AcGeVector3d cross(const AcGeVector3d &u, const AcGeVector3d &v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// Its length, through the vector class only where the squares overflow or
// vanish.
double lengthOf(const AcGeVector3d &v) {
  const double squares = dot(v, v);
  return squares >= DBL_MIN && squares <= DBL_MAX ? std::sqrt(squares) : v.length();
}

// Where a corner's key starts looking in a table whose size is a power of
// two.
size_t hashOf(const std::array<long long, 3> &key) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull;
  for (long long v : key) {
    h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  return static_cast<size_t>(h ^ (h >> 31));
}

// The slot of `key` in a table probed in turn from the key's hash: the one
// that holds it, else the free one (not of `mark`) where it goes. When one
// more key would fill it past half, the table first grows to a power of two
// past four times the `held` keys, and the slots of `mark` are placed again.
template <class Slot, class Key, class Hash>
Slot &slotOf(std::vector<Slot> &slots, const Key &key, size_t held, std::uint32_t mark,
             const Hash &hash) {
  if (2 * (held + 1) > slots.size()) {
    size_t size = 64;
    while (size < 4 * (held + 1))
      size *= 2;
    std::vector<Slot> kept(size, Slot{});
    slots.swap(kept);
    for (const Slot &slot : kept)
      if (slot.mark == mark)
        for (size_t i = hash(slot.key) & (size - 1);; i = (i + 1) & (size - 1))
          if (slots[i].mark != mark) {
            slots[i] = slot;
            break;
          }
  }
  const size_t mask = slots.size() - 1;
  for (size_t i = hash(key) & mask;; i = (i + 1) & mask)
    if (slots[i].mark != mark || slots[i].key == key)
      return slots[i];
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

void ShadedDrawable::addShell(const std::vector<AcGePoint3d> &points,
                              const std::vector<Adesk::Int32> &faces, std::uint32_t rgb,
                              std::uint32_t group, const ToPicture &toPicture) {
  // Each point keyed, placed and measured once, however many triangles
  // meet there.
  mShellPoints.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    mShellPoints[i] = {cornerAt(points[i]), 0, 0.0f, 0.0f, 0.0};
  const auto placed = [&](Adesk::Int32 index) -> ShellPoint * {
    ShellPoint &point = mShellPoints[static_cast<size_t>(index)];
    if (point.placed == 0) {
      double x = 0, y = 0;
      const bool shown = toPicture.toPicture(points[static_cast<size_t>(index)], x, y);
      point.placed = shown ? 1 : -1;
      point.x = static_cast<float>(x);
      point.y = static_cast<float>(y);
      point.depth = depthOf(points[static_cast<size_t>(index)]);
    }
    return point.placed > 0 ? &point : nullptr;
  };
  forEachFanTriangle(faces, points.size(), [&](const Adesk::Int32(&corner)[3]) {
    const AcGePoint3d &a = points[corner[0]], &b = points[corner[1]], &c = points[corner[2]];
    const AcGeVector3d normal = cross(b - a, c - a);
    const double length = lengthOf(normal);
    if (!(length > 0.0) || !std::isfinite(length))
      return;
    const double facing = dot(normal, mToViewer) / length;
    const bool front = facing > 0.0;
    const AcGePoint3d *at3[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3;
      const std::uint32_t from = mShellPoints[static_cast<size_t>(corner[i])].corner;
      const std::uint32_t to = mShellPoints[static_cast<size_t>(corner[j])].corner;
      if (from == kNoCorner || to == kNoCorner)
        continue;
      Edge &edge = openEdge(from, to);
      edge.a = *at3[i];
      edge.b = *at3[j];
      edge.rgb = rgb;
      ++(front ? edge.front : edge.back);
    }
    if (!front)
      return;
    const ShellPoint *shown[3] = {placed(corner[0]), placed(corner[1]), placed(corner[2])};
    if (shown[0] == nullptr || shown[1] == nullptr || shown[2] == nullptr)
      return;
    ShadedPiece item{};
    for (int i = 0; i < 3; ++i) {
      item.x[i] = shown[i]->x;
      item.y[i] = shown[i]->y;
    }
    item.depth = static_cast<float>((shown[0]->depth + shown[1]->depth + shown[2]->depth) / 3.0);
    item.rgb = lit(rgb, facing);
    item.group = group;
    item.face = true;
    pieces.push_back(item);
  });
}

void ShadedDrawable::addLine(const std::vector<AcGePoint3d> &points, std::uint32_t rgb,
                             std::uint32_t group, const ToPicture &toPicture) {
  for (size_t i = 0; i + 1 < points.size(); ++i)
    addSegment(points[i], points[i + 1], rgb, group, toPicture);
}

void ShadedDrawable::addSegment(const AcGePoint3d &a, const AcGePoint3d &b, std::uint32_t rgb,
                                std::uint32_t group, const ToPicture &toPicture) {
  ShadedPiece item{};
  double x0, y0, x1, y1;
  if (!toPicture.toPicture(a, x0, y0) || !toPicture.toPicture(b, x1, y1))
    return;
  item.x[0] = static_cast<float>(x0);
  item.y[0] = static_cast<float>(y0);
  item.x[1] = static_cast<float>(x1);
  item.y[1] = static_cast<float>(y1);
  // A line on a surface is drawn over the faces that carry it.
  item.depth = static_cast<float>(std::max(depthOf(a), depthOf(b)));
  item.rgb = outlineColour(rgb);
  item.group = group;
  item.face = false;
  pieces.push_back(item);
}

bool ShadedDrawable::beginShared(const SharedShells &set, const std::vector<AcGePoint3d> &points,
                                 double apart, const ToPicture &toPicture) {
  mSurface = nullptr;
  // Distinct points that far apart never round to one corner, and one
  // point is one corner: the corners are the set's points.
  if (!(apart >= kLeastApart) || points.size() != set.points())
    return false;
  const SharedShells::Surface &surface = set.surface();
  if (!surface.sound)
    return false;
  mPlaced.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    if (!keyed(points[i]))
      return false; // no corner at all, which the set's surface does not know
    double x = 0, y = 0;
    const bool shown = toPicture.toPicture(points[i], x, y);
    mPlaced[i] = {0, static_cast<std::int8_t>(shown ? 1 : -1), static_cast<float>(x),
                  static_cast<float>(y), depthOf(points[i])};
  }
  // A triangle that is a line or no number where it stands meets no edge.
  // Only the faces that look at the camera need how squarely they do; of
  // the others, whether they do is the sign of the product alone, the
  // length being a positive number.
  mFacing.resize(surface.triangles.size());
  for (size_t t = 0; t < surface.triangles.size(); ++t) {
    const SharedShells::Surface::Triangle &triangle = surface.triangles[t];
    const AcGePoint3d &a = points[triangle.corner[0]], &b = points[triangle.corner[1]],
                      &c = points[triangle.corner[2]];
    const AcGeVector3d normal = cross(b - a, c - a);
    const double squares = dot(normal, normal);
    const double towards = dot(normal, mToViewer);
    if (squares >= DBL_MIN && squares <= DBL_MAX) {
      mFacing[t] = towards > 0.0 ? towards / std::sqrt(squares) : towards;
      continue;
    }
    const double length = normal.length();
    if (!(length > 0.0) || !std::isfinite(length))
      return false;
    mFacing[t] = towards / length;
  }
  mEdgeFront.assign(surface.edges.size(), 0);
  mEdgeBack.assign(surface.edges.size(), 0);
  mShellRgb.assign(set.shells().size(), 0);
  mSurface = &surface;
  return true;
}

void ShadedDrawable::addSharedShell(std::uint32_t index, std::uint32_t rgb, std::uint32_t group) {
  const SharedShells::Surface &surface = *mSurface;
  mShellRgb[index] = rgb;
  for (std::uint32_t t = surface.firstTriangle[index]; t < surface.firstTriangle[index + 1]; ++t) {
    const SharedShells::Surface::Triangle &triangle = surface.triangles[t];
    const double facing = mFacing[t];
    const bool front = facing > 0.0;
    std::vector<std::uint32_t> &side = front ? mEdgeFront : mEdgeBack;
    for (std::uint32_t edge : triangle.edge)
      ++side[edge];
    if (!front)
      continue;
    const ShellPoint &a = mPlaced[triangle.corner[0]], &b = mPlaced[triangle.corner[1]],
                     &c = mPlaced[triangle.corner[2]];
    if (a.placed < 0 || b.placed < 0 || c.placed < 0)
      continue;
    ShadedPiece item{};
    item.x[0] = a.x;
    item.y[0] = a.y;
    item.x[1] = b.x;
    item.y[1] = b.y;
    item.x[2] = c.x;
    item.y[2] = c.y;
    item.depth = static_cast<float>((a.depth + b.depth + c.depth) / 3.0);
    item.rgb = lit(rgb, facing);
    item.group = group;
    item.face = true;
    pieces.push_back(item);
  }
}

void ShadedDrawable::closeShared(std::uint32_t group) {
  const SharedShells::Surface &surface = *mSurface;
  for (size_t e = 0; e < surface.edges.size(); ++e) {
    // As close() finds the outline, and addSegment makes it of the points
    // placed already.
    const std::uint32_t front = mEdgeFront[e], back = mEdgeBack[e];
    if (front == 0 || (back == 0 && front != 1))
      continue;
    const SharedShells::Surface::Edge &edge = surface.edges[e];
    const ShellPoint &a = mPlaced[edge.from], &b = mPlaced[edge.to];
    if (a.placed < 0 || b.placed < 0)
      continue;
    ShadedPiece item{};
    item.x[0] = a.x;
    item.y[0] = a.y;
    item.x[1] = b.x;
    item.y[1] = b.y;
    item.depth = static_cast<float>(std::max(a.depth, b.depth));
    item.rgb = outlineColour(mShellRgb[edge.shell]);
    item.group = group;
    item.face = false;
    pieces.push_back(item);
  }
  mSurface = nullptr;
}

std::uint32_t ShadedDrawable::cornerAt(const AcGePoint3d &point) {
  std::array<long long, 3> at;
  if (!key(point, at))
    return kNoCorner;
  CornerSlot &slot = slotOf(mCornerSlots, at, mCorners, mMark, hashOf);
  if (slot.mark != mMark)
    slot = {at, mCorners++, mMark};
  return slot.corner;
}

ShadedDrawable::Edge &ShadedDrawable::openEdge(std::uint32_t from, std::uint32_t to) {
  const std::uint32_t low = std::min(from, to), high = std::max(from, to);
  if (mFirstEdge.size() <= low)
    mFirstEdge.resize(std::max<size_t>(size_t(mCorners), size_t(low) + 1), kNoEdge);
  std::uint32_t &first = mFirstEdge[low];
  for (std::uint32_t e = first; e != kNoEdge; e = mOpenEdges[e].next)
    if (mOpenEdges[e].high == high)
      return mOpenEdges[e];
  Edge edge;
  edge.high = high;
  edge.next = first;
  first = static_cast<std::uint32_t>(mOpenEdges.size());
  mOpenEdges.push_back(edge);
  return mOpenEdges.back();
}

void ShadedDrawable::close(std::uint32_t group, const ToPicture &toPicture) {
  for (const Edge &edge : mOpenEdges) {
    // The outline: where a face the camera sees meets one it does not, or
    // a mesh ends.
    if (edge.front > 0 && (edge.back > 0 || edge.front == 1))
      addSegment(edge.a, edge.b, edge.rgb, group, toPicture);
  }
  mOpenEdges.clear();
  std::fill_n(mFirstEdge.begin(), std::min(mFirstEdge.size(), size_t(mCorners)), kNoEdge);
  mCorners = 0;
  // A new mark frees every slot; once the marks run out, the slots are
  // freed by hand.
  if (++mMark == 0) {
    for (CornerSlot &slot : mCornerSlots)
      slot.mark = 0;
    mMark = 1;
  }
}

} // namespace velmora
