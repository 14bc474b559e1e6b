// The graphics markers of one drawn piece: the marker it is drawn with and
// those handed to its vertices (0 when none).
#pragma once

#include "platform/mfc/AcArray.h"
#include "platform/rx/AdeskTypes.h"

struct SubEntGsMarker {
  Adesk::Int64 edgeMarker = 0;
  Adesk::Int64 startVertexMarker = 0;
  Adesk::Int64 endVertexMarker = 0;
  // One per vertex of a 3D polyline piece.
  AcArray<Adesk::Int64> vertexMarkers;
};
