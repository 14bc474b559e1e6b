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

#include "platform/gi/ShadedDrawable.h"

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

  using ToPicture = ShadedDrawable::ToPicture;

  // The next drawable's pieces (ShadedDrawable), taken from `pieces`:
  // drawables are drawn in the order they are added.
  void take(std::vector<ShadedPiece> &pieces);

  // Room for this many more pieces (faces and lines), known from a first
  // pass, so that the pieces are not moved as they come.
  void reserve(size_t pieces) { mItems.reserve(mItems.size() + pieces); }

  bool empty() const { return mItems.empty(); }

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
  using Item = ShadedPiece;

  // The pieces' places far to near, sorted on the pool's threads.
  std::vector<std::uint32_t> farToNear(OrderedPool &pool) const;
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

  std::vector<Item> mItems;
};

} // namespace velmora
