#include "components/branch/TeesComponent.h"

#include "components/branch/BranchCentreLines.h"

bool TeesComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  // The connection queries are not const; they change nothing.
  auto &self = const_cast<TeesComponent &>(*this);
  velmora::branch::deliverCentreLines3D(
      out, getCentreLineLook(), {self.getConnectionPoint(0), self.getConnectionPoint(1)},
      {self.getConnectionPoint(2), self.getTurnPoint()});
  return true;
}
