// Topology base of the components with two connections with a turn between them.
#pragma once

#include "data/PipingCompData.h"

class PipingCompBase_2C : public PipingCompData {
public:
  int getNumberConnections() const override;

  bool isReducingConnection(const int &connection) const override;

protected:
  // Its grips, grip moves and snap points.
  bool addGripsAhead(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
};
