/*
 * Names the pieces of a solid by type and index, finds them again and reads out their geometry.
 * The queries take the body out of the entity, build a BodyTopology from its shape for that call
 * alone, and look pieces up in its numbered maps, so no numbering is carried between calls.
 * Persistent names made here go back through the transient lookup, which checks them against the
 * body as it is then. None of this is reached through a solid's class until attachSolidExtensions
 * has registered the extension object.
 */
#include "platform/solid/detail/SolidSubentIdPE.h"

#include "platform/rx/AcRxClass.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbAssocEdgePersSubentId.h"
#include "platform/solid/AcDbAssocSimplePersSubentId.h"
#include "platform/solid/AcDbEmbeddedASMEntPropsPE.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/BodyTopology.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/SolidEdgeCurve.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

namespace velmora {
namespace {

// The pointer is borrowed from the solid, so callers must not delete it or keep it beyond the
// entity's life. Null stands for an entity that is not a solid.
const BodyShape *bodyOf(const AcDbEntity *entity) {
  const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
  return solid == nullptr ? nullptr : &solid->body();
}

// An id counts as valid when the topology yields a shape for its type and index.
bool isValid(const BodyTopology &topology, const AcDbSubentId &id) {
  return !topology.shapeOf(id.type(), id.index()).IsNull();
}

} // namespace

AcDbAssocPersSubentId *SolidSubentIdPE::createNewPersSubent(AcDbEntity *entity,
                                                            AcDbDatabase *database,
                                                            const AcDbCompoundObjectId &compoundId,
                                                            const AcDbSubentId &subentId) {
  const BodyShape *body = bodyOf(entity);
  if (body == nullptr || !isValid(BodyTopology(body->shape()), subentId))
    return nullptr;
  // The new object passes to the caller; nothing here keeps a pointer to it.
  return new AcDbAssocSimplePersSubentId(subentId);
}

// Handles two kinds of name: a simple one gives back its stored id once that is found in the body,
// and an edge name is worked out from its vertex markers.
Acad::ErrorStatus SolidSubentIdPE::getTransientSubentIds(const AcDbEntity *entity,
                                                         AcDbDatabase *database,
                                                         const AcDbAssocPersSubentId *persSubentId,
                                                         AcArray<AcDbSubentId> &subentIds) const {
  const BodyShape *body = bodyOf(entity);
  if (body == nullptr || persSubentId == nullptr)
    return Acad::eInvalidInput;
  const BodyTopology topology(body->shape());
  if (const auto *simple = AcDbAssocSimplePersSubentId::cast(persSubentId)) {
    if (!isValid(topology, simple->subentId()))
      return Acad::eInvalidInput;
    subentIds.append(simple->subentId());
    return Acad::eOk;
  }
  if (const auto *edgeName = AcDbAssocEdgePersSubentId::cast(persSubentId)) {
    AcDb::SubentType type1 = AcDb::kNullSubentType, type2 = AcDb::kNullSubentType;
    int first = 0, second = 0;
    if (!BodyTopology::decodeMarker(edgeName->index1(), type1, first) ||
        type1 != AcDb::kVertexSubentType)
      return Acad::eInvalidInput;
    // A zero second marker means the name holds one vertex, so the answer is that vertex and not
    // an edge.
    if (edgeName->index2() == 0) {
      if (topology.shapeOf(AcDb::kVertexSubentType, first).IsNull())
        return Acad::eInvalidInput;
      subentIds.append(AcDbSubentId(AcDb::kVertexSubentType, first));
      return Acad::eOk;
    }
    if (!BodyTopology::decodeMarker(edgeName->index2(), type2, second) ||
        type2 != AcDb::kVertexSubentType)
      return Acad::eInvalidInput;
    for (int e = 1; e <= topology.edges().Extent(); ++e) {
      TopoDS_Vertex a, b;
      TopExp::Vertices(TopoDS::Edge(topology.edges()(e)), a, b, Standard_True);
      const int ia = a.IsNull() ? 0 : topology.vertices().FindIndex(a);
      const int ib = b.IsNull() ? 0 : topology.vertices().FindIndex(b);
      // Either direction matches: markers for vertices 3 and 7 find an edge running 3 to 7 or 7 to
      // 3. The loop does not stop at a match, so two arcs joining the same vertices are both
      // returned.
      if ((ia == first && ib == second) || (ia == second && ib == first))
        subentIds.append(AcDbSubentId(AcDb::kEdgeSubentType, e));
    }
    return subentIds.isEmpty() ? Acad::eInvalidInput : Acad::eOk;
  }
  // A separate status tells an unsupported kind of name from a supported one that fails to
  // resolve.
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus SolidSubentIdPE::getAllSubentities(const AcDbEntity *entity,
                                                     AcDb::SubentType subentType,
                                                     AcArray<AcDbSubentId> &subentIds) {
  const BodyShape *body = bodyOf(entity);
  if (body == nullptr)
    return Acad::eInvalidInput;
  const BodyTopology topology(body->shape());
  const int count = topology.of(subentType).Extent();
  // Indices run from 1 to the count inclusive, as in the kernel's indexed maps: 12 edges give ids
  // 1 to 12. A body with none of the type adds nothing and still succeeds.
  for (int i = 1; i <= count; ++i)
    subentIds.append(AcDbSubentId(subentType, i));
  return Acad::eOk;
}

Acad::ErrorStatus SolidSubentIdPE::getEdgeVertexSubentities(
    const AcDbEntity *entity, const AcDbSubentId &edgeSubentId, AcDbSubentId &startVertexSubentId,
    AcDbSubentId &endVertexSubentId, AcArray<AcDbSubentId> &otherVertexSubentIds) {
  const BodyShape *body = bodyOf(entity);
  if (body == nullptr || edgeSubentId.type() != AcDb::kEdgeSubentType)
    return Acad::eInvalidInput;
  const BodyTopology topology(body->shape());
  const TopoDS_Shape edge = topology.shapeOf(edgeSubentId.type(), edgeSubentId.index());
  if (edge.IsNull())
    return Acad::eInvalidInput;
  TopoDS_Vertex first, last;
  // The last argument makes the edge's orientation count, so a reversed edge has its start and end
  // swapped.
  TopExp::Vertices(TopoDS::Edge(edge), first, last, Standard_True);
  // An end without a vertex gets index 0, which no real vertex has, and the call still succeeds. A
  // closed edge reports the same vertex at both ends.
  startVertexSubentId = AcDbSubentId(AcDb::kVertexSubentType,
                                     first.IsNull() ? 0 : topology.vertices().FindIndex(first));
  endVertexSubentId = AcDbSubentId(AcDb::kVertexSubentType,
                                   last.IsNull() ? 0 : topology.vertices().FindIndex(last));
  return Acad::eOk;
}

Acad::ErrorStatus SolidSubentIdPE::getVertexSubentityGeometry(const AcDbEntity *entity,
                                                              const AcDbSubentId &vertexSubentId,
                                                              AcGePoint3d &vertexPosition) {
  const BodyShape *body = bodyOf(entity);
  if (body == nullptr || vertexSubentId.type() != AcDb::kVertexSubentType)
    return Acad::eInvalidInput;
  // The temporary topology ends with this statement; the shape is held by value and keeps its
  // geometry alive.
  const TopoDS_Shape vertex =
      BodyTopology(body->shape()).shapeOf(vertexSubentId.type(), vertexSubentId.index());
  if (vertex.IsNull())
    return Acad::eInvalidInput;
  vertexPosition = toGe(BRep_Tool::Pnt(TopoDS::Vertex(vertex)));
  return Acad::eOk;
}

Acad::ErrorStatus SolidSubentIdPE::getEdgeSubentityGeometry(const AcDbEntity *entity,
                                                            const AcDbSubentId &edgeSubentId,
                                                            AcGeCurve3d *&edgeGeometry) {
  const BodyShape *body = bodyOf(entity);
  if (body == nullptr || edgeSubentId.type() != AcDb::kEdgeSubentType)
    return Acad::eInvalidInput;
  const TopoDS_Shape edge =
      BodyTopology(body->shape()).shapeOf(edgeSubentId.type(), edgeSubentId.index());
  if (edge.IsNull())
    return Acad::eInvalidInput;
  // The output is written only once the edge is found. It becomes null when no curve can be made,
  // which the status reports as degenerate geometry.
  edgeGeometry = curveOfEdge(TopoDS::Edge(edge));
  return edgeGeometry == nullptr ? Acad::eDegenerateGeometry : Acad::eOk;
}

void attachSolidExtensions() {
  // Static because the class is given their addresses, which must stay good after this function
  // returns.
  static SolidSubentIdPE subentExtension;
  static AcDbEmbeddedASMEntPropsPE embeddedExtension;
  AcRxClass *solidClass = AcDb3dSolid::desc();
  if (solidClass == nullptr)
    return;
  // Keyed by the base extension class, so callers find it without knowing the derived type. The
  // query first means a repeated call leaves an extension already attached in place.
  if (solidClass->queryX(AcDbAssocPersSubentIdPE::desc()) == nullptr)
    solidClass->addX(AcDbAssocPersSubentIdPE::desc(), &subentExtension);
  if (solidClass->queryX(AcDbEmbeddedASMEntPropsPE::desc()) == nullptr)
    solidClass->addX(AcDbEmbeddedASMEntPropsPE::desc(), &embeddedExtension);
}

} // namespace velmora
