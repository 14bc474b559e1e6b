// The one output path of every 2D drawing routine. A routine is written once,
// as its geometry, against an EntityOutput; the output's mode decides whether
// each piece is drawn (world draw, with its selection marker), collected as
// new host entities (explode), or handed back as the one entity under a
// marker (pick). The mode follows from the host's arguments in this order:
// pick flag, then world draw, then entity list.
//
//   void ReducerComponent::drawOutline(EntityOutput &out, int marker) const {
//     out.note(marker);
//     out.line(marker, p0, p1);             // draw: line; collect/pick: AcDbLine
//     if (out.done()) return;               // picked: nothing more to build
//     out.pieceCollectAs(marker + 1,
//         [&](AcGiWorldDraw &wd) { return wd.geometry().polygon(4, band); },
//         [&](EntityOutput &o) { o.append(new AcDbLine(p1, p2)); },  // explode: the axis
//         [&] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, bandArray); });
//   }
//
// and the data class's virtual is a two-line adapter:
//
//   EntityOutput out(draw, markers, explodeList, find, selectionMarker);
//   drawOutline(out, 1);  entity = out.release();
//
// A piece is drawn, made or picked by the callables it is given; routines
// never test the mode to choose their geometry. The quirks a routine has in
// one mode are arguments: a piece exploded unlike it is picked
// (pieceCollectAs), a counter that moves only while drawing
// (advanceWhenDrawing), a fill type prepared whatever the mode
// (presetFillType), a pick that also draws (PickWithDraw), pieces under no
// marker of their own (kUnmarked).
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/gi/AcGiFillType.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/mfc/AcArray.h"

#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

class AcDbPolyline;

namespace velmora {

enum class OutputMode { Pick, Draw, Collect, None };

// How a pick flag that comes with a world draw is read. The host never
// passes both; one routine draws first and then answers the pick as well.
enum class PickWithDraw { PickOnly, DrawThenPick };

class EntityOutput {
public:
  // Pieces under this marker set none (they take the one in force) and are
  // never picked.
  static constexpr Adesk::Int64 kUnmarked = std::numeric_limits<Adesk::Int64>::min();

  EntityOutput(AcGiWorldDraw *worldDraw, AcArray<Adesk::Int64> &markers, AcArray<void *> *entities,
               bool pick, Adesk::Int64 pickId, PickWithDraw withDraw = PickWithDraw::PickOnly);
  // Draw or collect only: no markers list, no selection markers, no pick.
  EntityOutput(AcGiWorldDraw *worldDraw, AcArray<void *> *entities);
  // A picked entity that nobody released is the routine's temporary.
  ~EntityOutput();
  EntityOutput(const EntityOutput &) = delete;
  EntityOutput &operator=(const EntityOutput &) = delete;

  OutputMode mode() const { return mMode; }
  // Pieces go to the world draw (draw mode, or a pick that also draws).
  bool drawing() const { return mDrawTo != nullptr; }
  bool collecting() const { return mMode == OutputMode::Collect; }
  bool picking() const { return mMode == OutputMode::Pick; }
  // A piece was picked: the routine may stop.
  bool done() const { return mPicked != nullptr; }
  Adesk::Int64 pickId() const { return mPickId; }

  // The host's draw context while drawing; null otherwise.
  AcGiWorldDraw *worldDraw() const { return mDrawTo; }
  AcArray<void *> *entities() const { return mEntities; }
  // What the last host geometry call answered (true: stop drawing).
  bool lastDrawAnswer() const { return mLastAnswer; }

  // Lists a marker the caller's pieces use (draw and pick; the host reads
  // the list of a pick with id 0 to learn every sub-entity).
  void note(Adesk::Int64 marker);

  // One piece: drawn by `draw` after its marker is set, or made by `make`
  // (a new host entity, or null) for collect and pick. `draw` may answer the
  // host geometry's Adesk::Boolean.
  template <class DrawFn, class MakeFn>
  void piece(Adesk::Int64 marker, DrawFn &&draw, MakeFn &&make) {
    pieceCollectAs(
        marker, std::forward<DrawFn>(draw), [&make](EntityOutput &out) { out.append(make()); },
        make);
  }

