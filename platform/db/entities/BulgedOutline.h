// A chain of 2D vertices with bulges in the plane of an ECS at an
// elevation: what light-weight polylines, 2D polylines and hatch loops have
// in common.
#pragma once

#include "platform/db/AcDbArrayTypes.h"
#include "platform/db/entities/CurvePath.h"
#include "platform/db/entities/PolylineOffset.h"
#include "platform/ge/AcGeVector3d.h"

#include <vector>

class AcDbEntity;

namespace velmora {

struct BulgedOutline {
  std::vector<BulgeVertex> vertices;
  bool closed = false;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  double elevation = 0.0;

  // Pieces with the polyline parameter (vertex index plus fraction); zero
  // length segments count in the parameter but have no piece.
  CurvePath curvePath() const;
  // World points along the outline, arcs sampled perTurn to a full turn.
  std::vector<AcGePoint3d> sampledPoints(int perTurn) const;
  // New lines and arcs, one per segment, with the properties of from.
  void explodeInto(const AcDbEntity *from, AcDbVoidPtrArray &entitySet) const;
};

} // namespace velmora
