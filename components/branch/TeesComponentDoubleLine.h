// What the tee's double-line views are drawn from, read once per call, and
// the outline family of each view.
#pragma once

#include "components/branch/BranchOutline.h"
#include "components/branch/TeesComponent.h"
#include "toolkit/ViewFrame.h"

namespace velmora::tee {

using branch::Outline;

struct DoubleLineData {
  ViewFrame frame;
  int code = -1;
  bool viewSide = false;
  // Run and branch outside diameters.
  double D = 0.0, d = 0.0;
  // End-type points, connection points and the turn point.
  AcGePoint3d e[3], c[3], T;
  // Turn and branch lengths, end-type lengths, the arms as catalogued.
  double lT = 0.0, lL = 0.0, l[3] = {0.0, 0.0, 0.0};
  double CMAIN = 0.0, CEND = 0.0, CBRH = 0.0;
  // Outer diameters of the end types at connections 0 and 2.
  double H0 = 0.0, H2 = 0.0;
};

// Plan: one closed T outline, or for code 128 the flanged T with two crotch
// arcs (nothing when its shortest arm does not pass the run's radius).
Outline planOutline(const DoubleLineData &t);
// Horizontal: the branch seen end-on over the run.
Outline horizontalOutline(const DoubleLineData &t);
// Vertical: the run seen end-on, the branch leaving it.
Outline verticalOutline(const DoubleLineData &t);

} // namespace velmora::tee
