// Host curve entities seen as kernel geometry, and back.
#pragma once

#include "platform/db/entities/CurvePath.h"

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Dir.hxx>

class AcDbEntity;

namespace velmora {

class EntityCurves {
public:
  // The curve's pieces; false for an entity that is not a host curve with
  // a shape. hasNormal tells whether the curve has a plane of its own (arcs,
  // circles, ellipses, lightweight polylines) and normal gives it.
  static bool pathOf(const AcDbEntity *entity, CurvePath &path, bool *hasNormal = nullptr,
                     gp_Dir *normal = nullptr);
  // The face of a profile: a region's (first) face, or the face inside a
  // closed planar curve. Null when there is none.
  static TopoDS_Face profileOf(const AcDbEntity *entity);
  // A new line, arc, circle, ellipse or spline entity with the edge's
  // geometry; null for a degenerate edge.
  static AcDbEntity *entityOf(const TopoDS_Edge &edge);
};

} // namespace velmora
