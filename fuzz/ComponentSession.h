// What a design application's session asks of a component beyond the
// host's commands: its connections and lengths, olets on it, its insulation
// and topworks solids, its subentities, jig drawing, clones and
// comparisons, weights and volumes, a new place. Each is one entry of a
// table, so that a fuzz input can pick which to run.
#pragma once

#include "entity/ComponentAttachedData.h"
#include "entity/NeighborInfor.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbExtents.h"
#include "platform/ge/AcGeCurve3d.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/solid/AcDbAssocPersSubentIdPE.h"

#include <memory>
#include <vector>

namespace velmora::fuzzing {

// Where a session points at the component, and a number it types.
struct SessionInput {
  // Tested as a connection and surface point, handed over as the pick point for subentity paths
  // and olets, and used by replace as the component's new start.
  AcGePoint3d probe;
  // May be zero length. Only replace guards against that, by falling back to the X axis; the other
  // steps pass it on as it comes.
  AcGeVector3d towards;
  // Serves as length, thickness, weight input or elbow angle, depending on the step. Several steps
  // also use it as a switch that turns over above 1.0, so 1.0 itself still takes the lower choice.
  // No range is enforced here.
  double value;
};

using SessionStep = void (*)(Velmora_Plant_Component &, const SessionInput &);

// The results are dropped, since the point is to run each query. The points array filled by the
// second query goes on to getConnectionsNull without being cleared.
inline void askConnections(Velmora_Plant_Component &c, const SessionInput &in) {
  AcArray<int> connections;
  c.getListConnections(connections);
  AcArray<AcGePoint3d> points;
  AcArray<int> numbers;
  c.getListConnectionPoints(points, numbers);
  AcArray<AcGeVector3d> vectors;
  AcArray<double> sizes;
  c.getConnectionsNull(points, vectors, sizes);
  c.getListConnectionSize();
  for (int i = 0; i < connections.length(); ++i) {
    // The number comes from the list and not from the loop counter: for a list of 0 and 2, the
    // queries run for 0 and then 2, never for 1.
    const int k = connections[i];
    AcGePoint3d point;
    AcGeVector3d vector;
    c.getPointAtConnection(k, point);
    c.getVectorAtConnection(k, vector);
    c.getEndTypeAt(k);
    c.GetEndTypeNameAt(k);
    c.getSizeAtPost(k);
    c.getActualSizeAtPost(k);
    c.isReducingConnection(k);
    c.getStraightLengthAtConnection(k);
    c.getEndPrepAtPos(k);
    c.getActualEndTypeForCheckEndTypeRule(k);
    c.isPointOnCenterLine(point, in.towards, k);
  }
  // One variable serves the three queries below and is not reset between them. The xref query gets
  // an identity matrix, so the probe is not shifted for it.
  int connection = -1;
  c.isConnectionPoint(in.probe, connection);
  c.isStraightConnectionPoint(in.probe, connection);
  c.isXrefConnection(in.probe, AcGeMatrix3d(), connection);
  c.isPointOnSurface(in.probe, in.towards);
}

// Plain getters run for their own sake. Only the elbow support test depends on the input.
inline void askLengths(Velmora_Plant_Component &c, const SessionInput &in) {
  c.getStartPoint();
  c.getEndPoint();
  c.getTurnPoint();
  c.getMainLen();
  c.getTurnLen();
  c.getLeftLen();
  c.getRightLen();
  c.getTotalLen();
  c.getWeight();
  c.isPipeFixedLength();
  c.getElbowRadius();
  c.getMainActualSize();
  c.getReduceActualSize();
  c.isElbowSupportInsertionPoint(in.probe, in.value);
  AcGePoint3dArray measured;
  c.getOptionToMeasure(measured);
  AcGeMatrix3d ecs;
  c.getEcs(ecs);
}

inline void askOlets(Velmora_Plant_Component &c, const SessionInput &in) {
  c.getOletDiameterBoundary();
  c.getMaxDisFromStartToOlet();
  c.getMinDisFromStartToOlet();
  // Both ends are asked in turn, with arrays declared inside the loop so that the second end
  // starts from empty lists.
  for (int end = 0; end < 2; ++end) {
    c.getPipeLengthAvariablesCutted(end);
    AcArray<AcGePoint3d> points;
    AcArray<double> before, after;
    c.getListOletsIdFromHead(end, in.value, points, before, after);
  }
  const AcGePoint3d start = c.getStartPoint(), end = c.getEndPoint();
  c.isHasOletInMiddle(start, end, in.value);
  AcGePoint3d found;
  c.getOletsOnPipeBetweenTwoPoint(start, end, in.value, found);
  c.calculateOletsTypeOnComp(in.probe, in.towards);
  c.calculateTapTypeOnComp(in.probe, in.towards, AcDbObjectId::kNull);
  // Kept last, so that the queries above run before the olet positions are reset.
  c.resetListOletPosition();
}

// The flag and the thickness are set before the solid is created, and removal comes last because
// the steps between work on that insulation. The thickness that was there before is not put back.
inline void reworkInsulation(Velmora_Plant_Component &c, const SessionInput &in) {
  c.SetHasInsulation(true);
  c.SetInsulationThickness(in.value);
  c.CreateInsulation();
  c.UnionInsulation();
  c.GetInsulationVolume();
  c.SubtractInsulation();
  c.UpdateInsulation();
  c.InsulateAsBox();
  c.HideInsulation();
  c.GetInsulationThicknessToDefineSupportSize();
  RecordingDraw draw;
  c.DrawPipeInsulationForJigging(&draw);
  c.RemoveInsulation();
}

// Topworks are switched on and their solid created before it is placed, united and subtracted;
// removing the solid ends the sequence. A value of 1.5 converts with 2, a value of 1.0 with 1.
inline void reworkTopworks(Velmora_Plant_Component &c, const SessionInput &in) {
  c.setTurnOnTopWork(1);
  c.createTopWorksSolid();
  c.initTopWorksLocation();
  c.UnionTopWorks();
  c.SubtractTopWorks();
  c.UpdateTopworkPoint();
  c.mirrorCustomTopWork();
  c.convertCustomTopworks(in.value > 1.0 ? 2 : 1);
  c.removeTopWorksSolid();
}

inline void askSubentities(Velmora_Plant_Component &c, const SessionInput &in) {
  AcArray<SubEntGsMarker> markers;
  c.GetAllSubEntitiesGsMaker(markers);
  // At most eight markers are followed, which bounds the work on a body with many edges: of 12
  // markers, those at 0 to 7 are used; of 3, all.
  for (int i = 0; i < markers.length() && i < 8; ++i) {
    Adesk::Int64 counter = 0, start = 0, end = 0;
    AcArray<Adesk::Int64> further;
    c.GetSubEntityVertex(markers[i].edgeMarker, counter, start, end, further);
    AcGePoint3d point;
    c.GetSubEntVertexPosition(markers[i].edgeMarker, 0, point);
    AcGeCurve3d *curve = nullptr;
    // On success the curve belongs to the caller and must be deleted here. On any other status the
    // pointer is left alone.
    if (c.GetEdgeSubentityGeometry(markers[i].edgeMarker, curve) == Acad::eOk)
      delete curve;
    int count = 0;
    AcDbFullSubentPath *paths = nullptr;
    // On success the path array is the caller's, hence the array delete after the loop.
    if (c.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, markers[i].edgeMarker, in.probe,
                                   AcGeMatrix3d(), count, paths) == Acad::eOk) {
      for (int p = 0; p < count; ++p) {
        AcArray<Adesk::GsMarker> back;
        c.getGsMarkersAtSubentPath(paths[p], back);
        // subentPtr hands back a new entity that the caller owns; deleting a null result does
        // nothing.
        delete c.subentPtr(paths[p]);
      }
      delete[] paths;
    }
  }
  // Without a protocol extension for persistent subentities the rest is skipped. The extension
  // belongs to the runtime, so unlike the geometry it hands out it is not deleted.
  auto *pe = AcDbAssocPersSubentIdPE::cast(c.queryX(AcDbAssocPersSubentIdPE::desc()));
  if (pe == nullptr)
    return;
  // With three types and at most eight ids of each, no more than 24 geometries are requested.
  for (AcDb::SubentType type :
       {AcDb::kVertexSubentType, AcDb::kEdgeSubentType, AcDb::kFaceSubentType}) {
    AcArray<AcDbSubentId> ids;
    pe->getAllSubentities(&c, type, ids);
    for (int i = 0; i < ids.length() && i < 8; ++i) {
      AcGeEntity3d *geometry = nullptr;
      if (pe->getSubentityGeometry(&c, ids[i], geometry) == Acad::eOk)
        delete geometry;
    }
  }
}

