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

class OrderedPool;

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

  // Where the elements go, a large block at a time; false when they could
  // not be taken.
  using Sink = std::function<bool(const char *, size_t)>;
  // The start of a run of the group's pieces; it gives faces their stroke
  // width, kShadedFaceStroke.
  using GroupOpening = std::function<const std::string &(std::uint32_t)>;

  // The SVG elements far to near; `open(group)` answers the element that
  // starts a run of the group's pieces, `close` the one that ends it.
  // Pieces whose depths read the same in the picture and that do not
  // overlap there are drawn a group's at a time, so that a group's run is
  // not broken where nothing needs it.
  std::string elements(const GroupOpening &open, const std::string &close, double strokeWidth);
  // The same, handed to `sink` in large blocks; false when the sink failed.
  // On a pool, the blocks are made on its threads, and written as one thread
  // writes them.
  bool writeElements(const Sink &sink, const GroupOpening &open, const std::string &close,
                     double strokeWidth, OrderedPool *pool = nullptr);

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
    // Its higher corner, and the next edge from its lower one.
    std::uint32_t high = 0, next = 0;
  };

  // One piece of an outline or line, from a to b.
  void addSegment(const AcGePoint3d &a, const AcGePoint3d &b, std::uint32_t rgb,
                  std::uint32_t group, const ToPicture &toPicture);
  // The number of the drawable's corner at a point: points of its shells
  // that round to one place are one corner. kNoCorner for a point that is
  // no number or lies past any drawing.
  std::uint32_t cornerAt(const AcGePoint3d &point);
  // The open edge between two corners (in either order), made when new.
  Edge &openEdge(std::uint32_t from, std::uint32_t to);
  // The pieces' places far to near.
  std::vector<std::uint32_t> farToNear() const;
  // Where the blocks of pieces far to near start, each near kBlockPieces
  // long, each at the start of a run of ties; the last is the end.
  std::vector<size_t> blockStarts(const std::vector<std::uint32_t> &order) const;
  // The `n` pieces far to near reordered where they show one depth and do
  // not overlap, so that a drawable's pieces stay together.
  void settleTies(std::uint32_t *order, size_t n, double strokeWidth) const;
  // The elements of `n` pieces in order, written into `text` (grown as
  // needed), each change of group as a close and an opening, the first
  // piece's too; answers the characters written.
  size_t format(const std::uint32_t *order, size_t n,
                const std::vector<const std::string *> &openings, const std::string &close,
                double strokeWidth, std::vector<char> &text) const;

  // Pieces in a block, some megabyte of text.
  static constexpr size_t kBlockPieces = size_t(1) << 14;
  // Room enough for any one face or outline element.
  static constexpr size_t kElementRoom = 512;

  double depthOf(const AcGePoint3d &p) const {
    return p.x * mToViewer.x + p.y * mToViewer.y + p.z * mToViewer.z;
  }

  static constexpr std::uint32_t kNoCorner = 0xFFFFFFFFu;
  static constexpr std::uint32_t kNoEdge = 0xFFFFFFFFu;

  AcGeVector3d mToViewer;
  std::vector<Item> mItems;
  size_t mFaceCount = 0;
  // The drawable being added: its corners, found by the point's rounded
  // coordinates in a table probed in turn from a hash, at most half full,
  // kept from one drawable to the next (a slot is taken only when it
  // carries the drawable's mark); and its edges in the order first met,
  // each found among those of its lower corner.
  struct CornerSlot {
    std::array<long long, 3> key;
    std::uint32_t corner;
    std::uint32_t mark;
  };
  std::vector<CornerSlot> mCornerSlots;
  std::uint32_t mCorners = 0;
  std::vector<Edge> mOpenEdges;
  // For each corner, the first of the edges whose lower corner it is.
  std::vector<std::uint32_t> mFirstEdge;
  std::uint32_t mMark = 1;
  // For each point of the shell being added: its corner, and its place in
  // the picture and depth once worked out.
  struct ShellPoint {
    std::uint32_t corner;
    std::int8_t placed; // 0 not yet, 1 placed, -1 no number in the picture
    float x, y;
    double depth;
  };
  std::vector<ShellPoint> mShellPoints;
};

} // namespace velmora
