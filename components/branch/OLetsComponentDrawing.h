// What the olet's drawings share: the values every view reads, taken once
// per call, and the pieces of its outlines.
#pragma once

#include "components/branch/OLetsComponent.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/ViewFrame.h"

#include <vector>

struct OLetsComponent::Sketch {
  int code;
  // The end types are not the family's own.
  bool nonStandard;
  velmora::ViewFrame frame;
  // End-type connection points, connection points, the end point.
  AcGePoint3d q0, q1, c0, c1, end;
  double mainOd, psa, hub, h, proj;
  // The branch end's end-type length.
  double socket;
  // The olet angle (radians) and the main length.
  double angle, length;
};

namespace velmora::olet {

struct Segment {
  AcGePoint3d from, to;
};

inline OLetsComponent::Sketch sketchOf(OLetsComponent &olet, int code, bool nonStandard,
                                       const ViewFrame &frame) {
  return {code,
          nonStandard,
          frame,
          olet.getEndTypeConnectionPoint(0),
          olet.getEndTypeConnectionPoint(1),
          olet.getConnectionPoint(0),
          olet.getConnectionPoint(1),
          olet.getEndPoint(),
          olet.getMainOd(),
          olet.getPSA(),
          olet.getHubOd(),
          olet.getHubOd() * 0.5,
          olet.getProj(),
          olet.getActualLengthOfEndType(1),
          olet.getOletAngleRadian(),
          olet.getMainLen()};
}

// An elbow-seated olet's base as the drawings lay it on a standard elbow of
// the header's size, whatever the seating block says: the base's half
// width, how far along the axis its corners (d1) and heel (d2) meet the
// elbow's wall and where the axis leaves it (d0), and the top face's
// centre. Roots of absolute values stay numbers where a square exceeds the
// wall's.
struct StandardSeat {
  double base, d0, d1, d2;
  AcGePoint3d top;
};
StandardSeat standardSeatOf(const OLetsComponent &olet, const OLetsComponent::Sketch &k);

// A piece that puts the draw traits back as they were once it is drawn
// (the centre line's look stays with the centre line).
Piece keepingTraits(Piece piece);

// Straight segments through the points: drawn as one polyline, picked as
// a line (two points) or an open 3D polyline, exploded as the segments
// given, in their order.
Piece outline(Adesk::Int64 marker, const std::vector<AcGePoint3d> &points,
              const std::vector<Segment> &exploded);

} // namespace velmora::olet
