/*
 * Delivers a whole outline by noting its markers before its pieces run, with a variant that saves
 * the draw traits first and restores them afterwards.
 */
#include "components/branch/BranchOutline.h"

#include "platform/gi/AcGiFillType.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"

#include <utility>

namespace velmora::branch {

void deliverOutline(EntityOutput &out, const Outline &outline) {
  for (Adesk::Int64 marker : outline.markers)
    out.note(marker);
  deliver(out, outline.pieces, outline.collectOrder);
}

void deliverCentreLines(EntityOutput &out, const Outline &lines) {
  AcGiWorldDraw *draw = out.worldDraw();
  // Without a world draw there are no traits to save or restore.
  if (!draw) {
    deliverOutline(out, lines);
    return;
  }
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  const Adesk::UInt16 colour = traits.color();
  const AcDbObjectId layer = traits.layerId(), linetype = traits.lineTypeId();
  deliverOutline(out, lines);
  traits.setColor(colour);
  traits.setLayer(layer);
  traits.setLineType(linetype);
}

Piece fillNeverFirst(Piece piece) {
  // The wrapper owns the moved piece. Pass one that is set: the wrapper itself never tests as
  // empty, so deliver would call it and the empty function inside would throw.
  return [piece = std::move(piece)](EntityOutput &out) {
    out.setFillType(kAcGiFillNever);
    piece(out);
  };
}

} // namespace velmora::branch