// Both segments are handed over before any drawing, and the jig data is cleared before jigging
// mode is switched off. The calls between run with the mode on, including the draw as host.
inline void jig(Velmora_Plant_Component &c, const SessionInput &in) {
  c.setJiggingMode(true);
  c.setAcadSettings(in.towards, AcDbObjectId::kNull, 1, L"12.5", L"", in.value > 1.0);
  SegmentPipe first;
  c.getPipeSegmentInfor(0, first);
  c.setFirstPipeData(first);
  SegmentPipe second;
  c.getPipeSegmentInfor(1, second);
  c.setSecondPipeData(second);
  c.updateSupportLengthForJig();
  // These four share one signature, so they can go through a member pointer, each with a fresh
  // recorder. The elbow and segment drawings take further arguments and are called on their own
  // below.
  for (bool (Velmora_Plant_Component::*drawing)(AcGiWorldDraw *) :
       {&Velmora_Plant_Component::DrawPipeForJigging,
        &Velmora_Plant_Component::DrawPipeElbowForRouting,
        &Velmora_Plant_Component::DrawUbenBranchProject,
        &Velmora_Plant_Component::DrawPipeSupportJig}) {
    RecordingDraw draw;
    (c.*drawing)(&draw);
  }
  RecordingDraw elbow;
  c.DrawElbowForJigging(&elbow, in.value > 1.0);
  RecordingDraw segment;
  c.DrawSegmentPipeForJigging(&segment, false, first);
  RecordingDraw dragged;
  dragged.drawAsHost(&c);
  // Comes after the drawings, which therefore still see the two segments as they were set above.
  c.setPipe2DataToPipe1();
  c.clearDataUseByJigging();
  c.setJiggingMode(false);
}

