// A host curve as its pieces in order, with the curve's own parameter:
// lines by length, arcs by angle, ellipses by their parameter t, polylines by
// vertex index plus fraction, splines by knot value.
#pragma once

#include "platform/db/entities/CurveSpan.h"

#include <vector>

namespace velmora {

struct CurvePath {
  // How the curve may be prolonged for extended intersections.
  enum class Extension { kNone, kLine, kConic, kEndSegments };

  std::vector<CurveSpan> pieces;
  Extension extension = Extension::kNone;
  bool closed = false;

  bool isEmpty() const { return pieces.empty(); }
  double startParam() const;
  double endParam() const;
  // Piece holding param and its own parameter there (param clamped).
  size_t locate(double param, double &ownParam) const;

  AcGePoint3d pointAtParam(double param) const;
  AcGeVector3d firstDerivAtParam(double param) const;
  double length() const;
  double distAtParam(double param) const;
  double paramAtDist(double dist) const;
  // Curve parameter of the point nearest to q (prolonged when extend is set
  // and the curve allows it); answers the point too.
  double closestParam(const AcGePoint3d &q, AcGePoint3d &nearest, bool extend = false) const;
  void addExtents(AcGePoint3d &minPt, AcGePoint3d &maxPt) const;
  // The own-parameter range of a piece to search, prolonged when asked.
  void searchRange(size_t index, bool extend, double &lo, double &hi) const;

  CurvePath projected(const AcGePoint3d &planePoint, const AcGeVector3d &unitDir) const;
};

} // namespace velmora
