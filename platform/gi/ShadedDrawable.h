// The pieces of one drawable in a shaded picture: the faces of its shells
// that look at the camera, each lit by how squarely it does, the lines it
// draws among them, and its outline where its surface turns away from the
// camera or ends. Faces that turn away are not drawn.
//
// Made a drawable at a time on any thread, each maker on one thread at a
// time; a maker keeps its tables from one drawable to the next.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/gi/PictureFrame.h"
#include "platform/gi/SharedShells.h"
#include "platform/rx/AdeskTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

// A face (three corners) or a line (two) in picture coordinates, its depth
// towards the camera and its colour, of the drawable numbered `group`.
struct ShadedPiece {
  float x[3], y[3];
  float depth;
  std::uint32_t rgb;
  std::uint32_t group;
  bool face;
};

class ShadedDrawable {
public:
  // Picture coordinates of a world point; false for one that is no number.
  using ToPicture = PictureFrame;

  // Points of a shared set closer than this may be one corner of the
  // picture's surface; a set whose points lie farther apart is drawn by
  // the set's own surface.
  static constexpr double kLeastApart = 1.0e-4;

  // `toViewer`: from the target at the camera.
  explicit ShadedDrawable(const AcGeVector3d &toViewer) : mToViewer(toViewer.normal()) {}

  // A shell of the drawable numbered `group`, in the colour given: its
  // points and its face list (a count, then that many point numbers).
  void addShell(const std::vector<AcGePoint3d> &points, const std::vector<Adesk::Int32> &faces,
                std::uint32_t rgb, std::uint32_t group, const ToPicture &toPicture);
  // An edge of a body, or any other line the drawable draws among its faces.
  void addLine(const std::vector<AcGePoint3d> &points, std::uint32_t rgb, std::uint32_t group,
               const ToPicture &toPicture);
  // Where the drawable's faces meet faces that turn away: its outline. Call
  // once all of the drawable's shells were added; the next shell starts
  // the next drawable.
  void close(std::uint32_t group, const ToPicture &toPicture);

  // The drawable's shells as the whole of a shared set, drawn in order,
  // its points (by the set's numbering) where `points` has them, no two
  // closer than `apart`: the faces and outline are those the shells give
  // through addShell and close, made by the set's surface. False, with
  // nothing made, when the set cannot give them so; the shells are then
  // added one by one. Then each shell in turn, lines among them as they
  // come, and closeShared.
  bool beginShared(const SharedShells &set, const std::vector<AcGePoint3d> &points, double apart,
                   const ToPicture &toPicture);
  void addSharedShell(std::uint32_t index, std::uint32_t rgb, std::uint32_t group);
  void closeShared(std::uint32_t group);

  // The pieces made so far, in the order made; the taker clears them.
  std::vector<ShadedPiece> pieces;

private:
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

  double depthOf(const AcGePoint3d &p) const {
    return p.x * mToViewer.x + p.y * mToViewer.y + p.z * mToViewer.z;
  }

  static constexpr std::uint32_t kNoCorner = 0xFFFFFFFFu;
  static constexpr std::uint32_t kNoEdge = 0xFFFFFFFFu;

  AcGeVector3d mToViewer;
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
  // The shared set being added: its surface, each of its points placed,
  // the facing of each triangle (of one turned away, only its sign), and
  // how many faces that do and do not face the camera each edge has.
  const SharedShells::Surface *mSurface = nullptr;
  std::vector<ShellPoint> mPlaced;
  std::vector<double> mFacing;
  std::vector<std::uint32_t> mEdgeFront, mEdgeBack;
  std::vector<std::uint32_t> mShellRgb;
};

} // namespace velmora
