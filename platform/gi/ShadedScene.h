// The shaded picture of solids: the faces of every drawable's shells, seen
// from the view's camera, drawn far to near over one another (so that a
// nearer face hides what lies behind it), each lit by how squarely it faces
// the camera, with outlines where a body's surface turns away from the
// camera and along its edges. Faces that turn away are not drawn.
//
// Faces and outlines of all drawables are sorted together, since bodies of
// one drawing can lie in front of one another in any order; the picture then
// names the drawable of each run of faces.
#pragma once

#include "platform/gi/DrawEntry.h"
#include "platform/gi/ViewProjection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

class ShadedScene {
public:
  // The stroke width of faces, which the group that holds them gives.
  static constexpr const char *kShadedFaceStroke = "0.5";

  // Picture coordinates of a world point; false for one that is no number.
  using ToPicture = std::function<bool(const AcGePoint3d &, double &, double &)>;

  explicit ShadedScene(const ViewProjection &view) : mToViewer(view.viewDirection().normal()) {}

  // A shell of the drawable numbered `group`, in the colour given.
  void addShell(const DrawEntry &shell, std::uint32_t rgb, std::uint32_t group,
                const ToPicture &toPicture);
  // An edge of a body, or any other line the drawable draws among its faces.
  void addLine(const std::vector<AcGePoint3d> &points, std::uint32_t rgb, std::uint32_t group,
               const ToPicture &toPicture);
  // Where the drawable's faces meet faces that turn away: its outline. Call
  // once all of the drawable's shells were added.
  void closeGroup(std::uint32_t group, const ToPicture &toPicture);

  // Room for this many more pieces (faces and lines), known from a first
  // pass, so that the pieces are not moved as they come.
  void reserve(size_t pieces) { mItems.reserve(mItems.size() + pieces); }

  bool empty() const { return mItems.empty(); }
  size_t faceCount() const { return mFaceCount; }

  // The SVG elements far to near; `open(group)` answers the element that
  // starts a run of the group's pieces (it gives faces their stroke width,
  // kShadedFaceStroke), `close` the one that ends it.
  // Pieces whose depths read the same in the picture and that do not
  // overlap there are drawn a group's at a time, so that a group's run is
  // not broken where nothing needs it.
  std::string elements(const std::function<std::string(std::uint32_t)> &open,
                       const std::string &close, double strokeWidth);
  // The same, appended to `out`.
  void appendElements(std::string &out, const std::function<std::string(std::uint32_t)> &open,
                      const std::string &close, double strokeWidth);

private:
  struct Item {
    float x[3], y[3];
    float depth;
    std::uint32_t rgb;
    std::uint32_t group;
    bool face;
  };
  struct Edge {
    AcGePoint3d a, b;
    int front = 0, back = 0;
    std::uint32_t rgb = 0;
  };

  using EdgeKey = std::array<long long, 6>;
  // The open edge of a key, made when new: a table of slots probed in turn,
  // twice as many as edges at least, its slots kept from one drawable to
  // the next.
  Edge &openEdge(const EdgeKey &key);

  double depthOf(const AcGePoint3d &p) const { return p.asVector().dotProduct(mToViewer); }

  AcGeVector3d mToViewer;
  std::vector<Item> mItems;
  size_t mFaceCount = 0;
  // The edges of the triangles of the drawable being added, in the order
  // first met, found by their end points (rounded, lower first).
  std::vector<Edge> mOpenEdges;
  struct EdgeSlot {
    EdgeKey key;
    size_t edge; // place in mOpenEdges + 1; 0 for a free slot
  };
  std::vector<EdgeSlot> mEdgeSlots;
};

} // namespace velmora