  // A piece whose exploded entities differ from its picked one: `collect`
  // appends what it likes through append(); `pick` returns the entity.
  template <class DrawFn, class CollectFn, class PickFn>
  void pieceCollectAs(Adesk::Int64 marker, DrawFn &&draw, CollectFn &&collect, PickFn &&pick) {
    if (mDrawTo) {
      if (marker != kUnmarked)
        setMarker(marker);
      if constexpr (std::is_void_v<std::invoke_result_t<DrawFn &, AcGiWorldDraw &>>)
        draw(*mDrawTo);
      else
        mLastAnswer = static_cast<bool>(draw(*mDrawTo));
    }
    if (mMode == OutputMode::Collect)
      collect(*this);
    else if (mMode == OutputMode::Pick && !mPicked && marker != kUnmarked && marker == mPickId)
      mPicked = pick();
  }

  // Collect mode: hands a new entity to the caller's list; elsewhere the
  // entity is deleted. Null is ignored.
  void append(AcDbEntity *entity);

  // The common pieces. Each draws the primitive named and explodes or picks
  // as the host entity of the same shape.
  void line(Adesk::Int64 marker, const AcGePoint3d &a, const AcGePoint3d &b);
  // Open or closed polyline; the entity is a simple AcDb3dPolyline.
  void polyline(Adesk::Int64 marker, const AcGePoint3dArray &points, bool closed = false);
  void circle(Adesk::Int64 marker, const AcGePoint3d &centre, double radius,
              const AcGeVector3d &normal);
  // Arc through three points; the entity is an AcDbArc. Nothing for points
  // that span no circle.
  void arc(Adesk::Int64 marker, const AcGePoint3d &start, const AcGePoint3d &mid,
           const AcGePoint3d &end);
  // Straight segments through the points, drawn as one polyline; exploded
  // as one AcDbLine per segment of some length, picked as an AcDbLine (two
  // points) or an open simple AcDb3dPolyline through the points. Nothing
  // for points that all coincide or that are not all numbers.
  void lineChain(Adesk::Int64 marker, const AcGePoint3dArray &points);
  // Filled polygon, between fill type always and never; the entity is a
  // closed simple AcDb3dPolyline through its corners.
  void filledPolygon(Adesk::Int64 marker, const AcGePoint3dArray &corners);
  // A host entity the routine made: drawn through its own worldDraw and then
  // deleted, appended, or returned when picked. Takes ownership.
  void entity(Adesk::Int64 marker, AcDbEntity *entity);
  // A light-weight polyline, perhaps wide: drawn by the geometry's pline and
  // deleted, collected with its constant width set to collectedWidth (an
  // exploded wide arc is thin), picked as the collected polyline.
  void pline(Adesk::Int64 marker, std::unique_ptr<AcDbPolyline> polyline,
             double collectedWidth = 0.0);
  // The same, picked as what `pick` makes instead.
  template <class PickFn>
  void pline(Adesk::Int64 marker, std::unique_ptr<AcDbPolyline> polyline, double collectedWidth,
             PickFn &&pick) {
    if (!polyline)
      return;
    pieceCollectAs(
        marker, [&](AcGiWorldDraw &wd) { return drawPline(wd, *polyline); },
        [&](EntityOutput &out) { out.append(thinned(std::move(polyline), collectedWidth)); },
        std::forward<PickFn>(pick));
  }

  // While drawing: the traits the pieces share.
  void setFillType(AcGiFillType type);
  void setColor(Adesk::UInt16 colorIndex);
  void setMarker(Adesk::Int64 marker);
  // The fill type on the world draw the host passed, whatever the mode.
  void presetFillType(AcGiFillType type);
  // A counter whose numbering moves only while drawing.
  void advanceWhenDrawing(int &counter, int steps = 1) const;

  // The picked entity, now the caller's.
  AcDbEntity *release();

private:
  static Adesk::Boolean drawPline(AcGiWorldDraw &wd, const AcDbPolyline &polyline);
  static AcDbEntity *thinned(std::unique_ptr<AcDbPolyline> polyline, double width);

  OutputMode mMode;
  // The world draw the host passed, and the one pieces are drawn to.
  AcGiWorldDraw *mHostDraw;
  AcGiWorldDraw *mDrawTo;
  AcArray<Adesk::Int64> *mMarkers;
  AcArray<void *> *mEntities;
  Adesk::Int64 mPickId;
  bool mSetsMarkers;
  bool mLastAnswer = false;
  AcDbEntity *mPicked = nullptr;
};

} // namespace velmora
