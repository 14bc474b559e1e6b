/*
 * Keeps the results of shape work, so that the same work on the same geometry, moved as a whole,
 * is answered by a new placement. keyOf makes a byte key from the work's name, the geometry and
 * the placements relative to an anchor; store keeps the result with the anchor's placement taken
 * off, and find puts the asking anchor's placement on.
 */
#include "platform/solid/detail/PlacedShapeWork.h"

#include "platform/rx/PlatformReset.h"

#include <TopLoc_Location.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace velmora {
namespace {

struct Kept {
  std::vector<TopoDS_Shape> operands; // holds their geometry at its address
  TopoDS_Shape result;                // placed as if the anchor stood unplaced
};

// Built on first use, so other static initialisers can reach it in whatever order they run.
std::unordered_map<std::string, Kept> &kept() {
  static std::unordered_map<std::string, Kept> entries;
  return entries;
}

const PlatformResetRegistrar kResetPlacedWork(&PlacedShapeWork::clear);

void append(std::string &key, const void *data, size_t size) {
  key.append(static_cast<const char *>(data), size);
}

void appendGeometry(std::string &key, const TopoDS_Shape &shape) {
  // An address names geometry only while that geometry lives. The handles in Kept::operands keep
  // it alive, so the address cannot pass to another shape while its key is in the map.
  const void *geometry = shape.TShape().get();
  const int orientation = static_cast<int>(shape.Orientation());
  append(key, &geometry, sizeof(geometry));
  append(key, &orientation, sizeof(orientation));
}

// Placements that differ by rounding alone are one placement: a millionth
// of a unit in length, a billionth in the turn.
double snapped(double value, double quantum) {
  const double s = std::round(value / quantum) * quantum;
  // Minus zero equals zero but has other bytes, and keys are compared by bytes.
  return s == 0.0 ? 0.0 : s;
}

void appendPlacement(std::string &key, const gp_Trsf &placement) {
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 4; ++column) {
      const double value = snapped(placement.Value(row, column), column == 4 ? 1.0e-6 : 1.0e-9);
      append(key, &value, sizeof(value));
    }
}

} // namespace

bool PlacedShapeWork::keyOf(const char *what, const TopoDS_Shape &anchor,
                            const std::vector<TopoDS_Shape> &others, std::string &key) {
  if (anchor.IsNull() || anchor.Location().IsIdentity())
    return false;
  key.assign(what);
  // The zero byte ends the name, so address bytes cannot be taken for more of it.
  key.push_back('\0');
  appendGeometry(key, anchor);
  const gp_Trsf toAnchor = anchor.Location().Transformation().Inverted();
  for (const TopoDS_Shape &other : others) {
    if (other.IsNull())
      return false;
    appendGeometry(key, other);
    // An anchor at x = 10 with another operand at 13 gives 3, as do 110 and 113, so both pairs
    // share a key.
    gp_Trsf relative = toAnchor;
    relative.Multiply(other.Location().Transformation());
    appendPlacement(key, relative);
  }
  return true;
}

bool PlacedShapeWork::find(const std::string &key, const TopoDS_Shape &anchor,
                           TopoDS_Shape &result) {
  const auto found = kept().find(key);
  if (found == kept().end())
    return false;
  // A kept null result is still a hit: the answer is true with a null shape.
  result = found->second.result.IsNull() ? TopoDS_Shape()
                                         : found->second.result.Moved(anchor.Location());
  return true;
}

void PlacedShapeWork::store(const std::string &key, const TopoDS_Shape &anchor,
                            const std::vector<TopoDS_Shape> &others, const TopoDS_Shape &result) {
  auto &entries = kept();
  // No order of use is recorded, so a full map is emptied whole.
  if (entries.size() >= kCapacity)
    entries.clear();
  Kept entry;
  entry.operands.reserve(others.size() + 1);
  entry.operands.push_back(anchor);
  entry.operands.insert(entry.operands.end(), others.begin(), others.end());
  // The inverse of what find does: a result at x = 15 with its anchor at 10 is kept at 5, and an
  // anchor at 110 later gets it at 115.
  entry.result = result.IsNull() ? TopoDS_Shape() : result.Moved(anchor.Location().Inverted());
  entries[key] = std::move(entry);
}

void PlacedShapeWork::clear() { kept().clear(); }

} // namespace velmora