inline void cloneAndCompare(Velmora_Plant_Component &c, const SessionInput &) {
  std::unique_ptr<AcDbObject> copy(c.Velmora_Plant_Component_Clone());
  // The cast gives null when there is no clone or it is of another class, and the comparison is
  // then skipped. The clone itself is released by the unique_ptr.
  if (auto *other = Velmora_Plant_Component::cast(copy.get())) {
    CStringArray differences;
    c.Compare(differences, other);
  }
  Velmora_Plant_Component *plain = nullptr;
  c.GetOriginalSolidWithoutInsulation(plain);
  delete plain; // the caller's, built or not
  std::vector<AcDbEntity *> entities;
  std::vector<int> flags;
  // When the call succeeds, the entities it filled in are the caller's to delete. The flags are
  // not read.
  if (c.getWBlockEntities(entities, flags))
    for (AcDbEntity *entity : entities)
      delete entity;
}

// The second and third figures are fixed shares of the first: a value of 10 gives 10, 1 and 0.5.
inline void weigh(Velmora_Plant_Component &c, const SessionInput &in) {
  c.calculateWeight(in.value, in.value * 0.1, in.value * 0.05);
  double weight = 0.0;
  c.calculateWeightForBolt(in.value, weight);
  AcGePoint3d centroid;
  double volume = 0.0;
  AcDbExtents extents;
  c.GetSolidData(centroid, volume, extents);
  c.GetGeometricExtents(extents, true);
  CStringArray lines;
  c.getPrintInfo(lines);
}

// The direction is not normalised, so the distance to the end point is the value times its length:
// towards (2, 0, 0) with a value of 3 puts the end 6 units from the probe. The normal is
// perpendicular to the direction, and the third axis to both. The solid is rebuilt only after the
// place and the elbow angle are set.
inline void replace(Velmora_Plant_Component &c, const SessionInput &in) {
  const AcGeVector3d direction = in.towards.isZeroLength() ? AcGeVector3d::kXAxis : in.towards;
  const AcGeVector3d normal = direction.perpVector();
  c.UpdatingOrTransformOrNothing(in.probe, in.probe + direction * in.value, direction, normal);
  c.setLocation(in.probe, direction, normal, normal.crossProduct(direction));
  c.setAngleForElbow(in.value);
  c.updateSolid();
  c.reconstructInvalidComponentSolid();
}

inline void drawHiddenAndPlaceByXdata(Velmora_Plant_Component &c, const SessionInput &in) {
  RecordingDraw hidden;
  c.subViewportDrawHidden(&hidden, AcDbObjectId::kNull);
  AcGePoint3d p1, p2, p3, p4, p5, p6;
  c.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  // The points just read are written back with only the first one shifted, so a zero towards
  // returns them unchanged. This has to precede the removal of the xdata.
  c.setLocationFromXdataPoints(p1 + in.towards, p2, p3, p4, p5, p6, in.value > 1.0);
  Velmora_Plant_Component::RemoveXdata(&c);
}

