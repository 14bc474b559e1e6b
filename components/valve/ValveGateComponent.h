// Data of gate valves (component types 46 and 47). Type 46 has like ends
// and the standard body: two cones meeting at the turn point (codes 70 ends
// alike, 71 socket weld, 72 threaded, the generic 161). Type 47 (codes 141
// to 143) stands a body of two cones CFemale long at connection 1 with a
// nipple of the main outside diameter running back towards connection 0;
// when connection 0 is a socket-weld or threaded end counted inside the
// component, the body moves to connection 0 and the nipple runs on towards
// connection 1.
#pragma once

#include "components/valve/InlineValve.h"

class ValveGateComponent : public InlineValve {
public:
  ValveGateComponent() = default;
  ~ValveGateComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  bool mainLenFrom(const EndLengths &lengths, double &length) const override;
  double getTurnLen() const override;
  int getWeightIndex() const override;
  AcGePoint3d getTurnPoint() override { return turnLengthPoint(); }
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;

  double getCFemale() const { return getGeoDataValueAt(4); }
  void setCFemale(const double &value) { setGeoDataValueAt(4, value); }

protected:
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  enum class Body { Standard, Nipple, ReversedNipple };
  Body bodyFor(int code) const;
  // The two cones' bases, their common apex and the nipple (from, along,
  // length) of a type-47 body, from the end points given.
  struct NippleBody {
    AcGePoint3d base0, base1, apex, nipple;
    AcGeVector3d nippleAlong;
    double nippleLength = 0.0;
  };
  NippleBody nippleBodyOf(Body body, const Ends &ends, const AcGeVector3d &along);
  bool isShapeSound(const Ends &ends) const override;
};
