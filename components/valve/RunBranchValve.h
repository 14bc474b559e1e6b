// What the three- and four-way valves share: a run from port 0 through the
// centre to port 1 and ports square to it from the centre; the hub and run
// columns; each port's length from its dimension and end type; the body of
// cones meeting at the centre; and the placement read back from extended
// data. A class gives its other columns, its raw ports and its departures.
#pragma once

#include "components/valve/PortValve.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <vector>

template <class Topology> class RunBranchValve : public PortValve<Topology> {
public:
  using Port = typename PortValve<Topology>::Port;

  bool create3DSolid(AcDb3dSolid *solid, bool &built) override {
    const std::vector<Port> p = this->ports();
    if (solid == nullptr || !hasSoundSizes(p))
      return false;
    const double d = getHubOd();
    if (d < Create3DSolidFunction::_CALC_EPSILON) {
      velmora::valve::emptyBody(*solid);
      return false;
    }
    // The run's cones stand across the run, the others along it.
    const AcGeVector3d across = this->getVside() * (d * 0.5), along = this->direction * (d * 0.5);
    std::vector<velmora::valve::Cone> cones;
    for (size_t k = 0; k < p.size(); ++k)
      cones.push_back(k < 2 ? velmora::valve::Cone{p[k].e, p[k].e + across}
                            : velmora::valve::Cone{p[k].e, p[k].e + along, sideConesNeeded()});
    return velmora::valve::conesToApex(*solid, built, cones, this->getTurnPoint());
  }

  // Centre to port 0, to port 1 and to port 2; the run is the first two.
  double getTurnLen() const override { return portLen(0, getCMain()); }
  virtual double getTurnToEndLen() const = 0;
  double getLeftLen() const override { return portLen(2, getCBrh()); }
  double getMainLen() const override { return getTurnLen() + getTurnToEndLen(); }

  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4, const AcGePoint3d &,
                                  const AcGePoint3d &) override {
    this->placeByAxisAndSide(p2, p4 - p2, p3 - p1);
  }

  double getHubOd() const { return this->getGeoDataValueAt(2); }
  void setHubOd(const double &value) { this->setGeoDataValueAt(2, value); }
  double getCMain() const { return this->getGeoDataValueAt(3); }
  void setCMain(const double &value) { this->setGeoDataValueAt(3, value); }
  // The centre-to-face dimension of the side ports.
  virtual double getCBrh() const = 0;

protected:
  // The port's dimension, corrected by its end type unless it is raw.
  double portLen(int connection, double dimension) const {
    if (isRawPort(connection))
      return dimension;
    return dimension - this->getActualLengthOfEndType(connection) +
           this->getEndTypeLength(connection);
  }
  // A port measured by its dimension alone.
  virtual bool isRawPort(int connection) const = 0;
  // Every size column finite and every port a place: otherwise nothing is
  // built or drawn.
  virtual bool hasSoundSizes(const std::vector<Port> &all) const = 0;
  // Whether the body is nothing without a side port's cone.
  virtual bool sideConesNeeded() const = 0;
};
