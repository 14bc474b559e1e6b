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
#include <utility>
#include <vector>

namespace velmora {

class OrderedPool;

class ShadedScene {
public:
  // The stroke width of faces, which the group that holds them gives.
  static constexpr const char *kShadedFaceStroke = "0.5";

  using ToPicture = ShadedDrawable::ToPicture;

  // The depths the pieces will have (towards the camera) and about how many
  // there will be, known from a first pass: the pieces are then kept by
  // depth as they come, a stretch of depths apart from the next, so that
  // writing them far to near sorts each stretch alone, in the cache, instead
  // of all of them at once. Call before the first piece is taken; pieces
  // outside the depths given are drawn all the same.
  void expect(double nearest, double farthest, size_t pieces);

  // A drawable's pieces kept by the stretch of depths each falls in, in
  // their order within each: made on any thread, then taken in turn.
  struct Kept {
    std::vector<ShadedPiece> pieces;
    // The stretch of each run of pieces, and its length.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    std::vector<std::uint32_t> groups;
  };
  Kept kept(const std::vector<ShadedPiece> &pieces) const;
  // The next drawable's pieces (ShadedDrawable): drawables are drawn in the
  // order they are taken.
  void take(Kept &&pieces);
  // The same, taken from `pieces`.
  void take(std::vector<ShadedPiece> &pieces);

  bool empty() const { return mPieces == 0; }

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
  struct Block;
  class CornerTexts;

  // The stretch of depths a piece falls in: stretches follow one another
  // far to near, and pieces that show one depth fall in one stretch.
  std::uint32_t stretchOf(float depth) const;
  // The places of `n` pieces far to near, sorted on the pool's threads.
  static std::vector<std::uint32_t> farToNear(const Item *items, size_t n, OrderedPool &pool);
  // Where the blocks of pieces far to near start, each near kBlockPieces
  // long, each at the start of a run of ties; the last is the end.
  static std::vector<size_t> blockStarts(const Item *items, const std::vector<std::uint32_t> &order);
  // The `n` pieces far to near reordered where they show one depth and do
  // not overlap, so that a drawable's pieces stay together.
  static void settleTies(const Item *items, std::uint32_t *order, size_t n, double strokeWidth);
  // What a change to each group writes: the close of the run before and
  // the group's opening, one after another in one text.
  struct RunStarts {
    std::vector<char> text; // and room to read past the last
    std::vector<size_t> starts;
    size_t size(std::uint32_t group) const { return starts[group + 1] - starts[group]; }
  };
  // The elements of `n` pieces in order, written into `text` (grown as
  // needed), each change of group as its run start, the first piece's too;
  // answers the characters written. `corners` keeps the text of corners
  // written lately, from one call to the next.
  static size_t format(const Item *items, const std::uint32_t *order, size_t n,
                       const RunStarts &runStarts, double strokeWidth, CornerTexts &corners,
                       std::vector<char> &text);

  // Pieces in a block, some megabyte of text.
  static constexpr size_t kBlockPieces = size_t(1) << 14;
  // Pieces in a stretch of depths, as expected: a few hundred kilobytes.
  static constexpr size_t kStretchPieces = size_t(1) << 12;
  // A stretch this full is sorted on all the pool's threads and written in
  // blocks of its own.
  static constexpr size_t kLargeStretch = 4 * kBlockPieces;
  // Room enough for any one face or outline element.
  static constexpr size_t kElementRoom = 512;

  // Each drawable's pieces, and where each run of them lies.
  struct Run {
    const Item *items;
    std::uint32_t count;
    std::uint32_t stretch;
  };
  std::vector<std::vector<Item>> mKept;
  std::vector<Run> mRuns;
  // Whether a group has pieces.
  std::vector<char> mGroups;
  size_t mPieces = 0;
  // The stretches: how many, and the hundredths of a depth (as it is
  // written) the first starts at and how many stretches a hundredth is.
  std::uint32_t mStretches = 1;
  double mFirstHundredth = 0.0;
  double mStretchesPerHundredth = 0.0;
};

} // namespace velmora
