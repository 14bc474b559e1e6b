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
//     out.piece(marker + 1,
//               [&](AcGiWorldDraw &wd) { wd.geometry().polygon(4, band); },
//               [&] { return new AcDbLine(p1, p2); });   // explode shows the axis
//   }
//
// and the data class's virtual is a two-line adapter:
//
//   EntityOutput out(draw, markers, explodeList, find, selectionMarker);
//   drawOutline(out, 1);  entity = out.release();
//
// Pieces whose exploded form differs from their picked form, or that explode
// into several entities, use pieceCollectAs. Routines never test the mode to
// choose their geometry; quirks of one mode are arguments of the piece.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/gi/AcGiFillType.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/mfc/AcArray.h"

#include <utility>

class AcGeCircArc3d;

namespace velmora {

enum class OutputMode { Pick, Draw, Collect, None };

class EntityOutput {
public:
  EntityOutput(AcGiWorldDraw *worldDraw, AcArray<Adesk::Int64> &markers, AcArray<void *> *entities,
               bool pick, Adesk::Int64 pickId);
  // A picked entity that nobody released is the routine's temporary.
  ~EntityOutput();
  EntityOutput(const EntityOutput &) = delete;
  EntityOutput &operator=(const EntityOutput &) = delete;

  OutputMode mode() const { return mMode; }
  bool drawing() const { return mMode == OutputMode::Draw; }
  bool collecting() const { return mMode == OutputMode::Collect; }
  bool picking() const { return mMode == OutputMode::Pick; }
  // A piece was picked: the routine may stop.
  bool done() const { return mPicked != nullptr; }
  Adesk::Int64 pickId() const { return mPickId; }

  // The host's draw context (draw mode only; null otherwise).
  AcGiWorldDraw *worldDraw() const { return mWorldDraw; }
  AcArray<Adesk::Int64> &markers() { return mMarkers; }
  AcArray<void *> *entities() const { return mEntities; }

  // Lists a marker the caller's pieces use (draw and pick; the host reads
  // the list of a pick with id 0 to learn every sub-entity).
  void note(Adesk::Int64 marker);

  // One piece: drawn by `draw` after its marker is set, or made by `make`
  // (a new host entity, or null) for collect and pick.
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
    switch (mMode) {
    case OutputMode::Draw:
      setMarker(marker);
      draw(*mWorldDraw);
      break;
    case OutputMode::Collect:
      collect(*this);
      break;
    case OutputMode::Pick:
      if (!mPicked && marker == mPickId)
        mPicked = pick();
      break;
    case OutputMode::None:
      break;
    }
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
  // Arc through three points; the entity is an AcDbArc.
  void arc(Adesk::Int64 marker, const AcGePoint3d &start, const AcGePoint3d &mid,
           const AcGePoint3d &end);
  // Filled polygon, between fill type always and never; the entity is a
  // closed simple AcDb3dPolyline through its corners.
  void filledPolygon(Adesk::Int64 marker, const AcGePoint3dArray &corners);
  // A host entity the routine made: drawn through its own worldDraw and then
  // deleted, appended, or returned when picked. Takes ownership.
  void entity(Adesk::Int64 marker, AcDbEntity *entity);

  // Draw mode only: the traits the pieces share.
  void setFillType(AcGiFillType type);
  void setMarker(Adesk::Int64 marker);

  // The picked entity, now the caller's.
  AcDbEntity *release();

private:
  OutputMode mMode;
  AcGiWorldDraw *mWorldDraw;
  AcArray<Adesk::Int64> &mMarkers;
  AcArray<void *> *mEntities;
  Adesk::Int64 mPickId;
  AcDbEntity *mPicked = nullptr;
};

} // namespace velmora
