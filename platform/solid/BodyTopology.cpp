/*
 * Numbers a shape's faces, edges and vertices from 1 in indexed maps filled at construction, and
 * packs a kind with such a number into one graphics marker and back. A null shape leaves the maps
 * empty, so each lookup then gives a null shape.
 */
#include "platform/solid/detail/BodyTopology.h"

#include <TopExp.hxx>

namespace velmora {
namespace {
constexpr Adesk::GsMarker kMarkerStep = 1000000;
}

BodyTopology::BodyTopology(const TopoDS_Shape &shape) {
  if (shape.IsNull())
    return;
  TopExp::MapShapes(shape, TopAbs_FACE, mFaces);
  TopExp::MapShapes(shape, TopAbs_EDGE, mEdges);
  TopExp::MapShapes(shape, TopAbs_VERTEX, mVertices);
}

const TopTools_IndexedMapOfShape &BodyTopology::of(AcDb::SubentType type) const {
  switch (type) {
  case AcDb::kFaceSubentType:
    return mFaces;
  case AcDb::kEdgeSubentType:
    return mEdges;
  case AcDb::kVertexSubentType:
    return mVertices;
  default:
    return mNone;
  }
}

TopoDS_Shape BodyTopology::shapeOf(AcDb::SubentType type, Adesk::GsMarker index) const {
  const TopTools_IndexedMapOfShape &map = of(type);
  if (index < 1 || index > map.Extent())
    return TopoDS_Shape();
  return map(static_cast<int>(index));
}

// The index has to stay below the step to come back whole: index 7 adds 7 to the kind's multiple,
// while index 1000000 would carry into the next kind.
Adesk::GsMarker BodyTopology::markerOf(AcDb::SubentType type, int index) {
  return kMarkerStep * static_cast<Adesk::GsMarker>(type) + index;
}

bool BodyTopology::decodeMarker(Adesk::GsMarker marker, AcDb::SubentType &type, int &index) {
  const Adesk::GsMarker kind = marker / kMarkerStep;
  const Adesk::GsMarker rest = marker % kMarkerStep;
  if (kind < AcDb::kFaceSubentType || kind > AcDb::kVertexSubentType || rest < 1)
    return false;
  type = static_cast<AcDb::SubentType>(kind);
  index = static_cast<int>(rest);
  return true;
}

} // namespace velmora