// A block's solid taken as custom topworks, and a user shape rebuilt.
inline void takeCustomShapes(Velmora_Plant_Component &c, const SessionInput &in) {
  // Lives on the stack and is gone when this function returns, so the component must not keep or
  // delete the pointer it is given. A value of 2 makes a box of 2 by 1 by 4.
  AcDb3dSolid block;
  block.createBox(in.value, in.value * 0.5, in.value * 2.0);
  c.initTopWorksSolidFromOpen(&block);
  c.setCustomTopWorksLocationFromOpen(false);
  c.convertCustomTopworksFromOpen(in.value > 1.0 ? 2 : 1);
  c.reconstructCustomTopworkUndo();
  c.reconstructUserShapeForDwgin();
  c.InsulateUserShape();
  c.scaleUserShapeFromInchToMixedUnit();
  c.UnionOrSubtractUserShape(AcDb::kBoolUnite);
}

// What it says of its neighbours and of what sits on it, then each olet
// moved along it and taken off.
inline void askNeighboursAndAttachments(Velmora_Plant_Component &c, const SessionInput &in) {
  std::vector<NeighborInfor> neighbours;
  c.getAllNeighbor(neighbours);
  c.getNeighborsCount();
  // Numbers 0 to 3 are asked whether or not the component has such a connection, unlike
  // askConnections, which keeps to the listed ones.
  for (int k = 0; k < 4; ++k) {
    c.getNeighborIdAtConnection(k);
    c.getNeighborIdAtConnectionIncludeNozzle(k);
    c.getNeighborPosAtConnection(k);
    c.getNeighborPosAtConnectionIncludeNozzle(k);
    c.getNeighborGroupFlagAtConnection(k);
    c.getIdBoltAtConnection(k);
    c.GetLapJointIdAtConnection(k);
  }
  AcArray<AcDbObjectId> bolts;
  AcArray<int> boltConnections;
  c.getAllBoltId(bolts, boltConnections);
  AcArray<AcDbObjectId> ids;
  AcArray<int> types;
  AcArray<double> values;
  std::vector<AcGeVector3d> directions;
  c.getListAttach(ids, types, values, directions);
  AcArray<AcDbObjectId> attached;
  AcArray<int> attachedTypes;
  c.getListAttachComp(attached, attachedTypes);
  // Gets the same two arrays as the call before, still holding what that one put there.
  c.getListAttachCompIncludedPipeSupportAssembly(attached, attachedTypes);
  AcArray<AcDbObjectId> balls;
  AcArray<int> numbers;
  c.getAttachBaseBalls(balls, numbers);
  std::vector<ComponentAttachedData> records;
  c.getAllAttachData(records);
  c.get_vector_attach_data(records);
  AcDbObjectId marked;
  int value = 0;
  c.getAttachQuorelStartPoint(marked, value);
  c.getAttachStopSign(marked, value);
  for (int i = 0; i < ids.length(); ++i) {
    int type = 0;
    double along = 0.0;
    AcGeVector3d direction;
    c.getOletAttachInfor(ids[i], type, along, direction);
    c.getAttachTypeFromId(ids[i]);
    c.isHaveAttachOlet(ids[i]);
    c.getOletPlugPoint(ids[i], in.value);
    c.getOletPlugVector(ids[i]);
    // Moves the olet, so it follows the queries on it.
    c.updateOletPosition(ids[i], in.probe);
  }
  // A separate loop, so that every olet has been queried and moved before the first is taken off.
  // It walks the local list of ids, which removal from the component does not shorten.
  for (int i = 0; i < ids.length(); ++i)
    c.removeOlet(ids[i]);
  c.removeAllOlets();
}

// An entry is picked by its index, so reordering the table or inserting into it changes which step
// an existing input runs; adding at the end keeps the earlier indices.
constexpr SessionStep kSessionSteps[] = {askNeighboursAndAttachments,drawHiddenAndPlaceByXdata, takeCustomShapes,askConnections,  askLengths, askOlets, reworkInsulation,
                                         reworkTopworks,  askSubentities, jig,  cloneAndCompare,
                                         weigh,           replace};
// Derived from the table, so a new entry is counted without a change here. With the present 13
// entries, valid indices run from 0 to 12.
constexpr int kSessionStepCount = sizeof kSessionSteps / sizeof kSessionSteps[0];

} // namespace velmora::fuzzing
