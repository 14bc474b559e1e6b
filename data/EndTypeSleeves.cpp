/*
 * Walks the connections, builds a sleeve from each usable end-type block and unites it into the
 * target. Only a failed union turns the answer false: connections without an end type, with too
 * short a block or without a sleeve are passed over.
 */
#include "data/EndTypeSleeves.h"

#include "data/EndTypeCodes.h"
#include "data/PipingCompData.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/solid/AcDb3dSolid.h"

namespace velmora {

namespace {} // namespace

bool uniteEndTypeSleeves(PipingCompData &data, AcDb3dSolid *target, double thickness) {
  bool united = true;
  AcArray<int> connections;
  data.getListConnections(connections);
  for (int i = 0; i < connections.length(); ++i) {
    const int connection = connections[i];
    if (data.getEndTypeAt(connection) == velmora::kEndNone)
      continue;
    AcArray<double> block;
    data.getEndTypeDataAt(connection, block);
    if (block.length() <= 1)
      continue;
    // A fresh solid for each connection, because a successful union empties the solid it takes in.
    AcDb3dSolid sleeve;
    if (!data.drawInsulation3DMode(&sleeve, thickness, data.getEndTypeConnectionPoint(connection),
                                   data.getEndTypeConnectionVector(connection), block))
      continue;
    if (target->booleanOper(AcDb::kBoolUnite, &sleeve) != Acad::eOk) {
      acutPrintf(L"\nUnite failed.");
      united = false;
    }
  }
  return united;
}

} // namespace velmora
