// Insulated end types shown as tube meshes while an elbow is dragged.
#include "data/PipingCompData.h"

#include "data/EndTypeCodes.h"
#include "data/TruncatedInt.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>

namespace {

// Negative elements and indices past the end read as 0, so a short block can be queried without a
// length check.
double valueAt(const AcArray<double> &block, int k) {
  return k < block.length() ? std::max(0.0, block[k]) : 0.0;
}

} // namespace

// Codes of the first group draw nothing here; those of the second draw only when the component is
// flagged non-standard. Results of the single end types are not looked at, so one that cannot be
// drawn does not hold up the rest.
bool PipingCompData::drawInsulationEndType3DMesh(AcGiGeometry *geometry, const bool &shaded,
                                                 const AcGeVector3d &viewDirection,
                                                 const double &thickness) {
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  if (velmora::isOneOf(code, {38, 51, 52, 53, 54, 119}) ||
      (velmora::isOneOf(code, {37, 39, 40, 118}) && !nonStandard))
    return true;
  AcArray<int> connections;
  getListConnections(connections);
  for (int i = 0; i < connections.length(); ++i) {
    AcArray<double> block;
    getEndTypeBlockOf(connections[i], block);
    if (block.length() == 0 || !GetHasEndTypes())
      continue;
    drawInsulationEndType3DMesh(geometry, shaded, viewDirection,
                                getEndTypeConnectionPoint(connections[i]),
                                getEndTypeConnectionVector(connections[i]), block, i, thickness);
  }
  return true;
}

bool PipingCompData::drawInsulationEndType3DMesh(AcGiGeometry *geometry, const bool &shaded,
                                                 const AcGeVector3d &viewDirection,
                                                 const AcGePoint3d &P, const AcGeVector3d &u,
                                                 const AcArray<double> &block, const int &,
                                                 const double &thickness) {
  // An empty block is given -1, which is in the list below and so counts as done with nothing
  // drawn.
  const int code = block.length() == 0 ? -1 : velmora::truncatedInt(block[0], -1);
  if (velmora::isOneOf(code, {-1, 0, 1, 5, 6, 7, 8, 18, 19, 55}))
    return true;
  double d = 0.0;
  // Codes that add no length keep their diameter in element 6, the others in element 4.
  if (velmora::addsNoLength(code)) {
    d = valueAt(block, 6);
  } else {
    if (block.length() < 4)
      return false;
    d = valueAt(block, 4);
  }
  const double t = thickness;
  // The tube starts one thickness behind P. With a thickness of 10, element 2 at 50 and a diameter
  // of 100, it runs from -10 to 50 at 120 on both ends, and the bare 100 is passed after them.
  Create3DSolidFunction::drawCylinderMeshStraight(geometry, shaded, viewDirection, P - u * t,
                                                  P + u * valueAt(block, 2), d + 2 * t, d + 2 * t,
                                                  d, 15);
  return true;
}
