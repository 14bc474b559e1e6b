// What the wye's double-line views are drawn from, read once per call, and
// the outline family of each view with the ends of its centre line.
#pragma once

#include "components/branch/BranchOutline.h"
#include "components/branch/YShapeComponent.h"
#include "toolkit/ViewFrame.h"

#include <initializer_list>
#include <vector>

namespace velmora::wye {

using branch::Outline;

struct DoubleLineData {
  ViewFrame frame;
  int code = -1;
  bool viewSide = false;
  // turnLeft as a number: which way the outlets' halves face.
  double side = -1.0;
  // The diameter of every arm and its radius.
  double D = 0.0, r = 0.0;
  AcGePoint3d T, e[3], c[3];
  // Arm lengths to connections 0, 1 and 2, end-type lengths, the outlets'
  // angle and the outward vectors.
  double lT = 0.0, lE = 0.0, lL = 0.0, l[3] = {0.0, 0.0, 0.0}, a = 0.0;
  AcGeVector3d v[3];
  // Outer diameters of the end types at connections 0 and 2.
  double F0 = 0.0, F2 = 0.0;
};

struct ViewOutline {
  Outline outline;
  // The view's one centre line (views 1 and 2).
  AcGePoint3d centreFrom, centreTo;
};

// Plan: one closed outline with sharp mitres and crotch, or its walls alone
// for the mixed ends.
Outline planOutline(const DoubleLineData &w);
// Horizontal: the outlets one in front of the other on the inlet axis.
ViewOutline horizontalOutline(const DoubleLineData &w);
// Vertical: the inlet end-on, the outlets spread along the side axis.
ViewOutline verticalOutline(const DoubleLineData &w);

// A full ellipse, or the half on the side of normal x majorAxis, under the
// marker of the toolkit's semi-ellipse routine.
Piece endFace(const DoubleLineData &w, const AcGePoint3d &centre, const AcGeVector3d &majorAxis,
              double ratio, bool half);
// The markers of `candidates` that a pick of the pieces answers. A wall or
// rim of no length (a flange of no length) or a circle of no radius is left
// out of the drawing, and so is its marker from the list.
std::vector<Adesk::Int64> pickedMarkers(std::initializer_list<Adesk::Int64> candidates,
                                        const std::vector<Piece> &pieces);
// Straight segments through the points, drawn and picked as one polyline,
// exploded as the segments in the order given (indexes of first points).
Piece chainExplodedAs(Adesk::Int64 marker, std::initializer_list<AcGePoint3d> points,
                      std::initializer_list<int> segmentOrder);

} // namespace velmora::wye
