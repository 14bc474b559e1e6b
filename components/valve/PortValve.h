// What the valves with a turn or a branch share over their topology: the
// ports (connection point, end-type point, outward vector, actual and drawn
// end-type lengths, end type), the soundness of a shape before anything is
// built or drawn, the placement from a run and a side direction read back
// from extended data, and the 3D centre lines, one per leg from marker 20.
#pragma once

#include "components/valve/ValveFamily.h"
#include "components/valve/ValveShapes.h"

#include <initializer_list>
#include <vector>

template <class Topology> class PortValve : public ValveFamily<Topology> {
public:
  using Port = velmora::valve::Port;

protected:
  // The port of connection k, as the queries give it now.
  Port portOf(int k) {
    Port port;
    const auto end = this->getConnectionEnd(k);
    port.c = end.point;
    port.e = end.endTypePoint;
    port.o = end.outward;
    port.a = end.actualLength;
    port.l = end.drawnLength;
    port.type = this->getEndTypeAt(k);
    return port;
  }
  std::vector<Port> ports() {
    std::vector<Port> all;
    for (int k = 0; k < this->getNumberConnections(); ++k)
      all.push_back(portOf(k));
    return all;
  }

  // Every number of the shape finite, the frame a frame and every port a
  // place: otherwise nothing is built or drawn.
  bool isSoundShape(const std::vector<Port> &all, std::initializer_list<double> sizes) const {
    return velmora::valve::isSoundShape(this->direction, this->normal, all, sizes);
  }

  // Placement from extended data: the start, the run's axis and a direction
  // the side vector must point to. Points that fix no plane leave the
  // placement as it was (false).
  bool placeByAxisAndSide(const AcGePoint3d &start, const AcGeVector3d &axis,
                          const AcGeVector3d &towardSide) {
    AcGeVector3d along, up;
    if (!velmora::valve::frameOfAxisAndSide(axis, towardSide, along, up))
      return false;
    this->placeFromXdataFrame(start, along, up);
    this->setStartConnectionPoint(start);
    return true;
  }

  // One 3D centre line per leg, markers 20, 21 ...: drawn plain, exploded
  // in the centre-line layer and colour (no linetype), picked plain.
  void centreLegs3D(velmora::EntityOutput &out,
                    std::initializer_list<velmora::valve::Leg> legs) const {
    velmora::valve::centreLegs3D(out, this->getCentreLineLook(), legs);
  }
};
