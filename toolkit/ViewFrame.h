// The one frame every 2D drawing routine lays its pieces out in. A view
// names the plane the pieces lie in; the frame gives the three directions
// of that plane for a component placed by its run direction, side vector
// and normal:
//
//   view            along       across      normal (of the drawing plane)
//   plan (0)        direction   side        normal
//   horizontal (1)  direction   normal      side
//   vertical (2)    side        normal      direction   (any other view too)
//
// A routine draws with the frame it is handed and tests the view only by
// the predicates:
//
//   void TeesComponent::doubleLineGeometry(EntityOutput &out, const ViewFrame &frame) {
//     if (!frame.inPlane()) return;                     // seen along the run
//     const AcGeVector3d half = frame.across * (od * 0.5);
//     out.line(1, start + half, start + frame.along * length + half);
//   }
#pragma once

#include "platform/ge/AcGeVector3d.h"

namespace velmora {

enum ViewMode : int {
#define VIEW_MODE(Name, number) kView##Name = number,
#include "toolkit/ViewModes.def"
};

struct ViewFrame {
  int view = kViewPlan;
  AcGeVector3d along, across, normal;

  // The frame of the view for a component running along `direction` with
  // the side vector `side` and the normal `up`.
  static ViewFrame of(int view, const AcGeVector3d &direction, const AcGeVector3d &side,
                      const AcGeVector3d &up) {
    switch (view) {
    case kViewPlan:
      return {view, direction, side, up};
    case kViewHorizontal:
      return {view, direction, up, side};
    default:
      return {view, side, up, direction};
    }
  }

  bool isPlan() const { return view == kViewPlan; }
  bool isHorizontal() const { return view == kViewHorizontal; }
  bool isVertical() const { return view == kViewVertical; }
  // Plan or horizontal: the run lies in the drawing plane. Any other view
  // looks along the run.
  bool inPlane() const { return isPlan() || isHorizontal(); }
};

} // namespace velmora
