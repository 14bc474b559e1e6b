// Faces, edges and vertices of a body numbered 1.. in the kernel's map
// order, and the graphics markers that stand for them.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/rx/AdeskTypes.h"

#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace velmora {

class BodyTopology {
public:
  explicit BodyTopology(const TopoDS_Shape &shape);

  const TopTools_IndexedMapOfShape &faces() const { return mFaces; }
  const TopTools_IndexedMapOfShape &edges() const { return mEdges; }
  const TopTools_IndexedMapOfShape &vertices() const { return mVertices; }
  const TopTools_IndexedMapOfShape &of(AcDb::SubentType type) const;
  // Null for an index out of range or a null type.
  TopoDS_Shape shapeOf(AcDb::SubentType type, Adesk::GsMarker index) const;

  static Adesk::GsMarker markerOf(AcDb::SubentType type, int index);
  // False for a marker that names no body sub-entity.
  static bool decodeMarker(Adesk::GsMarker marker, AcDb::SubentType &type, int &index);

private:
  TopTools_IndexedMapOfShape mFaces;
  TopTools_IndexedMapOfShape mEdges;
  TopTools_IndexedMapOfShape mVertices;
  TopTools_IndexedMapOfShape mNone;
};

} // namespace velmora
