#include "components/branch/BranchOutline.h"

#include "platform/gi/AcGiFillType.h"

#include <utility>

namespace velmora::branch {

void deliverOutline(EntityOutput &out, const Outline &outline) {
  for (Adesk::Int64 marker : outline.markers)
    out.note(marker);
  deliver(out, outline.pieces, outline.collectOrder);
}

Piece fillNeverFirst(Piece piece) {
  return [piece = std::move(piece)](EntityOutput &out) {
    out.setFillType(kAcGiFillNever);
    piece(out);
  };
}

} // namespace velmora::branch
